// A free place of the placement grid: a cell a dragged device may snap to.
#pragma once

#include "utils/tezTypes.h"

#include <vector>

struct sGridPlace
{
    // The cell's corner relative to the grid's corner: (column × cell
    // width, 0, row × cell depth).
    tez::Vector3 mLocalPos = tez::Vector3::ZERO;
    // The same corner in the world: mLocalPos + the grid's origin.
    tez::Vector3 mWorldPos = tez::Vector3::ZERO;
    // The cell's number, shared with the café floor (column + row × CellCountX).
    tez::Int mCellIndex = -1;
};

typedef std::vector<sGridPlace> tGridPlaces;
