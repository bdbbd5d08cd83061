// A cell of the café floor by column (x) and row (y).
#pragma once

#include "utils/tezTypes.h"

struct sCellPoint
{
    tez::Int mX = 0;
    tez::Int mY = 0;

    bool operator==(const sCellPoint& _other) const { return mX == _other.mX && mY == _other.mY; }
};
