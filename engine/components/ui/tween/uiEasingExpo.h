// The exponential curve (powers of 2); it starts exactly on b and ends exactly on b + c.
#pragma once

#include "uiEasing.h"

namespace tween
{
    class Expo : public Easing
    {
    public:
        Float easeIn(Float _t, Float _b, Float _c, Float _d) const override;
        Float easeOut(Float _t, Float _b, Float _c, Float _d) const override;
        Float easeInOut(Float _t, Float _b, Float _c, Float _d) const override;
    };
}
