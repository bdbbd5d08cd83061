// The whole engine in debug mode under the test display: the debug panels
// from the engine pack answer keys typed with xdotool, F3 writes a screenshot,
// and a grid made through the scene manager draws its recoloured cells.
#include "core/tezEngine.h"
#include "core/tezEngineDebug.h"
#include "tezFakeKeyboard.h"
#include "tezTestDisplay.h"
#include "tezTestEngine.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"
#include "utils/tezGlobals.h"
#include "utils/tezRenderGrid.h"
#include "utils/tezTime.h"

#include <OgreCamera.h>
#include <OgreOverlay.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <OgrePixelFormat.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

using namespace tez;
namespace fs = std::filesystem;

namespace
{
    using test::readTextFile;

    // One engine in debug mode for the whole test program.
    class DebugWindowTest : public testing::Test
    {
    protected:
        // Runs once before the first test. The tests share this engine, so what one changes is
        // still there for the next unless SetUp() resets it.
        static void SetUpTestSuite()
        {
            // Without a display the pointers stay null; SetUp() checks for the display before it
            // looks at msEngine.
            if (!test::displayReady())
                return;
            // Set before start(), so the engine already finds debug mode on when it comes up.
            msDelegate.mDebug = true;
            msRun = new test::cTestEngine(msDelegate);
            // A fatal failure returns here with msEngine still null, which SetUp() then reports
            // for each test.
            ASSERT_NO_FATAL_FAILURE(msRun->start());
            msApp = &msRun->application();
            msEngine = cEngine::getInstance();
            // Needs the engine's window, so it can only be made after the start.
            msKeys = new test::cXdotool(window());
            msKeys->focus();
            runFrames(3);
        }

        static void TearDownTestSuite()
        {
            // The key sender goes before the engine whose window it was made for. Both pointers
            // may be null, and deleting null does nothing.
            delete msKeys;
            delete msRun;
        }

        void SetUp() override
        {
            TEZ_REQUIRE_DISPLAY();
            ASSERT_NE(nullptr, msEngine) << "the engine did not start";
            // Hides both panels, so the F2 steps start from the same state whatever ran before.
            debug().setOverlayVisible(false, true);
            debug().setOverlayVisible(false, false);
            // The typed keys test leaves the speed at 2, while its own first caption expects 1x.
            iTime::getInstance()->setTimeSpeed(1);
            // The polygon mode test counts its steps from solid, and the tests that read pixels
            // need filled faces.
            msEngine->getCamera()->setPolygonMode(Ogre::PM_SOLID);
        }

        static cEngineDebug& debug() { return *msEngine->getDebug(); }
        static Ogre::RenderWindow* window() { return msEngine->getRenderWindow(); }

        // Presses and releases keys on the engine window, which has the focus.
        static void press(const std::string& _keys) { msKeys->key(_keys); }

        // Renders frames until _done holds, within the wait limit.
        static bool runFramesUntil(const std::function<bool()>& _done)
        {
            // The typed keys come through the display server, so the frame in which they arrive
            // isn't fixed; frames are run until the effect shows.
            return test::waitUntil(_done, test::kWaitLimit, [] { msApp->processFrame(1.0f / 60); });
        }

        static void runFrames(int _count)
        {
            for (int i = 0; i < _count; ++i)
                msApp->processFrame(1.0f / 60);
        }

        static Ogre::Overlay* overlay(const char* _name)
        {
            // Gives null for an unknown name, which is how the first test notices a panel that
            // wasn't loaded.
            return Ogre::OverlayManager::getSingleton().getByName(_name);
        }

        static String caption(const char* _element)
        {
            return Ogre::OverlayManager::getSingleton().getOverlayElement(_element)->getCaption().asUTF8();
        }

        // The window's pixels as the last frame left them.
        static Ogre::Image grab()
        {
            // The first box below names the area to read and the second receives the pixels; both
            // span the whole window, at four bytes a pixel.
            Ogre::Image image(Ogre::PF_BYTE_RGBA, window()->getWidth(), window()->getHeight());
            window()->copyContentsToMemory(image.getPixelBox(), image.getPixelBox());
            return image;
        }

