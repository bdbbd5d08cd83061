// A damped spring: oscillates around the start (in), the end (out) or both
// (in-out) with amplitude c and period 0.3·d (0.45·d for in-out). Starts
// exactly on b and ends exactly on b + c.
#pragma once

#include "uiEasing.h"

namespace tween
{
    class Elastic : public Easing
    {
    public:
        Float easeIn(Float _t, Float _b, Float _c, Float _d) const override;
        Float easeOut(Float _t, Float _b, Float _c, Float _d) const override;
        Float easeInOut(Float _t, Float _b, Float _c, Float _d) const override;

    private:
        // _c·2^_exponent·sin((_x·_d − _period/4)·2π/_period).
        static Float oscillation(Float _c, Float _exponent, Float _x, Float _d, Float _period);
    };
}
