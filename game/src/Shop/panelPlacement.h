// Where a panel that stands by a device on the café floor is put so that it
// is seen whole: clear of what the HUD keeps on the screen at that time
// (the arranging bar and its tip), and on the screen.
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
}
