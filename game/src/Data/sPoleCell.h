// One cell of the café floor grid.
#pragma once

#include "Data/sCellPoint.h"
#include "utils/tezTypes.h"

struct sPoleCell
{
    enum eState
    {
        STATE_FREE = 0,
        STATE_BLOCKED = 2
    };

    // The most neighbours a cell has.
    static constexpr tez::Int kMaxNeighbours = 8;

    tez::Int mColumn = 0;
    tez::Int mRow = 0;
    // The cell's centre on the floor, and the floor's height.
    tez::Float mX = 0.0f;
    tez::Float mZ = 0.0f;
    tez::Float mY = 0.0f;
    tez::Int mState = STATE_FREE;
    // The cells around it inside the grid, in the order of the column and
    // row offsets (-1,-1) (0,-1) (1,-1) (-1,0) (1,0) (-1,1) (0,1) (1,1):
    // eight for an inner cell, five on an edge, three in a corner.
    const sPoleCell* mNeighbours[kMaxNeighbours] = {};
    tez::Int mNeighbourCount = 0;

    sCellPoint getPoint() const { return sCellPoint{mColumn, mRow}; }
};
