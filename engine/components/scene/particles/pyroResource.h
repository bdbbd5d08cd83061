// One ".pyro" file as a resource of the rendering library, found in the group
// "GameData" (or, failing that, in any group): loading reads the file through
// the particle library (the resource serves as the kit's file input on the
// opened stream) and makes its textures; unloading releases them.
#pragma once

#include "pyroEmitterInstance.h"
#include "pyroFileIO.h"

#include <OgreDataStream.h>
#include <OgreResource.h>
#include <memory>

namespace PyroParticles
{
    class cPyroFile;
}

namespace tez
{
    class cPyroResource : public Ogre::Resource, public PyroParticles::IPyroFileIO
    {
    public:
        cPyroResource(Ogre::ResourceManager* _creator, const Ogre::String& _name, Ogre::ResourceHandle _handle,
                      const Ogre::String& _group, bool _isManual, Ogre::ManualResourceLoader* _loader);
        ~cPyroResource() override;

        // A new instance of the file's first emitter, owned by the caller.
        std::unique_ptr<PyroParticles::IPyroEmitterInstance> createEmitterInstance();

        // The kit's file input on the opened stream; writing is not supported (0).
        size_t read(void* _buffer, size_t _count) override;
        size_t write(const void* _buffer, size_t _count) override;
        size_t seek(long _offset, int _origin) override;
        size_t tell() override;

    protected:
        // Logs "Load pyro from file: " + name. Raises the resource group
        // manager's file-not-found error or the kit's error of the file.
        void loadImpl() override;
        void unloadImpl() override;
        size_t calculateSize() const override;

    private:
        Ogre::DataStreamPtr mStream;
        std::unique_ptr<PyroParticles::cPyroFile> mFile;
    };

    typedef std::shared_ptr<cPyroResource> PyroResourcePtr;
}
