// The engine's input service: opens the keyboard, mouse and multi-touch
// devices for the render window, polls them once a frame and hands every event
// to the listeners registered for its kind, in registration order. Touch
// events are replayed to the mouse listeners as left-button events.
#pragma once

#include "core/tezEngineListener.h"
#include "utils/tezListenerList.h"
#include "input/tezZoomListener.h"
#include "utils/tezSingleton.h"
#include <Bites/OgreWindowEventUtilities.h>
#include <OISKeyboard.h>
#include <OISMouse.h>
#include <OISMultiTouch.h>

namespace OIS
{
    class InputManager;
}

namespace tez
{
    class cWindowPump;
    class cWindowPointer;

    class iInputManager : public cSingleton<iInputManager>
    {
    public:
        ~iInputManager() override = default;

        // The keyboard's current state of _key; false without a keyboard.
        virtual Bool isKeyDown(OIS::KeyCode _key) const = 0;

        // Register appends a listener and throws the duplicate-item exception
        // when it is registered already; unregister removes it and throws the
        // item-not-found exception when it is not registered. Both name the
        // file "src/input/tezInputManager".
        virtual void registerKeyListener(OIS::KeyListener* _listener) = 0;
        virtual void unregisterKeyListener(OIS::KeyListener* _listener) = 0;
        virtual Bool hasKeyListener(OIS::KeyListener* _listener) const = 0;
        virtual void registerMouseListener(OIS::MouseListener* _listener) = 0;
        virtual void unregisterMouseListener(OIS::MouseListener* _listener) = 0;
        virtual Bool hasMouseListener(OIS::MouseListener* _listener) const = 0;
        virtual void registerMultiTouchListener(OIS::MultiTouchListener* _listener) = 0;
        virtual void unregisterMultiTouchListener(OIS::MultiTouchListener* _listener) = 0;
        virtual Bool hasMultiTouchListener(OIS::MultiTouchListener* _listener) const = 0;
        // Zoom listeners are kept but never called: no device raises zoom events.
        virtual void registerZoomListener(ZoomListener* _listener) = 0;
        virtual void unregisterZoomListener(ZoomListener* _listener) = 0;
        virtual Bool hasZoomListener(ZoomListener* _listener) const = 0;

        // Shows or hides the system cursor over the window; nothing without a mouse.
        virtual void setCursorVisible(Bool _visible) = 0;
        // False without a mouse.
        virtual Bool isCursorVisible() const = 0;
    };

