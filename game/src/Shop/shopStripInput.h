// What the shops' strips and boxes ask of the screen and the pointer: the
// full-screen setting that sets a strip's page, the screen's width, whether
// a box is wholly on screen, and where the UI pointer stands.
#pragma once

#include "utils/tezTypes.h"
#include "utils/tezRect.h"
#include "utils/tezVector2.h"

namespace tez
{
    class cControl;
}

namespace shopStripInput
{
    // The game runs full screen; false without an engine.
    tez::Bool isFullScreen();
    // The UI x of the screen's right edge: a strip's width.
    tez::Float screenWidth();
    // The whole of _box lies on screen horizontally: its left edge at or
    // right of the screen's left edge, its right edge at or left of the
    // viewport's right edge (UI units).
    tez::Bool isOnScreen(const tez::cControl& _box);
    // The UI pointer's position; the origin without an input router.
    tez::cVector2 pointer();
    // _point lies in _rect, edges included.
    tez::Bool contains(const tez::cRect& _rect, const tez::cVector2& _point);
    // The UI pointer lies in _rect, edges included; false without an input
    // router.
    tez::Bool isPointerIn(const tez::cRect& _rect);
}
