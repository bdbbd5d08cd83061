/*
 * Scales the change by the elapsed fraction; easeOut and easeInOut forward to easeIn, so one
 * formula serves all three.
 */
#include "uiEasingLinear.h"

namespace tween
{
    Float Linear::easeIn(Float _t, Float _b, Float _c, Float _d) const
    {
        return _c * _t / _d + _b;
    }

    Float Linear::easeOut(Float _t, Float _b, Float _c, Float _d) const
    {
        return easeIn(_t, _b, _c, _d);
    }

    Float Linear::easeInOut(Float _t, Float _b, Float _c, Float _d) const
    {
        return easeIn(_t, _b, _c, _d);
    }
}
