/*
 * Routes engine input to the handlers that views have bound. A mouse or touch event is copied into
 * UI coordinates, its position is stored as the shared pointer position, and the copy goes to
 * every pair in the table for its kind; key events pass through unconverted. The input service
 * delivers nothing here until initialise has run. Views have to unbind before shutdown, which
 * throws on leftover key or mouse bindings.
 */
#include "uiInputManager.h"

#include "core/tezEngine.h"
#include "input/tezInputManager.h"
#include "ui/input/uiInputService.h"
#include "ui/uiSpriteManager.h"
#include "ui/views/uiView.h"
#include "utils/tezCallStack.h"

#include <OgreException.h>
#include <cmath>

namespace tez
{
    // Both pointers are dereferenced, so an owner must be a live view whenever a table looks it
    // up, unbinding included. The map treats equal serials as one key: two views sharing a serial
    // would share one handler list.
    bool sViewSerialOrder::operator()(const cView* _a, const cView* _b) const
    {
        return _a->getSerial() < _b->getSerial();
    }

    namespace
    {
        int truncated(Float _value)
        {
            return int(std::trunc(_value));
        }

        // Absolute and relative values divided by the engine's screen scale.
        void applyScreenScale(OIS::Axis& _axis)
        {
            const Float scale = cEngine::getScreenScale();
            // The fraction is dropped toward zero: at scale 2, 101 becomes 50 and -3 becomes -1,
            // so a relative move smaller than the scale becomes 0.
            _axis.abs = truncated(Float(_axis.abs) / scale);
            _axis.rel = truncated(Float(_axis.rel) / scale);
        }

        // Screen pixels to UI units along one axis of the batcher's mapping.
        void applyMapping(OIS::Axis& _axis, Float _offset, Float _scale)
        {
            // Truncates after the offset and again after the division, which can differ from
            // truncating once: position 10 with offset 0.5 and scale 0.5 gives 9.5, then 9, then
            // 18, where a single truncation would give 19.
            _axis.abs = truncated(Float(truncated(Float(_axis.abs) - _offset)) / _scale);
            // A movement is a difference of two positions, so the offset cancels out and only the
            // scale applies.
            _axis.rel = truncated(Float(_axis.rel) / _scale);
        }

        void checkEmpty(Bool _empty, const char* _description)
        {
            if (!_empty)
                Ogre::ExceptionFactory::throwException(Ogre::Exception::ERR_INTERNAL_ERROR, _description,
                                                       "void cInputManagerUI::shutdown()",
                                                       "components/ui/input/uiInputManager", __LINE__);
        }
    }

    cInputManagerUI::cInputManagerUI() = default;

    cInputManagerUI::~cInputManagerUI() = default;

    void cInputManagerUI::initialise()
    {
        // Throws before anything is registered when there is no input service.
        iInputManager& input = uiInputService();
        input.registerKeyListener(this);
        input.registerMouseListener(this);
    }

    void cInputManagerUI::shutdown()
    {
        // A missing input service is accepted here, and each listener is tested separately, so
        // shutdown also works when initialise never ran.
        if (iInputManager* input = iInputManager::getInstance())
        {
            if (input->hasKeyListener(this))
                input->unregisterKeyListener(this);
            if (input->hasMouseListener(this))
                input->unregisterMouseListener(this);
        }
        // The checks come after unregistering, so a throw does not leave this object registered as
        // a listener. The first table with bindings ends the sequence, and later ones go
        // unreported.
        checkEmpty(mKeyPress.empty(), "There are binded key press events");
        checkEmpty(mKeyRelease.empty(), "There are binded key release events");
        checkEmpty(mMouseMove.empty(), "There are binded mouse move events");
        checkEmpty(mMousePress.empty(), "There are binded mouse press events");
        checkEmpty(mMouseRelease.empty(), "There are binded mouse release events");
    }

