/*
 * Opens the OIS devices for a window and forwards their events to lists of listeners. capture()
 * drives it: polling a device calls back into keyPressed, mouseMoved, touchPressed and their
 * siblings, which go through the matching list. Mouse events first pass atPointer, which puts in
 * the pixel of a resting pointer when the window has changed round it; followRestingPointer finds
 * that pixel and tells it as a move. Touches go to their own listeners and then, as mouse states,
 * through the same dispatch methods. initialize comes before the first poll, and shutdown releases
 * what it opened.
 */
#include "input/tezInputManager.h"

#include "shell/tezWindowPointer.h"
#include "shell/tezWindowPump.h"
#include "utils/tezLog.h"

#include <OISException.h>
#include <OISInputManager.h>
#include <OgreRenderWindow.h>

namespace tez
{
    namespace
    {
        const char* const SOURCE_FILE = "src/input/tezInputManager";
        const char* const NAME = "Input manager";

        // The signatures here and in the three sets below are plain text, so renaming a method
        // does not change them.
        const sListenerListTexts KEY_TEXTS = {
            "Key listener already registered", "Specified key listener doesn't exist",
            "void cInputManager::registerKeyListener(KeyListener *keyListener)",
            "void cInputManager::unregisterKeyListener(KeyListener *keyListener)", SOURCE_FILE};
        const sListenerListTexts MOUSE_TEXTS = {
            "Mouse listener already registered", "Specified mouse listener doesn't exist",
            "void cInputManager::registerMouseListener(MouseListener *mouseListener)",
            "void cInputManager::unregisterMouseListener(MouseListener *mouseListener)", SOURCE_FILE};
        const sListenerListTexts MULTI_TOUCH_TEXTS = {
            "MultiTouch listener already registered", "Specified multitouch listener doesn't exist",
            "void cInputManager::registerMultiTouchListener(MultiTouchListener *multiTouchListener)",
            "void cInputManager::unregisterMultiTouchListener(MultiTouchListener *multiTouchListener)",
            SOURCE_FILE};
        const sListenerListTexts ZOOM_TEXTS = {
            "Zoom listener already registered", "Specified zoom listener doesn't exist",
            "void cInputManager::registerZoomListener(ZoomListener *zoomListener)",
            "void cInputManager::unregisterZoomListener(ZoomListener *zoomListener)", SOURCE_FILE};

        // The log lines of one device kind.
        struct sDeviceTexts
        {
            // The device's vendor name is appended to this one; the other two are logged as they
            // stand.
            const char* created;
            const char* failed;
            const char* missing;
        };

        const sDeviceTexts MOUSE_DEVICE = {"\t Create mouse device: ", "\t Can't create mouse device",
                                           "\t There are no mouse input deveices"};
        const sDeviceTexts KEYBOARD_DEVICE = {"\t Create keyboard device: ",
                                              "\t Can't create keyboard device",
                                              "\t There are no keyboard input deveices"};
        const sDeviceTexts MULTI_TOUCH_DEVICE = {"\t Create multitouch device: ",
                                                 "\t Can't create multitouch device",
                                                 "\t There are no multitouch devices"};

        // Opens the first device of _type in buffered mode with _callback as its
        // listener; null when there is none or it cannot be opened.
        template <typename Device>
        Device* openDevice(OIS::InputManager& _system, OIS::Type _type, cInputManager* _callback,
                           const sDeviceTexts& _texts)
        {
            // A missing device is no error: the caller keeps a null pointer, and the methods that
            // use the device test for it.
            if (_system.getNumberOfDevices(_type) < 1)
            {
                log::info(_texts.missing);
                return nullptr;
            }
            Device* device = nullptr;
            try
            {
                // The cast is unchecked, so _type must be the kind that Device stands for, as
                // OISMouse is for OIS::Mouse. The true asks for buffered events, without which the
                // callback set below would not be called.
                device = static_cast<Device*>(_system.createInputObject(_type, true));
            }
            catch (const OIS::Exception& e)
            {
                log::error(e.eText);
            }
            // Reached after a caught exception too, as device is then still null: the log gets the
            // exception's text first and this general line after it.
            if (!device)
            {
                log::info(_texts.failed);
                return nullptr;
            }
            log::info(_texts.created + device->vendor());
            device->setEventCallback(_callback);
            return device;
        }

