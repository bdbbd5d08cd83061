/*
 * Both overrides only forward: minimising passes the stored window to the shell function, and
 * launch returns the detached launcher's result and error text unchanged.
 */
#include "core/tezDesktopUrlOpener.h"

#include "shell/tezDetachedLaunch.h"
#include "shell/tezShell.h"

namespace tez
{
    cDesktopUrlOpener::cDesktopUrlOpener(Ogre::RenderWindow* _window) : mWindow(_window)
    {
    }

    void cDesktopUrlOpener::minimiseWindow()
    {
        tez::minimiseWindow(mWindow);
    }

    Bool cDesktopUrlOpener::launch(const String& _url, String& _error)
    {
        return launchDetached("xdg-open", {_url}, _error);
    }
}
