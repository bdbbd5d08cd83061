/*
 * Elastic curves made from one sine wave whose amplitude grows or decays by powers of two; the
 * in-out curve uses a period half as long again.
 */
#include "uiEasingElastic.h"

#include <OgreMath.h>
#include <cmath>

namespace tween
{
    Float Elastic::easeIn(Float _t, Float _b, Float _c, Float _d) const
    {
        if (_t == 0)
            return _b;
        Float u = _t / _d;
        if (u == 1)
            return _b + _c;
        Float v = u - 1;
        return -oscillation(_c, 10 * v, v, _d, _d * 0.3f) + _b;
    }

    Float Elastic::easeOut(Float _t, Float _b, Float _c, Float _d) const
    {
        if (_t == 0)
            return _b;
        Float u = _t / _d;
        // Returned exactly, because the wave has only decayed to 2^-10 of its amplitude here and
        // would leave a small error.
        if (u == 1)
            return _b + _c;
        return oscillation(_c, -10 * u, u, _d, _d * 0.3f) + _c + _b;
    }

    Float Elastic::easeInOut(Float _t, Float _b, Float _c, Float _d) const
    {
        if (_t == 0)
            return _b;
        Float half = _t / (_d / 2);
        if (half == 2)
            return _b + _c;
        Float period = _d * (0.3f * 1.5f);
        Float v = half - 1;
        if (half < 1)
            return -0.5f * oscillation(_c, 10 * v, v, _d, period) + _b;
        return oscillation(_c, -10 * v, v, _d, period) * 0.5f + _c + _b;
    }

    Float Elastic::oscillation(Float _c, Float _exponent, Float _x, Float _d, Float _period)
    {
        // A quarter period of shift makes the sine -1 at _x = 0, so both in-out halves meet at _b
        // + _c / 2.
        Float phase = _period / 4;
        return _c * std::pow(2.0f, _exponent) * std::sin((_x * _d - phase) * (2 * Ogre::Math::PI) / _period);
    }
}