    // Listeners are not owned. One that a dispatch reaches must stay alive
    // until that dispatch ends, even when it unregisters meanwhile.
    class cInputManager : public iInputManager,
                          public OgreBites::WindowEventListener,
                          public OIS::KeyListener,
                          public OIS::MouseListener,
                          public OIS::MultiTouchListener,
                          public iEngineListener
    {
    public:
        cInputManager();
        // Leaves devices and window alone: shut down first.
        ~cInputManager() override;

        // Opens the devices on _window (buffered, neither grabbed nor hidden),
        // logging each one, and sets the mouse area to the window. The
        // player's pointer stays where it was. When the engine runs, also
        // listens to its window pump and its full-screen changes.
        // _pump (may be null) reports the window's moves, resizes and focus changes.
        void initialize(Ogre::RenderWindow* _window, cWindowPump* _pump);
        // Polls the mouse, then the keyboard, then the multi-touch device; their
        // events reach the listeners before this returns. After the window
        // changed (opened, moved, resized, focused), a pointer resting over it
        // is looked up first: when the window's pixel under it differs from
        // the last one told, the listeners get a move there.
        void capture();
        // Closes the devices and stops listening to the engine. Key, mouse or
        // multi-touch listeners still registered are logged as errors; shut-down
        // goes on regardless. The window must still exist.
        void shutdown();

        Bool isKeyDown(OIS::KeyCode _key) const override;
        void registerKeyListener(OIS::KeyListener* _listener) override;
        void unregisterKeyListener(OIS::KeyListener* _listener) override;
        Bool hasKeyListener(OIS::KeyListener* _listener) const override;
        void registerMouseListener(OIS::MouseListener* _listener) override;
        void unregisterMouseListener(OIS::MouseListener* _listener) override;
        Bool hasMouseListener(OIS::MouseListener* _listener) const override;
        void registerMultiTouchListener(OIS::MultiTouchListener* _listener) override;
        void unregisterMultiTouchListener(OIS::MultiTouchListener* _listener) override;
        Bool hasMultiTouchListener(OIS::MultiTouchListener* _listener) const override;
        void registerZoomListener(ZoomListener* _listener) override;
        void unregisterZoomListener(ZoomListener* _listener) override;
        Bool hasZoomListener(ZoomListener* _listener) const override;
        void setCursorVisible(Bool _visible) override;
        Bool isCursorVisible() const override;

        // Window events. Close requests (allowed) and closing need nothing.
        // A resize makes the mouse area the window's size. A move, a resize
        // and a focus change have the next poll look up a resting pointer.
        void windowMoved(Ogre::RenderWindow* _window) override;
        void windowResized(Ogre::RenderWindow* _window) override;
        void windowFocusChange(Ogre::RenderWindow* _window) override;

        // The window has a new size: the mouse area follows, and the next
        // poll looks up a resting pointer.
        void onFullScreenChanged(Bool _fullScreen) override;

        // Device events: each goes to every listener of its kind (a copy of the
        // list taken first), results ignored; all return true. A mouse event
        // carries the window's pixel under the pointer when it happened; a
        // move of the mouse device also ends a resting pointer's look-up.
        // Touch events then go to the mouse listeners as moves, left presses
        // and left releases with a 50 x 50 mouse state that names no device; a
        // cancelled touch does not.
        bool keyPressed(const OIS::KeyEvent& _event) override;
        bool keyReleased(const OIS::KeyEvent& _event) override;
        bool mouseMoved(const OIS::MouseEvent& _event) override;
        bool mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button) override;
        bool mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button) override;
        bool touchMoved(const OIS::MultiTouchEvent& _event) override;
        bool touchPressed(const OIS::MultiTouchEvent& _event) override;
        bool touchReleased(const OIS::MultiTouchEvent& _event) override;
        bool touchCancelled(const OIS::MultiTouchEvent& _event) override;

    private:
        void createDevices();
        // Opens the mouse and its window pointer, the pointer left where it was.
        void openMouse();
        void destroyDevices();
        // After a window change, and at a press while the pointer rests: a
        // move to the pointer's pixel, when it is over the window and not
        // the pixel last told.
        void followRestingPointer();
        // _state with the resting pointer's pixel while there is one.
        OIS::MouseState atPointer(const OIS::MouseState& _state) const;
        void logPress(const OIS::MouseState& _state, OIS::MouseButtonID _button) const;
        void dispatchMoved(const OIS::MouseEvent& _event);
        void dispatchPressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button);
        void dispatchReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button);
        void logLeftoverListeners() const;

        OIS::InputManager* mInputSystem = nullptr;
        Ogre::RenderWindow* mWindow = nullptr;
        OIS::Keyboard* mKeyboard = nullptr;
        OIS::Mouse* mMouse = nullptr;
        OIS::MultiTouch* mMultiTouch = nullptr;
        tListenerList<OIS::KeyListener> mKeyListeners;
        tListenerList<OIS::MouseListener> mMouseListeners;
        tListenerList<OIS::MultiTouchListener> mMultiTouchListeners;
        tListenerList<ZoomListener> mZoomListeners;

        // Cursor and pointer position over the window; lives with the mouse.
        cWindowPointer* mPointer = nullptr;
        // The window changed since the last look at the pointer.
        Bool mWindowChanged = false;
        // The window's pixel under a pointer that rested while the window
        // changed round it, until the mouse device moves again.
        Bool mResting = false;
        Int mRestingX = 0;
        Int mRestingY = 0;
        // The engine listened to, if one ran at initialisation.
        cWindowPump* mPump = nullptr;
    };
}
