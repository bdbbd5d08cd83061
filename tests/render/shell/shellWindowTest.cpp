// The shell's services on a real window: title, icon, desktop and frame
// geometry, and raising the running copy on a second start.
#include "tezTestEnv.h"
#include "shell/tezShell.h"
#include "shell/tezWindowPump.h"
#include "shellWindowFixture.h"
#include <X11/Xatom.h>

#include <OgreImage.h>
#include <OgreResourceGroupManager.h>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace tez;
using tez::test::cScopedEnv;
using tez::test::cShellWindowTest;
using tez::test::cTempDir;
using tez::test::waitFor;

namespace
{
    // Root properties of an EWMH window manager that publishes frame extents,
    // removed again at the end of the test.
    class cFakeWindowManager
    {
    public:
        explicit cFakeWindowManager(Display* _display) : mDisplay(_display)
        {
            const Window root = DefaultRootWindow(mDisplay);
            // EWMH clients follow the root property to this window and expect the same property
            // there, naming the window itself. That tells a live manager from leftover root
            // properties.
            mCheckWindow = XCreateSimpleWindow(mDisplay, root, 0, 0, 1, 1, 0, 0, 0);
            setProperty(mCheckWindow, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, {mCheckWindow});
            setProperty(root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, {mCheckWindow});
            setProperty(root, "_NET_SUPPORTED", XA_ATOM,
                        {XInternAtom(mDisplay, "_NET_FRAME_EXTENTS", False)});
            XSync(mDisplay, False);
        }

        ~cFakeWindowManager()
        {
            const Window root = DefaultRootWindow(mDisplay);
            XDeleteProperty(mDisplay, root, XInternAtom(mDisplay, "_NET_SUPPORTING_WM_CHECK", False));
            XDeleteProperty(mDisplay, root, XInternAtom(mDisplay, "_NET_SUPPORTED", False));
            // Harmless after an earlier leave(), which has set the check window to 0; destroying
            // it twice would raise an X error.
            leave();
        }

        void setProperty(Window _window, const char* _name, Atom _type,
                         std::vector<unsigned long> _items)
        {
            // Xlib takes format 32 items as C longs, whatever their size, which is why the items
            // are unsigned long and not a 32-bit type.
            XChangeProperty(mDisplay, _window, XInternAtom(mDisplay, _name, False), _type, 32,
                            PropModeReplace, reinterpret_cast<unsigned char*>(_items.data()),
                            int(_items.size()));
            XSync(mDisplay, False);
        }

        // The window manager ends and its check window goes, but the root
        // properties stay behind.
        void leave()
        {
            if (mCheckWindow)
                XDestroyWindow(mDisplay, mCheckWindow);
            mCheckWindow = 0;
            XSync(mDisplay, False);
        }

    private:
        Display* mDisplay;
        Window mCheckWindow = 0;
    };

    // The window's own connection has sent everything.
    void syncWindowDisplay(Ogre::RenderWindow* _window)
    {
        Display* display = nullptr;
        _window->getCustomAttribute("XDISPLAY", &display);
        // Requests on two connections have no fixed order. Without this round trip a test could
        // read a property over the other connection before the change has reached the server.
        XSync(display, False);
    }

    // ARGB values: three opaque primaries, then half transparent, fully transparent, and one with
    // four different bytes, so swapped channels or lost alpha show up.
    Ogre::uint32 kIconPixels[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                  0x80FFFFFF, 0x00000000, 0xC0102030};
}

TEST_F(cShellWindowTest, TitleIsUtf8InNetWmNameAndLatin1InWmName)
{
    const std::string title = u8"Café Glück \u2013 \u30C4";
    setWindowTitle(window(), UTFString(title));
    syncWindowDisplay(window());
    EXPECT_EQ(readText(xWindow(), "_NET_WM_NAME", "UTF8_STRING"), title);
    // Latin-1 has é and ü, but neither the dash nor the katakana letter, so each of those becomes
    // one question mark. The literal is split because c is a hex digit and would be read as part
    // of \xFC.
    EXPECT_EQ(readText(xWindow(), "WM_NAME", "STRING"), "Caf\xE9 Gl\xFC" "ck ? ?");

    setWindowTitle(nullptr, UTFString("no window"));
    EXPECT_TRUE(log().contains("Warning: "));
}