        OIS::ParamList makeParameters(Ogre::RenderWindow* _window)
        {
            // OIS takes its parameters as text, so the native window handle is written out as a
            // decimal number.
            unsigned long handle = 0;
            _window->getCustomAttribute("WINDOW", &handle);
            OIS::ParamList params;
            params.insert({"WINDOW", std::to_string(handle)});
            // ParamList is a multimap: both entries under the same key are kept, and the flags add
            // up.
            params.insert({"w32_mouse", "DISCL_FOREGROUND"});
            params.insert({"w32_mouse", "DISCL_NONEXCLUSIVE"});
            params.insert({"w32_keyboard", "DISCL_FOREGROUND"});
            params.insert({"w32_keyboard", "DISCL_NONEXCLUSIVE"});
            // The pointer stays free and visible: the game draws no cursor of its own.
            params.insert({"x11_mouse_grab", "false"});
            params.insert({"x11_mouse_hide", "false"});
            // Without a grab, other windows can still receive keys while the game runs.
            params.insert({"x11_keyboard_grab", "false"});
            // Key repeat is a setting of the whole X server, so switching it off would reach other
            // programs too.
            params.insert({"XAutoRepeatOn", "true"});
            return params;
        }

        // The X11 mouse's reference point: it puts the pointer on this pixel
        // of the window as it opens, and then adds to its position each
        // move's distance from the pixel of the move before.
        const Int MOUSE_REFERENCE = 6;

        // The device an event came from, to name in an event made from it.
        OIS::Object* deviceOf(const OIS::EventArg& _event)
        {
            // The event holds its device as const while the constructor of a new event wants it
            // non-const; the cast only bridges the two.
            return const_cast<OIS::Object*>(_event.device);
        }

        String pixelText(Int _x, Int _y)
        {
            return std::to_string(_x) + " " + std::to_string(_y);
        }

        // The mouse state a touch stands for: the touch's axes, no button held,
        // the input library's default 50 x 50 area.
        OIS::MouseState toMouseState(const OIS::MultiTouchState& _touch)
        {
            OIS::MouseState state;
            state.width = 50;
            state.height = 50;
            // The axes are copied whole, so the relative distances come along with the absolute
            // position.
            state.X = _touch.X;
            state.Y = _touch.Y;
            state.Z = _touch.Z;
            // This holds for a touch's press as well: a listener learns of the left button from
            // the call's button argument, not from the state.
            state.buttons = 0;
            return state;
        }
    }

    cInputManager::cInputManager()
        : mKeyListeners(KEY_TEXTS),
          mMouseListeners(MOUSE_TEXTS),
          mMultiTouchListeners(MULTI_TOUCH_TEXTS),
          mZoomListeners(ZOOM_TEXTS)
    {
    }

    cInputManager::~cInputManager() = default;

    void cInputManager::initialize(Ogre::RenderWindow* _window, cWindowPump* _pump)
    {
        // Stored first, because createDevices reads the window from the member.
        mWindow = _window;
        log::info(String("-*- Initialize ") + NAME + " -*-");
        createDevices();

        // The pump comes last, so the window events it reports find the devices already open.
        mPump = _pump;
        if (mPump)
            mPump->addListener(this);
    }

