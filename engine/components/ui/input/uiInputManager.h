// The UI input router: one key and mouse listener of the engine input service
// that offers every event to every handler bound for its kind. Views bind plain
// handler functions (buttons their mouse handlers while enabled, dialogs and
// text inputs their key handlers); being under the pointer is not what counts.
// Pointer positions reach the handlers in UI coordinates.
#pragma once

#include "uiHandlerTable.h"
#include "utils/tezSingleton.h"
#include "utils/tezVector2.h"
#include <OISKeyboard.h>
#include <OISMouse.h>
#include <OISMultiTouch.h>

namespace tez
{
    class cView;

    // Handlers return true when they consumed the event; that does not stop
    // the event reaching the other handlers.
    typedef Bool (*fMouseMoveHandler)(cView* _owner, const OIS::MouseEvent& _event);
    typedef Bool (*fMouseHandler)(cView* _owner, const OIS::MouseEvent& _event, OIS::MouseButtonID _button);
    typedef Bool (*fKeyHandler)(cView* _owner, const OIS::KeyEvent& _event);
    typedef Bool (*fTouchHandler)(cView* _owner, const OIS::MultiTouchEvent& _event);

    class cInputManagerUI : public cSingleton<cInputManagerUI>,
                            public OIS::KeyListener,
                            public OIS::MouseListener,
                            public OIS::MultiTouchListener
    {
    public:
        cInputManagerUI();
        ~cInputManagerUI() override;

        // Registers the router as key and mouse listener of the engine input
        // service (never as multi-touch listener).
        void initialise();
        // Unregisters, then throws Ogre::InternalErrorException when a table
        // still holds bindings, checking key press, key release, mouse move,
        // mouse press and mouse release in this order ("There are binded key
        // press events" and so on).
        void shutdown();

        // Bind appends the handler to the owner's list unless it is there;
        // unbind removes it (nothing when absent); is-bound tests it. A view
        // must unbind everything before it is destroyed.
        void bindMouseMove(cView* _owner, fMouseMoveHandler _handler);
        void unbindMouseMove(cView* _owner, fMouseMoveHandler _handler);
        Bool isMouseMoveBinded(cView* _owner, fMouseMoveHandler _handler) const;
        void bindMousePress(cView* _owner, fMouseHandler _handler);
        void unbindMousePress(cView* _owner, fMouseHandler _handler);
        Bool isMousePressBinded(cView* _owner, fMouseHandler _handler) const;
        void bindMouseRelease(cView* _owner, fMouseHandler _handler);
        void unbindMouseRelease(cView* _owner, fMouseHandler _handler);
        Bool isMouseReleaseBinded(cView* _owner, fMouseHandler _handler) const;
        void bindKeyPress(cView* _owner, fKeyHandler _handler);
        void unbindKeyPress(cView* _owner, fKeyHandler _handler);
        Bool isKeyPressBinded(cView* _owner, fKeyHandler _handler) const;
        void bindKeyRelease(cView* _owner, fKeyHandler _handler);
        void unbindKeyRelease(cView* _owner, fKeyHandler _handler);
        Bool isKeyReleaseBinded(cView* _owner, fKeyHandler _handler) const;
        // Touch tables have no bind operation: nothing in the system fills them.
        void unbindTouchMoved(cView* _owner, fTouchHandler _handler);
        Bool isTouchMovedBinded(cView* _owner, fTouchHandler _handler) const;
        void unbindTouchPressed(cView* _owner, fTouchHandler _handler);
        Bool isTouchPressedBinded(cView* _owner, fTouchHandler _handler) const;
        void unbindTouchReleased(cView* _owner, fTouchHandler _handler);
        Bool isTouchReleasedBinded(cView* _owner, fTouchHandler _handler) const;
        void unbindTouchCancelled(cView* _owner, fTouchHandler _handler);
        Bool isTouchCancelledBinded(cView* _owner, fTouchHandler _handler) const;

        // The pointer position of the last mouse event in UI coordinates; (0, 0)
        // before any.
        const cVector2& getPointerPosition() const { return mPointerPosition; }
        // The sprite batcher's screen-to-UI mapping; the identity without one.
        static cVector2 screenToUI(const cVector2& _point);
        // Its inverse: a UI point in screen pixels.
        static cVector2 uiToScreen(const cVector2& _point);
        // _state with its absolute and relative axes in UI units: divided by the
        // engine's screen scale, then mapped through the batcher's offset and
        // scale, truncating toward zero at each step. Wheel, area and buttons
        // are left alone.
        static OIS::MouseState toUICoordinates(const OIS::MouseState& _state);

        // Listener operations: each converts the event (mouse and touch
        // positions to UI units; mouse events also set the pointer position),
        // hands it to every pair bound when it arrived and returns the OR of
        // the results.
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
        // Converts the event (an OIS event only refers to its state, so the
        // converted state lives here), stores the pointer position and hands
        // the converted event to _deliver.
        template <typename F>
        Bool deliverMouse(const OIS::MouseEvent& _event, F _deliver);
        template <typename F>
        Bool deliverTouch(const OIS::MultiTouchEvent& _event, F _deliver);
        Bool dispatchMouse(const tHandlerTable<fMouseHandler>& _table, const OIS::MouseEvent& _event,
                           OIS::MouseButtonID _button);
        static Bool dispatchKey(const tHandlerTable<fKeyHandler>& _table, const OIS::KeyEvent& _event);
        Bool dispatchTouch(const tHandlerTable<fTouchHandler>& _table, const OIS::MultiTouchEvent& _event);

        tHandlerTable<fMouseMoveHandler> mMouseMove;
        tHandlerTable<fMouseHandler> mMousePress;
        tHandlerTable<fMouseHandler> mMouseRelease;
        tHandlerTable<fTouchHandler> mTouchMoved;
        tHandlerTable<fTouchHandler> mTouchPressed;
        tHandlerTable<fTouchHandler> mTouchReleased;
        tHandlerTable<fTouchHandler> mTouchCancelled;
        tHandlerTable<fKeyHandler> mKeyPress;
        tHandlerTable<fKeyHandler> mKeyRelease;
        cVector2 mPointerPosition;
    };
}
