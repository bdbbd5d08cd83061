// The switch between a window and full screen on the test display, which has
// no window manager: the engine itself covers the screen and brings the
// window back to its size and place, the viewport and the UI follow, the
// listeners hear of it and the settings keep the mode for the next start.
#include "core/tezEngine.h"
#include "core/tezEngineListener.h"
#include "shell/tezShell.h"
#include "tezTestDisplay.h"
#include "tezTestEngine.h"
#include "tezTestProcess.h"
#include "tezTestWindow.h"
#include "ui/uiSpriteManager.h"
#include "utils/tezSettings.h"

#include <OgreRenderWindow.h>
#include <OgreViewport.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

using namespace tez;

namespace
{
    using test::sWindowGeometry;
    using test::windowGeometry;

    std::string text(const sWindowGeometry& _g)
    {
        return std::to_string(_g.width) + "x" + std::to_string(_g.height) + "+" + std::to_string(_g.left) + "+" +
               std::to_string(_g.top);
    }

    // The modes every listener call reported, in order.
    class cModeRecorder : public iEngineListener
    {
    public:
        void onFullScreenChanged(Bool _fullScreen) override { mModes.push_back(_fullScreen); }
        std::vector<Bool> mModes;
    };

    class EngineFullScreen : public test::cEngineTest
    {
    protected:
        EngineFullScreen() : cEngineTest("Talvory/EngineFullScreen") { mGame.mWithComponentUI = true; }

        void SetUp() override
        {
            TEZ_REQUIRE_DISPLAY();
            cEngineTest::SetUp();
            if (!isStarted())
                return;
            mEngine = cEngine::getInstance();
            mEngine->registerListener(&mRecorder);
        }

        void TearDown() override
        {
            if (mEngine)
                mEngine->unregisterListener(&mRecorder);
            cEngineTest::TearDown();
        }

        Ogre::RenderWindow* window() const { return mEngine->getRenderWindow(); }
        sWindowGeometry desktop() const
        {
            const cVector2 size = getDesktopSize();
            return {0, 0, int(size.x), int(size.y)};
        }
        Bool storedMode() const
        {
            Bool stored = false;
            EXPECT_TRUE(iSettings::getInstance()->getPropertyT("graph", "full_screen", stored));
            return stored;
        }
        // A few frames, in which the window's own events arrive.
        void frames()
        {
            for (int i = 0; i < 3; ++i)
                mRun.frame();
        }

        cEngine* mEngine = nullptr;
        cModeRecorder mRecorder;
    };
}

TEST_F(EngineFullScreen, CoversTheScreenAndComesBackToTheWindowsSizeAndPlace)
{
    if (!isStarted())
        return;
    ASSERT_TRUE(mEngine->windowFitsDesktop()) << "the test display is larger than the window";
    // The player moved the window somewhere before going full screen.
    placeWindow(window(), 40, 30, 1024, 768);
    frames();
    const sWindowGeometry windowed{40, 30, 1024, 768};
    ASSERT_EQ(text(windowed), text(windowGeometry(window())));
    ASSERT_FALSE(mEngine->isFullScreen());

    mEngine->setFullScreen(true);
    EXPECT_TRUE(mEngine->isFullScreen());
    EXPECT_EQ(text(desktop()), text(windowGeometry(window())));
    // The viewport has the screen's size by the time the listeners hear of it.
    EXPECT_EQ(mEngine->getViewportSize(), getDesktopSize());
    EXPECT_TRUE(storedMode());
    frames();
    EXPECT_EQ(text(desktop()), text(windowGeometry(window()))) << "the window's own events keep it there";
    EXPECT_EQ(unsigned(desktop().width), window()->getWidth());

    // The UI fills the largest centred 4:3 area of the screen.
    cSpriteManager* sprites = cSpriteManager::getInstance();
    ASSERT_NE(nullptr, sprites);
    const Float scale = getDesktopSize().y / 768 < getDesktopSize().x / 1024 ? getDesktopSize().y / 768
                                                                            : getDesktopSize().x / 1024;
    EXPECT_NEAR(scale, sprites->getScale().x, 0.01f);
    EXPECT_NEAR(scale, sprites->getScale().y, 0.01f);
    EXPECT_NEAR((getDesktopSize().x - 1024 * scale) / 2, sprites->getOffset().x, 1.0f);
    const cVector2 centre = sprites->screenToUI(getDesktopSize() * 0.5f);
    EXPECT_NEAR(512, centre.x, 1.0f);
    EXPECT_NEAR(384, centre.y, 1.0f);

    // Asking again changes nothing and tells nobody.
    mEngine->setFullScreen(true);
    EXPECT_EQ(std::vector<Bool>{true}, mRecorder.mModes);

    mEngine->setFullScreen(false);
    EXPECT_FALSE(mEngine->isFullScreen());
    EXPECT_EQ(text(windowed), text(windowGeometry(window())));
    frames();
    EXPECT_EQ(text(windowed), text(windowGeometry(window())));
    EXPECT_EQ(mEngine->getViewportSize(), cVector2(1024, 768));
    EXPECT_FALSE(storedMode());
    EXPECT_EQ(cVector2(1, 1), sprites->getScale());
    EXPECT_EQ(cVector2(0, 0), sprites->getOffset());

    // The toggle goes the whole way round again.
    mEngine->toggleFullScreen();
    EXPECT_EQ(text(desktop()), text(windowGeometry(window())));
    mEngine->toggleFullScreen();
    EXPECT_EQ(text(windowed), text(windowGeometry(window())));
    EXPECT_EQ((std::vector<Bool>{true, false, true, false}), mRecorder.mModes);

    // Full screen at the end of a run is what the next start opens.
    mEngine->setFullScreen(true);
    mEngine->unregisterListener(&mRecorder);
    mEngine = nullptr;
    mRun.shutdown();
    EXPECT_NE(std::string::npos,
              test::readTextFile(mRun.userFolder() + "common/settings.xml").find("full_screen=\"1\""));
}

// A player whose settings say full screen gets it at the start; windowed mode
// then opens in the middle of the screen, and the settings keep it.
TEST(EngineFullScreenStart, OpensFullScreenWhenTheSettingsSaySo)
{
    TEZ_REQUIRE_DISPLAY();
    test::cTestDelegate game("Talvory/EngineFullScreenStart");
    test::cTestEngine run(game);
    const std::string folder = run.userFolder();
    std::filesystem::create_directories(folder + "common");
    std::ofstream(folder + "common/settings.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><main><graph full_screen=\"1\" fsaa=\"0\" "
           "resolution=\"1024 768\" vsync=\"1\"/><sound music_volume=\"50\" sound_volume=\"50\"/></main>";
    ASSERT_NO_FATAL_FAILURE(run.start());
    cEngine* engine = cEngine::getInstance();
    Ogre::RenderWindow* window = engine->getRenderWindow();
    const cVector2 screen = getDesktopSize();
    EXPECT_TRUE(engine->isFullScreen());
    EXPECT_EQ(text({0, 0, int(screen.x), int(screen.y)}), text(windowGeometry(window)));
    EXPECT_EQ(screen, engine->getViewportSize());
    EXPECT_TRUE(run.frame());

    engine->setFullScreen(false);
    const sWindowGeometry centred{int(screen.x - 1024) / 2, int(screen.y - 768) / 2, 1024, 768};
    EXPECT_EQ(text(centred), text(windowGeometry(window)));
    EXPECT_TRUE(run.frame());
    run.shutdown();
    EXPECT_NE(std::string::npos, test::readTextFile(folder + "common/settings.xml").find("full_screen=\"0\""));
}
