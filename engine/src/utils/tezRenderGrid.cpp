/*
 * Keeps a grid's vertices in one buffer that is rebuilt only by setGrid and otherwise recoloured
 * in place. Whole-grid fills and single-cell changes both go through writeCells, which locks a
 * range of the buffer and lets writeCell produce the vertices. setCellColour only queues; the
 * queue reaches the buffer when the renderer asks for the render operation. A null mVertexData
 * stands for an empty grid, and the drawing and writing paths check for it directly or through
 * cellCount.
 */
#include "tezRenderGrid.h"

#include "utils/tezGlobals.h"
#include "utils/tezLog.h"

#include <OgreHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreNode.h>
#include <OgreRenderQueue.h>
#include <cmath>
#include <cstring>

namespace tez
{
    namespace
    {
        // Half the thickness of the bounding box across the grid's plane.
        const Float HALF_THICKNESS = 0.001f;

        // The corners of a cell's two triangles as (u, v) signs.
        const int CORNERS[cRenderGrid::VERTICES_PER_CELL][2] = {
            {1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}, {-1, -1}};

        // A point of the grid's plane in 3D.
        Ogre::Vector3 planePoint(Int _plane, Float _u, Float _v, Float _across = 0)
        {
            // The in-plane axes differ by plane: u runs along z in PLANE_YZ and along x otherwise,
            // while v runs along z only in the default case.
            switch (_plane)
            {
            case cRenderGrid::PLANE_YZ:
                return Ogre::Vector3(_across, _v, _u);
            case cRenderGrid::PLANE_XY:
                return Ogre::Vector3(_u, _v, _across);
            default:
                return Ogre::Vector3(_u, _across, _v);
            }
        }

        // Returns the position just past the last float, so calls can be chained through a vertex.
        // Copying bytes avoids any alignment demand on _out.
        uint8_t* writeFloats(uint8_t* _out, std::initializer_list<float> _values)
        {
            for (float value : _values)
            {
                std::memcpy(_out, &value, sizeof(value));
                _out += sizeof(value);
            }
            return _out;
        }
    }

    cRenderGrid::cRenderGrid(const String& _name) : Ogre::MovableObject(_name)
    {
        // Without indexes the two triangles share no vertices, which is why a cell takes six
        // instead of four.
        mRenderOperation.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
        mRenderOperation.useIndexes = false;
        if (Ogre::MaterialManager* materials = Ogre::MaterialManager::getSingletonPtr())
            mMaterial = materials->getDefaultMaterial(false);
    }

    cRenderGrid::~cRenderGrid()
    {
        freeVertexData();
    }

    void cRenderGrid::setGrid(const cVector2& _cellSize, UInt _across, UInt _down, Int _plane)
    {
        mCellSize = _cellSize;
        mCellsAcross = Float(_across);
        mCellsDown = Float(_down);
        mPlane = _plane;
        // The old buffer goes first because createVertexData leaves everything untouched for zero
        // cells. A 4 x 3 grid then gets 12 * 6 = 72 vertices, or 1728 bytes.
        freeVertexData();
        createVertexData(size_t(mCellsAcross * mCellsDown) * VERTICES_PER_CELL);
        // Every cell is written here, so the old buffer contents may be discarded.
        writeCells(0, cellCount(), mColour, Ogre::HardwareBuffer::HBL_DISCARD);
        updateBounds();
    }

    void cRenderGrid::setColour(const Color& _colour)
    {
        // Vertices already written keep their colour; only later whole-grid fills read this value.
        mColour = _colour;
    }

    void cRenderGrid::setMaterial(const String& _name)
    {
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(_name, Ogre::RGN_AUTODETECT);
        if (!material)
        {
            log::error("Can't find material '" + _name +
                "' for the grid '" + mName + "'");
            return;
        }
        if (material == mMaterial)
            return;
        mMaterial = material;
        mMaterial->load();
    }

    void cRenderGrid::setCellColour(UInt _x, UInt _y, const Color& _colour)
    {
        // The range check waits for applyCellColours, since setGrid may change the dimensions
        // before the next draw.
        mCellColours.push_back({_x, _y, _colour});
    }

    void cRenderGrid::resetCellColours()
    {
        // Colours left in the queue would be painted over the reset at the next draw.
        mCellColours.clear();
        writeCells(0, cellCount(), mColour, Ogre::HardwareBuffer::HBL_DISCARD);
    }

    const String& cRenderGrid::getTypeName()
    {
        static const String type = RENDER_GRID_TYPE;
        return type;
    }

    // Half the grid's diagonal, as the grid is centred on its node: 4 x 3 cells of size 2 span 8 x
    // 6, giving a radius of 5.
    Ogre::Real cRenderGrid::getBoundingRadius() const
    {
        const Float width = mCellsAcross * mCellSize.x;
        const Float height = mCellsDown * mCellSize.y;
        return 0.5f * std::sqrt(width * width + height * height);
    }

    void cRenderGrid::_updateRenderQueue(Ogre::RenderQueue* _queue)
    {
        // An empty grid has no vertex data to draw, so it must stay out of the queue.
        if (!mVertexData)
            return;
        if (mRenderQueuePrioritySet)
            _queue->addRenderable(this, mRenderQueueID, mRenderQueuePriority);
        else if (mRenderQueueIDSet)
            _queue->addRenderable(this, mRenderQueueID);
        else
            _queue->addRenderable(this);
    }

    void cRenderGrid::visitRenderables(Ogre::Renderable::Visitor* _visitor, bool)
    {
        _visitor->visit(this, 0, false);
    }

