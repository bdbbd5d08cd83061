// Starts and stops the particle kit for the engine: the resource manager of
// ".pyro" files, the kit's library and the graphics device it draws through.
// The UI component starts it (see cPyroPlugin). Shutting down goes in the one
// safe order: the effect controls let go of their emitter instances, the
// resource manager unloads the files (releasing their textures), the library
// ends and is freed, then the device goes; all before the rendering library
// shuts down. While it runs it tells the library when each frame begins.
#pragma once

#include "pyroGraphicsDeviceOgre.h"
#include "pyroImageDecoder.h"
#include "pyroLibrary.h"
#include "utils/tezSingleton.h"

#include <OgreFrameListener.h>
#include <memory>

namespace tez
{
    class cPyroResourceManager;

    class cPyroRoot : public cSingleton<cPyroRoot>, public Ogre::FrameListener
    {
    public:
        // Library and device empty; a second root raises "Object already exist.".
        cPyroRoot();
        // Takes down what shutdown did not.
        ~cPyroRoot() override;

        // Logs "-*- Initialize Pyro -*-", then creates the resource manager,
        // the library, the device on the active render system with the
        // library's maximum quads, and initialises the library with it.
        void initialise();
        // Logs "-*- Shutdown Pyro -*-", then takes everything down in the
        // order above. Again, or before initialise: only the log line.
        void shutdown();

        // Null outside initialise ... shutdown.
        PyroParticles::cPyroLibrary* getLibrary() { return mLibrary.get(); }
        PyroParticles::CGraphicsDevice_Ogre* getDevice() { return mDevice.get(); }

        // The library's next particles start its vertex buffer afresh.
        bool frameStarted(const Ogre::FrameEvent& _event) override;

    private:
        void shutdownKit();

        // Declared so that destruction follows the safe order too.
        cPyroImageDecoder mDecoder;
        std::unique_ptr<PyroParticles::CGraphicsDevice_Ogre> mDevice;
        std::unique_ptr<PyroParticles::cPyroLibrary> mLibrary;
        std::unique_ptr<cPyroResourceManager> mResources;
    };
}
