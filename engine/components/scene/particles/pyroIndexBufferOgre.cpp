/*
 * Wraps an Ogre index buffer for the kit: lock stores the mapped address, the caller writes
 * through it, and unlock gives it back.
 */
#include "pyroIndexBufferOgre.h"

#include <OgreHardwareBufferManager.h>

namespace PyroParticles
{
    CIndexBuffer_Ogre::CIndexBuffer_Ogre(uint32_t _indices)
    {
        mBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
            Ogre::HardwareIndexBuffer::IT_16BIT, _indices, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
        mSize = mBuffer ? mBuffer->getSizeInBytes() : 0;
    }

    int CIndexBuffer_Ogre::lock()
    {
        if (!mBuffer)
            return -1;
        // The buffer is write-only and always filled whole.
        mLocked = mBuffer->lock(Ogre::HardwareBuffer::HBL_DISCARD);
        // mLocked also serves as the locked flag: a failed lock leaves it null, so a following
        // unlock returns -1.
        return mLocked ? 0 : -1;
    }

    int CIndexBuffer_Ogre::unlock()
    {
        if (!mLocked)
            return -1;
        mBuffer->unlock();
        mLocked = nullptr;
        return 0;
    }
}
