// Binding a view's handlers with the UI input router while the view is
// enabled. The view events repeat, so each call binds only a handler that is
// not bound yet and unbinds only one that is; without a router nothing
// happens.
#pragma once

#include "ui/input/uiInputManager.h"

namespace uiInputBinding
{
    void setKeyPress(tez::cView* _owner, tez::fKeyHandler _handler, tez::Bool _bound);
    void setMousePress(tez::cView* _owner, tez::fMouseHandler _handler, tez::Bool _bound);
    void setMouseRelease(tez::cView* _owner, tez::fMouseHandler _handler, tez::Bool _bound);
    void setMouseMove(tez::cView* _owner, tez::fMouseMoveHandler _handler, tez::Bool _bound);
}
