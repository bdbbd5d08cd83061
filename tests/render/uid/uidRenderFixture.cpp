#include "uidRenderFixture.h"

#include "core/tezEngine.h"
#include "tezTestPaths.h"
#include "ui/uiComponentUI.h"
#include "ui/uiScavenger.h"

#include <OgreDataStream.h>
#include <OgreImage.h>
#include <OgreRenderWindow.h>
#include <cstdlib>
#include <unistd.h>

namespace tez::test
{
    class cUIDRenderFixture::cDelegate : public iApplicationDelegate
    {
    public:
        void onInitialize() override
        {
            mComponent = std::make_unique<cComponentUI>();
            cEngine::getInstance()->installComponent(mComponent.get());
        }
        Bool onWindowClosing() override { return true; }
        void onShutdown() override
        {
            cEngine::getInstance()->uninstallComponent(mComponent.get());
            mComponent.reset();
        }
        void onFocusChanged(Bool) override {}
        void onReserved1(Bool) override {}
        void onReserved2() override {}
        String getGameDataDir() override { return "Data"; }
        StringListPtr getResourceLocations() override
        {
            return std::make_shared<std::list<String>>(std::list<String>{"Data.pack", "Sounds.pack", "."});
        }
        String getSharedDir() override { return "Talvory/UIDRenderTest"; }
        Int getIconId() override { return 101; }
        Bool isDebug() override { return false; }

    private:
        std::unique_ptr<cComponentUI> mComponent;
    };

    cUIDRenderFixture::cUIDRenderFixture() = default;

    cUIDRenderFixture::~cUIDRenderFixture() = default;

    void cUIDRenderFixture::SetUp()
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs a display";
        mHome = std::make_unique<cTempDir>();
        setenv("XDG_DATA_HOME", mHome->path().c_str(), 1);
        ASSERT_EQ(0, chdir(kRuntimeDir));
        mDelegate = std::make_unique<cDelegate>();
        mApplication = std::make_unique<cApplication>(mDelegate.get());
        mApplication->run(nullptr, false);
        mWindow = cEngine::getInstance()->getRenderWindow();
        ASSERT_EQ(1024u, mWindow->getWidth());
        ASSERT_EQ(768u, mWindow->getHeight());
        mRoot = new cView(nullptr);
        mRoot->show();
        mRoot->enable();
    }

    void cUIDRenderFixture::TearDown()
    {
        if (!mApplication)
            return;
        discard(mRoot);
        mApplication->shutdown();
        mApplication.reset();
    }

    std::unique_ptr<cXml> cUIDRenderFixture::parse(const std::string& _xml)
    {
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream("layout.xml", _xml.size()));
        std::static_pointer_cast<Ogre::MemoryDataStream>(stream)->write(_xml.data(), _xml.size());
        stream->seek(0);
        std::unique_ptr<cXml> element(new cXml());
        EXPECT_TRUE(element->parse(stream, TIXML_ENCODING_UTF8)) << _xml;
        return element;
    }

    void cUIDRenderFixture::frames(int _count)
    {
        for (int i = 0; i < _count; ++i)
            ASSERT_TRUE(mApplication->processFrame(1.0f / 60));
    }

    void cUIDRenderFixture::xdotool(const std::string& _arguments)
    {
        ASSERT_EQ(0, std::system(("xdotool " + _arguments).c_str())) << _arguments;
        // The X server delivers the events to the window's input connection.
        usleep(50000);
        frames(4);
    }

    void cUIDRenderFixture::pointerTo(int _x, int _y)
    {
        unsigned long window = 0;
        mWindow->getCustomAttribute("WINDOW", &window);
        xdotool("mousemove --window " + std::to_string(window) + " " + std::to_string(_x) + " " +
                std::to_string(_y));
    }

    void cUIDRenderFixture::press()
    {
        xdotool("mousedown 1");
    }

    void cUIDRenderFixture::release()
    {
        xdotool("mouseup 1");
    }

    void cUIDRenderFixture::read()
    {
        mWindow->update(false);
        mPixels.assign(size_t(mWindow->getWidth()) * mWindow->getHeight() * 4, 0);
        Ogre::PixelBox box(mWindow->getWidth(), mWindow->getHeight(), 1, Ogre::PF_BYTE_RGBA, mPixels.data());
        mWindow->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
    }

    Color cUIDRenderFixture::pixel(int _x, int _y) const
    {
        const uint8_t* p = &mPixels[(size_t(_y) * mWindow->getWidth() + _x) * 4];
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
    }

    ::testing::AssertionResult cUIDRenderFixture::shows(const Color& _expected, int _x, int _y) const
    {
        const Color actual = pixel(_x, _y);
        const Float tolerance = 3.0f / 255;
        if (std::abs(_expected.r - actual.r) <= tolerance && std::abs(_expected.g - actual.g) <= tolerance &&
            std::abs(_expected.b - actual.b) <= tolerance)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "at (" << _x << ", " << _y << ") (" << actual.r << ", " << actual.g
                                             << ", " << actual.b << ")";
    }

    int cUIDRenderFixture::brightPixels(int _left, int _top, int _right, int _bottom) const
    {
        int count = 0;
        for (int y = _top; y < _bottom; ++y)
            for (int x = _left; x < _right; ++x)
            {
                const Color c = pixel(x, y);
                if (c.r > 0.7f && c.g > 0.7f && c.b > 0.7f)
                    ++count;
            }
        return count;
    }

    void cUIDRenderFixture::saveScreenshot(const std::string& _name) const
    {
        Ogre::Image image;
        image.loadDynamicImage(const_cast<uint8_t*>(mPixels.data()), mWindow->getWidth(), mWindow->getHeight(), 1,
                               Ogre::PF_BYTE_RGBA);
        image.save(std::string(kTestsDir) + "/" + _name);
    }
}