    void cInputManager::createDevices()
    {
        OIS::ParamList params = makeParameters(mWindow);
        mInputSystem = OIS::InputManager::createInputSystem(params);
        log::info("\t use ois version: " + mInputSystem->getVersionName());

        // Goes before windowResized below, which can set the mouse area only once mMouse is there.
        openMouse();
        mKeyboard = openDevice<OIS::Keyboard>(*mInputSystem, OIS::OISKeyboard, this, KEYBOARD_DEVICE);
        mMultiTouch = openDevice<OIS::MultiTouch>(*mInputSystem, OIS::OISMultiTouch, this, MULTI_TOUCH_DEVICE);
        // Called by hand so that the mouse area fits the window from the first poll on, without
        // waiting for a real resize.
        windowResized(mWindow);
    }

    void cInputManager::openMouse()
    {
        mPointer = new cWindowPointer(mWindow);
        Int screenX = 0, screenY = 0;
        // Has to be read before the device opens, since opening it takes the pointer to the
        // reference pixel and the old place would be lost.
        const Bool placed = mPointer->getPositionOnScreen(screenX, screenY);
        mMouse = openDevice<OIS::Mouse>(*mInputSystem, OIS::OISMouse, this, MOUSE_DEVICE);
        if (!mMouse)
        {
            // mPointer and mMouse exist together or not at all. Other methods rely on this and
            // test only mMouse before they use mPointer.
            delete mPointer;
            mPointer = nullptr;
            return;
        }
        // The mouse starts at zero, not at its reference point: from there on
        // its position is the pixel of the last move, as each move adds the
        // distance from the one before.
        OIS::MouseState& state = const_cast<OIS::MouseState&>(mMouse->getMouseState());
        // The state is the device's own, written in place. Example: a first move to pixel 100 adds
        // 100 - 6 = 94; starting from 6 the position becomes 100, whereas from 0 it would stay at
        // 94, six pixels short in every later event.
        state.X.abs = MOUSE_REFERENCE;
        state.Y.abs = MOUSE_REFERENCE;
        // The mouse took the player's pointer to its reference point: it goes
        // back, unless someone moved it on meanwhile. Over the window, the
        // way back is a move the mouse hears.
        Int x = 0, y = 0;
        // The order of the tests matters: placed says that there is a position to go back to, and
        // x and y mean something only once getPositionInWindow has returned true.
        if (placed && mPointer->getPositionInWindow(x, y) && x == MOUSE_REFERENCE && y == MOUSE_REFERENCE)
            mPointer->moveOnScreen(screenX, screenY);
        // The window may still be placed or mapped round a resting pointer.
        mWindowChanged = true;
    }

    void cInputManager::capture()
    {
        if (mMouse)
        {
            if (mWindowChanged)
            {
                // Cleared before the look-up, so that a window change caused by a listener during
                // it sets the flag anew and is seen by the next poll.
                mWindowChanged = false;
                followRestingPointer();
            }
            // Polled after the look-up: a real move waiting in the device then comes later than
            // the resting pixel and replaces it.
            mMouse->capture();
        }
        if (mKeyboard)
            mKeyboard->capture();
        if (mMultiTouch)
            mMultiTouch->capture();
    }

    void cInputManager::followRestingPointer()
    {
        Int x = 0, y = 0;
        // With the pointer outside the window nothing is told, and a resting pixel found earlier
        // stays in force.
        if (!mPointer->getPositionInWindow(x, y))
            return;
        // What the listeners heard last: the earlier resting pixel if there is one, otherwise the
        // device's position. Example: the device stands at 100 80 and the window moves 30 to the
        // right, so the pointer is now over 70 80. The listeners get position 70 80 with distance
        // -30 0. If the window then moves 10 further, told is 70 80 and the next distance is -10
        // 0, not -40 0.
        const OIS::MouseState told = atPointer(mMouse->getMouseState());
        if (x == told.X.abs && y == told.Y.abs)
            return;
        // The window moved round the pointer: no move of the mouse tells of it.
        mResting = true;
        // Stored before the dispatch, so that atPointer already answers with the new pixel if it
        // is asked meanwhile.
        mRestingX = x;
        mRestingY = y;
        // Starting from a copy keeps the buttons held, the wheel's position and the mouse area as
        // the device has them.
        OIS::MouseState moved = told;
        moved.X.abs = x;
        moved.Y.abs = y;
        moved.X.rel = x - told.X.abs;
        moved.Y.rel = y - told.Y.abs;
        // The copied state may still hold the distance of the last wheel turn, which must not be
        // told a second time.
        moved.Z.rel = 0;
        log::verbose("Input: the pointer rests at " + pixelText(x, y) + " of the window");
        // Goes straight to the dispatch. Through mouseMoved, the nonzero distance would count as a
        // move of the device and clear mResting at once.
        dispatchMoved(OIS::MouseEvent(mMouse, moved));
    }

