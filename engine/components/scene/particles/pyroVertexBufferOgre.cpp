/*
 * Turns layout flags into a vertex declaration, creates a hardware buffer of matching vertex size
 * and binds it to source 0. Later writes are checked against the buffer's size and report failure
 * as -1 instead of throwing.
 */
#include "pyroVertexBufferOgre.h"

#include <OgreHardwareBufferManager.h>
#include <OgreVertexIndexData.h>
#include "utils/tezLog.h"

namespace PyroParticles
{
    CVertexBuffer_Ogre::CVertexBuffer_Ogre(uint32_t _vertices, uint32_t _layout)
        : mVertexData(std::make_unique<Ogre::VertexData>())
    {
        Ogre::VertexDeclaration* declaration = mVertexData->vertexDeclaration;
        // Elements are packed without gaps in this fixed order, so the caller's vertex data must
        // follow it. Position, diffuse and texture coordinates start at 0, 12 and 16 and make 24
        // bytes a vertex; a normal would push the last two back by 12.
        size_t offset = 0;
        if (_layout & PyroGraphics::LAYOUT_POSITION)
            offset += declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
        if (_layout & PyroGraphics::LAYOUT_NORMAL)
            offset += declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL).getSize();
        if (_layout & PyroGraphics::LAYOUT_DIFFUSE)
            offset += declaration->addElement(0, offset, Ogre::VET_UBYTE4_NORM, Ogre::VES_DIFFUSE).getSize();
        if (_layout & PyroGraphics::LAYOUT_TEXCOORD)
            offset += declaration->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0).getSize();
        mVertexSize = declaration->getVertexSize(0);
        mBuffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
            mVertexSize, _vertices, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE, false);
        mVertexData->vertexBufferBinding->setBinding(0, mBuffer);
        mVertexData->vertexStart = 0;
        mVertexData->vertexCount = _vertices;
    }

    // Defined here because the header only declares VertexData, and the unique_ptr needs the full
    // type to delete it.
    CVertexBuffer_Ogre::~CVertexBuffer_Ogre() = default;

    size_t CVertexBuffer_Ogre::getSizeInBytes() const
    {
        return mBuffer ? mBuffer->getSizeInBytes() : 0;
    }

    size_t CVertexBuffer_Ogre::getNumVertices() const
    {
        return mBuffer ? mBuffer->getNumVertices() : 0;
    }

    int CVertexBuffer_Ogre::write(const void* _data, uint32_t _offset, uint32_t _size, bool _discard)
    {
        // The sum is taken in 64 bits since in 32 it could wrap: offset 4294967290 plus size 10
        // would become 4 and pass the check.
        if (uint64_t(_offset) + _size > getSizeInBytes())
            return -1;
        // An empty range inside the buffer counts as success and leaves the contents alone, even
        // with _discard set.
        if (_size == 0)
            return 0;
        // A plain write of the range: locking it instead makes some drivers
        // map (and copy or clear) the whole buffer for every run.
        try
        {
            mBuffer->writeData(_offset, _size, _data, _discard);
        }
        catch (const Ogre::Exception& _error)
        {
            tez::log::error(_error.getFullDescription());
            return -1;
        }
        return 0;
    }
}
