// The input manager on a real GL window under the test display: pointer moves,
// clicks and key presses made with xdotool reach two listeners in registration
// order, at the window pixel they were made at; the mouse area follows resizes;
// a pointer resting over the window as the input opens, or as the window moves
// round it, is told where it is and stays there.
#include "input/tezInputManager.h"
#include "shell/tezWindowPump.h"
#include "tezTestDisplay.h"
#include "tezTestInputRecorder.h"
#include "tezTestLog.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"

#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <functional>
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#undef Bool

using namespace tez;

namespace
{
    bool hasLine(const std::vector<std::string>& _lines, const std::string& _line)
    {
        return std::find(_lines.begin(), _lines.end(), _line) != _lines.end();
    }

    // One root, one 640 x 480 window and one input manager for the whole binary.
    class InputWindowTest : public testing::Test
    {
    protected:
        static void SetUpTestSuite()
        {
            if (!test::displayReady())
                return;
            msLogManager = new Ogre::LogManager();
            msLogManager->createLog("input.log", true, false, true);
            msRoot = new Ogre::Root("", "", "");
            msRoot->loadPlugin(TEZ_OGRE_PLUGIN_DIR "/RenderSystem_GL");
            msRoot->setRenderSystem(msRoot->getAvailableRenderers().front());
            msRoot->initialise(false);
            msWindow = msRoot->createRenderWindow("input test", 640, 480, false);
            msPump = new cWindowPump(msWindow);
            msXdotool = new test::cXdotool(msWindow);
            takeFocus();

            // Recorded only while no other thread logs: the root's workers log
            // when they start and stop.
            msLog = new test::cCapturedLog();
            msInput = new cInputManager();
            msInput->initialize(msWindow, msPump);
            // The first polls send the devices' event selections to the display.
            runFrames(3);
        }

        static void TearDownTestSuite()
        {
            if (!msRoot)
                return;
            msInput->shutdown();
            delete msInput;
            delete msLog;
            delete msXdotool;
            delete msPump;
            delete msRoot;
            delete msLogManager;
        }

        void SetUp() override
        {
            TEZ_REQUIRE_DISPLAY();
            ASSERT_NE(nullptr, msRoot) << "the window did not open";
        }

        // Without a window manager nothing gives the window the keyboard
        // focus; it can take it once it is mapped.
        static void takeFocus()
        {
            Display* display = xDisplay();
            EXPECT_TRUE(test::waitUntil([display] {
                XWindowAttributes attributes;
                XGetWindowAttributes(display, xWindow(), &attributes);
                return attributes.map_state == IsViewable;
            })) << "the window was never mapped";
            XSetInputFocus(display, xWindow(), RevertToParent, CurrentTime);
            XSync(display, False);
        }

        static Display* xDisplay()
        {
            Display* display = nullptr;
            msWindow->getCustomAttribute("XDISPLAY", &display);
            return display;
        }

        static Window xWindow()
        {
            Window window = 0;
            msWindow->getCustomAttribute("WINDOW", &window);
            return window;
        }

        // Runs frames (window events, then input) until _done holds, within the wait limit.
        static bool runFramesUntil(const std::function<bool()>& _done)
        {
            return test::waitUntil(_done, test::kWaitLimit, [] {
                msPump->pump();
                msInput->capture();
            });
        }

        // Moves the pointer to window pixel (x, y) and waits until the input
        // manager reported it there, with no listener of the test registered.
        static void placePointer(int _x, int _y)
        {
            std::vector<std::string> journal;
            test::cInputRecorder scout("scout", journal);
            msInput->registerMouseListener(&scout);
            // A move to where the pointer already is makes no event.
            msXdotool->moveTo(_x + 1, _y);
            msXdotool->moveTo(_x, _y);
            EXPECT_TRUE(runFramesUntil([&] {
                return !scout.mMouseCalls.empty() && scout.mMouseCalls.back().x == _x &&
                       scout.mMouseCalls.back().y == _y;
            }));
            msInput->unregisterMouseListener(&scout);
        }

