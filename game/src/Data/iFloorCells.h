// What a device record needs of the café floor: the cell at a grid point.
// The floor grid implements it.
#pragma once

#include "utils/tezTypes.h"

struct sPoleCell;

class iFloorCells
{
public:
    // The cell at (_column, _row), or null off the grid.
    virtual const sPoleCell* getCell(tez::Int _column, tez::Int _row) const = 0;

protected:
    ~iFloorCells() = default;
};
