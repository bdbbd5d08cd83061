/*
 * Fills a footprint from its XML, sizes first and then one cell per child, and afterwards finds
 * cells by role. The searches go through the cells in stored order and subtract the origin, so a
 * result is an offset from the object's own cell and can be negative.
 */
#include "Game/scene/sGeometry.h"

#include "Data/gameDbXml.h"
#include "Game/scene/sActionPoint.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

void sGeometry::load(tez::iXml& _area)
{
    try
    {
        using gamedb::read;
        read(_area, "SizeX", SizeX);
        read(_area, "SizeY", SizeY);
        read(_area, "OrgX", OrgX);
        read(_area, "OrgY", OrgY);
        read(_area, "Orient", Orient);
        cells.clear();
        // Tested before the resize, because a negative size cast to size_t would become huge. The
        // limit also keeps the product small: at most 64 × 64 = 4096 cells.
        if (SizeX < 0 || SizeY < 0 || SizeX > kMaxSide || SizeY > kMaxSide)
        {
            tez::log::error(_area.getDocumentName() + ": an \"Area\" of " + std::to_string(SizeX) + " by " +
                            std::to_string(SizeY) + " cells is not from 0 to " + std::to_string(kMaxSide) +
                            " cells a side; the footprint is empty");
            SizeX = 0;
            SizeY = 0;
            return;
        }
        cells.resize(size_t(SizeX) * size_t(SizeY));
        for (tez::Int row = 0; row < SizeY; ++row)
            for (tez::Int column = 0; column < SizeX; ++column)
            {
                sGeometryCell& cell = cells[size_t(column + SizeX * row)];
                tez::iXml* child = nullptr;
                // Children are counted row by row: with SizeX 3, column 2 of row 1 is child 2 + 3
                // × 1 = 5.
                if (_area.getChild(tez::UInt(column + SizeX * row), child))
                {
                    read(*child, "path", cell.path);
                    read(*child, "role", cell.role);
                    read(*child, "GarbageOffset", cell.GarbageOffset);
                    read(*child, "CofeOffset", cell.CofeOffset);
                    read(*child, "TortOffset", cell.TortOffset);
                    read(*child, "IceOffset", cell.IceOffset);
                    read(*child, "angle", cell.angle);
                    read(*child, "index", cell.index);
                    read(*child, "orgOffset", cell.orgOffset);
                }
                // Set for cells without a child too, since findRoleCell works from x and y, not
                // from the position in the vector.
                cell.x = column;
                cell.y = row;
            }
    }
    catch (...)
    {
        tez::rethrowTraced("sGeometry::load");
    }
}

tez::Bool sGeometry::findOficiantCell(tez::Int& _column, tez::Int& _row) const
{
    return findRoleCell(sActionPoint::ROLE_OFICIANT, _column, _row);
}

tez::Bool sGeometry::findUseCell(tez::Int& _column, tez::Int& _row) const
{
    return findRoleCell(sActionPoint::ROLE_USE, _column, _row);
}

tez::Bool sGeometry::findRoleCell(tez::UInt _role, tez::Int& _column, tez::Int& _row) const
{
    // Equality, not a bit test: a cell with role 24 (Oficiant 8 plus Use 16) is found by neither
    // search.
    for (const sGeometryCell& cell : cells)
        if (cell.role == _role)
        {
            _column = cell.x - OrgX;
            _row = cell.y - OrgY;
            return true;
        }
    return false;
}
