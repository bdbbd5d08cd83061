// The sizes the widgets lay themselves out by: the UI's resolution, the
// viewport's size and the sprite batcher's screen-to-UI conversions. Without
// a window (tools, tests of single widgets) the screen is the UI's resolution,
// 1024 by 768, shown unscaled.
#pragma once

#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

namespace tez
{
    class cEngine;
    class cSpriteManager;
}

class cScreenMetrics
{
public:
    // No window.
    cScreenMetrics() = default;
    // The screen of _engine's window, drawn by _sprites; both outlive this.
    cScreenMetrics(const tez::cEngine& _engine, const tez::cSpriteManager& _sprites);
    // Drawn by _sprites, which outlives this, without a window: the viewport
    // is the resolution.
    explicit cScreenMetrics(const tez::cSpriteManager& _sprites);

    // The UI's resolution: the coordinate space every layout is authored in.
    tez::cVector2 getResolution() const;
    // The viewport's actual size in pixels (the resolution while the window
    // has no viewport).
    tez::cVector2 getViewportSize() const;
    // A size of the screen in pixels, in UI units: the sprite batcher's
    // screen-to-UI conversion of (UI offset + size).
    tez::cVector2 toUI(const tez::cVector2& _screenSize) const;
    // The UI point at the screen's top-left corner, where the HUD's counters
    // anchor: the sprite batcher's screen-to-UI conversion of (0, 0).
    tez::cVector2 topLeftUI() const;
    // The UI point at the bottom-right corner of a screen of _screenSize
    // pixels: topLeftUI() + toUI(_screenSize).
    tez::cVector2 bottomRightUI(const tez::cVector2& _screenSize) const;
    // How many UI units an offset authored over the café scene (a bubble's
    // height over a visitor's feet) takes: the scene is drawn to the
    // viewport's height, the layouts to the resolution's, so on a viewport
    // taller in UI units than the resolution the scene's people and machines
    // stand larger by this factor. 1 on the layouts' own window.
    tez::Float sceneScale() const;
    // A point of a layout (authored for getResolution()) kept, on a screen of
    // _screenSize pixels, at its distance to the edges _align names: the
    // control's screen-alignment bits (tez::cControl::SA_RIGHT the right edge,
    // SA_CENTER the centre line, otherwise the left edge; SA_BOTTOM,
    // SA_MIDDLE, otherwise the top edge).
    tez::cVector2 anchor(const tez::cVector2& _layoutPoint, uint8_t _align, const tez::cVector2& _screenSize) const;

    // A centre moved just enough that the extent of _half either side of it
    // lies between _low and _high (UI units); the low edge wins when it
    // cannot: what keeps a tip or a panel whole on the screen.
    static tez::Float keepBetween(tez::Float _centre, tez::Float _half, tez::Float _low, tez::Float _high);

private:
    const tez::cEngine* mEngine = nullptr;
    const tez::cSpriteManager* mSprites = nullptr;
};
