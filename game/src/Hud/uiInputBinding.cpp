/*
 * Brings a view's handler bindings to a wanted state: each function hands one event kind's query,
 * bind and unbind methods to a shared template, which changes the router only when its answer
 * differs from what is wanted.
 */
#include "uiInputBinding.h"

namespace uiInputBinding
{
    namespace
    {
        // The router's methods come in as member pointers, so one body serves key, press, release
        // and move handlers with their different types.
        template <typename H, typename IsBound, typename Bind, typename Unbind>
        void set(tez::cView* _owner, H _handler, tez::Bool _bound, IsBound _isBound, Bind _bind, Unbind _unbind)
        {
            tez::cInputManagerUI* router = tez::cInputManagerUI::getInstance();
            if (!router)
                return;
            // The router itself is asked, so no second record of the bindings has to be kept in
            // step with it.
            const tez::Bool bound = (router->*_isBound)(_owner, _handler);
            if (_bound && !bound)
                (router->*_bind)(_owner, _handler);
            else if (!_bound && bound)
                (router->*_unbind)(_owner, _handler);
        }
    }

    void setKeyPress(tez::cView* _owner, tez::fKeyHandler _handler, tez::Bool _bound)
    {
        set(_owner, _handler, _bound, &tez::cInputManagerUI::isKeyPressBinded, &tez::cInputManagerUI::bindKeyPress,
            &tez::cInputManagerUI::unbindKeyPress);
    }

    void setMousePress(tez::cView* _owner, tez::fMouseHandler _handler, tez::Bool _bound)
    {
        set(_owner, _handler, _bound, &tez::cInputManagerUI::isMousePressBinded,
            &tez::cInputManagerUI::bindMousePress, &tez::cInputManagerUI::unbindMousePress);
    }

    void setMouseRelease(tez::cView* _owner, tez::fMouseHandler _handler, tez::Bool _bound)
    {
        set(_owner, _handler, _bound, &tez::cInputManagerUI::isMouseReleaseBinded,
            &tez::cInputManagerUI::bindMouseRelease, &tez::cInputManagerUI::unbindMouseRelease);
    }

    void setMouseMove(tez::cView* _owner, tez::fMouseMoveHandler _handler, tez::Bool _bound)
    {
        set(_owner, _handler, _bound, &tez::cInputManagerUI::isMouseMoveBinded, &tez::cInputManagerUI::bindMouseMove,
            &tez::cInputManagerUI::unbindMouseMove);
    }
}
