// An easing curve: the value, at elapsed time _t, of a move that starts at _b
// and changes by _c over the duration _d (seconds). Every family offers the
// curve entering slowly (easeIn), leaving slowly (easeOut) and both
// (easeInOut). All arithmetic is done in float precision.
//
// The curves are stateless; one instance of each sits in the easing table.
#pragma once

#include "uiTweenTypes.h"

namespace tween
{
    class Easing
    {
    public:
        virtual Float easeIn(Float _t, Float _b, Float _c, Float _d) const = 0;
        virtual Float easeOut(Float _t, Float _b, Float _c, Float _d) const = 0;
        virtual Float easeInOut(Float _t, Float _b, Float _c, Float _d) const = 0;

    protected:
        // Curves are never deleted through this interface.
        ~Easing() = default;
    };
}
