// The look of the placement grid the café draws over its floor while a
// device is placed, added to the game pack:
//   game/scene/gridcell.png       64x64: one cell, white, its rim and rounded
//                                 corners fading so that neighbouring cells
//                                 read apart; the grid tints it per cell
//   game/scene/grid.material      "PlacementGrid": unlit, alpha blended, no
//                                 depth writes, both faces drawn, the cell
//                                 texture modulated by each cell's colour
// Every file comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "cImage.h"

#include <string>

namespace assetgen
{
    const char* const kPlacementGridMaterial = "PlacementGrid";
    const char* const kPlacementGridMaterialFile = "game/scene/grid.material";
    const char* const kPlacementGridTexture = "game/scene/gridcell.png";

    cImage placementGridCellImage();
    std::string placementGridMaterialScript();

    void registerPlacementGridGenerators(cGeneratorRegistry& _registry);
}
