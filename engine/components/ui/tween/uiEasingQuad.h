// The quadratic curve.
#pragma once

#include "uiEasing.h"

namespace tween
{
    // Maps the elapsed time _t of a duration _d to a value between _b and _b + _c, keeping no
    // state.
    class Quad : public Easing
    {
    public:
        Float easeIn(Float _t, Float _b, Float _c, Float _d) const override;
        Float easeOut(Float _t, Float _b, Float _c, Float _d) const override;
        Float easeInOut(Float _t, Float _b, Float _c, Float _d) const override;
    };
}
