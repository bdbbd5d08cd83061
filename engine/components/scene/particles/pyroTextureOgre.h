// A particle-kit texture held as a texture of the rendering library; removed
// from the texture manager when the kit releases it.
#pragma once

#include "pyroGraphics.h"

#include <OgreTexture.h>

namespace PyroParticles
{
    class CTexture_Ogre : public PyroGraphics::ITexture
    {
    public:
        explicit CTexture_Ogre(const Ogre::TexturePtr& _texture) : mTexture(_texture) {}
        ~CTexture_Ogre() override;

        const Ogre::TexturePtr& getTexture() const { return mTexture; }

    private:
        Ogre::TexturePtr mTexture;
    };
}
