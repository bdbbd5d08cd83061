// Where a panel that stands by a device on the café floor is put so that it
// is seen whole: next to the device without covering its body, clear of
// what the HUD keeps on the screen at that time (the arranging bar and its
// tip), and on the screen.
#pragma once

#include "utils/tezRect.h"
#include "utils/tezVector2.h"

#include <vector>

namespace panelPlacement
{
    // The centre for a panel of _size wanted at _point (UI units): moved down
    // below each of _covered it would overlap, then just enough to lie inside
    // _screen (the top-left edge wins on a screen too small for it).
    tez::cVector2 clearOf(const tez::cVector2& _point, const tez::cVector2& _size,
                          const std::vector<tez::cRect>& _covered, const tez::cRect& _screen);

    // How far a panel beside a device stands off its body (UI units).
    constexpr tez::Float kBodyGap = 4;

    // The centre for a panel of _size by a device whose drawn body is _body,
    // wanted at _point: the first of _point, just below the body, just above
    // it, on its right and on its left (kBodyGap off it, centred on it
    // across) where the panel lies whole on _screen, off the body and off
    // each of _covered; when there is none, _point kept clear by clearOf.
    tez::cVector2 besideBody(const tez::cVector2& _point, const tez::cVector2& _size, const tez::cRect& _body,
                             const std::vector<tez::cRect>& _covered, const tez::cRect& _screen);
}
