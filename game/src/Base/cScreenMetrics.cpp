/*
 * Turns pixel sizes and layout points into UI coordinates, asking the engine for the viewport and
 * the sprite manager for the conversion. Nothing is cached, so each call asks them again. Either
 * pointer may be null, and a plain fallback then takes its place. anchor and sceneScale are both
 * built on toUI, so a change there reaches them.
 */
#include "cScreenMetrics.h"

#include "core/tezEngine.h"
#include "ui/uiScreenMapping.h"
#include "ui/uiSpriteManager.h"
#include "ui/views/uiControl.h"

#include <algorithm>

namespace
{
    // One coordinate of anchor: _layout's distance to the low edge, the
    // centre or the high edge of the layout carried over to the screen's.
    tez::Float anchorAxis(tez::Float _layout, tez::Float _layoutSize, tez::Float _low, tez::Float _high, bool _toHigh,
                          bool _toCentre)
    {
        // The high edge wins when both flags are set. Point 1000 of a 1024 layout lies 24 from
        // that edge, so on a screen ending at 1200 it goes to 1176.
        if (_toHigh)
            return _high - (_layoutSize - _layout);
        if (_toCentre)
            return (_low + _high) / 2 + (_layout - _layoutSize / 2);
        return _low + _layout;
    }
}

cScreenMetrics::cScreenMetrics(const tez::cEngine& _engine, const tez::cSpriteManager& _sprites)
    : mEngine(&_engine), mSprites(&_sprites)
{
}

cScreenMetrics::cScreenMetrics(const tez::cSpriteManager& _sprites) : mSprites(&_sprites)
{
}

tez::Float cScreenMetrics::keepBetween(tez::Float _centre, tez::Float _half, tez::Float _low, tez::Float _high)
{
    // The low bound is applied last, so it wins: with half 60 between 0 and 100 the result is 60,
    // and the far end sticks out to 120.
    return std::max(_low + _half, std::min(_centre, _high - _half));
}

tez::cVector2 cScreenMetrics::getResolution() const
{
    return mSprites ? mSprites->getResolution() : tez::cScreenMapping::LAYOUT_RESOLUTION;
}

tez::cVector2 cScreenMetrics::getViewportSize() const
{
    return mEngine && mEngine->getViewport() ? mEngine->getViewportSize() : getResolution();
}

tez::Float cScreenMetrics::sceneScale() const
{
    const tez::Float layoutHeight = getResolution().y;
    const tez::Float viewHeight = toUI(getViewportSize()).y;
    // A view 960 units high over a 768 layout gives 1.25; a height of zero gives 1 and avoids the
    // division.
    return layoutHeight > 0 && viewHeight > 0 ? viewHeight / layoutHeight : 1.0f;
}

tez::cVector2 cScreenMetrics::toUI(const tez::cVector2& _screenSize) const
{
    if (!mSprites)
        return _screenSize;
    // The offset goes in first because the result must serve as a length, not a point:
    // bottomRightUI adds it to the top-left corner.
    const tez::cVector2& offset = mSprites->getOffset();
    return mSprites->screenToUI(tez::cVector2(offset.x + _screenSize.x, offset.y + _screenSize.y));
}

tez::cVector2 cScreenMetrics::topLeftUI() const
{
    return mSprites ? mSprites->screenToUI(tez::cVector2(0, 0)) : tez::cVector2(0, 0);
}

tez::cVector2 cScreenMetrics::bottomRightUI(const tez::cVector2& _screenSize) const
{
    const tez::cVector2 topLeft = topLeftUI();
    const tez::cVector2 size = toUI(_screenSize);
    return tez::cVector2(topLeft.x + size.x, topLeft.y + size.y);
}

tez::cVector2 cScreenMetrics::anchor(const tez::cVector2& _layoutPoint, uint8_t _align,
                                     const tez::cVector2& _screenSize) const
{
    const tez::cVector2 resolution = getResolution();
    const tez::cVector2 topLeft = topLeftUI();
    const tez::cVector2 bottomRight = bottomRightUI(_screenSize);
    return tez::cVector2(anchorAxis(_layoutPoint.x, resolution.x, topLeft.x, bottomRight.x,
                                    _align & tez::cControl::SA_RIGHT, _align & tez::cControl::SA_CENTER),
                         anchorAxis(_layoutPoint.y, resolution.y, topLeft.y, bottomRight.y,
                                    _align & tez::cControl::SA_BOTTOM, _align & tez::cControl::SA_MIDDLE));
}
