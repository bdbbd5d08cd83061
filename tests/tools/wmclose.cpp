// wmclose <window-title-substring> [--timeout seconds]
//
// Does what a window manager does when the close button of a window is
// clicked: sends WM_DELETE_WINDOW to the first window whose WM_NAME or
// _NET_WM_NAME contains the text and that takes part in that protocol. The
// whole window tree is searched, so it works with or without a window manager.
// Exit status: 0 sent, 1 no such window within the timeout (default 10 s),
// 2 bad arguments or no display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace
{
    // Interned once in main and handed down by reference, as each lookup is a round trip to the
    // server and the search runs many times.
    struct sAtoms
    {
        Atom protocols;
        Atom deleteWindow;
        Atom netWmName;
        Atom utf8String;
    };

    // Xlib's default handler ends the process on a protocol error; with this one the failing call
    // just reports no result and the search goes on.
    int ignoreError(Display*, XErrorEvent*)
    {
        return 0; // windows may vanish while the tree is walked
    }

    // Returns the raw bytes of a text property, at most 4096 units of four bytes (16384 bytes).
    // The result is empty when the property is missing, has another type than _type or is not made
    // of 8-bit items.
    std::string readTextProperty(Display* _display, Window _window, Atom _property, Atom _type)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        std::string text;
        if (XGetWindowProperty(_display, _window, _property, 0, 4096, False, _type, &type, &format,
                               &count, &remaining, &data) == Success &&
            data && format == 8)
            text.assign(reinterpret_cast<const char*>(data), count);
        // Freed outside the check above, since Xlib may hand back a buffer even when its format is
        // not the one wanted.
        if (data)
            XFree(data);
        return text;
    }

    bool takesDeleteWindow(Display* _display, Window _window, const sAtoms& _atoms)
    {
        Atom* protocols = nullptr;
        int count = 0;
        bool found = false;
        // Zero means the window has no WM_PROTOCOLS list; then there is nothing to free.
        if (XGetWMProtocols(_display, _window, &protocols, &count))
        {
            for (int i = 0; i < count; ++i)
                found = found || protocols[i] == _atoms.deleteWindow;
            XFree(protocols);
        }
        return found;
    }

    // Either title may hold the text, compared byte by byte and case-sensitively. The protocol
    // check comes last, so it costs a request only for windows whose title fits.
    bool matches(Display* _display, Window _window, const sAtoms& _atoms, const std::string& _text)
    {
        const std::string name = readTextProperty(_display, _window, XA_WM_NAME, AnyPropertyType);
        const std::string netName =
            readTextProperty(_display, _window, _atoms.netWmName, _atoms.utf8String);
        return (name.find(_text) != std::string::npos ||
                netName.find(_text) != std::string::npos) &&
               takesDeleteWindow(_display, _window, _atoms);
    }

    // Searches depth first: each child is tested before its own descendants, and _parent itself is
    // not tested. A window whose children can't be queried counts as having none, so one that
    // vanishes doesn't stop the search.
    Window findWindow(Display* _display, Window _parent, const sAtoms& _atoms,
                      const std::string& _text)
    {
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(_display, _parent, &root, &parent, &children, &count))
            return None;
        Window found = None;
        for (unsigned int i = 0; i < count && found == None; ++i)
            found = matches(_display, children[i], _atoms, _text)
                        ? children[i]
                        : findWindow(_display, children[i], _atoms, _text);
        if (children)
            XFree(children);
        return found;
    }

    void sendDeleteWindow(Display* _display, Window _window, const sAtoms& _atoms)
    {
        // XEvent is a union, so it is cleared whole before the client message fields are set.
        XEvent event;
        std::memset(&event, 0, sizeof(event));
        event.xclient.type = ClientMessage;
        event.xclient.window = _window;
        event.xclient.message_type = _atoms.protocols;
        // Format 32 selects the data.l array, whose items are of type long even where long has 64
        // bits.
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(_atoms.deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        // With an empty event mask the server delivers the event to the client that created the
        // window.
        XSendEvent(_display, _window, False, NoEventMask, &event);
        // Waits until the server has handled the event, so it is out before main closes the
        // connection.
        XSync(_display, False);
    }

    // The whole text must be a decimal number of zero or more: "5" passes, while "5s" and "-1" are
    // refused. _seconds is written even when the result is false.
    bool parseSeconds(const char* _text, long& _seconds)
    {
        char* end = nullptr;
        _seconds = std::strtol(_text, &end, 10);
        return end != _text && *end == '\0' && _seconds >= 0;
    }
}

int main(int _argc, char** _argv)
{
    long timeout = 10;
    // parseSeconds runs only when there are four arguments and the option's name fits, so a call
    // with the title alone keeps the 10 seconds.
    if (_argc != 2 && !(_argc == 4 && std::strcmp(_argv[2], "--timeout") == 0 &&
                        parseSeconds(_argv[3], timeout)))
    {
        std::fprintf(stderr, "usage: wmclose <window-title-substring> [--timeout seconds]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        std::fprintf(stderr, "wmclose: can't open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreError);
    const sAtoms atoms = {XInternAtom(display, "WM_PROTOCOLS", False),
                          XInternAtom(display, "WM_DELETE_WINDOW", False),
                          XInternAtom(display, "_NET_WM_NAME", False),
                          XInternAtom(display, "UTF8_STRING", False)};
    const std::string text = _argv[1];
    // A steady clock, so setting the system time neither shortens nor stretches the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout);
    for (;;)
    {
        // The search comes before the deadline check, so "--timeout 0" still looks once.
        const Window window = findWindow(display, DefaultRootWindow(display), atoms, text);
        if (window != None)
        {
            sendDeleteWindow(display, window, atoms);
            XCloseDisplay(display);
            return 0;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::fprintf(stderr, "wmclose: no window titled \"%s\"\n", text.c_str());
    XCloseDisplay(display);
    return 1;
}