        // The game's delegate with the debug flag raised.
        static inline test::cTestDelegate msDelegate{"Talvory/DebugTest"};
        // msRun and msKeys are owned here and deleted in TearDownTestSuite(); msApp and msEngine
        // only point to objects that come with the run.
        static inline test::cTestEngine* msRun = nullptr;
        static inline cApplication* msApp = nullptr;
        static inline cEngine* msEngine = nullptr;
        static inline test::cXdotool* msKeys = nullptr;
    };
}

TEST_F(DebugWindowTest, StartsWithBothPanelsFromTheEnginePackHidden)
{
    ASSERT_NE(nullptr, msEngine->getDebug());
    ASSERT_NE(nullptr, overlay("Core/DebugOverlay"));
    ASSERT_NE(nullptr, overlay("Core/DebugOverlayMin"));
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    for (const char* element : {"Core/AverageFps", "Core/CurrFps", "Core/BestFps", "Core/WorstFps", "Core/NumTris",
                                "Core/NumBatches", "Core/MinFpsDebugText"})
        EXPECT_TRUE(overlays.hasOverlayElement(element)) << element;

    const std::string log = readTextFile(msEngine->getUserFolder() + "tez.log");
    EXPECT_NE(std::string::npos, log.find("-*- Initialize Helpers -*-"));
    EXPECT_EQ(std::string::npos, log.find("Can't get property")) << "the shipped data holds debug/show_fps";
    // The overlay script, its font and its material load without complaint.
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
    {
        // Only lines that mention the debug files or overlays count, so a warning about something
        // else in the log doesn't fail the test.
        const bool ours = line.find("debug/") != std::string::npos || line.find("Core/Debug") != std::string::npos;
        EXPECT_FALSE(ours && (line.find("Error") != std::string::npos || line.find("Warning") != std::string::npos))
            << line;
    }
    // debug/show_fps is false in the shipped constants.
    EXPECT_FALSE(overlay("Core/DebugOverlayMin")->isVisible());
    EXPECT_FALSE(overlay("Core/DebugOverlay")->isVisible());
}

// Each F2 moves one step on: hidden, small panel with figures, small panel ending in a dashed
// line, full panel, hidden again.
TEST_F(DebugWindowTest, TypedKeysShowTheFrameRateTheSpeedAndThePanels)
{
    Ogre::Overlay* small = overlay("Core/DebugOverlayMin");
    Ogre::Overlay* full = overlay("Core/DebugOverlay");
    // Taken while both panels are hidden, to compare with the picture that has the text in it.
    const Ogre::Image before = grab();

    press("F2");
    ASSERT_TRUE(runFramesUntil([&] { return small->isVisible(); }));
    // The average rate is first measured after a second of frames.
    const std::regex smallText("Speed: 1x\nFPS: ([0-9.e+]+)\nBatch: [0-9]+\nTexMem: [0-9]+");
    // The match refers into text, so text is declared outside the lambda and outlives each call;
    // it also serves the failure message.
    std::smatch match;
    String text;
    ASSERT_TRUE(runFramesUntil(
        [&] {
            // The whole caption must fit the pattern, and stof() runs only after a match. A rate
            // of 0 fits too, but keeps the loop going until a real average appears.
            text = caption("Core/MinFpsDebugText");
            return std::regex_match(text, match, smallText) && std::stof(match[1]) > 0;
        }))
        << text;

    // The text is drawn into the panel's corner of the window, at the latest
    // by the frame after the one that set it.
    runFrames(1);
    const Ogre::Image after = grab();
    // Counts differing pixels in columns 8 to 119 and rows 8 to 71, an area of 112 x 64 = 7168.
    // More than 50 must change, so a few stray pixels don't pass for text.
    int changed = 0;
    for (uint32_t y = 8; y < 72; ++y)
        for (uint32_t x = 8; x < 120; ++x)
            changed += before.getColourAt(x, y, 0) != after.getColourAt(x, y, 0);
    EXPECT_GT(changed, 50);

    // SetUp() left the speed at 1, and this key doubles it to 2.
    press("alt+period");
    ASSERT_TRUE(runFramesUntil([] { return iTime::getInstance()->getTimeSpeed() == 2.0f; }));
    // The speed may change after the caption was set in that frame, so one more frame brings the
    // caption up to date.
    runFrames(1);
    // rfind() with position 0 can only match at the very start, so a result of 0 means the caption
    // begins with this text.
    EXPECT_EQ(0u, caption("Core/MinFpsDebugText").rfind("Speed: 2x\nFPS: ", 0)) << caption("Core/MinFpsDebugText");

    press("F2");
    ASSERT_TRUE(runFramesUntil([] {
        const String text = caption("Core/MinFpsDebugText");
        // The ending is 9 characters: a newline, seven dashes and a newline. The size check comes
        // first because size() - 9 would wrap around for a shorter caption.
        return text.size() > 9 && text.compare(text.size() - 9, 9, "\n-------\n") == 0;
    }));
    EXPECT_TRUE(small->isVisible());

    press("F2");
    ASSERT_TRUE(runFramesUntil([&] { return full->isVisible(); }));
    EXPECT_FALSE(small->isVisible());
    // Gives the full panel a frame to fill in its figures before they are read.
    runFrames(1);
    EXPECT_EQ(0u, caption("Core/AverageFps").rfind("Average FPS: ", 0));
    EXPECT_TRUE(std::regex_match(caption("Core/BestFps"), std::regex("Best FPS: [0-9.e+]+ [0-9]+ ms")))
        << caption("Core/BestFps");
    EXPECT_TRUE(std::regex_match(caption("Core/NumBatches"), std::regex("Batch Count: [0-9]+")));

    press("F2");
    ASSERT_TRUE(runFramesUntil([&] { return !full->isVisible(); }));
    EXPECT_FALSE(small->isVisible());
}