    OIS::MouseState cInputManager::atPointer(const OIS::MouseState& _state) const
    {
        // Works on a copy, so the device's own position stays untouched and its later moves go on
        // adding up from there. Only the absolute pixel is replaced, not the distances.
        OIS::MouseState state = _state;
        if (mResting)
        {
            state.X.abs = mRestingX;
            state.Y.abs = mRestingY;
        }
        return state;
    }

    void cInputManager::shutdown()
    {
        log::info(String("-*- Shutdown ") + NAME + " -*-");
        // Only reports: the lists keep their entries, and the devices are closed all the same.
        logLeftoverListeners();
        destroyDevices();
        if (mPump)
            mPump->removeListener(this);
        // With the pump and the devices set to null, a second call finds nothing left to release.
        mPump = nullptr;
    }

    void cInputManager::logLeftoverListeners() const
    {
        const char* const advice = " Check if you have unregister all listeners, before shutdown";
        if (!mKeyListeners.empty())
            log::error(String("There are registered key listeners.") + advice);
        if (!mMouseListeners.empty())
            log::error(String("There are registered mouse listeners.") + advice);
        if (!mMultiTouchListeners.empty())
            log::error(String("There are registered multitouch listeners.") + advice);
    }

    void cInputManager::destroyDevices()
    {
        // The devices go first, because they belong to the input system that is destroyed after
        // them.
        if (mMouse)
            mInputSystem->destroyInputObject(mMouse);
        if (mKeyboard)
            mInputSystem->destroyInputObject(mKeyboard);
        if (mMultiTouch)
            mInputSystem->destroyInputObject(mMultiTouch);
        if (mInputSystem)
            OIS::InputManager::destroyInputSystem(mInputSystem);
        // The null pointers make capture, isKeyDown and the cursor methods do nothing or answer
        // false from here on.
        mMouse = nullptr;
        mKeyboard = nullptr;
        mMultiTouch = nullptr;
        mInputSystem = nullptr;
        delete mPointer;
        mPointer = nullptr;
    }

    Bool cInputManager::isKeyDown(OIS::KeyCode _key) const
    {
        // The test also covers the time before initialize and after shutdown.
        return mKeyboard && mKeyboard->isKeyDown(_key);
    }

    void cInputManager::registerKeyListener(OIS::KeyListener* _listener)
    {
        // The list does the checking and raises the exceptions, with the texts handed to it in the
        // constructor. The methods for the other kinds below work the same way.
        mKeyListeners.add(_listener);
    }

    void cInputManager::unregisterKeyListener(OIS::KeyListener* _listener)
    {
        mKeyListeners.remove(_listener);
    }

    Bool cInputManager::hasKeyListener(OIS::KeyListener* _listener) const
    {
        return mKeyListeners.contains(_listener);
    }

    void cInputManager::registerMouseListener(OIS::MouseListener* _listener)
    {
        mMouseListeners.add(_listener);
    }

    void cInputManager::unregisterMouseListener(OIS::MouseListener* _listener)
    {
        mMouseListeners.remove(_listener);
    }

    Bool cInputManager::hasMouseListener(OIS::MouseListener* _listener) const
    {
        return mMouseListeners.contains(_listener);
    }

    void cInputManager::registerMultiTouchListener(OIS::MultiTouchListener* _listener)
    {
        mMultiTouchListeners.add(_listener);
    }

