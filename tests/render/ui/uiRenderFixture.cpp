/*
 * Checks the window's size once the engine has started, then gives tests a read of the rendered
 * window and textures painted texel by texel from a function.
 */
#include "uiRenderFixture.h"

#include "core/tezEngine.h"

#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreTextureManager.h>

namespace tez::test
{
    void cUIRenderFixture::SetUp()
    {
        cEngineTest::SetUp();
        if (!isStarted())
            return;
        Ogre::RenderWindow* window = cEngine::getInstance()->getRenderWindow();
        ASSERT_EQ(1024u, window->getWidth());
        ASSERT_EQ(768u, window->getHeight());
    }

    void cUIRenderFixture::renderAndRead()
    {
        mPixels.read(cEngine::getInstance()->getRenderWindow(), true);
    }

    Ogre::TexturePtr cUIRenderFixture::makeTexture(const std::string& _name, int _width, int _height,
                                                   const std::function<Color(int, int)>& _texel)
    {
        // The image goes straight from paintImage to Ogre; the final 0 asks for no mipmaps, so no
        // smaller, blended levels are made.
        return Ogre::TextureManager::getSingleton().loadImage(
            _name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, paintImage(_width, _height, _texel),
            Ogre::TEX_TYPE_2D, 0);
    }
}