TEST_F(DebugWindowTest, F3WritesATimeStampedScreenshot)
{
    // Collects the names in the working directory that start with "screen" and end in ".png".
    auto screenshots = [] {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator("."))
        {
            const std::string name = entry.path().filename().string();
            if (name.rfind("screen", 0) == 0 && entry.path().extension() == ".png")
                names.insert(name);
        }
        return names;
    };
    // Listed before the key is pressed, so older screenshots are neither taken for the new one nor
    // deleted below.
    const std::set<std::string> earlier = screenshots();
    press("F3");
    std::set<std::string> added;
    ASSERT_TRUE(runFramesUntil([&] {
        // Rebuilt on each check from the files that exist at that moment.
        added.clear();
        for (const std::string& name : screenshots())
            if (!earlier.count(name))
                added.insert(name);
        return !added.empty();
    }));
    for (const std::string& name : added)
    {
        Ogre::Image shot;
        std::ifstream in(name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string data = bytes.str();
        // The stream reads straight from data without copying or owning it, so data must live
        // until load() is done. The cast only satisfies the constructor's non-const pointer.
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(const_cast<char*>(data.data()), data.size()));
        shot.load(stream, "png");
        EXPECT_EQ(window()->getWidth(), shot.getWidth());
        EXPECT_EQ(window()->getHeight(), shot.getHeight());
        // Removes just the files this test added, so they don't pile up in the working directory.
        fs::remove(name);
    }
}

TEST_F(DebugWindowTest, OnlyLeftAltWithTCyclesThePolygonMode)
{
    test::cFakeKeyboard keyboard;
    Ogre::Camera* camera = msEngine->getCamera();
    // Only the right Alt is held, so the T below must leave the mode as it is.
    keyboard.mDown = {OIS::KC_RMENU};
    // The event goes straight to the handler instead of through the display, so the held keys are
    // exactly those in mDown.
    debug().keyPressed(OIS::KeyEvent(&keyboard, OIS::KC_T, 0));
    EXPECT_EQ(Ogre::PM_SOLID, camera->getPolygonMode());
    keyboard.mDown = {OIS::KC_LMENU};
    // Begins after solid, which SetUp() set, and ends on solid, so three presses make a full
    // round.
    const Ogre::PolygonMode cycle[] = {Ogre::PM_WIREFRAME, Ogre::PM_POINTS, Ogre::PM_SOLID};
    for (Ogre::PolygonMode mode : cycle)
    {
        debug().keyPressed(OIS::KeyEvent(&keyboard, OIS::KC_T, 0));
        EXPECT_EQ(mode, camera->getPolygonMode());
    }
}

