/*
 * Computes the three curves from powers of two, returning the end values directly where the
 * formula would miss them.
 */
#include "uiEasingExpo.h"

#include <cmath>

namespace tween
{
    Float Expo::easeIn(Float _t, Float _b, Float _c, Float _d) const
    {
        // The formula would give _b + _c/1024 here, since 2^-10 is not zero.
        if (_t == 0)
            return _b;
        return _c * std::pow(2.0f, 10 * (_t / _d - 1)) + _b;
    }

    Float Expo::easeOut(Float _t, Float _b, Float _c, Float _d) const
    {
        if (_t == _d)
            return _b + _c;
        return _c * (-std::pow(2.0f, -10 * _t / _d) + 1) + _b;
    }

    Float Expo::easeInOut(Float _t, Float _b, Float _c, Float _d) const
    {
        if (_t == 0)
            return _b;
        if (_t == _d)
            return _b + _c;
        Float half = _t / (_d / 2);
        // At _t = _d/2, half is 1 and the second branch gives _c/2 + _b.
        if (half < 1)
            return _c / 2 * std::pow(2.0f, 10 * (half - 1)) + _b;
        return _c / 2 * (-std::pow(2.0f, -10 * (half - 1)) + 2) + _b;
    }
}
