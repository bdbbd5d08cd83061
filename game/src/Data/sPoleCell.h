// One cell of the café floor grid.
#pragma once

#include "utils/tezTypes.h"

struct sPoleCell
{
    enum eState
    {
        STATE_FREE = 0,
        STATE_BLOCKED = 2
    };

    tez::Int mColumn = 0;
    tez::Int mRow = 0;
    // The cell's centre on the floor, and the floor's height.
    tez::Float mX = 0.0f;
    tez::Float mZ = 0.0f;
    tez::Float mY = 0.0f;
    tez::Int mState = STATE_FREE;
};
