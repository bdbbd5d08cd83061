// What the café floor reads of the placement grid when the layout editor
// keeps its blocked cells: the grid's size and the state of each cell. The
// placement grid implements it; its cells are numbered row by row, as the
// floor's are.
#pragma once

#include "utils/tezTypes.h"

class iPlacementGrid
{
public:
    // The state a cell has when it is always blocked.
    static constexpr tez::UInt kBlocked = 2;

    virtual tez::Int getCellCountX() const = 0;
    virtual tez::Int getCellCountY() const = 0;
    // The state of cell _index (column + row × getCellCountX()).
    virtual tez::UInt getCellState(tez::UInt _index) const = 0;

protected:
    ~iPlacementGrid() = default;
};
