// Window helpers for tests that run under the test display. The X11 headers
// stay inside the source: their macros clash with the engine's types.
#pragma once

namespace Ogre
{
    class RenderWindow;
}

namespace tez::test
{
    // Sends what a window manager sends on a close click (WM_DELETE_WINDOW).
    void sendCloseRequest(Ogre::RenderWindow* _window);
    // Sends the window the focus change a window manager's switch causes. A
    // loss first moves the display's real input focus away from the window
    // when it has it, so another client cannot hand it back unasked.
    void sendFocusChange(Ogre::RenderWindow* _window, bool _focused);
    // Whether the display's input focus is on the window.
    bool holdsInputFocus(Ogre::RenderWindow* _window);

    // Where the X server has the window: its inner top-left corner on the
    // desktop and its size.
    struct sWindowGeometry
    {
        int left = 0, top = 0, width = 0, height = 0;
    };
    sWindowGeometry windowGeometry(Ogre::RenderWindow* _window);
}