        // The pointer placed at window pixel (100, 100), then the window
        // moved by (30, 20) round it: it rests at (70, 80), and A listens.
        void restAfterAWindowMove()
        {
            placePointer(100, 100);
            msInput->registerMouseListener(&mA);
            moveWindowBy(30, 20);
            ASSERT_TRUE(runFramesUntil([&] { return !mA.mMouseCalls.empty(); })) << "no move was told";
        }

        // Clicks button 1 where the pointer is, until A hears the release.
        void clickWhereThePointerIs()
        {
            msXdotool->click(1);
            ASSERT_TRUE(runFramesUntil([&] { return hasLine(mJournal, "A:mouseReleased 0"); }));
        }

        // Opens the input anew, as a game starting under a resting pointer does.
        static void reopenInput()
        {
            msInput->shutdown();
            delete msInput;
            msInput = new cInputManager();
            msInput->initialize(msWindow, msPump);
        }

        // The window's pixel under the real pointer.
        static std::pair<int, int> realPointer()
        {
            Window root, child;
            int rootX, rootY, x, y;
            unsigned int buttons;
            XQueryPointer(xDisplay(), xWindow(), &root, &child, &rootX, &rootY, &x, &y, &buttons);
            return {x, y};
        }

        // Moves the window by (_dx, _dy) on the screen. The pump tells of
        // the moves of a window manager's frame; the test display has none,
        // so the test tells the input of the move as the pump would.
        static void moveWindowBy(int _dx, int _dy)
        {
            XWindowAttributes attributes;
            XGetWindowAttributes(xDisplay(), xWindow(), &attributes);
            XMoveWindow(xDisplay(), xWindow(), attributes.x + _dx, attributes.y + _dy);
            XSync(xDisplay(), False);
            msInput->windowMoved(msWindow);
        }

        static void runFrames(int _count)
        {
            for (int i = 0; i < _count; ++i)
            {
                msPump->pump();
                msInput->capture();
            }
        }

        static inline Ogre::LogManager* msLogManager = nullptr;
        static inline test::cCapturedLog* msLog = nullptr;
        static inline Ogre::Root* msRoot = nullptr;
        static inline Ogre::RenderWindow* msWindow = nullptr;
        static inline cWindowPump* msPump = nullptr;
        static inline cInputManager* msInput = nullptr;
        static inline test::cXdotool* msXdotool = nullptr;

        std::vector<std::string> mJournal;
        test::cInputRecorder mA{"A", mJournal};
        test::cInputRecorder mB{"B", mJournal};
    };

    bool startsSomeLine(const std::vector<std::string>& _lines, const std::string& _prefix)
    {
        for (const std::string& line : _lines)
            if (line.rfind(_prefix, 0) == 0)
                return true;
        return false;
    }
}

TEST_F(InputWindowTest, StartUpLogsTheDevicesOfTheDisplay)
{
    const std::vector<std::string>& lines = msLog->lines();
    EXPECT_TRUE(hasLine(lines, "-*- Initialize Input manager -*-"));
    EXPECT_TRUE(hasLine(lines, "\t use ois version: 1.3.0"));
    EXPECT_TRUE(startsSomeLine(lines, "\t Create mouse device: "));
    EXPECT_TRUE(startsSomeLine(lines, "\t Create keyboard device: "));
    EXPECT_TRUE(hasLine(lines, "\t There are no multitouch devices"));
}

