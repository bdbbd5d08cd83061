// What closes the café's expansions until they are bought, in the café's
// style: devices' models the furniture adds to the game pack
// (cafeFurnitureGenerator.h):
//   expansion_screen1   the side terrace: 4 x 14 cells of pavement stones
//                       behind a low brick wall with a cream coping along
//                       the room's edge, with two planters of shrubs
//   expansion_screen2   the front terrace: 20 x 3 cells of the same
//                       pavement behind a low wall along the room's front,
//                       with planters
//   expansion_thrash1   builders' crates, a sack and a paint pot on the
//                       side terrace (2 x 2 cells)
//   expansion_thrash2   builders' planks on a sawhorse and a bucket on the
//                       front terrace (2 x 2 cells)
// Each model stands on the centre of its device's origin cell; its cells
// reach towards +x (columns) and +z (rows). The terraces lie just over the
// floor, so the room's tiles show again when they are taken away.
#pragma once

#include "cSkinnedMesh.h"

#include <string>
#include <vector>

namespace assetgen
{
    std::vector<std::string> cafeExpansionNames();
    // Throws std::invalid_argument for a name that is not one of them.
    cSkinnedMesh buildCafeExpansion(const std::string& _name);
}
