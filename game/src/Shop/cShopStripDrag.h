// A shop strip's drag: a press on the strip holds it; once the pointer has
// moved "DragOffset" (default 5) from the press, the strip follows the
// pointer's x movement until the release. The shop owns one and keeps the
// scroll offset and its limits itself.
#pragma once

#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

namespace tez
{
    class iXml;
}

class cShopStripDrag
{
public:
    // The layout's "DragOffset", when it has one.
    void load(tez::iXml* _xml);
    // Holds the strip at the pointer, scrolled by _scrollOffset.
    void press(tez::Float _scrollOffset);
    // Lets go: neither held nor dragging.
    void release();
    // While held, once the pointer has moved DragOffset or more: dragging,
    // and the offset the strip follows the pointer to, the offset at the
    // press less the pointer's x movement, never below 0. False while the
    // strip is not held or the pointer has not moved far enough.
    tez::Bool follow(tez::Float& _scrollOffset);

    tez::Bool isPressed() const { return mPressed; }
    tez::Bool isDragging() const { return mDragging; }
    tez::Float getDragOffset() const { return mDragOffset; }

private:
    tez::cVector2 mPressPoint;
    tez::Float mDragOffset = 5;
    tez::Float mOffsetAtPress = 0;
    tez::Bool mPressed = false;
    tez::Bool mDragging = false;
};