    void cRenderGrid::getRenderOperation(Ogre::RenderOperation& _operation)
    {
        // The flush changes buffer contents only, so the pointers in mRenderOperation stay valid
        // for the copy below.
        applyCellColours();
        _operation = mRenderOperation;
    }

    void cRenderGrid::getWorldTransforms(Ogre::Matrix4* _transform) const
    {
        *_transform = _getParentNodeFullTransform();
    }

    Ogre::Real cRenderGrid::getSquaredViewDepth(const Ogre::Camera* _camera) const
    {
        return mParentNode ? mParentNode->getSquaredViewDepth(_camera) : 0;
    }

    size_t cRenderGrid::cellCount() const
    {
        // Derived from the allocated vertices, so it matches the buffer and is 0 without one.
        return mVertexData ? mVertexData->vertexCount / VERTICES_PER_CELL : 0;
    }

    void cRenderGrid::freeVertexData()
    {
        delete mVertexData;
        mVertexData = nullptr;
        // The render operation holds the same raw pointer, which would dangle after the delete.
        mRenderOperation.vertexData = nullptr;
        mVertexBuffer.reset();
    }

    void cRenderGrid::createVertexData(size_t _vertexCount)
    {
        if (_vertexCount == 0)
            return;
        mVertexData = new Ogre::VertexData();
        Ogre::VertexDeclaration* declaration = mVertexData->vertexDeclaration;
        // The offsets come out as 0, 12 and 16, and the last element ends at VERTEX_SIZE.
        // writeCell must fill the elements in this same order.
        size_t offset = 0;
        offset += declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
        offset += declaration->addElement(0, offset, Ogre::VET_UBYTE4_NORM, Ogre::VES_DIFFUSE).getSize();
        declaration->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);

        // The buffer is write-only and has no shadow copy, so cells are rewritten whole and never
        // read back.
        mVertexBuffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
            VERTEX_SIZE, _vertexCount, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY, false);
        mVertexData->vertexBufferBinding->setBinding(0, mVertexBuffer);
        mVertexData->vertexStart = 0;
        mVertexData->vertexCount = _vertexCount;
        mRenderOperation.vertexData = mVertexData;
    }

    void cRenderGrid::updateBounds()
    {
        const Float halfWidth = mCellsAcross * mCellSize.x / 2;
        const Float halfHeight = mCellsDown * mCellSize.y / 2;
        // Negating all three arguments gives the minimum corner in whichever plane is chosen,
        // provided the cell size is not negative.
        mBoundingBox.setExtents(planePoint(mPlane, -halfWidth, -halfHeight, -HALF_THICKNESS),
                                planePoint(mPlane, halfWidth, halfHeight, HALF_THICKNESS));
    }

    void cRenderGrid::writeCell(uint8_t* _vertices, UInt _x, UInt _y, const Color& _colour) const
    {
        const Float halfWidth = mCellsAcross * mCellSize.x / 2;
        const Float halfHeight = mCellsDown * mCellSize.y / 2;
        const uint32_t packed = _colour.getAsBYTE();
        for (const int* corner : CORNERS)
        {
            // Maps the signs -1 and 1 to 0 and 1, used both as the texture coordinate and as the
            // step within the cell. With 4 x 3 cells of size 2, corner (1, 1) of cell (1, 0) lies
            // at u = 2 * 2 - 4 = 0, v = 1 * 2 - 3 = -1.
            const Float tu = (corner[0] + 1) / 2.0f;
            const Float tv = (corner[1] + 1) / 2.0f;
            const Ogre::Vector3 position =
                planePoint(mPlane, (_x + tu) * mCellSize.x - halfWidth, (_y + tv) * mCellSize.y - halfHeight);
            _vertices = writeFloats(_vertices, {position.x, position.y, position.z});
            std::memcpy(_vertices, &packed, sizeof(packed));
            _vertices = writeFloats(_vertices + sizeof(packed), {tu, tv});
        }
    }

    void cRenderGrid::writeCells(size_t _first, size_t _count, const Color& _colour,
                                 Ogre::HardwareBuffer::LockOptions _options)
    {
        // Also keeps an empty grid from locking a null buffer or dividing by zero columns below.
        if (_count == 0)
            return;
        const size_t cellBytes = VERTEX_SIZE * VERTICES_PER_CELL;
        // The lock covers only the requested bytes, for cell 5 alone 144 bytes from offset 720,
        // and ends with the scope.
        Ogre::HardwareBufferLockGuard lock(mVertexBuffer.get(), _first * cellBytes, _count * cellBytes, _options);
        uint8_t* vertices = static_cast<uint8_t*>(lock.pData);
        const UInt across = getCellsAcross();
        for (size_t cell = _first; cell < _first + _count; ++cell, vertices += cellBytes)
            writeCell(vertices, UInt(cell % across), UInt(cell / across), _colour);
    }

    void cRenderGrid::applyCellColours()
    {
        const UInt across = getCellsAcross();
        const UInt down = getCellsDown();
        for (const sCellColour& record : mCellColours)
        {
            const size_t cell = size_t(record.y) * across + record.x;
            // The column needs its own check: in a grid 4 wide, x = 4 would otherwise recolour the
            // first cell of the next row. The lock must not discard, because the other cells keep
            // their contents.
            if (record.x < across && record.y < down && cell < cellCount())
                writeCells(cell, 1, record.colour, Ogre::HardwareBuffer::HBL_WRITE_ONLY);
        }
        mCellColours.clear();
    }
}
