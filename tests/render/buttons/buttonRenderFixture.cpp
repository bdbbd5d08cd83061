/*
 * Starts the real engine for each test and lets the test drive it by hand. SetUp enters the
 * runtime directory, runs the application with a delegate that installs the UI component, and
 * makes a root view for the test's own views; TearDown takes these down again, the application
 * last. In between, runUntil turns the frames, and settle uses it to let changes reach the screen.
 * readBack copies the window into mPixels, which pixel and saveScreenshot read, so both show the
 * moment of the last readBack.
 */
#include "buttonRenderFixture.h"

#include "core/tezEngine.h"
#include "tezTestPaths.h"
#include "ui/uiComponentUI.h"
#include "ui/uiScavenger.h"
#include "utils/tezGlobals.h"

#include <OgreDataStream.h>
#include <OgreImage.h>
#include <OgreResourceGroupManager.h>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace tez::test
{
    class cButtonRenderTest::cDelegate : public iApplicationDelegate
    {
    public:
        void onInitialize() override
        {
            // The engine is handed a raw pointer, so the delegate owns the component and keeps it
            // alive until onShutdown has uninstalled it.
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
        String getSharedDir() override { return "Talvory/ButtonRenderTest"; }
        Int getIconId() override { return 101; }
        Bool isDebug() override { return false; }

    private:
        std::unique_ptr<cComponentUI> mComponent;
    };

    cButtonRenderTest::cButtonRenderTest() = default;

    // Defaulted here, where cDelegate is complete: destroying a unique_ptr to it needs the full
    // type.
    cButtonRenderTest::~cButtonRenderTest() = default;

    void cButtonRenderTest::SetUp()
    {
        // A skip or a failed assert leaves SetUp at once with mApplication still null, which
        // TearDown checks for.
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs a display";
        mDataHome = std::make_unique<cScopedEnv>("XDG_DATA_HOME", mHome.path().c_str());
        ASSERT_EQ(0, chdir(kRuntimeDir));
        mDelegate = std::make_unique<cDelegate>();
        mApplication = std::make_unique<cApplication>(mDelegate.get());
        mApplication->run(nullptr, false);
        // Attached to the engine's log, so made after the engine and dropped before it.
        mLog = std::make_unique<cCapturedLog>();
        mPictures = std::make_unique<cTempDir>();
        mRoot = new cView(nullptr);
        mRoot->show();
        mRoot->enable();
    }

    void cButtonRenderTest::TearDown()
    {
        if (!mApplication)
            return;
        mLog.reset();
        // The views are dropped while the engine and its UI component still stand; shutdown
        // follows.
        discard(mRoot);
        mApplication->shutdown();
        mApplication.reset();
    }

    std::unique_ptr<cXml> cButtonRenderTest::parse(const std::string& _xml)
    {
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream("layout.xml", _xml.size()));
        std::static_pointer_cast<Ogre::MemoryDataStream>(stream)->write(_xml.data(), _xml.size());
        // Writing left the position at the end, so go back to the start or the parser would find
        // nothing to read.
        stream->seek(0);
        std::unique_ptr<cXml> element(new cXml());
        // Malformed XML fails the test but does not stop it: the element is returned all the same.
        EXPECT_TRUE(element->parse(stream, TIXML_ENCODING_UTF8)) << _xml;
        return element;
    }

    void cButtonRenderTest::writePicture(const std::string& _name, int _width, int _height,
                                         const std::function<Color(int, int)>& _colour)
    {
        std::vector<uint8_t> pixels(size_t(_width) * _height * 4);
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x)
            {
                const Color c = _colour(x, y);
                uint8_t* p = &pixels[(size_t(y) * _width + x) * 4];
                // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. Channels
                // have to lie in 0 to 1, as nothing clamps them.
                p[0] = uint8_t(c.r * 255 + 0.5f);
                p[1] = uint8_t(c.g * 255 + 0.5f);
                p[2] = uint8_t(c.b * 255 + 0.5f);
                p[3] = uint8_t(c.a * 255 + 0.5f);
            }
        Ogre::Image image;
        image.loadDynamicImage(pixels.data(), _width, _height, 1, Ogre::PF_BYTE_RGBA);
        image.save(mPictures->path() + "/" + _name);
        // A folder's files are indexed when it is added: add it again.
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.removeResourceLocation(mPictures->path(), GAME_DATA_GROUP);
        groups.addResourceLocation(mPictures->path(), "FileSystem", GAME_DATA_GROUP);
    }

    // Runs a frame before each check, so one frame passes even if _done holds already. Gives up
    // with false after 250 frames, at least 250 x 20 ms = 5 s of real time, or as soon as
    // processFrame returns false.
    bool cButtonRenderTest::runUntil(const std::function<bool()>& _done)
    {
        for (int frame = 0; frame < 250; ++frame)
        {
            if (!mApplication->processFrame(1.0f / 60))
                return false;
            if (_done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    bool cButtonRenderTest::settle()
    {
        int frames = 0;
        return runUntil([&frames] { return ++frames == 2; });
    }

    void cButtonRenderTest::readBack()
    {
        Ogre::RenderWindow* window = cEngine::getInstance()->getRenderWindow();
        mWidth = int(window->getWidth());
        mHeight = int(window->getHeight());
        mPixels.assign(size_t(mWidth) * mHeight * 4, 0);
        Ogre::PixelBox box(mWidth, mHeight, 1, Ogre::PF_BYTE_RGBA, mPixels.data());
        window->copyContentsToMemory(box, box);
    }

    // Needs an earlier readBack and a point inside the window. In a window 800 wide, (10, 2)
    // starts at byte (2 x 800 + 10) x 4 = 6440.
    Color cButtonRenderTest::pixel(int _x, int _y) const
    {
        const uint8_t* p = &mPixels[(size_t(_y) * mWidth + _x) * 4];
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
    }

    void cButtonRenderTest::saveScreenshot(const std::string& _name) const
    {
        Ogre::Image image;
        image.loadDynamicImage(const_cast<uint8_t*>(mPixels.data()), mWidth, mHeight, 1, Ogre::PF_BYTE_RGBA);
        image.save(std::string(kTestsDir) + "/" + _name);
    }

    // Coordinates count from the window's corner, not the screen's. The UI takes the move in
    // during a later frame, so follow it with runUntil.
    void cButtonRenderTest::movePointer(int _x, int _y) const
    {
        unsigned long window = 0;
        cEngine::getInstance()->getRenderWindow()->getCustomAttribute("WINDOW", &window);
        const std::string command = "xdotool mousemove --window " + std::to_string(window) + " " +
                                    std::to_string(_x) + " " + std::to_string(_y);
        ASSERT_EQ(0, std::system(command.c_str())) << command;
    }

    ::testing::AssertionResult nearColour(const Color& _expected, const Color& _actual, Float _tolerance)
    {
        // Each channel is compared on its own and the limit itself still passes; alpha is left
        // out.
        if (std::abs(_expected.r - _actual.r) <= _tolerance && std::abs(_expected.g - _actual.g) <= _tolerance &&
            std::abs(_expected.b - _actual.b) <= _tolerance)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "colour (" << _actual.r << ", " << _actual.g << ", " << _actual.b
                                             << "), expected (" << _expected.r << ", " << _expected.g << ", "
                                             << _expected.b << ")";
    }
}
