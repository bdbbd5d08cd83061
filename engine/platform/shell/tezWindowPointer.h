// The system pointer over one render window, through the window's own X
// connection: hides or shows the cursor while it is over the window, and
// tells where the pointer is in the window's pixels. The input library has
// no call for either.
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

        cWindowPointer(const cWindowPointer&) = delete;
        cWindowPointer& operator=(const cWindowPointer&) = delete;

    private:
        unsigned long createBlankCursor() const;

        Ogre::RenderWindow* mWindow;
        Display* mDisplay = nullptr;
        unsigned long mXWindow = 0;
        unsigned long mBlankCursor = 0;
        Bool mVisible = true;
    };
}
