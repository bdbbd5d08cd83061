// The mapping between screen pixels and UI coordinates. The layouts are
// authored for the UI's resolution, LAYOUT_RESOLUTION (4:3), whatever size the
// window has. In a window one UI unit is one pixel and the visible UI area is
// the window's. On a full screen the UI's resolution fills the largest centred
// 4:3 area: a screen point maps to UI as (point - offset) / scale.
#pragma once

#include "utils/tezVector2.h"
#include <OgreMatrix4.h>

namespace tez
{
    class cScreenMapping
    {
    public:
        // The resolution every layout is authored for: 1024 by 768.
        static const cVector2 LAYOUT_RESOLUTION;

        // Windowed mapping of a 1024 by 768 viewport.
        cScreenMapping();

        // _viewportSize: the viewport's actual size in pixels; _resolution: the
        // UI's resolution (LAYOUT_RESOLUTION in the engine).
        void update(Bool _fullScreen, const cVector2& _viewportSize, const cVector2& _resolution);

        cVector2 screenToUI(const cVector2& _point) const;

        const cVector2& getScale() const { return mScale; }
        const cVector2& getOffset() const { return mOffset; }
        // The UI's resolution of the last update.
        const cVector2& getResolution() const { return mResolution; }
        // The UI coordinates of the screen's corners: in a window (0, 0) and
        // its size; on a full screen outside 0..resolution when the screen is
        // wider or taller than 4:3.
        const cVector2& getVisibleTopLeft() const { return mVisibleTopLeft; }
        const cVector2& getVisibleBottomRight() const { return mVisibleBottomRight; }
        // UI to screen pixels: scale, then offset.
        const Ogre::Matrix4& getWorld() const { return mWorld; }

    private:
        cVector2 mResolution;
        cVector2 mScale;
        cVector2 mOffset;
        cVector2 mVisibleTopLeft;
        cVector2 mVisibleBottomRight;
        Ogre::Matrix4 mWorld;
    };
}
