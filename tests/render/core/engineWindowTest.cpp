// Starts the whole engine in a window under the test display, renders a few
// frames and checks the window, the log, closing and the saved settings.
#include "core/tezEngine.h"
#include "tezTestDisplay.h"
#include "tezTestEngine.h"
#include "tezTestPixels.h"
#include "tezTestProcess.h"
#include "tezTestWindow.h"
#include "utils/tezConstants.h"

#include <OgreRenderWindow.h>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace tez;

namespace
{
    using test::readTextFile;

    // Reads the whole window and picks the pixel at half its width and height, (512, 384) for a
    // 1024x768 window.
    Color readCentrePixel(Ogre::RenderWindow* _window)
    {
        test::cWindowPixels pixels;
        pixels.read(_window, false);
        return pixels.pixel(pixels.width() / 2, pixels.height() / 2);
    }
}

TEST(EngineWindow, OpensRendersClosesAndSavesSettings)
{
    TEZ_REQUIRE_DISPLAY();
    // Counts the engine's calls; closing is refused until the test allows it.
    int initialized = 0, closingAsked = 0, shutdowns = 0;
    // The closing hook captures this by reference, so setting it to true later changes the hook's
    // next answer.
    Bool mayClose = false;
    test::cTestDelegate game("Talvory/EngineTest");
    game.mOnInitialize = [&] { ++initialized; };
    game.mOnWindowClosing = [&] { ++closingAsked; return mayClose; };
    game.mOnShutdown = [&] { ++shutdowns; };
    test::cTestEngine run(game);
    const std::string userFolder = run.home() + "/Talvory/EngineTest/";
    // A fatal failure inside start() only leaves start() itself; the macro ends the test as well,
    // before the engine is used.
    ASSERT_NO_FATAL_FAILURE(run.start());
    cApplication& app = run.application();
    cEngine* engine = cEngine::getInstance();
    ASSERT_NE(nullptr, engine);
    EXPECT_EQ(1, initialized);
    EXPECT_EQ(userFolder, engine->getUserFolder());

    Ogre::RenderWindow* window = engine->getRenderWindow();
    EXPECT_EQ(1024u, window->getWidth());
    EXPECT_EQ(768u, window->getHeight());
    EXPECT_FALSE(window->isFullScreen());

    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(app.processFrame(1.0f / 60));
    // Starts as opaque black and is overwritten by the lookup, which must succeed or the pixel
    // would be compared with this default.
    Color back(0, 0, 0, 1);
    ASSERT_TRUE(iConstants::getInstance()->getPropertyT("graph", "back_color", back));
    const Color pixel = readCentrePixel(window);
    // The tolerance of 0.01 is wider than one step of an 8-bit channel, 1/255 or about 0.004, so
    // rounding doesn't fail the check.
    EXPECT_NEAR(back.r, pixel.r, 0.01);
    EXPECT_NEAR(back.g, pixel.g, 0.01);
    EXPECT_NEAR(back.b, pixel.b, 0.01);

    const std::string log = readTextFile(userFolder + "tez.log");
    EXPECT_NE(std::string::npos, log.find("-*- Initialize engine version: 0.1.0 (cantoravelin) rev. 0 -*-"));
    EXPECT_NE(std::string::npos, log.find("-*- Initialize main loop -*-"));
    EXPECT_EQ(std::string::npos, log.find("Can't get property")) << "the shipped data holds every key";

    // A refused close keeps the loop running; an accepted one ends it.
    test::sendCloseRequest(window);
    // One frame must be enough to take up the request and ask the delegate.
    app.processFrame(1.0f / 60);
    EXPECT_EQ(1, closingAsked);
    EXPECT_TRUE(app.isRunning());
    mayClose = true;
    test::sendCloseRequest(window);
    // With mayClose true, the frame that handles the request already returns false.
    EXPECT_FALSE(app.processFrame(1.0f / 60));
    EXPECT_FALSE(app.isRunning());

    app.shutdown();
    EXPECT_EQ(1, shutdowns);
    EXPECT_EQ(nullptr, cEngine::getInstance());
    // Read again because the first copy was taken before the shut-down lines were written.
    const std::string finalLog = readTextFile(userFolder + "tez.log");
    EXPECT_NE(std::string::npos, finalLog.find("-*- Shutdown main loop -*-"));
    EXPECT_NE(std::string::npos, finalLog.find("-*- Shutdown engine -*-"));

    const std::string settings = readTextFile(userFolder + "common/settings.xml");
    // The settings are written as a single line, without a trailing newline.
    EXPECT_EQ(std::string::npos, settings.find('\n'));
    EXPECT_NE(std::string::npos, settings.find("full_screen=\"0\""));
    EXPECT_NE(std::string::npos, settings.find("resolution=\"1024 768\""));
}
