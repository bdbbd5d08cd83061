/*
 * Removes the held texture from the texture manager by its handle, unless that manager has already
 * gone.
 */
#include "pyroTextureOgre.h"

#include <OgreTextureManager.h>

namespace PyroParticles
{
    CTexture_Ogre::~CTexture_Ogre()
    {
        if (mTexture && Ogre::TextureManager::getSingletonPtr())
            Ogre::TextureManager::getSingleton().remove(mTexture->getHandle());
        mTexture.reset();
    }
}
