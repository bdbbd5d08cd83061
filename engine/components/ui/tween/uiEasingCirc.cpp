/*
 * Follows circle arcs through square roots, so the time must stay within the move.
 */
#include "uiEasingCirc.h"

#include <cmath>

namespace tween
{
    Float Circ::easeIn(Float _t, Float _b, Float _c, Float _d) const
    {
        Float u = _t / _d;
        // At u = 0.6 the root is 0.8, so a fifth of the change is done; past _d the radicand is
        // negative and the result is NaN.
        return -_c * (std::sqrt(1 - u * u) - 1) + _b;
    }

    Float Circ::easeOut(Float _t, Float _b, Float _c, Float _d) const
    {
        Float v = _t / _d - 1;
        return _c * std::sqrt(1 - v * v) + _b;
    }

    Float Circ::easeInOut(Float _t, Float _b, Float _c, Float _d) const
    {
        Float half = _t / (_d / 2);
        if (half < 1)
            return -_c / 2 * (std::sqrt(1 - half * half) - 1) + _b;
        Float v = half - 2;
        return _c / 2 * (std::sqrt(1 - v * v) + 1) + _b;
    }
}