    // Each kind of event has its own table, so a function bound for both press and release is held
    // twice and needs both unbind calls. Duplicates and binding order are likewise judged within
    // one table.
    void cInputManagerUI::bindMouseMove(cView* _owner, fMouseMoveHandler _handler) { mMouseMove.bind(_owner, _handler); }
    void cInputManagerUI::unbindMouseMove(cView* _owner, fMouseMoveHandler _handler) { mMouseMove.unbind(_owner, _handler); }
    Bool cInputManagerUI::isMouseMoveBinded(cView* _owner, fMouseMoveHandler _handler) const { return mMouseMove.isBound(_owner, _handler); }
    void cInputManagerUI::bindMousePress(cView* _owner, fMouseHandler _handler) { mMousePress.bind(_owner, _handler); }
    void cInputManagerUI::unbindMousePress(cView* _owner, fMouseHandler _handler) { mMousePress.unbind(_owner, _handler); }
    Bool cInputManagerUI::isMousePressBinded(cView* _owner, fMouseHandler _handler) const { return mMousePress.isBound(_owner, _handler); }
    void cInputManagerUI::bindMouseRelease(cView* _owner, fMouseHandler _handler) { mMouseRelease.bind(_owner, _handler); }
    void cInputManagerUI::unbindMouseRelease(cView* _owner, fMouseHandler _handler) { mMouseRelease.unbind(_owner, _handler); }
    Bool cInputManagerUI::isMouseReleaseBinded(cView* _owner, fMouseHandler _handler) const { return mMouseRelease.isBound(_owner, _handler); }
    void cInputManagerUI::bindKeyPress(cView* _owner, fKeyHandler _handler) { mKeyPress.bind(_owner, _handler); }
    void cInputManagerUI::unbindKeyPress(cView* _owner, fKeyHandler _handler) { mKeyPress.unbind(_owner, _handler); }
    Bool cInputManagerUI::isKeyPressBinded(cView* _owner, fKeyHandler _handler) const { return mKeyPress.isBound(_owner, _handler); }
    void cInputManagerUI::bindKeyRelease(cView* _owner, fKeyHandler _handler) { mKeyRelease.bind(_owner, _handler); }
    void cInputManagerUI::unbindKeyRelease(cView* _owner, fKeyHandler _handler) { mKeyRelease.unbind(_owner, _handler); }
    Bool cInputManagerUI::isKeyReleaseBinded(cView* _owner, fKeyHandler _handler) const { return mKeyRelease.isBound(_owner, _handler); }
    void cInputManagerUI::unbindTouchMoved(cView* _owner, fTouchHandler _handler) { mTouchMoved.unbind(_owner, _handler); }
    Bool cInputManagerUI::isTouchMovedBinded(cView* _owner, fTouchHandler _handler) const { return mTouchMoved.isBound(_owner, _handler); }
    void cInputManagerUI::unbindTouchPressed(cView* _owner, fTouchHandler _handler) { mTouchPressed.unbind(_owner, _handler); }
    Bool cInputManagerUI::isTouchPressedBinded(cView* _owner, fTouchHandler _handler) const { return mTouchPressed.isBound(_owner, _handler); }
    void cInputManagerUI::unbindTouchReleased(cView* _owner, fTouchHandler _handler) { mTouchReleased.unbind(_owner, _handler); }
    Bool cInputManagerUI::isTouchReleasedBinded(cView* _owner, fTouchHandler _handler) const { return mTouchReleased.isBound(_owner, _handler); }
    void cInputManagerUI::unbindTouchCancelled(cView* _owner, fTouchHandler _handler) { mTouchCancelled.unbind(_owner, _handler); }
    Bool cInputManagerUI::isTouchCancelledBinded(cView* _owner, fTouchHandler _handler) const { return mTouchCancelled.isBound(_owner, _handler); }

    // Applies the batcher's mapping only; unlike toUICoordinates, it does not divide by the
    // engine's screen scale.
    cVector2 cInputManagerUI::screenToUI(const cVector2& _point)
    {
        const cSpriteManager* sprites = cSpriteManager::getInstance();
        return sprites ? sprites->screenToUI(_point) : _point;
    }

    cVector2 cInputManagerUI::uiToScreen(const cVector2& _point)
    {
        const cSpriteManager* sprites = cSpriteManager::getInstance();
        if (!sprites)
            return _point;
        const cVector2& scale = sprites->getScale();
        const cVector2& offset = sprites->getOffset();
        // Scales first and then shifts, undoing the subtract-then-divide order of the forward
        // mapping: with scale 2 and offset 5, UI 10 becomes screen 25.
        return cVector2(_point.x * scale.x + offset.x, _point.y * scale.y + offset.y);
    }

    OIS::MouseState cInputManagerUI::toUICoordinates(const OIS::MouseState& _state)
    {
        OIS::MouseState state = _state;
        // The screen scale goes first because the batcher's offset is subtracted from values
        // already divided by it.
        applyScreenScale(state.X);
        applyScreenScale(state.Y);
        // In a window the mapping is the identity.
        if (const cSpriteManager* sprites = cSpriteManager::getInstance())
        {
            applyMapping(state.X, sprites->getOffset().x, sprites->getScale().x);
            applyMapping(state.Y, sprites->getOffset().y, sprites->getScale().y);
        }
        return state;
    }

