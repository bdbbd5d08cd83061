// The sizes the widgets lay themselves out by. Without an engine (tools,
// tests without a window) the screen is the default resolution, 1024 by 768,
// shown unscaled.
#pragma once

#include "utils/tezVector2.h"

namespace screenMetrics
{
    // The configured resolution (graph/resolution): the UI's coordinate space.
    tez::cVector2 getResolution();
    // The viewport's actual size in pixels.
    tez::cVector2 getViewportSize();
    // A size of the screen in pixels, in UI units: the sprite batcher's
    // screen-to-UI conversion of (UI offset + size).
    tez::cVector2 toUI(const tez::cVector2& _screenSize);
    // The UI point at the screen's top-left corner, where the HUD's counters
    // anchor: the sprite batcher's screen-to-UI conversion of (0, 0).
    tez::cVector2 topLeftUI();
}
