// The bounce with flatter hops (curvature 5.5625 in place of 7.5625). The
// segments no longer meet: the curve jumps at each threshold (from about
// 0.736·c to 0.934·c at u = 1/2.75) and ends near b + 0.9959·c; its easeIn
// starts slightly above b.
#pragma once

#include "uiEasingBounce.h"

namespace tween
{
    class MyTest : public Bounce
    {
    public:
        Float easeOut(Float _t, Float _b, Float _c, Float _d) const override;
    };
}
