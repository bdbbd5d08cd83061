/*
 * Turns the X events of one render window into Ogre window-event callbacks. The constructor
 * selects the events and registers the close protocol; after that nothing happens until pump() is
 * called, which drains the matching events and passes them one by one to handle(). Callbacks
 * therefore run on the thread that pumps, inside pump(). State such as the focus flag is updated
 * before the listeners hear of it, and they are called from a copy of the list so that it may
 * change meanwhile.
 */
#include "shell/tezWindowPump.h"

#include "shell/tezXErrorTrap.h"

#include <OgreRenderWindow.h>
#include <algorithm>

#include <X11/Xlib.h>
#undef Bool

namespace tez
{
    namespace
    {
        // XCheckIfEvent runs this while it searches the queue, so it must not call Xlib itself.
        int isEventOf(Display*, XEvent* _event, XPointer _window)
        {
            return _event->xany.window == *reinterpret_cast<Window*>(_window);
        }

        // Focus moves caused by keyboard grabs (window manager shortcuts),
        // between the window and its own children, or of the pointer while the
        // focus follows it, change nothing for the program.
        bool changesFocus(const XFocusChangeEvent& _event)
        {
            return _event.mode != NotifyGrab && _event.mode != NotifyUngrab &&
                   _event.detail != NotifyInferior && _event.detail != NotifyPointer;
        }
    }

    cWindowPump::cWindowPump(Ogre::RenderWindow* _window)
        : mWindow(_window)
    {
        mWindow->getCustomAttribute("XDISPLAY", &mDisplay);
        mWindow->getCustomAttribute("WINDOW", &mXWindow);
        mProtocolsAtom = XInternAtom(mDisplay, "WM_PROTOCOLS", False);
        Atom deleteWindow = XInternAtom(mDisplay, "WM_DELETE_WINDOW", False);
        mDeleteWindowAtom = deleteWindow;
        // Without this protocol a window manager may cut the program's X connection on close
        // instead of sending a message.
        XSetWMProtocols(mDisplay, mXWindow, &deleteWindow, 1);

        XWindowAttributes attributes;
        XGetWindowAttributes(mDisplay, mXWindow, &attributes);
        // XSelectInput replaces this client's whole mask for the window, so the events selected
        // earlier are added back in; otherwise they would stop coming.
        XSelectInput(mDisplay, mXWindow,
                     attributes.your_event_mask | StructureNotifyMask | FocusChangeMask);
        XFlush(mDisplay);
    }

    cWindowPump::~cWindowPump() = default;

    void cWindowPump::addListener(OgreBites::WindowEventListener* _listener)
    {
        // A listener added twice is kept once, so it gets one call per event.
        if (std::find(mListeners.begin(), mListeners.end(), _listener) == mListeners.end())
            mListeners.push_back(_listener);
    }

    // A removal made inside a callback does not touch the round in progress, which walks its own
    // copy: the listener may still be called there and must stay alive until the round ends.
    void cWindowPump::removeListener(OgreBites::WindowEventListener* _listener)
    {
        mListeners.erase(std::remove(mListeners.begin(), mListeners.end(), _listener),
                         mListeners.end());
    }

    void cWindowPump::pump()
    {
        XEvent event;
        // XCheckIfEvent does not wait: it takes out the first matching event, or returns false
        // when there is none. Events of other windows stay in the queue in their order.
        while (XCheckIfEvent(mDisplay, &event, isEventOf, reinterpret_cast<XPointer>(&mXWindow)))
            handle(event);
    }

    Bool cWindowPump::hasFocus() const
    {
        return mFocused;
    }

    void cWindowPump::handle(const XEvent& _event)
    {
        switch (_event.type)
        {
        case ClientMessage:
            if (_event.xclient.message_type == mProtocolsAtom && _event.xclient.format == 32 &&
                static_cast<unsigned long>(_event.xclient.data.l[0]) == mDeleteWindowAtom)
                onCloseRequest();
            break;
        case ConfigureNotify:
            onConfigure();
            break;
        case FocusIn:
        case FocusOut:
            if (changesFocus(_event.xfocus))
                onFocus(_event.type == FocusIn);
            break;
        case MapNotify:
            onMap();
            break;
        case UnmapNotify:
            mWindow->setVisible(false);
            break;
        default:
            break;
        }
    }

    void cWindowPump::onCloseRequest()
    {
        // A listener may unregister itself from a callback.
        const std::vector<OgreBites::WindowEventListener*> listeners = mListeners;
        Bool close = true;
        // The call stands left of the &&, so a refusal does not keep later listeners from being
        // asked: with answers false, true both are called and close ends up false.
        for (OgreBites::WindowEventListener* listener : listeners)
            close = listener->windowClosing(mWindow) && close;
        if (!close)
            return;
        for (OgreBites::WindowEventListener* listener : listeners)
            listener->windowClosed(mWindow);
    }

    void cWindowPump::onConfigure()
    {
        // The old metrics must be read before windowMovedOrResized() refreshes them. Going from
        // 800 x 600 to 1024 x 600 at the same place then calls windowResized alone.
        unsigned int oldWidth, oldHeight, depth;
        int oldLeft, oldTop;
        mWindow->getMetrics(oldWidth, oldHeight, depth, oldLeft, oldTop);
        mWindow->windowMovedOrResized();
        unsigned int width, height;
        int left, top;
        mWindow->getMetrics(width, height, depth, left, top);

        const std::vector<OgreBites::WindowEventListener*> listeners = mListeners;
        if (left != oldLeft || top != oldTop)
            for (OgreBites::WindowEventListener* listener : listeners)
                listener->windowMoved(mWindow);
        if (width != oldWidth || height != oldHeight)
            for (OgreBites::WindowEventListener* listener : listeners)
                listener->windowResized(mWindow);
    }

    void cWindowPump::onFocus(Bool _focused)
    {
        // Repeated events for the same state are dropped. As the flag starts true, the first
        // FocusIn after start-up causes no callback.
        if (_focused == mFocused)
            return;
        mFocused = _focused;
        const std::vector<OgreBites::WindowEventListener*> listeners = mListeners;
        for (OgreBites::WindowEventListener* listener : listeners)
            listener->windowFocusChange(mWindow);
    }

    void cWindowPump::onMap()
    {
        mWindow->setVisible(true);
        // Later maps, such as a restore after minimising, leave the focus where it is.
        if (mMappedBefore)
            return;
        mMappedBefore = true;
        takeInputFocus();
    }

    void cWindowPump::takeInputFocus()
    {
        // The window may be unmapped again or not yet viewable under its
        // window manager's frame; then the request fails harmlessly.
        cXErrorTrap trap(mDisplay);
        // The request is answered later; the trap's destructor waits for that answer, so an error
        // still meets the counting handler.
        XSetInputFocus(mDisplay, mXWindow, RevertToParent, CurrentTime);
    }
}
