// A flat grid of coloured square cells drawn as one triangle list: two
// triangles per cell, centred on its scene node and lying in one of three
// coordinate planes. Single cells can be recoloured cheaply between frames.
// Made by the scene manager through tez::cRenderGridFactory (type "RenderGrid").
#pragma once

#include "utils/tezTypes.h"
#include "utils/tezVector2.h"
#include <OgreAxisAlignedBox.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreMaterial.h>
#include <OgreMovableObject.h>
#include <OgreRenderOperation.h>
#include <OgreRenderable.h>
#include <vector>

namespace tez
{
    class cRenderGrid : public Ogre::MovableObject, public Ogre::Renderable
    {
    public:
        // The planes a grid can lie in.
        enum ePlane
        {
            PLANE_XZ = 0,
            PLANE_YZ = 1,
            PLANE_XY = 2
        };

        // Bytes of one vertex: position (3 floats), colour (4 bytes), texture coordinates (2 floats).
        static constexpr size_t VERTEX_SIZE = 24;
        static constexpr size_t VERTICES_PER_CELL = 6;

        // An empty grid: no cells, white default colour, the library's unlit
        // default material.
        explicit cRenderGrid(const String& _name);
        ~cRenderGrid() override;

        // Rebuilds the grid: _across x _down cells of _cellSize world units in
        // _plane (an ePlane; any other value lies like PLANE_XZ), every vertex in
        // the default colour. Cell (x, y)
        // owns vertices (y * across + x) * 6 to that number + 5; its corners
        // come in the order (+,+), (+,-), (-,-), (-,+), (+,+), (-,-).
        void setGrid(const cVector2& _cellSize, UInt _across, UInt _down, Int _plane);
        // The colour of every vertex after the next setGrid or resetCellColours.
        void setColour(const Color& _colour);
        // Looks the material up in every resource group; an unknown name is
        // logged as an error and the present material stays.
        void setMaterial(const String& _name);
        // Queues a colour for one cell; queued colours are written in call order
        // when the grid is next drawn, so the last one for a cell wins. A cell
        // outside the grid is ignored.
        void setCellColour(UInt _x, UInt _y, const Color& _colour);
        // Writes the default colour into every cell at once; colours queued
        // before are dropped (the reset outdates them), colours queued after
        // are applied at the next draw.
        void resetCellColours();

        const Color& getColour() const { return mColour; }
        const cVector2& getCellSize() const { return mCellSize; }
        UInt getCellsAcross() const { return UInt(mCellsAcross); }
        UInt getCellsDown() const { return UInt(mCellsDown); }

        // RENDER_GRID_TYPE, "RenderGrid".
        static const String& getTypeName();

        // Movable object.
        const String& getMovableType() const override { return getTypeName(); }
        const Ogre::AxisAlignedBox& getBoundingBox() const override { return mBoundingBox; }
        Ogre::Real getBoundingRadius() const override;
        // Uses the object's render queue group and priority when they were set.
        void _updateRenderQueue(Ogre::RenderQueue* _queue) override;
        void visitRenderables(Ogre::Renderable::Visitor* _visitor, bool _debugRenderables = false) override;

        // Renderable.
        const Ogre::MaterialPtr& getMaterial() const override { return mMaterial; }
        // Writes the queued cell colours first.
        void getRenderOperation(Ogre::RenderOperation& _operation) override;
        void getWorldTransforms(Ogre::Matrix4* _transform) const override;
        Ogre::Real getSquaredViewDepth(const Ogre::Camera* _camera) const override;
        const Ogre::LightList& getLights() const override { return mLights; }

    private:
        struct sCellColour
        {
            uint32_t x;
            uint32_t y;
            Color colour;
        };

        size_t cellCount() const;
        void freeVertexData();
        void createVertexData(size_t _vertexCount);
        void updateBounds();
        // Writes all six vertices of cell (_x, _y) into _vertices, which points at
        // the cell's first vertex.
        void writeCell(uint8_t* _vertices, UInt _x, UInt _y, const Color& _colour) const;
        // Locks the cells [_first, _first + _count) and writes them whole.
        void writeCells(size_t _first, size_t _count, const Color& _colour,
                        Ogre::HardwareBuffer::LockOptions _options);
        void applyCellColours();

        cVector2 mCellSize;
        Float mCellsAcross = 0;
        Float mCellsDown = 0;
        Color mColour = Color::White;
        Int mPlane = PLANE_XZ;
        Ogre::AxisAlignedBox mBoundingBox;
        Ogre::RenderOperation mRenderOperation;
        Ogre::VertexData* mVertexData = nullptr;
        Ogre::HardwareVertexBufferSharedPtr mVertexBuffer;
        Ogre::LightList mLights;
        Ogre::MaterialPtr mMaterial;
        std::vector<sCellColour> mCellColours;
    };
}
