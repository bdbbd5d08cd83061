// Starts the whole engine in a window under the test display, renders a few
// frames and checks the window, the log, closing and the saved settings.
#include "core/tezApplication.h"
#include "core/tezEngine.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"
#include "tezTestWindow.h"
#include "utils/tezConstants.h"

#include <OgrePixelFormat.h>
#include <OgreRenderWindow.h>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

using namespace tez;

namespace
{
    class cTestDelegate : public iApplicationDelegate
    {
    public:
        void onInitialize() override { ++mInitialized; }
        Bool onWindowClosing() override { ++mClosingAsked; return mMayClose; }
        void onShutdown() override { ++mShutdown; }
        void onFocusChanged(Bool) override {}
        void onReserved1(Bool) override {}
        void onReserved2() override {}
        String getGameDataDir() override { return "Data"; }
        StringListPtr getResourceLocations() override
        {
            return std::make_shared<std::list<String>>(std::list<String>{"Data.pack", "Sounds.pack", "."});
        }
        String getSharedDir() override { return "Talvory/EngineTest"; }
        Int getIconId() override { return 101; }
        Bool isDebug() override { return false; }

        int mInitialized = 0;
        int mClosingAsked = 0;
        int mShutdown = 0;
        Bool mMayClose = false;
    };

    std::string readFile(const std::string& _path)
    {
        std::ifstream in(_path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Color readCentrePixel(Ogre::RenderWindow* _window)
    {
        const unsigned w = _window->getWidth(), h = _window->getHeight();
        std::vector<uint8_t> pixels(size_t(w) * h * 4);
        Ogre::PixelBox box(w, h, 1, Ogre::PF_BYTE_RGBA, pixels.data());
        _window->copyContentsToMemory(box, box);
        return box.getColourAt(w / 2, h / 2, 0);
    }
}

TEST(EngineWindow, OpensRendersClosesAndSavesSettings)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a display";
    test::cTempDir home;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    ASSERT_EQ(0, chdir(test::kRuntimeDir));
    const std::string userFolder = home.path() + "/Talvory/EngineTest/";

    cTestDelegate game;
    cApplication app(&game);
    app.run(nullptr, false);
    cEngine* engine = cEngine::getInstance();
    ASSERT_NE(nullptr, engine);
    EXPECT_EQ(1, game.mInitialized);
    EXPECT_EQ(userFolder, engine->getUserFolder());

    Ogre::RenderWindow* window = engine->getRenderWindow();
    EXPECT_EQ(1024u, window->getWidth());
    EXPECT_EQ(768u, window->getHeight());
    EXPECT_FALSE(window->isFullScreen());

    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(app.processFrame(1.0f / 60));
    Color back(0, 0, 0, 1);
    ASSERT_TRUE(iConstants::getInstance()->getPropertyT("graph", "back_color", back));
    const Color pixel = readCentrePixel(window);
    EXPECT_NEAR(back.r, pixel.r, 0.01);
    EXPECT_NEAR(back.g, pixel.g, 0.01);
    EXPECT_NEAR(back.b, pixel.b, 0.01);

    const std::string log = readFile(userFolder + "tez.log");
    EXPECT_NE(std::string::npos, log.find("-*- Initialize engine version: 0.1.0 (cantoravelin) rev. 0 -*-"));
    EXPECT_NE(std::string::npos, log.find("-*- Initialize main loop -*-"));
    EXPECT_EQ(std::string::npos, log.find("Can't get property")) << "the shipped data holds every key";

    // A refused close keeps the loop running; an accepted one ends it.
    test::sendCloseRequest(window);
    app.processFrame(1.0f / 60);
    EXPECT_EQ(1, game.mClosingAsked);
    EXPECT_TRUE(app.isRunning());
    game.mMayClose = true;
    test::sendCloseRequest(window);
    EXPECT_FALSE(app.processFrame(1.0f / 60));
    EXPECT_FALSE(app.isRunning());

    app.shutdown();
    EXPECT_EQ(1, game.mShutdown);
    EXPECT_EQ(nullptr, cEngine::getInstance());
    const std::string finalLog = readFile(userFolder + "tez.log");
    EXPECT_NE(std::string::npos, finalLog.find("-*- Shutdown main loop -*-"));
    EXPECT_NE(std::string::npos, finalLog.find("-*- Shutdown engine -*-"));

    const std::string settings = readFile(userFolder + "common/settings.xml");
    EXPECT_EQ(std::string::npos, settings.find('\n'));
    EXPECT_NE(std::string::npos, settings.find("full_screen=\"0\""));
    EXPECT_NE(std::string::npos, settings.find("resolution=\"1024 768\""));
}
