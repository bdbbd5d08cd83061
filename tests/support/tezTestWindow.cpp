/*
 * Speaks to the X server about the engine's window, over the display connection and window id that
 * the Ogre window hands out. The senders put made-up events into the window's queue and end with
 * XSync, so the server has handled the request when they return. The game itself notices only when
 * it next reads its events. The other functions ask the server for its present state and change
 * nothing.
 */
#include "tezTestWindow.h"

#include <OgreRenderWindow.h>
#include <X11/Xlib.h>

namespace tez::test
{
    // Sends the message a window manager sends when the user closes a window. It is only a
    // request: the window stays until the program acts on it.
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
        // With an empty event mask the server delivers to the client that created the window,
        // whatever events it selected.
        XSendEvent(display, window, False, NoEventMask, &event);
        XSync(display, False);
    }

    void sendFocusChange(Ogre::RenderWindow* _window, bool _focused)
    {
        Display* display = nullptr;
        Window window = 0;
        _window->getCustomAttribute("XDISPLAY", &display);
        _window->getCustomAttribute("WINDOW", &window);
        // A loss also drops the real focus, so that the server agrees with the event, but only
        // when this window holds it; another window's focus is left alone. A gain sends the event
        // and does not move the server's focus.
        if (!_focused)
        {
            Window focus = None;
            int revert = 0;
            XGetInputFocus(display, &focus, &revert);
            if (focus == window)
                XSetInputFocus(display, None, RevertToNone, CurrentTime);
        }
        XEvent event = {};
        event.xfocus.type = _focused ? FocusIn : FocusOut;
        event.xfocus.window = window;
        event.xfocus.mode = NotifyNormal;
        event.xfocus.detail = NotifyNonlinear;
        XSendEvent(display, window, False, FocusChangeMask, &event);
        XSync(display, False);
    }

    bool holdsInputFocus(Ogre::RenderWindow* _window)
    {
        Display* display = nullptr;
        Window window = 0;
        _window->getCustomAttribute("XDISPLAY", &display);
        _window->getCustomAttribute("WINDOW", &window);
        Window focus = None;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        // True only for the window itself: focus on a child window or on none gives false.
        return focus == window;
    }

    sWindowGeometry windowGeometry(Ogre::RenderWindow* _window)
    {
        Display* display = nullptr;
        Window window = 0;
        _window->getCustomAttribute("XDISPLAY", &display);
        _window->getCustomAttribute("WINDOW", &window);
        XWindowAttributes attributes = {};
        XGetWindowAttributes(display, window, &attributes);
        sWindowGeometry geometry;
        Window child = 0;
        // The attributes give a position relative to the parent, which may be a window manager's
        // frame. Translating the window's own corner to the root gives the place on the screen: at
        // (4, 24) inside a frame at (100, 50), it is (104, 74).
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &geometry.left, &geometry.top, &child);
        geometry.width = attributes.width;
        geometry.height = attributes.height;
        return geometry;
    }
}