TEST_F(cShellWindowTest, IconComesFromInternalPngAndBadIconsOnlyWarn)
{
    cTempDir folder;
    Ogre::Image image(Ogre::PF_BYTE_RGBA, 3, 2);
    // Fills the picture row by row: i = 4 lands at x 1, y 1. The property is expected in the same
    // order.
    for (Ogre::uint32 i = 0; i < 6; ++i)
    {
        Ogre::ColourValue colour;
        colour.setAsARGB(kIconPixels[i]);
        image.setColourAt(colour, i % 3, i / 3, 0);
    }
    image.save(folder.path() + "/icon77.png");
    std::ofstream(folder.path() + "/icon79.png") << "not a png at all";
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folder.path(), "FileSystem",
                                                                   "Internal");

    setWindowIcon(window(), 77);
    syncWindowDisplay(window());
    const std::vector<unsigned long> icon = readProperty32(xWindow(), "_NET_WM_ICON");
    // The property holds width, height and then one item per pixel, 8 items for this 3 x 2 icon.
    ASSERT_EQ(icon.size(), 2u + 3u * 2u);
    EXPECT_EQ(icon[0], 3u);
    EXPECT_EQ(icon[1], 2u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(icon[2 + i], kIconPixels[i]) << "pixel " << i;
    EXPECT_FALSE(log().contains("Warning: "));

    // Missing, broken, or no window: a warning, and the icon stays.
    setWindowIcon(window(), 78);
    EXPECT_TRUE(log().contains("icon78.png"));
    setWindowIcon(window(), 79);
    EXPECT_TRUE(log().contains("icon79.png"));
    // The failed loads above have already logged, so the log is emptied to make the next check see
    // only the call without a window.
    log().clear();
    setWindowIcon(nullptr, 77);
    EXPECT_TRUE(log().contains("Warning: "));
    syncWindowDisplay(window());
    EXPECT_EQ(readProperty32(xWindow(), "_NET_WM_ICON"), icon);
}

TEST_F(cShellWindowTest, DesktopIsTheDefaultScreen)
{
    const int screen = DefaultScreen(outside());
    EXPECT_EQ(getDesktopSize(), cVector2(float(DisplayWidth(outside(), screen)),
                                         float(DisplayHeight(outside(), screen))));
}

TEST_F(cShellWindowTest, OuterSizeUsesTheFramePublishedByTheWindowManager)
{
    // The fake manager overwrites and later deletes root properties, which would disturb a real
    // manager on the same display.
    if (!readProperty32(DefaultRootWindow(outside()), "_NET_SUPPORTING_WM_CHECK").empty())
        GTEST_SKIP() << "a window manager runs on this display";
    // No window manager: the fixed allowance.
    EXPECT_EQ(getWindowOuterSize(cVector2(800, 600)), cVector2(806, 629));

    cFakeWindowManager manager(outside());
    // left, right, top, bottom
    manager.setProperty(xWindow(), "_NET_FRAME_EXTENTS", XA_CARDINAL, {2, 3, 25, 4});
    publishInstanceWindow(xWindow());
    // 800 + 2 + 3 is 805 and 600 + 25 + 4 is 629. The fixed allowance gives the same height, so
    // only the width tells the two cases apart.
    EXPECT_EQ(getWindowOuterSize(cVector2(800, 600)), cVector2(805, 629));

    manager.leave();
    // The extents are still on the window and the root still names the check window, but that
    // window is gone, so the fixed allowance applies again.
    EXPECT_EQ(getWindowOuterSize(cVector2(800, 600)), cVector2(806, 629));
    // The window is shared by the whole suite, so the property must not stay for later tests.
    XDeleteProperty(outside(), xWindow(), XInternAtom(outside(), "_NET_FRAME_EXTENTS", False));
}

TEST_F(cShellWindowTest, SecondStartRaisesAndActivatesThePublishedWindow)
{
    cTempDir dataHome;
    // A data folder of its own keeps this test apart from other processes that use the same shared
    // name.
    cScopedEnv xdg("XDG_DATA_HOME", dataHome.path().c_str());
    const String shared = "Talvory/RaiseTest";
    ASSERT_FALSE(isAnotherInstanceRunning(shared));
    publishInstanceWindow(xWindow());

    cWindowPump pump(window());
    XUnmapWindow(outside(), xWindow());
    XFlush(outside());
    // Ogre's visibility flag follows the unmap event only once the pump has handled it, so the
    // wait has to pump.
    ASSERT_TRUE(waitFor([&] { pump.pump(); }, [&] { return !window()->isVisible(); }));

    const Window root = DefaultRootWindow(outside());
    // Activation requests go to the root window. Listening must be in place at the server before
    // the child starts, or its message would be missed.
    XSelectInput(outside(), root, SubstructureNotifyMask);
    XSync(outside(), False);

    const pid_t child = fork();
    // _exit skips the exit handlers and static destructors copied from the parent, which would
    // otherwise tear down the X connections both processes share. The codes 10 and 11 stand apart
    // from the usual 0 and 1.
    if (child == 0)
        _exit(isAnotherInstanceRunning(shared) ? 11 : 10);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 11);

    EXPECT_TRUE(waitFor([&] { pump.pump(); }, [&] { return window()->isVisible(); }));
    const Atom activeWindow = XInternAtom(outside(), "_NET_ACTIVE_WINDOW", False);
    bool activated = false;
    EXPECT_TRUE(waitFor([] {}, [&] {
        // Each round drains the queued client messages, including unrelated ones, and the flag
        // stays set once a match was seen.
        XEvent event;
        while (XCheckTypedEvent(outside(), ClientMessage, &event))
            activated = activated || (event.xclient.message_type == activeWindow &&
                                      event.xclient.window == xWindow());
        return activated;
    }));
    // The connection outlives this test, so root events are switched off again to keep them from
    // piling up in its queue.
    XSelectInput(outside(), root, NoEventMask);
}
