// The event pump of the render window: reads the X events of that one window
// and turns them into window-event callbacks. Closing asks every listener and,
// when all agree, reports the window closed without destroying it (the engine
// destroys it at shut-down, after input). Events of other windows and other
// X connections are left alone.
#pragma once

#include "utils/tezTypes.h"
#include <Bites/OgreWindowEventUtilities.h>
#include <vector>

typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

namespace Ogre
{
    class RenderWindow;
}

namespace tez
{
    class cWindowPump
    {
    public:
        // Subscribes to the window's structure and focus events and registers
        // the close protocol, on the window's own X connection. The window
        // counts as focused from the start; the first time it is mapped it
        // takes the input focus (nothing else gives it without a window manager).
        explicit cWindowPump(Ogre::RenderWindow* _window);
        // Leaves the window and its event selection as they are.
        ~cWindowPump();

        void addListener(OgreBites::WindowEventListener* _listener);
        void removeListener(OgreBites::WindowEventListener* _listener);

        // Handles every pending event of the window:
        // - close request: windowClosing to every listener, then windowClosed
        //   to every listener when none refused;
        // - move or resize: the window re-reads its metrics, then windowMoved
        //   and/or windowResized for what changed;
        // - focus gained or lost: hasFocus() follows, then windowFocusChange;
        // - mapped or unmapped: the window's visible flag follows.
        void pump();

        Bool hasFocus() const;

        cWindowPump(const cWindowPump&) = delete;
        cWindowPump& operator=(const cWindowPump&) = delete;

    private:
        void handle(const XEvent& _event);
        void onCloseRequest();
        void onConfigure();
        void onFocus(Bool _focused);
        void onMap();
        void takeInputFocus();

        Ogre::RenderWindow* mWindow;
        Display* mDisplay = nullptr;
        unsigned long mXWindow = 0;
        unsigned long mProtocolsAtom = 0;
        unsigned long mDeleteWindowAtom = 0;
        Bool mFocused = true;
        Bool mMappedBefore = false;
        std::vector<OgreBites::WindowEventListener*> mListeners;
    };
}
