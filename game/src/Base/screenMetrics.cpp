/*
 * Converts between the layout's coordinates and the visible screen, both in UI units. The sizes
 * come from the sprite manager and the engine, asked on each call, with fallbacks down to the
 * default layout resolution. The corner functions build on toUI, and anchor uses those corners to
 * move a layout point to the matching place on a screen of another size.
 */
#include "screenMetrics.h"

#include "core/tezEngine.h"
#include "ui/uiScreenMapping.h"
#include "ui/uiSpriteManager.h"
#include "ui/views/uiControl.h"

#include <algorithm>

namespace screenMetrics
{
    namespace
    {
        // One coordinate of anchor: _layout's distance to the low edge, the
        // centre or the high edge of the layout carried over to the screen's.
        tez::Float anchorAxis(tez::Float _layout, tez::Float _layoutSize, tez::Float _low, tez::Float _high,
                              bool _toHigh, bool _toCentre)
        {
            // The high edge wins when both flags are set. With a layout of 1024 on a screen from
            // -100 to 1124, a point at 1000 goes to 1100 by the high edge (24 short of it), to
            // 1000 by the centre and to 900 by the low edge.
            if (_toHigh)
                return _high - (_layoutSize - _layout);
            if (_toCentre)
                return (_low + _high) / 2 + (_layout - _layoutSize / 2);
            return _low + _layout;
        }
    }

    tez::Float keepBetween(tez::Float _centre, tez::Float _half, tez::Float _low, tez::Float _high)
    {
        // The low limit is applied last, so it wins when the range is too narrow: a half of 60
        // between 0 and 100 gives 60, and the item sticks out past the high end.
        return std::max(_low + _half, std::min(_centre, _high - _half));
    }

    tez::cVector2 getResolution()
    {
        const tez::cSpriteManager* sprites = tez::cSpriteManager::getInstance();
        return sprites ? sprites->getResolution() : tez::cScreenMapping::LAYOUT_RESOLUTION;
    }

    tez::cVector2 getViewportSize()
    {
        const tez::cEngine* engine = tez::cEngine::getInstance();
        return engine && engine->getViewport() ? engine->getViewportSize() : getResolution();
    }

    tez::Float sceneScale()
    {
        const tez::Float layoutHeight = getResolution().y;
        const tez::Float viewHeight = toUI(getViewportSize()).y;
        // Only heights count: 960 visible units over a layout of 768 give 1.25. A height of zero
        // or less gives 1, which also avoids dividing by zero.
        return layoutHeight > 0 && viewHeight > 0 ? viewHeight / layoutHeight : 1.0f;
    }

    tez::cVector2 toUI(const tez::cVector2& _screenSize)
    {
        const tez::cSpriteManager* sprites = tez::cSpriteManager::getInstance();
        // Unconverted pixels agree with the (0, 0) that topLeftUI gives in the same case.
        if (!sprites)
            return _screenSize;
        const tez::cVector2& offset = sprites->getOffset();
        return sprites->screenToUI(tez::cVector2(offset.x + _screenSize.x, offset.y + _screenSize.y));
    }

    tez::cVector2 topLeftUI()
    {
        const tez::cSpriteManager* sprites = tez::cSpriteManager::getInstance();
        return sprites ? sprites->screenToUI(tez::cVector2(0, 0)) : tez::cVector2(0, 0);
    }

    tez::cVector2 bottomRightUI(const tez::cVector2& _screenSize)
    {
        const tez::cVector2 topLeft = topLeftUI();
        const tez::cVector2 size = toUI(_screenSize);
        return tez::cVector2(topLeft.x + size.x, topLeft.y + size.y);
    }

    tez::cVector2 anchor(const tez::cVector2& _layoutPoint, uint8_t _align, const tez::cVector2& _screenSize)
    {
        const tez::cVector2 resolution = getResolution();
        const tez::cVector2 topLeft = topLeftUI();
        const tez::cVector2 bottomRight = bottomRightUI(_screenSize);
        return tez::cVector2(anchorAxis(_layoutPoint.x, resolution.x, topLeft.x, bottomRight.x,
                                        _align & tez::cControl::SA_RIGHT, _align & tez::cControl::SA_CENTER),
                             anchorAxis(_layoutPoint.y, resolution.y, topLeft.y, bottomRight.y,
                                        _align & tez::cControl::SA_BOTTOM, _align & tez::cControl::SA_MIDDLE));
    }
}
