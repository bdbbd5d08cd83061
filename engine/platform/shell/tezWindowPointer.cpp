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

    Bool cWindowPointer::getPositionInWindow(Int& _x, Int& _y) const
    {
        Window root, child;
        int rootX, rootY, x, y;
        unsigned int buttons;
        if (!XQueryPointer(mDisplay, mXWindow, &root, &child, &rootX, &rootY, &x, &y, &buttons))
            return false;
        unsigned int width, height, depth;
        int left, top;
        mWindow->getMetrics(width, height, depth, left, top);
        if (x < 0 || y < 0 || x >= int(width) || y >= int(height))
            return false;
        _x = x;
        _y = y;
        return true;
    }
}
