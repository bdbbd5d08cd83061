/*
 * Builds all three curves from one set of parabolic hops, reversing time and value for the way in.
 */
#include "uiEasingBounce.h"

namespace tween
{
    Float Bounce::easeIn(Float _t, Float _b, Float _c, Float _d) const
    {
        return _c - easeOut(_d - _t, 0, _c, _d) + _b;
    }

    Float Bounce::easeOut(Float _t, Float _b, Float _c, Float _d) const
    {
        return bounceOut(7.5625f, _t, _b, _c, _d);
    }

    Float Bounce::easeInOut(Float _t, Float _b, Float _c, Float _d) const
    {
        if (_t < _d / 2)
            return easeIn(_t * 2, 0, _c, _d) * 0.5f + _b;
        // Starts where the first half ends, at _b + _c / 2, because easeOut of time 0 adds
        // nothing.
        return easeOut(_t * 2 - _d, 0, _c, _d) * 0.5f + _c * 0.5f + _b;
    }

    Float Bounce::bounceOut(Float _factor, Float _t, Float _b, Float _c, Float _d)
    {
        Float u = _t / _d;
        // 7.5625 is 2.75 squared, so this hop reaches exactly _c at its end; another factor would
        // break the joins.
        if (u < 1 / 2.75f)
            return _c * (_factor * u * u) + _b;
        if (u < 2 / 2.75f)
        {
            // For u = 0.5, v is about -0.045 and the result is 0.765625 of the change.
            Float v = u - 1.5f / 2.75f;
            return _c * (_factor * v * v + 0.75f) + _b;
        }
        // The last threshold is compared in double precision.
        if (u < 2.5 / 2.75)
        {
            Float v = u - 2.25f / 2.75f;
            return _c * (_factor * v * v + 0.9375f) + _b;
        }
        Float v = u - 2.625f / 2.75f;
        return _c * (_factor * v * v + 0.984375f) + _b;
    }
}
