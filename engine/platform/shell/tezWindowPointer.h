// The system pointer over one render window, through the window's own X
// connection: hides or shows the cursor while it is over the window, tells
// where the pointer is in the window's pixels or on the screen, and puts it
// back on the screen. The input library has no call for any of them.
#pragma once

#include "utils/tezTypes.h"

typedef struct _XDisplay Display;

namespace Ogre
{
    class RenderWindow;
}

namespace tez
{
    class cWindowPointer
    {
    public:
        // The cursor starts visible.
        explicit cWindowPointer(Ogre::RenderWindow* _window);
        // Gives the window the normal cursor back. The window must still exist.
        ~cWindowPointer();

        // Hidden means a blank cursor over the window; visible is the normal one.
        void setCursorVisible(Bool _visible);
        Bool isCursorVisible() const;

        // The pointer's position relative to the window's top-left pixel.
        // False when the pointer is outside the window or on another screen.
        Bool getPositionInWindow(Int& _x, Int& _y) const;
        // The pointer's position on the window's screen, in the screen's
        // pixels. False when it is on another screen.
        Bool getPositionOnScreen(Int& _x, Int& _y) const;
        // Puts the pointer at the window's screen's pixel (_x, _y), as the
        // player would move it: whoever listens gets the move.
        void moveOnScreen(Int _x, Int _y);

        cWindowPointer(const cWindowPointer&) = delete;
        cWindowPointer& operator=(const cWindowPointer&) = delete;

    private:
        unsigned long createBlankCursor() const;
        // The pointer on the screen and relative to the window's top-left
        // pixel; false when it is on another screen.
        Bool query(Int& _screenX, Int& _screenY, Int& _windowX, Int& _windowY) const;

        Ogre::RenderWindow* mWindow;
        Display* mDisplay = nullptr;
        unsigned long mXWindow = 0;
        unsigned long mBlankCursor = 0;
        Bool mVisible = true;
    };
}
