// The engine's web-address opener: the desktop's "xdg-open" started with the
// address as its one argument (no shell), and the render window minimised
// through the window manager.
#pragma once

#include "core/tezUrlOpener.h"

namespace Ogre
{
    class RenderWindow;
}

namespace tez
{
    class cDesktopUrlOpener : public iUrlOpener
    {
    public:
        // _window is the window minimiseWindow minimises (may be null: then
        // minimising only logs a warning).
        explicit cDesktopUrlOpener(Ogre::RenderWindow* _window);

        void minimiseWindow() override;

    protected:
        Bool launch(const String& _url, String& _error) override;

    private:
        Ogre::RenderWindow* mWindow;
    };
}
