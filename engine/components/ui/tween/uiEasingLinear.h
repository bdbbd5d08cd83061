// Constant speed: c·t/d + b for all three kinds.
#pragma once

#include "uiEasing.h"

namespace tween
{
    class Linear : public Easing
    {
    public:
        Float easeIn(Float _t, Float _b, Float _c, Float _d) const override;
        Float easeOut(Float _t, Float _b, Float _c, Float _d) const override;
        Float easeInOut(Float _t, Float _b, Float _c, Float _d) const override;
    };
}