    void cInputManager::unregisterMultiTouchListener(OIS::MultiTouchListener* _listener)
    {
        mMultiTouchListeners.remove(_listener);
    }

    Bool cInputManager::hasMultiTouchListener(OIS::MultiTouchListener* _listener) const
    {
        return mMultiTouchListeners.contains(_listener);
    }

    void cInputManager::registerZoomListener(ZoomListener* _listener)
    {
        mZoomListeners.add(_listener);
    }

    void cInputManager::unregisterZoomListener(ZoomListener* _listener)
    {
        mZoomListeners.remove(_listener);
    }

    Bool cInputManager::hasZoomListener(ZoomListener* _listener) const
    {
        return mZoomListeners.contains(_listener);
    }

    void cInputManager::setCursorVisible(Bool _visible)
    {
        // Testing mMouse is enough, as mPointer lives exactly as long.
        if (mMouse)
            mPointer->setCursorVisible(_visible);
    }

    Bool cInputManager::isCursorVisible() const
    {
        return mMouse && mPointer->isCursorVisible();
    }

    void cInputManager::windowResized(Ogre::RenderWindow* _window)
    {
        unsigned int width, height, depth;
        int left, top;
        // The call fills in five values, of which only the width and height are used.
        _window->getMetrics(width, height, depth, left, top);
        if (!mMouse)
            return;
        const OIS::MouseState& state = mMouse->getMouseState();
        // OIS declares these two fields mutable, so they can be set through the const state. It
        // keeps the absolute position within this area: left at the default of 50 x 50, the mouse
        // could not get beyond pixel 50.
        state.width = int(width);
        state.height = int(height);
        mWindowChanged = true;
    }

    void cInputManager::windowMoved(Ogre::RenderWindow*)
    {
        // Only a flag is set here. The look-up waits for the next capture(), so the listeners get
        // their move from the poll and not from inside the window's callback.
        mWindowChanged = true;
    }

    void cInputManager::windowFocusChange(Ogre::RenderWindow*)
    {
        mWindowChanged = true;
    }

    void cInputManager::onFullScreenChanged(Bool)
    {
        // The event names no window, so the stored one is used; it is null until initialize has
        // run.
        if (mWindow)
            windowResized(mWindow);
    }

    bool cInputManager::keyPressed(const OIS::KeyEvent& _event)
    {
        mKeyListeners.forEach([&](OIS::KeyListener& _listener) { _listener.keyPressed(_event); });
        // True lets OIS go on with the events still buffered. That is why the listeners' own
        // results are dropped: a false from one of them must not hold back the rest.
        return true;
    }

    bool cInputManager::keyReleased(const OIS::KeyEvent& _event)
    {
        mKeyListeners.forEach([&](OIS::KeyListener& _listener) { _listener.keyReleased(_event); });
        return true;
    }

    bool cInputManager::mouseMoved(const OIS::MouseEvent& _event)
    {
        // A move of the mouse device tells the pixel again, even one that came
        // back where it started within the poll; a wheel turn alone does not.
        if (_event.state.X.rel != 0 || _event.state.Y.rel != 0 || _event.state.Z.rel == 0)
            mResting = false;
        // Has to follow the reset above. After a move, the device's own pixel passes through;
        // after a wheel turn alone, the resting one is put in. Example: with the device at 100 80
        // and the pointer resting at 70 80, a turn of the wheel is told at 70 80.
        const OIS::MouseState state = atPointer(_event.state);
        dispatchMoved(OIS::MouseEvent(deviceOf(_event), state));
        return true;
    }

