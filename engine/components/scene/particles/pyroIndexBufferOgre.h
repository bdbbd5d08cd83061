// A particle-kit index buffer: 16-bit indices in a write-only hardware buffer
// of the rendering library, filled through lock and unlock.
#pragma once

#include "pyroGraphics.h"

#include <OgreHardwareIndexBuffer.h>

namespace PyroParticles
{
    class CIndexBuffer_Ogre : public PyroGraphics::IIndexBuffer
    {
    public:
        // Throws the rendering library's error when no buffer can be made.
        explicit CIndexBuffer_Ogre(uint32_t _indices);

        // Locks the whole buffer; -1 when no memory is returned.
        int lock() override;
        // -1 when not locked.
        int unlock() override;
        void* getLocked() override { return mLocked; }

        const Ogre::HardwareIndexBufferSharedPtr& getBuffer() const { return mBuffer; }
        size_t getSizeInBytes() const { return mSize; }

    private:
        Ogre::HardwareIndexBufferSharedPtr mBuffer;
        void* mLocked = nullptr;
        size_t mSize = 0;
    };
}
