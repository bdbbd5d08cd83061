// A particle-kit vertex buffer on a dynamic, discardable hardware buffer of
// the rendering library, with a vertex declaration of its own built from the
// buffer's layout flags (so buffers of different layouts never share one).
#pragma once

#include "pyroGraphics.h"

#include <OgreHardwareVertexBuffer.h>
#include <memory>

namespace Ogre
{
    class VertexData;
}

namespace PyroParticles
{
    class CVertexBuffer_Ogre : public PyroGraphics::IVertexBuffer2
    {
    public:
        // _vertices vertices of layout _layout (PyroGraphics::eLayout bits);
        // throws the rendering library's error when no buffer can be made.
        CVertexBuffer_Ogre(uint32_t _vertices, uint32_t _layout);
        ~CVertexBuffer_Ogre() override;

        // Writes _size bytes at _offset; with _discard the driver may drop the
        // buffer's old contents first. -1 when the range leaves the buffer or
        // the write fails.
        int write(const void* _data, uint32_t _offset, uint32_t _size, bool _discard) override;

        size_t getVertexSize() const { return mVertexSize; }
        size_t getNumVertices() const;
        size_t getSizeInBytes() const;
        // Declaration and binding of this buffer on source 0.
        Ogre::VertexData* getVertexData() { return mVertexData.get(); }

    private:
        std::unique_ptr<Ogre::VertexData> mVertexData;
        Ogre::HardwareVertexBufferSharedPtr mBuffer;
        size_t mVertexSize = 0;
    };
}
