/*
 * Turns a held pointer into a scroll offset, measured from the press rather than from the last
 * call, so repeated calls add up no error.
 */
#include "Shop/cShopStripDrag.h"

#include "Shop/shopStripInput.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

#include <algorithm>

void cShopStripDrag::load(tez::iXml* _xml)
{
    tez::fromString(mDragOffset, _xml->getAttribute("DragOffset"));
}

void cShopStripDrag::press(tez::Float _scrollOffset)
{
    mPressPoint = shopStripInput::pointer();
    mOffsetAtPress = _scrollOffset;
    mPressed = true;
}

void cShopStripDrag::release()
{
    mPressed = false;
    mDragging = false;
}

tez::Bool cShopStripDrag::follow(tez::Float& _scrollOffset)
{
    if (!mPressed)
        return false;
    const tez::cVector2 at = shopStripInput::pointer();
    const tez::Float dx = at.x - mPressPoint.x;
    const tez::Float dy = at.y - mPressPoint.y;
    // Squared lengths spare a root: with 5, a move of (3, 4) gives 25, not below 25, and drags.
    // Once dragging, coming back near the press does not stop it.
    if (!mDragging && dx * dx + dy * dy < mDragOffset * mDragOffset)
        return false;
    mDragging = true;
    _scrollOffset = std::max(0.0f, mOffsetAtPress - dx);
    return true;
}
