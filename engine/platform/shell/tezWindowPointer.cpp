/*
 * Controls the pointer over one render window with Xlib calls on that window's own connection,
 * which the constructor fetches from Ogre. Hiding swaps in a blank cursor that is made once and
 * kept until destruction. Both position getters go through query(), which gets screen and window
 * coordinates from a single request. Changes are flushed at once, since Xlib would otherwise keep
 * them in its output buffer.
 */
#include "shell/tezWindowPointer.h"

#include <OgreRenderWindow.h>

#include <X11/Xlib.h>
#undef Bool

namespace tez
{
    cWindowPointer::cWindowPointer(Ogre::RenderWindow* _window)
        : mWindow(_window)
    {
        mWindow->getCustomAttribute("XDISPLAY", &mDisplay);
        mWindow->getCustomAttribute("WINDOW", &mXWindow);
        mBlankCursor = createBlankCursor();
    }

    cWindowPointer::~cWindowPointer()
    {
        // Does nothing when the cursor is already visible; otherwise the blank cursor is taken off
        // the window before it is freed.
        setCursorVisible(true);
        XFreeCursor(mDisplay, mBlankCursor);
        XFlush(mDisplay);
    }

    unsigned long cWindowPointer::createBlankCursor() const
    {
        // An 8 x 8 cursor whose mask lets no pixel through.
        static const char noPixels[8] = {};
        Pixmap blank = XCreateBitmapFromData(mDisplay, mXWindow, noPixels, 8, 8);
        XColor black = {};
        Cursor cursor = XCreatePixmapCursor(mDisplay, blank, blank, &black, &black, 0, 0);
        // The cursor stays valid without the pixmap it was built from.
        XFreePixmap(mDisplay, blank);
        return cursor;
    }

    void cWindowPointer::setCursorVisible(Bool _visible)
    {
        if (_visible == mVisible)
            return;
        mVisible = _visible;
        if (mVisible)
            XUndefineCursor(mDisplay, mXWindow);
        else
            XDefineCursor(mDisplay, mXWindow, mBlankCursor);
        XFlush(mDisplay);
    }

    Bool cWindowPointer::isCursorVisible() const
    {
        return mVisible;
    }

    Bool cWindowPointer::query(Int& _screenX, Int& _screenY, Int& _windowX, Int& _windowY) const
    {
        Window root, child;
        int rootX, rootY, x, y;
        unsigned int buttons;
        if (!XQueryPointer(mDisplay, mXWindow, &root, &child, &rootX, &rootY, &x, &y, &buttons))
            return false;
        _screenX = rootX;
        _screenY = rootY;
        _windowX = x;
        _windowY = y;
        return true;
    }

    Bool cWindowPointer::getPositionInWindow(Int& _x, Int& _y) const
    {
        Int screenX, screenY, x, y;
        if (!query(screenX, screenY, x, y))
            return false;
        unsigned int width, height, depth;
        int left, top;
        mWindow->getMetrics(width, height, depth, left, top);
        // X reports positions outside the window too, even negative ones. In a window 800 wide, x
        // = 799 is inside and x = 800 is not.
        if (x < 0 || y < 0 || x >= int(width) || y >= int(height))
            return false;
        _x = x;
        _y = y;
        return true;
    }

    Bool cWindowPointer::getPositionOnScreen(Int& _x, Int& _y) const
    {
        Int windowX, windowY;
        return query(_x, _y, windowX, windowY);
    }

    void cWindowPointer::moveOnScreen(Int _x, Int _y)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(mDisplay, mXWindow, &attributes))
            return;
        // With no source window and the root as destination, the coordinates are absolute screen
        // pixels rather than an offset.
        XWarpPointer(mDisplay, None, attributes.root, 0, 0, 0, 0, _x, _y);
        XFlush(mDisplay);
    }
}
