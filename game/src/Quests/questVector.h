// The little vector sums the quest windows place their controls with.
#pragma once

#include "utils/tezVector2.h"

namespace questVector
{
    inline tez::cVector2 plus(const tez::cVector2& _a, const tez::cVector2& _b)
    {
        return tez::cVector2(_a.x + _b.x, _a.y + _b.y);
    }
    inline tez::cVector2 minus(const tez::cVector2& _a, const tez::cVector2& _b)
    {
        return tez::cVector2(_a.x - _b.x, _a.y - _b.y);
    }
    inline tez::cVector2 times(const tez::cVector2& _a, tez::Float _k)
    {
        return tez::cVector2(_a.x * _k, _a.y * _k);
    }
}
