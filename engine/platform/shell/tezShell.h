// The small platform services the application shell and the engine kernel use:
// desktop and window geometry, the per-user folder, the single-instance lock,
// the window's icon and title. X11 on Linux; every X request goes to $DISPLAY.
#pragma once

#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

namespace Ogre
{
    class RenderWindow;
}

namespace tez
{
    // Suspends the calling thread.
    void sleep(ULong _milliseconds);

    // Width and height of the default screen; (0, 0) without a display.
    cVector2 getDesktopSize();

    // The outer size of a captioned top-level window whose client area is
    // _clientSize (integer parts only). The frame comes from the window
    // manager's _NET_FRAME_EXTENTS of the program's window when it publishes
    // them, otherwise from a fixed allowance of 6 x 29 (borders and caption).
    cVector2 getWindowOuterSize(const cVector2& _clientSize);

    // Whether a captioned window with the client area _clientSize, frame
    // included, lies within a screen of _screenSize: at most as wide and as
    // high. A client area as large as the screen never fits.
    Bool windowFitsScreen(const cVector2& _clientSize, const cVector2& _screenSize);

    // $XDG_DATA_HOME when it is an absolute path, otherwise $HOME/.local/share;
    // "/" separators, no trailing "/".
    UTFString getCommonAppDataPath();

    // getCommonAppDataPath() + "/" + _sharedDir + "/", with every "\\" turned
    // into "/": the folder of the log, the settings and the profiles.
    String getUserFolder(const String& _sharedDir);

    // The single-instance check. Creates the per-user folder of _sharedDir
    // (new levels mode 0700) and takes an exclusive lock on the file
    // "Talvory_<sharedDir with '/' as '_'>.lock" in it, held until the process
    // ends. True only when another process holds that lock: its published
    // window is then raised and activated when there is a display. False when
    // the lock was taken, is already held by this process, or could not be
    // set up at all (the program then runs).
    Bool isAnotherInstanceRunning(const String& _sharedDir);

    // Records _xWindow as the program's window (for frame extents) and writes
    // its id into every instance lock this process holds, so that a later
    // second start can raise it.
    void publishInstanceWindow(unsigned long _xWindow);

    // Sets the window's _NET_WM_ICON from the image "icon<_iconId>.png" of the
    // resource group "Internal". A missing image or window logs a "Warning: "
    // line and leaves the icon as it is.
    void setWindowIcon(Ogre::RenderWindow* _window, Int _iconId);

    // Sets the window's title: _NET_WM_NAME in UTF-8 and WM_NAME in Latin-1
    // (characters outside Latin-1 become "?").
    void setWindowTitle(Ogre::RenderWindow* _window, const UTFString& _title);

    // Asks the window manager to minimise the window (iconify). Without a
    // window a "Warning: " line is logged; without a window manager nothing
    // happens.
    void minimiseWindow(Ogre::RenderWindow* _window);

    // Moves the window's top-left corner to (_left, _top) of the desktop and
    // gives it the size _width x _height: what a window manager does when
    // the window goes full screen or back, done here where none does it.
    // Without a window a "Warning: " line is logged.
    void placeWindow(Ogre::RenderWindow* _window, Int _left, Int _top, UInt _width, UInt _height);

    // The desktop position of the window's top-left inner corner, into _left
    // and _top; false (both left as they are) without a window.
    Bool getWindowPosition(Ogre::RenderWindow* _window, Int& _left, Int& _top);

    // The display rotation applied to touch input: always 0 here.
    Int getScreenOrientation();

    // The absolute path of the running executable ("" when unknown).
    String getExecutablePath();
}
