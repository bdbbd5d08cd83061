// The device-layout editor's writers: what the placement grid shows is
// written back into a device's geometry file. The file is read from the game
// data (packs included) and the edited copy goes to the per-user folder,
// which the game data reads first from then on, so installed data is never
// written. Each writer replaces one child of the document's root element
// and keeps the rest; grid values are read without the hover bit (128).
#pragma once

#include "Data/sCellPoint.h"
#include "Game/scene/sGeometry.h"
#include "utils/tezTypes.h"

#include <vector>

class iPlacementGrid;

namespace editorGeometry
{
    // The grid's bit of the cell under the pointer.
    constexpr tez::UInt kHoverBit = 128;

    // Where the edited copy of the data file _file goes: _userFolder + "/" +
    // _file. A name that is empty, absolute or steps up with ".." gives an
    // empty path and logs an error.
    tez::String userCopyPath(const tez::String& _userFolder, const tez::String& _file);

    // "MountArea": one "cell" ("x", "y") per grid cell of value 1, row by
    // row; _area becomes the same cells.
    tez::Bool saveMountArea(const tez::String& _file, const tez::String& _userFolder, const iPlacementGrid& _grid,
                            std::vector<sCellPoint>& _area);
    // "LocalMountArea": one "cell" per grid cell of value 3, row by row,
    // with "PointOffset" = the device cell minus the cell.
    tez::Bool saveLocalMountArea(const tez::String& _file, const tez::String& _userFolder,
                                 const iPlacementGrid& _grid, const sCellPoint& _deviceCell);
    // "Area": the footprint's "SizeX", "SizeY", "OrgX", "OrgY", "Orient" and
    // a "cell" per footprint cell ("path", "role", the four offsets,
    // "index", "angle").
    tez::Bool saveArea(const tez::String& _file, const tez::String& _userFolder, const sGeometry& _geometry);

    // The role bit an editor mode paints (3 Use 16, 4 TableSeat 1, 5 BarSeat
    // 2, 6 Board 4, 7 Oficiant 8, 8 Flowers 32, 9 Hinged 64, 10 Embed 128);
    // 0 for the other modes.
    tez::UInt roleBitOf(tez::Int _mode);
    // The grid's picture of _geometry, for a device on _deviceCell, taken
    // back: in the Block mode (11) a cell's path is 1 where the grid is not 1,
    // in a role mode the mode's bit is set there and cleared where it is 1.
    // Cells off the grid count as 1.
    void applyGrid(sGeometry& _geometry, const iPlacementGrid& _grid, const sCellPoint& _deviceCell, tez::Int _mode);
}
