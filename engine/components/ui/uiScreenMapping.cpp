/*
 * Computes scale, offset, visible area and world matrix together in update, so that screenToUI and
 * the matrix stay inverse to each other.
 */
#include "uiScreenMapping.h"

#include <algorithm>
#include <cmath>

namespace tez
{
    const cVector2 cScreenMapping::LAYOUT_RESOLUTION(1024, 768);

    cScreenMapping::cScreenMapping()
    {
        update(false, LAYOUT_RESOLUTION, LAYOUT_RESOLUTION);
    }

    void cScreenMapping::update(Bool _fullScreen, const cVector2& _viewportSize, const cVector2& _resolution)
    {
        mWorld = Ogre::Matrix4::IDENTITY;
        mResolution = _resolution;
        if (!_fullScreen)
        {
            mOffset = cVector2(0, 0);
            mScale = cVector2(1, 1);
            mVisibleTopLeft = cVector2(0, 0);
            mVisibleBottomRight = _viewportSize;
            return;
        }

        // The largest 4:3 rectangle inside the screen, in whole pixels.
        const Float w = _viewportSize.x, h = _viewportSize.y;
        // A 1920 by 1080 screen gives min(1440, 1920) = 1440 wide and min(1440, 1080) = 1080 high;
        // for a 1024 by 768 UI the scale is 1.40625 both ways and the offset (240, 0).
        const Float visibleWidth = Float(std::min(std::trunc(h * 4 / 3), std::trunc(w)));
        const Float visibleHeight = Float(std::min(std::trunc(w * 0.75f), std::trunc(h)));
        mScale = cVector2(visibleWidth / _resolution.x, visibleHeight / _resolution.y);
        mOffset = cVector2((w - visibleWidth) * 0.5f, (h - visibleHeight) * 0.5f);
        mWorld.makeTransform(Ogre::Vector3(mOffset.x, mOffset.y, 0), Ogre::Vector3(mScale.x, mScale.y, 1),
                             Ogre::Quaternion::IDENTITY);
        // The borders count as visible, in UI units: in the example above 240 / 1.40625 is about
        // 170.7, so x runs from -170.7 to 1194.7.
        mVisibleTopLeft = cVector2(-mOffset.x / mScale.x, -mOffset.y / mScale.y);
        mVisibleBottomRight =
            cVector2(_resolution.x + mOffset.x / mScale.x, _resolution.y + mOffset.y / mScale.y);
    }

    cVector2 cScreenMapping::screenToUI(const cVector2& _point) const
    {
        // Both scale factors must be nonzero, so a full-screen update needs a viewport with an
        // area.
        return cVector2((_point.x - mOffset.x) / mScale.x, (_point.y - mOffset.y) / mScale.y);
    }
}
