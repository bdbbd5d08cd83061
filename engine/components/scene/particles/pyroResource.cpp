/*
 * Loads a particle file by opening it as a memory stream and handing this object to the library as
 * the reader, so read, seek and tell all work on that stream. The parsed file then makes its
 * device objects and serves as the source of emitter instances. Stream and file live until
 * unloadImpl, and the calls that need them return 0 or raise an error when they are absent.
 */
#include "pyroResource.h"

#include "pyroException.h"
#include "pyroFile.h"
#include "pyroLibrary.h"
#include "pyroRoot.h"
#include "utils/tezGlobals.h"
#include "utils/tezLog.h"

#include <OgreResourceGroupManager.h>
#include <algorithm>

namespace tez
{
    cPyroResource::cPyroResource(Ogre::ResourceManager* _creator, const Ogre::String& _name,
                                 Ogre::ResourceHandle _handle, const Ogre::String& _group, bool _isManual,
                                 Ogre::ManualResourceLoader* _loader)
        : Ogre::Resource(_creator, _name, _handle, _group, _isManual, _loader)
    {
    }

    cPyroResource::~cPyroResource()
    {
        // Unloading has to happen here: in the base destructor the call would no longer reach this
        // class's unloadImpl.
        unload();
    }

    void cPyroResource::loadImpl()
    {
        log::info("Load pyro from file: " + mName);
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        const Ogre::String group =
            groups.resourceExists(GAME_DATA_GROUP, mName) ? Ogre::String(GAME_DATA_GROUP) : Ogre::RGN_AUTODETECT;
        // Held in memory: the reader seeks to the end and back, which packed streams do slowly.
        mStream = std::make_shared<Ogre::MemoryDataStream>(groups.openResource(mName, group, nullptr, true));
        seek(0, SEEK_FROM_START);
        cPyroRoot* root = cPyroRoot::getInstance();
        // Parsing needs a running root with its library, so a load before initialise or after
        // shutdown ends in this error.
        if (!root || !root->getLibrary())
            throw PyroParticles::CPyroException("The particle library is not initialised");
        mFile = root->getLibrary()->loadFile(*this);
        mFile->createDeviceObjects();
    }

    void cPyroResource::unloadImpl()
    {
        mStream.reset();
        // The device objects go while the file that made them still exists; the check covers a
        // load that failed before the file was made.
        if (mFile)
            mFile->destroyDeviceObjects();
        mFile.reset();
    }

    size_t cPyroResource::calculateSize() const
    {
        return mStream ? mStream->size() : 0;
    }

    std::unique_ptr<PyroParticles::IPyroEmitterInstance> cPyroResource::createEmitterInstance()
    {
        if (!mFile || mFile->getNumEmitters() == 0)
            throw PyroParticles::CPyroException("Unable to find Pyro emitter '' in " + mName);
        return mFile->createEmitterInstance(mFile->getEmitterName(0));
    }

    size_t cPyroResource::read(void* _buffer, size_t _count)
    {
        return mStream ? mStream->read(_buffer, _count) : 0;
    }

    size_t cPyroResource::write(const void*, size_t)
    {
        return 0;
    }

    size_t cPyroResource::seek(long _offset, int _origin)
    {
        if (!mStream)
            return 0;
        // Signed 64-bit arithmetic keeps a target before the start negative until the clamp. With
        // 100 bytes, offset 10 from the end gives 90 (it counts backwards), 10 on from position 95
        // is held at 100, and an unknown origin gives 0.
        const long long size = (long long)mStream->size();
        long long target = 0;
        if (_origin == SEEK_FROM_START)
            target = _offset;
        else if (_origin == SEEK_FROM_CURRENT)
            target = (long long)mStream->tell() + _offset;
        else if (_origin == SEEK_FROM_END)
            target = size - _offset;
        mStream->seek(size_t(std::clamp<long long>(target, 0, size)));
        return mStream->tell();
    }

    size_t cPyroResource::tell()
    {
        return mStream ? mStream->tell() : 0;
    }
}
