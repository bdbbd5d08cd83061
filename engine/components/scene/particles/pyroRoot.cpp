/*
 * Builds the particle kit in order of dependence and takes it down again through shutdownKit,
 * which both shutdown and the destructor use. Each teardown step copes with a part that is absent,
 * so it can run twice or after an initialise that threw halfway.
 */
#include "pyroRoot.h"

#include "pyroEffect.h"
#include "pyroResourceManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <OgreRoot.h>

namespace tez
{
    cPyroRoot::cPyroRoot() = default;

    cPyroRoot::~cPyroRoot()
    {
        shutdownKit();
    }

    void cPyroRoot::initialise()
    {
        try
        {
            log::info("-*- Initialize Pyro -*-");
            mResources = std::make_unique<cPyroResourceManager>();
            mLibrary = std::make_unique<PyroParticles::cPyroLibrary>(mDecoder);
            // The device is sized by the library's quad limit, so the library must exist first,
            // yet it can only be initialised once the device does.
            mDevice = std::make_unique<PyroParticles::CGraphicsDevice_Ogre>(
                Ogre::Root::getSingleton().getRenderSystem(), mLibrary->getMaxQuads());
            mLibrary->init(*mDevice);
            Ogre::Root::getSingleton().addFrameListener(this);
        }
        catch (...)
        {
            rethrowTraced("void cPyroRoot::initialise()");
        }
    }

    void cPyroRoot::shutdown()
    {
        log::info("-*- Shutdown Pyro -*-");
        shutdownKit();
    }

    bool cPyroRoot::frameStarted(const Ogre::FrameEvent&)
    {
        if (mLibrary)
            mLibrary->beginFrame();
        // Returning false would end the rendering loop.
        return true;
    }

    void cPyroRoot::shutdownKit()
    {
        if (Ogre::Root* root = Ogre::Root::getSingletonPtr())
            root->removeFrameListener(this);
        // Emitter instances keep a reference to the library, so they must be gone before it is
        // freed.
        cPyroEffect::releaseAllInstances();
        mResources.reset();
        if (mLibrary)
            mLibrary->done();
        mLibrary.reset();
        mDevice.reset();
    }
}
