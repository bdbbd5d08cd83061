/*
 * Cubic curves whose extra square term pulls the value past an end of the move; _d must not be
 * zero.
 */
#include "uiEasingBack.h"

namespace tween
{
    namespace
    {
        // The overshoot s and s + 1; in-out uses s·1.525.
        const Float kOvershoot = 1.70158f;
        const Float kOvershootPlusOne = 2.70158f;
        const Float kHalfOvershoot = 2.5949094f;
        const Float kHalfOvershootPlusOne = 3.5949094f;
    }

    Float Back::easeIn(Float _t, Float _b, Float _c, Float _d) const
    {
        Float u = _t / _d;
        // The bracket is negative while u is small, which makes the dip: halfway, with _b = 0 and
        // _c = 100, the value is about -8.8.
        return _c * u * u * (kOvershootPlusOne * u - kOvershoot) + _b;
    }

    Float Back::easeOut(Float _t, Float _b, Float _c, Float _d) const
    {
        Float v = _t / _d - 1;
        return _c * (v * v * (kOvershootPlusOne * v + kOvershoot) + 1) + _b;
    }

    Float Back::easeInOut(Float _t, Float _b, Float _c, Float _d) const
    {
        Float half = _t / (_d / 2);
        if (half < 1)
            return _c / 2 * (half * half * (kHalfOvershootPlusOne * half - kHalfOvershoot)) + _b;
        // Both halves give _b + _c / 2 at half = 1, so they join without a jump.
        Float v = half - 2;
        return _c / 2 * (v * v * (kHalfOvershootPlusOne * v + kHalfOvershoot) + 2) + _b;
    }
}
