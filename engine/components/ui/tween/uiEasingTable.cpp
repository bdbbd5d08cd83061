/*
 * Holds one constant object per curve and picks among them by number through a table of base
 * pointers. ease checks both indices, looks up the curve and calls the method for the requested
 * kind. checkEasing does the same check alone, so bad numbers can be refused before a tween runs.
 */
#include "uiEasingTable.h"

#include "uiEasingBack.h"
#include "uiEasingBounce.h"
#include "uiEasingCirc.h"
#include "uiEasingCubic.h"
#include "uiEasingElastic.h"
#include "uiEasingExpo.h"
#include "uiEasingLinear.h"
#include "uiEasingMyTest.h"
#include "uiEasingQuad.h"
#include "uiEasingQuart.h"
#include "uiEasingQuint.h"
#include "uiEasingSine.h"
#include <OgreException.h>

namespace tween
{
    namespace
    {
        const Linear kLinear;
        const Sine kSine;
        const Quint kQuint;
        const Quart kQuart;
        const Quad kQuad;
        const Expo kExpo;
        const Elastic kElastic;
        const Cubic kCubic;
        const Circ kCirc;
        const Bounce kBounce;
        const Back kBack;
        const MyTest kMyTest;

        // The position in this list is the transition number, so reordering it changes the curve a
        // given number selects.
        const Easing* const kTable[kEasingCount] = {&kLinear,  &kSine,    &kQuint, &kQuart, &kQuad, &kExpo,
                                                    &kElastic, &kCubic,   &kCirc,  &kBounce, &kBack, &kMyTest};

        // "<what> <value> is outside 0..<count - 1>".
        void checkIndex(const char* _what, Int _value, Int _count)
        {
            if (_value >= 0 && _value < _count)
                return;
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                        tez::String("Tween ") + _what + " " + std::to_string(_value) + " is outside 0.." +
                            std::to_string(_count - 1),
                        "tween::checkEasing");
        }
    }

    void checkEasing(Int _transition, Int _equation)
    {
        checkIndex("transition", _transition, kEasingCount);
        checkIndex("equation", _equation, kEquationCount);
    }

    Float ease(Int _transition, Int _equation, Float _t, Float _b, Float _c, Float _d)
    {
        // This must come before the table lookup: transition 12 would read past the last entry,
        // 11.
        checkEasing(_transition, _equation);
        const Easing& easing = *kTable[_transition];
        switch (_equation)
        {
        case EQ_EASE_IN:
            return easing.easeIn(_t, _b, _c, _d);
        case EQ_EASE_OUT:
            return easing.easeOut(_t, _b, _c, _d);
        // After the check, only 2 (EQ_EASE_IN_OUT) can arrive here.
        default:
            return easing.easeInOut(_t, _b, _c, _d);
        }
    }
}
