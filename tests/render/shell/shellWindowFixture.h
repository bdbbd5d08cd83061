// One GL render window for the whole test binary, plus a second X connection
// that plays the part of other clients (a window manager, another program).
#pragma once

#include "tezTestLog.h"

#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Xlib after everything else: its macros (None, Bool, ...) clash with C++ names.
#include <X11/Xlib.h>
#undef Bool

namespace tez::test
{
    // Calls _step until _done holds, within the wait limit; returns _done().
    bool waitFor(const std::function<void()>& _step, const std::function<bool()>& _done);

    // The test window's title, unique on the display: test processes may
    // run side by side.
    std::string windowTitle();

    class cShellWindowTest : public testing::Test
    {
    public:
        static void TearDownTestSuite();

        static Ogre::RenderWindow* window();
        static Window xWindow();
        // The other client's connection.
        static Display* outside();
        static cCapturedLog& log();

    protected:
        // Needs a display (see TEZ_REQUIRE_DISPLAY); creates the window on first use.
        void SetUp() override;

        // Waits until the server reports the window mapped (or not).
        static bool waitViewable(bool _viewable);
        // A 32-bit window property as seen by the other client (items masked
        // to 32 bits).
        static std::vector<unsigned long> readProperty32(Window _window, const char* _name);
        // An 8-bit property of the given type.
        static std::string readText(Window _window, const char* _name, const char* _type);
        // What a window manager sends on a close click.
        static void sendCloseRequest();
    };
}
