/*
 * Turns what a grid would draw into plain values a test can compare. The grid is first asked for
 * its render operation, its vertex buffer is then copied out and split into position, colour and
 * uv, and the colours are finally folded into one value per cell. The checks on the way record a
 * test failure but do not stop the read.
 */
#include "tezTestRenderGrid.h"

#include <OgreHardwareVertexBuffer.h>
#include <OgreRenderOperation.h>
#include <cstring>
#include <gtest/gtest.h>

namespace tez::test
{
    std::vector<sGridVertex> readGridVertices(const Ogre::VertexData* _data)
    {
        const Ogre::HardwareVertexBufferSharedPtr& buffer = _data->vertexBufferBinding->getBuffer(0);
        EXPECT_EQ(cRenderGrid::VERTEX_SIZE, buffer->getVertexSize());
        std::vector<uint8_t> bytes(buffer->getSizeInBytes());
        buffer->readData(0, bytes.size(), bytes.data());
        std::vector<sGridVertex> vertices(_data->vertexCount);
        for (size_t i = 0; i < vertices.size(); ++i)
        {
            // The three fields lie packed at bytes 0, 12 and 16 and are copied one by one, so
            // padding inside sGridVertex does not matter.
            const uint8_t* at = bytes.data() + i * cRenderGrid::VERTEX_SIZE;
            std::memcpy(vertices[i].position.ptr(), at, 12);
            std::memcpy(&vertices[i].colour, at + 12, 4);
            std::memcpy(vertices[i].uv.ptr(), at + 16, 8);
        }
        return vertices;
    }

    std::vector<sGridVertex> drawnGridVertices(cRenderGrid& _grid)
    {
        Ogre::RenderOperation operation;
        _grid.getRenderOperation(operation);
        EXPECT_EQ(Ogre::RenderOperation::OT_TRIANGLE_LIST, operation.operationType);
        EXPECT_FALSE(operation.useIndexes);
        return readGridVertices(operation.vertexData);
    }

    std::vector<uint32_t> gridCellColours(const std::vector<sGridVertex>& _vertices)
    {
        std::vector<uint32_t> cells;
        // Each pass reads a full cell, so the vertex count must be a whole multiple of
        // VERTICES_PER_CELL.
        for (size_t first = 0; first < _vertices.size(); first += cRenderGrid::VERTICES_PER_CELL)
        {
            uint32_t colour = _vertices[first].colour;
            for (size_t i = first; i < first + cRenderGrid::VERTICES_PER_CELL; ++i)
                if (_vertices[i].colour != colour)
                    colour = 0;
            cells.push_back(colour);
        }
        return cells;
    }

    std::vector<uint32_t> drawnGridCellColours(cRenderGrid& _grid)
    {
        return gridCellColours(drawnGridVertices(_grid));
    }
}
