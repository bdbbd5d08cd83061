// The render window's event pump: closing, refusing to close, resizing,
// focus and mapping, driven from outside as a window manager would.
#include "shell/tezShell.h"
#include "shell/tezWindowPump.h"
#include "shellWindowFixture.h"
#include "tezTestPaths.h"

#include <cstdlib>
#include <sys/wait.h>

using namespace tez;
using tez::test::cShellWindowTest;
using tez::test::waitFor;

namespace
{
    class cRecordingListener : public OgreBites::WindowEventListener
    {
    public:
        explicit cRecordingListener(const cWindowPump& _pump, bool _mayClose = true)
            : mMayClose(_mayClose), mPump(_pump)
        {
        }

        bool windowClosing(Ogre::RenderWindow*) override
        {
            mEvents.push_back("closing");
            return mMayClose;
        }
        void windowClosed(Ogre::RenderWindow* _window) override
        {
            mEvents.push_back("closed");
            mWindowOpenWhenClosed = !_window->isClosed();
        }
        void windowResized(Ogre::RenderWindow* _window) override
        {
            mEvents.push_back("resized " + std::to_string(_window->getWidth()) + "x" +
                              std::to_string(_window->getHeight()));
        }
        void windowFocusChange(Ogre::RenderWindow*) override
        {
            mEvents.push_back(mPump.hasFocus() ? "focus in" : "focus out");
        }

        int count(const std::string& _event) const
        {
            return int(std::count(mEvents.begin(), mEvents.end(), _event));
        }

        bool mMayClose;
        const cWindowPump& mPump;
        bool mWindowOpenWhenClosed = false;
        std::vector<std::string> mEvents;
    };

    // Handles whatever the server still has to say: once both connections
    // have had their round trip answered, every event made before is in the
    // window's queue. Twice, for what handling the first ones asked of the
    // server (the focus a first map requests).
    void settle(cWindowPump& _pump)
    {
        Display* inside = nullptr;
        cShellWindowTest::window()->getCustomAttribute("XDISPLAY", &inside);
        for (int round = 0; round < 2; ++round)
        {
            XSync(cShellWindowTest::outside(), False);
            XSync(inside, False);
            _pump.pump();
        }
    }

    // Moves the display's focus away from the window when it has it.
    void giveUpRealFocus(cWindowPump& _pump)
    {
        Display* display = cShellWindowTest::outside();
        Window focus = None;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        if (focus == cShellWindowTest::xWindow())
            XSetInputFocus(display, None, RevertToNone, CurrentTime);
        XFlush(display);
        settle(_pump);
    }

    // What the server sends on a focus change, sent by hand.
    void sendFocusEvent(int _type, int _mode, int _detail)
    {
        Display* display = cShellWindowTest::outside();
        XEvent event = {};
        event.xfocus.type = _type;
        event.xfocus.window = cShellWindowTest::xWindow();
        event.xfocus.mode = _mode;
        event.xfocus.detail = _detail;
        XSendEvent(display, event.xfocus.window, False, FocusChangeMask, &event);
        XFlush(display);
    }

