// One animated value of a tween: the float it writes (null: skipped) and the
// values it moves between.
#pragma once

#include "uiTweenTypes.h"

namespace tween
{
    struct TweenerProperty
    {
        Float* target = nullptr;
        Float finalValue = 0;
        Float initialValue = 0;
    };
}
