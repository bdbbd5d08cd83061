// Points on screen (UI units) that follow a café actor: the actor's place
// on screen plus an offset.
#pragma once

#include "utils/tezVector2.h"

// _offset from _at.
inline tez::cVector2 shifted(const tez::cVector2& _offset, const tez::cVector2& _at)
{
    return tez::cVector2(_offset.x + _at.x, _offset.y + _at.y);
}