    int runWmclose(const std::string& _arguments)
    {
        const std::string command = std::string(tez::test::kTestsDir) + "/wmclose " + _arguments;
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
}

TEST_F(cShellWindowTest, WmcloseClosesThroughTheListenersAndTheWindowStays)
{
    cWindowPump pump(window());
    cRecordingListener listener(pump);
    pump.addListener(&listener);
    setWindowTitle(window(), tez::test::windowTitle());

    ASSERT_EQ(runWmclose("'" + tez::test::windowTitle() + "' --timeout 5"), 0);
    ASSERT_TRUE(waitFor([&] { pump.pump(); }, [&] { return listener.count("closed") > 0; }));
    EXPECT_EQ(listener.count("closing"), 1);
    EXPECT_EQ(listener.count("closed"), 1);
    const auto& events = listener.mEvents;
    EXPECT_LT(std::find(events.begin(), events.end(), "closing"),
              std::find(events.begin(), events.end(), "closed"));
    EXPECT_TRUE(listener.mWindowOpenWhenClosed);
    EXPECT_FALSE(window()->isClosed());
    XWindowAttributes attributes;
    EXPECT_TRUE(XGetWindowAttributes(outside(), xWindow(), &attributes));
}

TEST_F(cShellWindowTest, WmcloseFailsWithoutSuchWindow)
{
    EXPECT_EQ(runWmclose("'no window has this title' --timeout 1"), 1);
}

TEST_F(cShellWindowTest, OneRefusalKeepsTheWindowForEveryListener)
{
    cWindowPump pump(window());
    cRecordingListener willing(pump);
    cRecordingListener refusing(pump, false);
    pump.addListener(&refusing);
    pump.addListener(&willing);

    sendCloseRequest();
    ASSERT_TRUE(waitFor([&] { pump.pump(); }, [&] { return refusing.count("closing") > 0; }));
    // Every listener is asked, even after a refusal.
    EXPECT_EQ(willing.count("closing"), 1);
    EXPECT_EQ(willing.count("closed") + refusing.count("closed"), 0);

    // Without the refusing listener the next request goes through.
    pump.removeListener(&refusing);
    sendCloseRequest();
    ASSERT_TRUE(waitFor([&] { pump.pump(); }, [&] { return willing.count("closed") > 0; }));
    EXPECT_EQ(willing.count("closing"), 2);
    EXPECT_EQ(refusing.count("closing"), 1);
}

TEST_F(cShellWindowTest, ResizeReachesTheWindowAndTheListeners)
{
    cWindowPump pump(window());
    cRecordingListener listener(pump);
    pump.addListener(&listener);

    XResizeWindow(outside(), xWindow(), 400, 300);
    XFlush(outside());
    ASSERT_TRUE(waitFor([&] { pump.pump(); }, [&] { return listener.count("resized 400x300") > 0; }));
    EXPECT_EQ(window()->getWidth(), 400u);
    EXPECT_EQ(window()->getHeight(), 300u);

    // Configure events that leave the size alone report no resize.
    XMoveWindow(outside(), xWindow(), 10, 20);
    XResizeWindow(outside(), xWindow(), 320, 240);
    XFlush(outside());
    ASSERT_TRUE(waitFor([&] { pump.pump(); }, [&] { return listener.count("resized 320x240") > 0; }));
    EXPECT_EQ(std::count_if(listener.mEvents.begin(), listener.mEvents.end(),
                            [](const std::string& _e) { return _e.rfind("resized", 0) == 0; }),
              2);
}

// The input focus is shared by every client of the display, and test
// processes run side by side: the focus tests make sure the window does not
// hold the real focus, so others cannot take it away, and then send the focus
// events themselves.
TEST_F(cShellWindowTest, FocusChangesReachTheListenersOnce)
{
    cWindowPump pump(window());
    cRecordingListener listener(pump);
    pump.addListener(&listener);
    giveUpRealFocus(pump);
    sendFocusEvent(FocusOut, NotifyNormal, NotifyNonlinear);
    ASSERT_TRUE(waitFor([&] { pump.pump(); }, [&] { return !pump.hasFocus(); }));
    listener.mEvents.clear();

    // Keyboard grabs, moves of the pointer focus and moves inside the window
    // are no focus changes.
    sendFocusEvent(FocusIn, NotifyGrab, NotifyNonlinear);
    sendFocusEvent(FocusIn, NotifyNormal, NotifyPointer);
    sendFocusEvent(FocusIn, NotifyNormal, NotifyInferior);
    sendFocusEvent(FocusIn, NotifyNormal, NotifyNonlinear);
    ASSERT_TRUE(waitFor([&] { pump.pump(); }, [&] { return pump.hasFocus(); }));
    settle(pump);
    EXPECT_EQ(listener.mEvents, std::vector<std::string>{"focus in"});

    sendFocusEvent(FocusOut, NotifyUngrab, NotifyNonlinear);
    sendFocusEvent(FocusOut, NotifyNormal, NotifyAncestor);
    // A second loss in a row is no change.
    sendFocusEvent(FocusOut, NotifyNormal, NotifyNonlinear);
    sendFocusEvent(FocusIn, NotifyNormal, NotifyNonlinear);
    ASSERT_TRUE(waitFor([&] { pump.pump(); }, [&] { return listener.mEvents.size() >= 3; }));
    settle(pump);
    EXPECT_EQ(listener.mEvents, (std::vector<std::string>{"focus in", "focus out", "focus in"}));
}

TEST_F(cShellWindowTest, FirstMapTakesTheInputFocusAndMappingSetsVisibility)
{
    ASSERT_TRUE(waitViewable(true));
    {
        // Whatever map of the window is still queued goes to another pump.
        cWindowPump earlier(window());
        settle(earlier);
    }
    cWindowPump pump(window());
    cRecordingListener listener(pump);
    pump.addListener(&listener);
    giveUpRealFocus(pump);
    sendFocusEvent(FocusOut, NotifyNormal, NotifyNonlinear);
    ASSERT_TRUE(waitFor([&] { pump.pump(); }, [&] { return !pump.hasFocus(); }));

    XUnmapWindow(outside(), xWindow());
    XFlush(outside());
    ASSERT_TRUE(waitFor([&] { pump.pump(); }, [&] { return !window()->isVisible(); }));

    // The server's own focus-in answers the focus request of the first map;
    // another test process may take the focus right after.
    XMapWindow(outside(), xWindow());
    XFlush(outside());
    ASSERT_TRUE(waitFor([&] { pump.pump(); }, [&] { return window()->isVisible(); }));
    EXPECT_TRUE(waitFor([&] { pump.pump(); }, [&] { return listener.count("focus in") > 0; }));

    // Only the first map asks for the focus.
    giveUpRealFocus(pump);
    listener.mEvents.clear();
    XUnmapWindow(outside(), xWindow());
    XMapWindow(outside(), xWindow());
    XFlush(outside());
    ASSERT_TRUE(waitViewable(true));
    settle(pump);
    EXPECT_EQ(listener.count("focus in"), 0);
}

TEST_F(cShellWindowTest, EventsOfOtherWindowsStayQueued)
{
    Display* display = nullptr;
    window()->getCustomAttribute("XDISPLAY", &display);
    const Window other = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10,
                                             0, 0, 0);
    XSelectInput(display, other, StructureNotifyMask);
    XMapWindow(display, other);
    XSync(display, False);

    cWindowPump pump(window());
    pump.pump();
    XEvent event;
    EXPECT_TRUE(XCheckTypedWindowEvent(display, other, MapNotify, &event));
    XDestroyWindow(display, other);
    XSync(display, False);
}
