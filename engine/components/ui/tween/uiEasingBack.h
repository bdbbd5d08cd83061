// Overshoots: backs off below the start (in), beyond the end (out) or both (in-out) before settling.
#pragma once

#include "uiEasing.h"

namespace tween
{
    class Back : public Easing
    {
    public:
        Float easeIn(Float _t, Float _b, Float _c, Float _d) const override;
        Float easeOut(Float _t, Float _b, Float _c, Float _d) const override;
        Float easeInOut(Float _t, Float _b, Float _c, Float _d) const override;
    };
}
