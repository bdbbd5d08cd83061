// The table of easing curves, indexed by a tween's transition number, and the
// three ways of applying a curve, indexed by its equation number.
//
//  0 Linear   1 Sine     2 Quint    3 Quart    4 Quad     5 Expo
//  6 Elastic  7 Cubic    8 Circ     9 Bounce  10 Back    11 MyTest
#pragma once

#include "uiEasing.h"

namespace tween
{
    enum eEquation
    {
        EQ_EASE_IN = 0,
        EQ_EASE_OUT = 1,
        EQ_EASE_IN_OUT = 2
    };

    // Number of curves in the table.
    const Int kEasingCount = 12;
    // Number of equation kinds.
    const Int kEquationCount = 3;

    // Throws Ogre's invalid-parameters exception unless _transition names a
    // curve of the table (0..11) and _equation a kind (0..2).
    void checkEasing(Int _transition, Int _equation);

    // The curve _transition as kind _equation at (_t, _b, _c, _d); indices are
    // checked first as by checkEasing.
    Float ease(Int _transition, Int _equation, Float _t, Float _b, Float _c, Float _d);
}
