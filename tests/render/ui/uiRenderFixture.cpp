#include "uiRenderFixture.h"

#include "core/tezEngine.h"
#include "tezTestPaths.h"

#include <OgreImage.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>
#include <cstdlib>
#include <unistd.h>

namespace tez::test
{
    class cUIRenderFixture::cDelegate : public iApplicationDelegate
    {
    public:
        void onInitialize() override {}
        Bool onWindowClosing() override { return true; }
        void onShutdown() override {}
        void onFocusChanged(Bool) override {}
        void onReserved1(Bool) override {}
        void onReserved2() override {}
        String getGameDataDir() override { return "Data"; }
        StringListPtr getResourceLocations() override
        {
            return std::make_shared<std::list<String>>(std::list<String>{"Data.pack", "Sounds.pack", "."});
        }
        String getSharedDir() override { return "Talvory/UIRenderTest"; }
        Int getIconId() override { return 101; }
        Bool isDebug() override { return false; }
    };

    cUIRenderFixture::cUIRenderFixture() = default;

    cUIRenderFixture::~cUIRenderFixture() = default;

    void cUIRenderFixture::SetUp()
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs a display";
        mHome = std::make_unique<cTempDir>();
        setenv("XDG_DATA_HOME", mHome->path().c_str(), 1);
        ASSERT_EQ(0, chdir(kRuntimeDir));
        mDelegate = std::make_unique<cDelegate>();
        mApplication = std::make_unique<cApplication>(mDelegate.get());
        mApplication->run(nullptr, false);
        Ogre::RenderWindow* window = cEngine::getInstance()->getRenderWindow();
        ASSERT_EQ(1024u, window->getWidth());
        ASSERT_EQ(768u, window->getHeight());
    }

    void cUIRenderFixture::TearDown()
    {
        if (mApplication)
            mApplication->shutdown();
        mApplication.reset();
    }

    void cUIRenderFixture::processFrame()
    {
        mApplication->processFrame(1.0f / 60);
    }

    void cUIRenderFixture::renderAndRead()
    {
        Ogre::RenderWindow* window = cEngine::getInstance()->getRenderWindow();
        window->update(false);
        mWidth = int(window->getWidth());
        mHeight = int(window->getHeight());
        mPixels.assign(size_t(mWidth) * mHeight * 4, 0);
        Ogre::PixelBox box(mWidth, mHeight, 1, Ogre::PF_BYTE_RGBA, mPixels.data());
        window->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
    }

    Color cUIRenderFixture::pixel(int _x, int _y) const
    {
        const uint8_t* p = &mPixels[(size_t(_y) * mWidth + _x) * 4];
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
    }

    std::string cUIRenderFixture::saveScreenshot(const std::string& _name) const
    {
        Ogre::Image image;
        image.loadDynamicImage(const_cast<uint8_t*>(mPixels.data()), mWidth, mHeight, 1, Ogre::PF_BYTE_RGBA);
        const std::string path = std::string(kTestsDir) + "/" + _name;
        image.save(path);
        return path;
    }

    Ogre::TexturePtr cUIRenderFixture::makeTexture(const std::string& _name, int _width, int _height,
                                                   const std::function<Color(int, int)>& _texel)
    {
        std::vector<uint8_t> data(size_t(_width) * _height * 4);
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x)
            {
                const Color c = _texel(x, y);
                uint8_t* p = &data[(size_t(y) * _width + x) * 4];
                p[0] = uint8_t(c.r * 255 + 0.5f);
                p[1] = uint8_t(c.g * 255 + 0.5f);
                p[2] = uint8_t(c.b * 255 + 0.5f);
                p[3] = uint8_t(c.a * 255 + 0.5f);
            }
        Ogre::Image image;
        image.loadDynamicImage(data.data(), _width, _height, 1, Ogre::PF_BYTE_RGBA);
        return Ogre::TextureManager::getSingleton().loadImage(
            _name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, image, Ogre::TEX_TYPE_2D, 0);
    }

    ::testing::AssertionResult sameColour(const Color& _expected, const Color& _actual, Float _tolerance)
    {
        if (std::abs(_expected.r - _actual.r) <= _tolerance && std::abs(_expected.g - _actual.g) <= _tolerance &&
            std::abs(_expected.b - _actual.b) <= _tolerance)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "expected (" << _expected.r << ", " << _expected.g << ", " << _expected.b << ") got ("
               << _actual.r << ", " << _actual.g << ", " << _actual.b << ")";
    }
}
