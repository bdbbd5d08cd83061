/*
 * Takes the curves from a cosine or sine whose angle grows linearly with elapsed time.
 */
#include "uiEasingSine.h"

#include <OgreMath.h>
#include <cmath>

namespace tween
{
    Float Sine::easeIn(Float _t, Float _b, Float _c, Float _d) const
    {
        return -_c * std::cos(_t / _d * (Ogre::Math::PI / 2)) + _c + _b;
    }

    Float Sine::easeOut(Float _t, Float _b, Float _c, Float _d) const
    {
        return _c * std::sin(_t / _d * (Ogre::Math::PI / 2)) + _b;
    }

    Float Sine::easeInOut(Float _t, Float _b, Float _c, Float _d) const
    {
        // The cosine falls from 1 to -1, so at _t = _d/2 the result is _c/2 + _b.
        return -_c / 2 * (std::cos(Ogre::Math::PI * _t / _d) - 1) + _b;
    }
}
