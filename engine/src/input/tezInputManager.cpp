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
            if (_system.getNumberOfDevices(_type) < 1)
            {
                log::info(_texts.missing);
                return nullptr;
            }
            Device* device = nullptr;
            try
            {
                device = static_cast<Device*>(_system.createInputObject(_type, true));
            }
            catch (const OIS::Exception& e)
            {
                log::error(e.eText);
            }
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
            unsigned long handle = 0;
            _window->getCustomAttribute("WINDOW", &handle);
            OIS::ParamList params;
            params.insert({"WINDOW", std::to_string(handle)});
            params.insert({"w32_mouse", "DISCL_FOREGROUND"});
            params.insert({"w32_mouse", "DISCL_NONEXCLUSIVE"});
            params.insert({"w32_keyboard", "DISCL_FOREGROUND"});
            params.insert({"w32_keyboard", "DISCL_NONEXCLUSIVE"});
            // The pointer stays free and visible: the game draws no cursor of its own.
            params.insert({"x11_mouse_grab", "false"});
            params.insert({"x11_mouse_hide", "false"});
            params.insert({"x11_keyboard_grab", "false"});
            params.insert({"XAutoRepeatOn", "true"});
            return params;
        }

        // The mouse state a touch stands for: the touch's axes, no button held,
        // the input library's default 50 x 50 area.
        OIS::MouseState toMouseState(const OIS::MultiTouchState& _touch)
        {
            OIS::MouseState state;
            state.width = 50;
            state.height = 50;
            state.X = _touch.X;
            state.Y = _touch.Y;
            state.Z = _touch.Z;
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
        mWindow = _window;
        log::info(String("-*- Initialize ") + NAME + " -*-");
        createDevices();

        mPump = _pump;
        if (mPump)
            mPump->addListener(this);
    }

    void cInputManager::createDevices()
    {
        OIS::ParamList params = makeParameters(mWindow);
        mInputSystem = OIS::InputManager::createInputSystem(params);
        log::info("\t use ois version: " + mInputSystem->getVersionName());

        mMouse = openDevice<OIS::Mouse>(*mInputSystem, OIS::OISMouse, this, MOUSE_DEVICE);
        mKeyboard = openDevice<OIS::Keyboard>(*mInputSystem, OIS::OISKeyboard, this, KEYBOARD_DEVICE);
        mMultiTouch = openDevice<OIS::MultiTouch>(*mInputSystem, OIS::OISMultiTouch, this, MULTI_TOUCH_DEVICE);
        if (mMouse)
            mPointer = new cWindowPointer(mWindow);

        windowResized(mWindow);
        syncPointerPosition();
    }

    void cInputManager::syncPointerPosition()
    {
        // The X11 mouse starts counting from zero while it puts the pointer at a
        // few pixels into the window, and then adds up movements: its position
        // keeps that first offset. Taking the real position while the pointer is
        // over the window removes it for good.
        Int x = 0, y = 0;
        if (!mMouse || !mPointer->getPositionInWindow(x, y))
            return;
        OIS::MouseState& state = const_cast<OIS::MouseState&>(mMouse->getMouseState());
        state.X.abs = x;
        state.Y.abs = y;
    }

    void cInputManager::capture()
    {
        if (mMouse)
        {
            mMouse->capture();
            if (mPointerSyncPending)
                syncPointerPosition();
            mPointerSyncPending = false;
        }
        if (mKeyboard)
            mKeyboard->capture();
        if (mMultiTouch)
            mMultiTouch->capture();
    }

    void cInputManager::shutdown()
    {
        log::info(String("-*- Shutdown ") + NAME + " -*-");
        logLeftoverListeners();
        destroyDevices();
        if (mPump)
            mPump->removeListener(this);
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
        if (mMouse)
            mInputSystem->destroyInputObject(mMouse);
        if (mKeyboard)
            mInputSystem->destroyInputObject(mKeyboard);
        if (mMultiTouch)
            mInputSystem->destroyInputObject(mMultiTouch);
        if (mInputSystem)
            OIS::InputManager::destroyInputSystem(mInputSystem);
        mMouse = nullptr;
        mKeyboard = nullptr;
        mMultiTouch = nullptr;
        mInputSystem = nullptr;
        delete mPointer;
        mPointer = nullptr;
    }

    Bool cInputManager::isKeyDown(OIS::KeyCode _key) const
    {
        return mKeyboard && mKeyboard->isKeyDown(_key);
    }

    void cInputManager::registerKeyListener(OIS::KeyListener* _listener)
    {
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
        _window->getMetrics(width, height, depth, left, top);
        if (!mMouse)
            return;
        const OIS::MouseState& state = mMouse->getMouseState();
        state.width = int(width);
        state.height = int(height);
    }

    void cInputManager::windowFocusChange(Ogre::RenderWindow*)
    {
        mPointerSyncPending = true;
    }

    void cInputManager::onFullScreenChanged(Bool)
    {
        if (mWindow)
            windowResized(mWindow);
    }

    bool cInputManager::keyPressed(const OIS::KeyEvent& _event)
    {
        mKeyListeners.forEach([&](OIS::KeyListener& _listener) { _listener.keyPressed(_event); });
        return true;
    }

    bool cInputManager::keyReleased(const OIS::KeyEvent& _event)
    {
        mKeyListeners.forEach([&](OIS::KeyListener& _listener) { _listener.keyReleased(_event); });
        return true;
    }

    bool cInputManager::mouseMoved(const OIS::MouseEvent& _event)
    {
        mMouseListeners.forEach([&](OIS::MouseListener& _listener) { _listener.mouseMoved(_event); });
        return true;
    }

    bool cInputManager::mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button)
    {
        mMouseListeners.forEach(
            [&](OIS::MouseListener& _listener) { _listener.mousePressed(_event, _button); });
        return true;
    }

    bool cInputManager::mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button)
    {
        mMouseListeners.forEach(
            [&](OIS::MouseListener& _listener) { _listener.mouseReleased(_event, _button); });
        return true;
    }

    bool cInputManager::touchMoved(const OIS::MultiTouchEvent& _event)
    {
        mMultiTouchListeners.forEach(
            [&](OIS::MultiTouchListener& _listener) { _listener.touchMoved(_event); });
        const OIS::MouseState state = toMouseState(_event.state);
        return mouseMoved(OIS::MouseEvent(nullptr, state));
    }

    bool cInputManager::touchPressed(const OIS::MultiTouchEvent& _event)
    {
        mMultiTouchListeners.forEach(
            [&](OIS::MultiTouchListener& _listener) { _listener.touchPressed(_event); });
        const OIS::MouseState state = toMouseState(_event.state);
        return mousePressed(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
    }

    bool cInputManager::touchReleased(const OIS::MultiTouchEvent& _event)
    {
        mMultiTouchListeners.forEach(
            [&](OIS::MultiTouchListener& _listener) { _listener.touchReleased(_event); });
        const OIS::MouseState state = toMouseState(_event.state);
        return mouseReleased(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
    }

    bool cInputManager::touchCancelled(const OIS::MultiTouchEvent& _event)
    {
        mMultiTouchListeners.forEach(
            [&](OIS::MultiTouchListener& _listener) { _listener.touchCancelled(_event); });
        return true;
    }
}