TEST_F(DebugWindowTest, AGridDrawsItsRecolouredCells)
{
    Ogre::SceneManager* scene = msEngine->getSceneManager();
    // The cast relies on the factory registered under RENDER_GRID_TYPE making cRenderGrid objects.
    cRenderGrid* grid = static_cast<cRenderGrid*>(scene->createMovableObject("debugTestGrid", RENDER_GRID_TYPE));
    // Lying flat in x-z, turned up to face the camera 10 units ahead.
    Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 0, -10));
    // The pitch turns the grid's y axis to +z and its z axis to -y, so row 0 is at the top and
    // higher rows lie further down.
    node->pitch(Ogre::Degree(90));
    node->attachObject(grid);
    const Color grey(0.5f, 0.5f, 0.5f, 1);
    grid->setColour(grey);
    // Four columns by three rows of cells, each 1 x 1 unit.
    grid->setGrid(cVector2(1, 1), 4, 3, cRenderGrid::PLANE_XZ);
    grid->setCellColour(0, 0, Color::Red);
    grid->setCellColour(3, 2, Color::Green);
    grid->setCellColour(1, 1, Color::Blue);
    // The second colour for the same cell must replace the first: yellow is expected below, not
    // blue.
    grid->setCellColour(1, 1, Color(1, 1, 0, 1));

    // Where the centre of cell (x, y) lands in the window.
    Ogre::Camera* camera = msEngine->getCamera();
    auto pixelOf = [&](UInt _x, UInt _y) {
        // The grid is centred on its node, so half its size, 2 and 1.5, is taken off. Cell (0, 0)
        // has its centre at (-1.5, 0, -1) and cell (3, 2) at (1.5, 0, 1).
        const Ogre::Vector3 local(_x + 0.5f - 2.0f, 0, _y + 0.5f - 1.5f);
        const Ogre::Vector3 ndc =
            camera->getProjectionMatrix() * (camera->getViewMatrix() * (node->_getFullTransform() * local));
        // Maps -1..1 to 0..width, so 0 lands on the middle column. The y is flipped because image
        // rows count downwards.
        return std::make_pair(uint32_t((ndc.x + 1) / 2 * window()->getWidth()),
                              uint32_t((1 - ndc.y) / 2 * window()->getHeight()));
    };
    auto expectCells = [&](const std::vector<std::pair<std::pair<UInt, UInt>, Color>>& _cells) {
        // One picture serves all the cells of a call, and frames must have been rendered since the
        // last change, as grab() shows only what they left.
        const Ogre::Image image = grab();
        for (const auto& [cell, colour] : _cells)
        {
            const auto [x, y] = pixelOf(cell.first, cell.second);
            const Color pixel = image.getColourAt(x, y, 0);
            const std::string where = "cell " + std::to_string(cell.first) + "," + std::to_string(cell.second);
            EXPECT_NEAR(colour.r, pixel.r, 0.02) << where;
            EXPECT_NEAR(colour.g, pixel.g, 0.02) << where;
            EXPECT_NEAR(colour.b, pixel.b, 0.02) << where;
        }
    };

    runFrames(2);
    // The two grey cells were left alone and show that recolouring one cell doesn't spill into
    // others.
    expectCells({{{0, 0}, Color::Red}, {{3, 2}, Color::Green}, {{1, 1}, Color(1, 1, 0, 1)}, {{2, 1}, grey}, {{3, 0}, grey}});

    grid->setColour(Color::White);
    // Drops the single cell colours, so (1, 1) and (3, 2) fall back to white. Cell (2, 0) is
    // coloured after this, or its colour would be dropped too.
    grid->resetCellColours();
    grid->setCellColour(2, 0, Color(1, 0, 1, 1));
    runFrames(2);
    expectCells({{{0, 0}, Color::White}, {{2, 0}, Color(1, 0, 1, 1)}, {{1, 1}, Color::White}, {{3, 2}, Color::White}});

    // The scene outlives this test, so the grid and its node are taken out again; otherwise they
    // would show up in later tests' pictures.
    scene->destroyMovableObject(grid);
    scene->destroySceneNode(node);
}