TEST_F(InputWindowTest, PointerAndKeysReachBothListenersInOrderAtTheWindowPixel)
{
    placePointer(50, 50);
    msInput->registerKeyListener(&mA);
    msInput->registerKeyListener(&mB);
    msInput->registerMouseListener(&mA);
    msInput->registerMouseListener(&mB);

    msXdotool->moveTo(100, 100);
    EXPECT_TRUE(runFramesUntil([&] { return mB.mMouseCalls.size() >= 1; }));
    msXdotool->click(1);
    EXPECT_TRUE(runFramesUntil([&] { return mJournal.size() >= 6; }));
    msXdotool->key("a");
    EXPECT_TRUE(runFramesUntil([&] { return mJournal.size() >= 10; }));
    // Nothing more came of them: a later move arrives after them, and only it.
    msXdotool->moveTo(101, 100);
    EXPECT_TRUE(runFramesUntil([&] { return mB.mMouseCalls.size() >= 4; }));
    ASSERT_GE(mJournal.size(), 12u);
    EXPECT_EQ((std::vector<std::string>{"A:mouseMoved", "B:mouseMoved"}),
              std::vector<std::string>(mJournal.begin() + 10, mJournal.end()));
    mJournal.resize(10);
    for (test::cInputRecorder* listener : {&mA, &mB})
        listener->mMouseCalls.pop_back();

    const std::vector<std::string> expected = {
        "A:mouseMoved", "B:mouseMoved", "A:mousePressed 0", "B:mousePressed 0", "A:mouseReleased 0",
        "B:mouseReleased 0", "A:keyPressed 30", "B:keyPressed 30", "A:keyReleased 30", "B:keyReleased 30"};
    EXPECT_EQ(expected, mJournal);
    for (const test::cInputRecorder* listener : {&mA, &mB})
        for (const test::sMouseCall& call : listener->mMouseCalls)
        {
            EXPECT_EQ(100, call.x) << call.what;
            EXPECT_EQ(100, call.y) << call.what;
        }

    // A second move is reported where it lands, too.
    msXdotool->moveTo(321, 123);
    EXPECT_TRUE(runFramesUntil([&] { return mA.mMouseCalls.size() >= 4; }));
    ASSERT_EQ(4u, mA.mMouseCalls.size());
    EXPECT_EQ(321, mA.mMouseCalls.back().x);
    EXPECT_EQ(123, mA.mMouseCalls.back().y);

    msInput->unregisterKeyListener(&mA);
    msInput->unregisterKeyListener(&mB);
    msInput->unregisterMouseListener(&mA);
    msInput->unregisterMouseListener(&mB);
}

TEST_F(InputWindowTest, KeyStateFollowsTheKeyboard)
{
    EXPECT_FALSE(msInput->isKeyDown(OIS::KC_LSHIFT));
    msXdotool->keyDown("shift");
    EXPECT_TRUE(runFramesUntil([] { return msInput->isKeyDown(OIS::KC_LSHIFT); }));
    msXdotool->keyUp("shift");
    EXPECT_TRUE(runFramesUntil([] { return !msInput->isKeyDown(OIS::KC_LSHIFT); }));
}

TEST_F(InputWindowTest, MouseAreaFollowsTheWindowSize)
{
    placePointer(50, 50);
    msInput->registerMouseListener(&mA);
    msXdotool->moveTo(10, 20);
    ASSERT_TRUE(runFramesUntil([&] { return !mA.mMouseCalls.empty(); }));
    EXPECT_EQ(640, mA.mMouseCalls.back().width);
    EXPECT_EQ(480, mA.mMouseCalls.back().height);

    XResizeWindow(xDisplay(), xWindow(), 800, 600);
    XSync(xDisplay(), False);
    ASSERT_TRUE(runFramesUntil([] { return msWindow->getWidth() == 800; }));
    msXdotool->moveTo(700, 500);
    ASSERT_TRUE(runFramesUntil([&] { return mA.mMouseCalls.back().x == 700; }));
    EXPECT_EQ(800, mA.mMouseCalls.back().width);
    EXPECT_EQ(600, mA.mMouseCalls.back().height);
    EXPECT_EQ(500, mA.mMouseCalls.back().y);

    XResizeWindow(xDisplay(), xWindow(), 640, 480);
    XSync(xDisplay(), False);
    EXPECT_TRUE(runFramesUntil([] { return msWindow->getWidth() == 640; }));
    msInput->unregisterMouseListener(&mA);
}

