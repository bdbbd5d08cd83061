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
            mDevice = std::make_unique<PyroParticles::CGraphicsDevice_Ogre>(
                Ogre::Root::getSingleton().getRenderSystem(), mLibrary->getMaxQuads());
            mLibrary->init(*mDevice);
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

    void cPyroRoot::shutdownKit()
    {
        cPyroEffect::releaseAllInstances();
        mResources.reset();
        if (mLibrary)
            mLibrary->done();
        mLibrary.reset();
        mDevice.reset();
    }
}
