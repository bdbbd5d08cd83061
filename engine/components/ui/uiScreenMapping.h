// The mapping between screen pixels and UI coordinates. In a window one UI unit
// is one pixel. On a full screen the interface fills the largest centred 4:3
// area: a screen point maps to UI as (point - offset) / scale.
#pragma once

#include "utils/tezVector2.h"
#include <OgreMatrix4.h>

namespace tez
{
    class cScreenMapping
    {
    public:
        // Windowed mapping for a 1024 by 768 resolution.
        cScreenMapping();

        // _viewportSize: the viewport's actual size in pixels; _resolution: the
        // configured windowed resolution ("graph/resolution").
        void update(Bool _fullScreen, const cVector2& _viewportSize, const cVector2& _resolution);

        cVector2 screenToUI(const cVector2& _point) const;

        const cVector2& getScale() const { return mScale; }
        const cVector2& getOffset() const { return mOffset; }
        // The UI coordinates of the screen's corners; outside 0..resolution when
        // the screen is wider or taller than 4:3.
        const cVector2& getVisibleTopLeft() const { return mVisibleTopLeft; }
        const cVector2& getVisibleBottomRight() const { return mVisibleBottomRight; }
        // UI to screen pixels: scale, then offset.
        const Ogre::Matrix4& getWorld() const { return mWorld; }

    private:
        cVector2 mScale;
        cVector2 mOffset;
        cVector2 mVisibleTopLeft;
        cVector2 mVisibleBottomRight;
        Ogre::Matrix4 mWorld;
    };
}
