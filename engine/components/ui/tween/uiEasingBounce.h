// A ball dropped onto the end value: four parabolic hops that settle on it
// (out); the mirror image leaving the start (in); both halves (in-out). The
// in and in-out curves are built on this object's own easeOut, so a family
// that changes easeOut bounces on its own curve.
#pragma once

#include "uiEasing.h"

namespace tween
{
    class Bounce : public Easing
    {
    public:
        // c − easeOut(d − t, 0, c, d) + b.
        Float easeIn(Float _t, Float _b, Float _c, Float _d) const override;
        // bounceOut with the factor 7.5625.
        Float easeOut(Float _t, Float _b, Float _c, Float _d) const override;
        // easeIn of the doubled time, halved, in the first half; easeOut of
        // the second half, halved and raised by c/2, after.
        Float easeInOut(Float _t, Float _b, Float _c, Float _d) const override;

    protected:
        // The four hops, each a parabola of curvature _factor: with u = t/d,
        // segments at 1/2.75, 2/2.75 and 2.5/2.75 peaking at 0, 0.75, 0.9375
        // and 0.984375 of the change.
        static Float bounceOut(Float _factor, Float _t, Float _b, Float _c, Float _d);
    };
}
