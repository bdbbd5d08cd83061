/*
 * Evaluates parabolas on the elapsed fraction, switching to a mirrored piece for the second half
 * of easeInOut.
 */
#include "uiEasingQuad.h"

namespace tween
{
    Float Quad::easeIn(Float _t, Float _b, Float _c, Float _d) const
    {
        Float u = _t / _d;
        return _c * u * u + _b;
    }

    Float Quad::easeOut(Float _t, Float _b, Float _c, Float _d) const
    {
        Float u = _t / _d;
        return -_c * u * (u - 2) + _b;
    }

    Float Quad::easeInOut(Float _t, Float _b, Float _c, Float _d) const
    {
        Float half = _t / (_d / 2);
        if (half < 1)
            return _c / 2 * (half * half) + _b;
        // At half = 1 this gives _c/2, and at half = 2 it gives _c, each plus _b.
        return -_c / 2 * ((half - 1) * (half - 3) - 1) + _b;
    }
}