TEST_F(InputWindowTest, APointerRestingAsTheInputOpensStaysAndPressesWhereItIs)
{
    placePointer(200, 150);
    reopenInput();
    EXPECT_EQ(std::make_pair(200, 150), realPointer()) << "the pointer was taken away";
    msInput->registerMouseListener(&mA);
    ASSERT_NO_FATAL_FAILURE(clickWhereThePointerIs());
    for (const test::sMouseCall& call : mA.mMouseCalls)
    {
        EXPECT_EQ(200, call.x) << call.what;
        EXPECT_EQ(150, call.y) << call.what;
    }
    EXPECT_TRUE(hasLine(mJournal, "A:mousePressed 0"));
    msInput->unregisterMouseListener(&mA);
}

TEST_F(InputWindowTest, AWindowMovedRoundARestingPointerTellsItsNewPixel)
{
    ASSERT_NO_FATAL_FAILURE(restAfterAWindowMove());
    EXPECT_EQ("mouseMoved", mA.mMouseCalls.back().what);
    EXPECT_EQ(70, mA.mMouseCalls.back().x);
    EXPECT_EQ(80, mA.mMouseCalls.back().y);
    ASSERT_NO_FATAL_FAILURE(clickWhereThePointerIs());
    EXPECT_EQ(70, mA.mMouseCalls.back().x) << "a press without a move is where the pointer is";
    EXPECT_EQ(80, mA.mMouseCalls.back().y);
    // The next move is told where it lands, without an offset.
    msXdotool->moveTo(300, 200);
    ASSERT_TRUE(runFramesUntil([&] { return mA.mMouseCalls.back().x != 70; }));
    EXPECT_EQ(300, mA.mMouseCalls.back().x);
    EXPECT_EQ(200, mA.mMouseCalls.back().y);

    moveWindowBy(-30, -20);
    msInput->unregisterMouseListener(&mA);
}

// The mouse device adds up its moves over a poll: there and back again, as
// a player's jitter or a test's nudge does, sums to nothing, yet the
// pointer is back at the device's pixel, not where it rested.
TEST_F(InputWindowTest, AMoveBackToTheMousesLastPixelEndsARest)
{
    ASSERT_NO_FATAL_FAILURE(restAfterAWindowMove());
    ASSERT_EQ(70, mA.mMouseCalls.back().x);

    msXdotool->moveTo(101, 100);
    msXdotool->moveTo(100, 100);
    ASSERT_NO_FATAL_FAILURE(clickWhereThePointerIs());
    EXPECT_EQ(std::make_pair(100, 100), realPointer());
    EXPECT_EQ(100, mA.mMouseCalls.back().x) << "the press stayed where the pointer rested";
    EXPECT_EQ(100, mA.mMouseCalls.back().y);

    moveWindowBy(-30, -20);
    msInput->unregisterMouseListener(&mA);
}

// A window may change again round a resting pointer before anyone tells
// the input (a switch to full screen comes in steps): a press looks where
// the pointer is.
TEST_F(InputWindowTest, APressLooksWhereARestingPointerIsAfterAnUntoldWindowMove)
{
    ASSERT_NO_FATAL_FAILURE(restAfterAWindowMove());
    ASSERT_EQ(70, mA.mMouseCalls.back().x);

    XWindowAttributes attributes;
    XGetWindowAttributes(xDisplay(), xWindow(), &attributes);
    XMoveWindow(xDisplay(), xWindow(), attributes.x + 10, attributes.y + 10);
    XSync(xDisplay(), False);
    ASSERT_EQ(std::make_pair(60, 70), realPointer());
    ASSERT_NO_FATAL_FAILURE(clickWhereThePointerIs());
    bool pressed = false;
    for (const test::sMouseCall& call : mA.mMouseCalls)
        if (call.what == "mousePressed 0")
        {
            pressed = true;
            EXPECT_EQ(60, call.x);
            EXPECT_EQ(70, call.y);
        }
    EXPECT_TRUE(pressed);

    moveWindowBy(-40, -30);
    msInput->unregisterMouseListener(&mA);
}

TEST_F(InputWindowTest, CursorCanBeHiddenAndShownAgain)
{
    EXPECT_TRUE(msInput->isCursorVisible());
    msInput->setCursorVisible(false);
    EXPECT_FALSE(msInput->isCursorVisible());
    msInput->setCursorVisible(true);
    EXPECT_TRUE(msInput->isCursorVisible());
}