    template <typename F>
    Bool cInputManagerUI::deliverMouse(const OIS::MouseEvent& _event, F _deliver)
    {
        const OIS::MouseState state = toUICoordinates(_event.state);
        // Stored before delivery, so a handler that calls getPointerPosition sees the position of
        // the event it is handling.
        mPointerPosition = cVector2(Float(state.X.abs), Float(state.Y.abs));
        // The converted event carries no source device, and it refers to a state on this stack
        // frame, so handlers must neither use its device nor keep the event after returning.
        const OIS::MouseEvent converted(nullptr, state);
        return _deliver(converted);
    }

    template <typename F>
    Bool cInputManagerUI::deliverTouch(const OIS::MultiTouchEvent& _event, F _deliver)
    {
        // Works on a copy, as the mouse path does, but divides by the screen scale alone. The copy
        // has to outlive the _deliver call below.
        OIS::MultiTouchState state = _event.state;
        applyScreenScale(state.X);
        applyScreenScale(state.Y);
        mPointerPosition = cVector2(Float(state.X.abs), Float(state.Y.abs));
        const OIS::MultiTouchEvent converted(nullptr, state);
        return _deliver(converted);
    }

    Bool cInputManagerUI::dispatchMouse(const tHandlerTable<fMouseHandler>& _table, const OIS::MouseEvent& _event,
                                        OIS::MouseButtonID _button)
    {
        return deliverMouse(_event, [&](const OIS::MouseEvent& _converted) {
            // The table's snapshot is taken here, after conversion. A handler that unbinds another
            // pair does not stop that pair from being called for this event, so a view must not be
            // destroyed while a dispatch that includes it is running.
            return _table.dispatch([&](cView* _owner, fMouseHandler _handler) {
                return _handler(_owner, _converted, _button);
            });
        });
    }

    Bool cInputManagerUI::dispatchKey(const tHandlerTable<fKeyHandler>& _table, const OIS::KeyEvent& _event)
    {
        // Keys have no position, so handlers receive the original event and the pointer position
        // stays as it was.
        return _table.dispatch([&](cView* _owner, fKeyHandler _handler) { return _handler(_owner, _event); });
    }

    Bool cInputManagerUI::dispatchTouch(const tHandlerTable<fTouchHandler>& _table,
                                        const OIS::MultiTouchEvent& _event)
    {
        return deliverTouch(_event, [&](const OIS::MultiTouchEvent& _converted) {
            return _table.dispatch([&](cView* _owner, fTouchHandler _handler) {
                return _handler(_owner, _converted);
            });
        });
    }

    bool cInputManagerUI::keyPressed(const OIS::KeyEvent& _event)
    {
        return dispatchKey(mKeyPress, _event);
    }

    bool cInputManagerUI::keyReleased(const OIS::KeyEvent& _event)
    {
        return dispatchKey(mKeyRelease, _event);
    }

    bool cInputManagerUI::mouseMoved(const OIS::MouseEvent& _event)
    {
        // Move handlers take no button argument, so this builds its own call instead of going
        // through dispatchMouse.
        return deliverMouse(_event, [&](const OIS::MouseEvent& _converted) {
            return mMouseMove.dispatch([&](cView* _owner, fMouseMoveHandler _handler) {
                return _handler(_owner, _converted);
            });
        });
    }

    bool cInputManagerUI::mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button)
    {
        return dispatchMouse(mMousePress, _event, _button);
    }

    bool cInputManagerUI::mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button)
    {
        try
        {
            return dispatchMouse(mMouseRelease, _event, _button);
        }
        catch (...)
        {
            // Anything thrown by the conversion or a handler ends up here. No value is returned
            // after this call, so it has to leave by throwing.
            rethrowTraced("cInputManagerUI::mouseReleased");
        }
    }

    bool cInputManagerUI::touchMoved(const OIS::MultiTouchEvent& _event)
    {
        // With an empty table the conversion still runs and the result is false.
        return dispatchTouch(mTouchMoved, _event);
    }

    bool cInputManagerUI::touchPressed(const OIS::MultiTouchEvent& _event)
    {
        return dispatchTouch(mTouchPressed, _event);
    }

    bool cInputManagerUI::touchReleased(const OIS::MultiTouchEvent& _event)
    {
        return dispatchTouch(mTouchReleased, _event);
    }

    bool cInputManagerUI::touchCancelled(const OIS::MultiTouchEvent& _event)
    {
        return dispatchTouch(mTouchCancelled, _event);
    }
}