    bool cInputManager::mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button)
    {
        // No move tells of a window that changed again round a resting
        // pointer: the press looks where the pointer is.
        if (mResting)
            followRestingPointer();
        // Taken after the look-up, which may have changed the resting pixel. The listeners then
        // get the move to that pixel first and the press on it second.
        const OIS::MouseState state = atPointer(_event.state);
        // Logged before the listeners run, so the line stands ahead of what they log and shows the
        // pointer before they can react.
        logPress(state, _button);
        dispatchPressed(OIS::MouseEvent(deviceOf(_event), state), _button);
        return true;
    }

    bool cInputManager::mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button)
    {
        // Unlike a press, a release starts no new look-up: it is told at the pixel the listeners
        // already know, or at the device's own when nothing rests.
        const OIS::MouseState state = atPointer(_event.state);
        dispatchReleased(OIS::MouseEvent(deviceOf(_event), state), _button);
        return true;
    }

    void cInputManager::logPress(const OIS::MouseState& _state, OIS::MouseButtonID _button) const
    {
        String text = "Input: button " + std::to_string(int(_button)) + " pressed at " +
                      pixelText(_state.X.abs, _state.Y.abs);
        Int x = 0, y = 0;
        // Asks for the real pointer as well, so the log shows whether the pixel told agrees with
        // it. Example: "Input: button 0 pressed at 70 80 (the pointer is at 70 80)". The second
        // part is left out when the pointer is not over the window.
        if (mPointer && mPointer->getPositionInWindow(x, y))
            text += " (the pointer is at " + pixelText(x, y) + ")";
        log::verbose(text);
    }

    void cInputManager::dispatchMoved(const OIS::MouseEvent& _event)
    {
        // Shared by device moves, resting pointers and touches. It leaves mResting alone, so the
        // callers decide what a move means for it.
        mMouseListeners.forEach([&](OIS::MouseListener& _listener) { _listener.mouseMoved(_event); });
    }

    void cInputManager::dispatchPressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button)
    {
        mMouseListeners.forEach(
            [&](OIS::MouseListener& _listener) { _listener.mousePressed(_event, _button); });
    }

    void cInputManager::dispatchReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button)
    {
        mMouseListeners.forEach(
            [&](OIS::MouseListener& _listener) { _listener.mouseReleased(_event, _button); });
    }

    bool cInputManager::touchMoved(const OIS::MultiTouchEvent& _event)
    {
        // The touch listeners come first, so they have handled the touch before its mouse
        // counterpart goes out.
        mMultiTouchListeners.forEach(
            [&](OIS::MultiTouchListener& _listener) { _listener.touchMoved(_event); });
        const OIS::MouseState state = toMouseState(_event.state);
        // Bypasses mouseMoved on purpose of the state: a touch brings its own pixel, which
        // atPointer must not replace, and it does not end a pointer's rest. The device is null, so
        // a mouse listener has to test it before use.
        dispatchMoved(OIS::MouseEvent(nullptr, state));
        return true;
    }

    bool cInputManager::touchPressed(const OIS::MultiTouchEvent& _event)
    {
        mMultiTouchListeners.forEach(
            [&](OIS::MultiTouchListener& _listener) { _listener.touchPressed(_event); });
        const OIS::MouseState state = toMouseState(_event.state);
        // Each touch counts as the left button, whichever finger it is. The press is neither
        // logged nor preceded by a look-up of the pointer, as mousePressed would do.
        dispatchPressed(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
        return true;
    }

    bool cInputManager::touchReleased(const OIS::MultiTouchEvent& _event)
    {
        mMultiTouchListeners.forEach(
            [&](OIS::MultiTouchListener& _listener) { _listener.touchReleased(_event); });
        const OIS::MouseState state = toMouseState(_event.state);
        // Names the same button as touchPressed, so mouse listeners can match the release to its
        // press.
        dispatchReleased(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
        return true;
    }

    bool cInputManager::touchCancelled(const OIS::MultiTouchEvent& _event)
    {
        // No mouse event follows, so a mouse listener that was told of the press gets no release
        // for this touch.
        mMultiTouchListeners.forEach(
            [&](OIS::MultiTouchListener& _listener) { _listener.touchCancelled(_event); });
        return true;
    }
}
