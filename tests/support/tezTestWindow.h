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
}
