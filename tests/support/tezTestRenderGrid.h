// What a colour grid (tez::cRenderGrid) draws, read back from its vertex
// buffer in plain memory (a root without a render system).
#pragma once

#include "utils/tezRenderGrid.h"

#include <OgreVector.h>
#include <cstdint>
#include <vector>

namespace tez::test
{
    struct sGridVertex
    {
        Ogre::Vector3 position;
        uint32_t colour;
        Ogre::Vector2 uv;
    };

    std::vector<sGridVertex> readGridVertices(const Ogre::VertexData* _data);
    // The vertices as the next draw sees them (queued colours applied).
    std::vector<sGridVertex> drawnGridVertices(cRenderGrid& _grid);
    // The packed colour of each cell, row by row; a cell whose six vertices
    // differ shows as 0.
    std::vector<uint32_t> gridCellColours(const std::vector<sGridVertex>& _vertices);
    // The cells' colours as the next draw shows them.
    std::vector<uint32_t> drawnGridCellColours(cRenderGrid& _grid);
}
