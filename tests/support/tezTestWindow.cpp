#include "tezTestWindow.h"

#include <OgreRenderWindow.h>
#include <X11/Xlib.h>

namespace tez::test
{
    void sendCloseRequest(Ogre::RenderWindow* _window)
    {
        Display* display = nullptr;
        Window window = 0;
        _window->getCustomAttribute("XDISPLAY", &display);
        _window->getCustomAttribute("WINDOW", &window);
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XSync(display, False);
    }
}
