// A quarter (in, out) or half (in-out) sine wave.
#pragma once

#include "uiEasing.h"

namespace tween
{
    class Sine : public Easing
    {
    public:
        Float easeIn(Float _t, Float _b, Float _c, Float _d) const override;
        Float easeOut(Float _t, Float _b, Float _c, Float _d) const override;
        Float easeInOut(Float _t, Float _b, Float _c, Float _d) const override;
    };
}
