/*
 * Overrides easeOut alone, handing bounceOut the curvature 5.5625.
 */
#include "uiEasingMyTest.h"

namespace tween
{
    Float MyTest::easeOut(Float _t, Float _b, Float _c, Float _d) const
    {
        return bounceOut(5.5625f, _t, _b, _c, _d);
    }
}
