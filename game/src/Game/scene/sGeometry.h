// The footprint of a café object, from the "Area" element of its
// description: SizeX by SizeY cells, row by row, and the cell (OrgX, OrgY)
// that stands on the object's own floor cell, so that footprint cell (i, j)
// lies on floor cell (column + i - OrgX, row + j - OrgY).
#pragma once

#include "Game/scene/sGeometryCell.h"

#include <vector>

namespace tez
{
    class iXml;
}

struct sGeometry
{
    // The most columns or rows a footprint may have.
    static constexpr tez::Int kMaxSide = 64;

    tez::Int SizeX = 0;
    tez::Int SizeY = 0;
    // SizeX × SizeY cells, row by row.
    std::vector<sGeometryCell> cells;
    tez::Int OrgX = 0;
    tez::Int OrgY = 0;
    tez::UInt Orient = 1;

    // Reads "SizeX", "SizeY", "OrgX", "OrgY" and "Orient" (absent ones keep
    // their values), then cell (c, r) from child number c + SizeX × r with
    // its "path", "role", "GarbageOffset", "CofeOffset", "TortOffset",
    // "IceOffset", "angle", "index" and "orgOffset" (absent ones default);
    // each cell's x and y are its column and row. Cells without a child are
    // default cells. A size outside 0 to kMaxSide logs an "Error: ..." naming
    // the document and leaves the footprint empty.
    void load(tez::iXml& _area);

    // The first cell, row by row, whose role is exactly Oficiant (Use),
    // relative to the object's own cell; false when there is none.
    tez::Bool findOficiantCell(tez::Int& _column, tez::Int& _row) const;
    tez::Bool findUseCell(tez::Int& _column, tez::Int& _row) const;

private:
    tez::Bool findRoleCell(tez::UInt _role, tez::Int& _column, tez::Int& _row) const;
};
