// A quarter circle (in, out) or two quarters (in-out).
#pragma once

#include "uiEasing.h"

namespace tween
{
    class Circ : public Easing
    {
    public:
        Float easeIn(Float _t, Float _b, Float _c, Float _d) const override;
        Float easeOut(Float _t, Float _b, Float _c, Float _d) const override;
        Float easeInOut(Float _t, Float _b, Float _c, Float _d) const override;
    };
}
