// The game's list view. Items added to it are laid out in one row
// ("is_horizontal") or in a grid of rows of "RowCount" items inside a layout
// container, and only the items overlapping the mask's rectangle are shown.
// The list scrolls by dragging anywhere on the screen (after a dead zone of 5
// units) or with the mouse wheel, never past its ends; a scroll box at its side
// shows how far it is scrolled but cannot be dragged. A press outside the mask
// can go to the owner's handler instead of starting a drag.
//
// Layout: the button's attributes, "Delta" (gap between items and margin),
// "is_horizontal", "RowCount", "RowDistance" (gap between the items of a row)
// and the children "VerticalScroll" (the scroll box; its "Max" should be 100),
// "ScrollBack" (a picture under the scroll box), "Mask" and "Layout" (the
// container's look; without it the container is transparent); "VerticalScroll"
// and "Mask" are required. The list's own picture is its background.
#pragma once

#include "ui/views/uiButtonPrototype.h"
#include "utils/tezVector2.h"

#include <list>

namespace tez
{
    class cControl;
    class cInputManagerUI;
    class cScrollBox;
}

class cWidgetKit;

class cScrollableList : public tez::cButtonPrototype
{
public:
    // Handles a press outside the mask, given the pointer position.
    typedef void (*fOutsidePress)(const tez::cVector2& _pointer);

    // Pointer travel, in UI units, below which a press does not drag.
    static constexpr tez::Float DEAD_ZONE = 5.0f;

    // The list under _parent with its container, scroll box and mask;
    // _outsidePress may be null. The drag follows the pointer through _kit's
    // input router; _kit outlives the list.
    cScrollableList(tez::cView* _parent, cWidgetKit& _kit, fOutsidePress _outsidePress);

    // The button's step; then the drag: past the dead zone the content follows
    // the pointer.
    void process() override;
    // See the layout above; then the items are laid out.
    void loadXML(tez::iXml* _xml) override;
    // The button's events; then the list starts (stops) listening to presses
    // and moves anywhere on the screen.
    void showed() override;
    void hid() override;

    // Moves _item into the list's container, after the others.
    void addItem(tez::cView* _item);
    // Discards _item and closes the gap.
    void removeItem(tez::cView* _item);
    // Scrolls the content by _offset along the list's axis, clamped to its ends.
    void scrollBy(const tez::cVector2& _offset);
    // Places every item (row or grid) and brings the content to its start.
    void layoutItems();
    // Shows the items that overlap the mask, hides the others.
    void updateItemsVisibility();

    const std::list<tez::cView*>& getItems() const { return mItems; }
    tez::cControl* getContainer() const { return mContainer; }
    tez::cScrollBox* getScrollBox() const { return mScrollBox; }
    tez::cPicture* getScrollBack() const { return mScrollBack; }
    tez::cPicture* getMask() const { return mMask; }
    // The content is at least as long as the list: the scroll box shows.
    tez::Bool isOverflow() const { return mOverflow; }
    // A drag or a wheel step is scrolling the list.
    tez::Bool isDragging() const { return mDragging; }
    tez::Bool isPressed() const { return mPressed; }
    tez::Float getDelta() const { return mDelta; }
    tez::Bool isHorizontal() const { return mIsHorizontal; }
    tez::Int getRowCount() const { return mRowCount; }
    tez::Float getRowDistance() const { return mRowDistance; }

protected:
    // Unbinds every handler it still has bound.
    ~cScrollableList() override;

private:
    static tez::Bool onPress(tez::cView* _owner, const OIS::MouseEvent& _event, OIS::MouseButtonID _id);
    static tez::Bool onRelease(tez::cView* _owner, const OIS::MouseEvent& _event, OIS::MouseButtonID _id);
    static tez::Bool onMove(tez::cView* _owner, const OIS::MouseEvent& _event);
    static void onScrollDrag(tez::cView* _sender, tez::Bool _dragging);

    void layoutRow();
    void layoutGrid();
    // The container's extent and the scroll box, after a layout.
    void finishLayout(const tez::cVector2& _extent, tez::Float _listLength, tez::Float _contentLength);
    void unbindAll();

    tez::cInputManagerUI& mInput;
    tez::cControl* mContainer = nullptr;
    tez::cScrollBox* mScrollBox = nullptr;
    tez::cPicture* mScrollBack = nullptr;
    tez::cPicture* mMask = nullptr;
    std::list<tez::cView*> mItems;
    tez::Bool mOverflow = false;
    tez::Bool mDragging = false;
    tez::cVector2 mLastPointer;
    tez::Bool mPressed = false;
    tez::cVector2 mPressPoint;
    tez::Float mDelta = 0;
    tez::Bool mIsHorizontal = false;
    tez::Int mRowCount = 1;
    tez::Float mRowDistance = 0;
    fOutsidePress mOutsidePress = nullptr;
};
