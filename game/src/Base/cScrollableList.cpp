/*
 * Lays items out in a row or a grid on a container and scrolls them by moving that container.
 * Adding, removing or loading runs layoutItems, which places the items, sizes the container and
 * ends in scrollBy; drags and the wheel reach scrollBy directly. It is the one place that keeps
 * the content in bounds, updates the scroll box and picks the visible items. The input callbacks
 * get the list back as their owner pointer, so they must be unbound before it is destroyed.
 */
#include "cScrollableList.h"

#include "cWidgetKit.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiScrollBox.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezRect.h"
#include "utils/tezXml.h"

#include <algorithm>

namespace
{
    tez::cControl* asControl(tez::cView* _view)
    {
        return dynamic_cast<tez::cControl*>(_view);
    }

    tez::cVector2 sizeOf(tez::cView* _view)
    {
        const tez::cControl* control = asControl(_view);
        return control ? control->getSize() : tez::cVector2();
    }

    void place(tez::cView* _view, tez::Float _x, tez::Float _y)
    {
        if (tez::cControl* control = asControl(_view))
            control->setPosition(tez::cVector2(_x, _y));
    }

    // One axis of a scroll: the content's centre _n (half length _content)
    // kept inside the list (centre _list, half length _half) along the axis
    // the list scrolls, its start at the list's start when the list is longer.
    tez::Float clampAlong(tez::Float _n, tez::Float _content, tez::Float _list, tez::Float _half)
    {
        // A list from 50 to 150 (centre 100, half 50) keeps content of half 200 centred between
        // -50 and 250: 500 becomes 250 here, the content's start at 50, and -500 becomes -50
        // below, its end at 150.
        if (_half > _content || _n - _content > _list - _half)
            return _list - _half + _content;
        if (_n + _content < _list + _half)
            return _list + _half - _content;
        return _n;
    }

    // The other axis: centred when the list is longer, else clamped the same way.
    tez::Float clampAcross(tez::Float _n, tez::Float _content, tez::Float _list, tez::Float _half)
    {
        return _half > _content ? _list : clampAlong(_n, _content, _list, _half);
    }

    // Percent of the way from the start (0) to the end (100); 0 when the
    // content is exactly as long as the list.
    tez::Float scrolledPercent(tez::Float _listStart, tez::Float _contentStart, tez::Float _contentLength,
                               tez::Float _listLength)
    {
        // Content 400 long in a list of 100 has a range of 300; once its start lies 150 before the
        // list's start, the result is 50.
        const tez::Float range = _contentLength - _listLength;
        return range == 0 ? 0 : 100 * (_listStart - _contentStart) / range;
    }
}

cScrollableList::cScrollableList(tez::cView* _parent, cWidgetKit& _kit, fOutsidePress _outsidePress)
    : tez::cButtonPrototype(_parent), mInput(_kit.getInput()), mContainer(new tez::cControl(this)),
      mScrollBox(new tez::cScrollBox(this)), mMask(new tez::cPicture(this)), mOutsidePress(_outsidePress)
{
    // The container only carries the items: it draws nothing unless its
    // layout gives it a look.
    mContainer->setAlpha(0);
    mContainer->show();
    mContainer->enable();
}

cScrollableList::~cScrollableList()
{
    // Covers the release binding too, which hid leaves in place.
    unbindAll();
}

void cScrollableList::unbindAll()
{
    mInput.unbindMousePress(this, onPress);
    mInput.unbindMouseRelease(this, onRelease);
    mInput.unbindMouseMove(this, onMove);
}

void cScrollableList::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cButtonPrototype::loadXML(_xml);
        tez::fromString(mDelta, _xml->getAttribute("Delta"));
        tez::fromString(mIsHorizontal, _xml->getAttribute("is_horizontal"));
        tez::fromString(mRowCount, _xml->getAttribute("RowCount"));
        tez::fromString(mRowDistance, _xml->getAttribute("RowDistance"));
        // layoutGrid divides by this number after a cast to an unsigned type: 0 would divide by
        // zero and a negative one would become huge.
        if (mRowCount < 1)
        {
            tez::log::warning("A scrollable list's RowCount " + std::to_string(mRowCount) + " is taken as 1");
            mRowCount = 1;
        }
        bindChildren(_xml, {{"VerticalScroll", mScrollBox, REQUIRED},
                            {"Mask", mMask, REQUIRED},
                            {"Layout", mContainer, OPTIONAL}});
        tez::iXml* scrollBack = nullptr;
        if (_xml->getChild("ScrollBack", scrollBack))
        {
            if (!mScrollBack)
                mScrollBack = new tez::cPicture(mScrollBox);
            mScrollBack->loadXML(scrollBack);
        }
        mScrollBox->setOnDrag(onScrollDrag);
        // Last, since it needs the spacing, the container and the mask loaded above.
        layoutItems();
    }
    catch (...)
    {
        tez::rethrowTraced("cScrollableList::loadXML");
    }
}

void cScrollableList::showed()
{
    tez::cButtonPrototype::showed();
    mInput.bindMousePress(this, onPress);
    mInput.bindMouseMove(this, onMove);
}

void cScrollableList::hid()
{
    tez::cButtonPrototype::hid();
    // The release is not unbound here: a press under way when the list is hidden still needs
    // onRelease to clear mPressed.
    mInput.unbindMousePress(this, onPress);
    mInput.unbindMouseMove(this, onMove);
}

void cScrollableList::addItem(tez::cView* _item)
{
    _item->setParent(mContainer);
    // The order of mItems is the order of the layout, which also scrolls back to the start.
    mItems.push_back(_item);
    layoutItems();
}

void cScrollableList::removeItem(tez::cView* _item)
{
    tez::discard(_item);
    // The item must leave mItems before layoutItems, which reads the size of each entry.
    const auto it = std::find(mItems.begin(), mItems.end(), _item);
    if (it != mItems.end())
        mItems.erase(it);
    layoutItems();
}

void cScrollableList::scrollBy(const tez::cVector2& _offset)
{
    const tez::cVector2& list = getPosition();
    const tez::cVector2 half(getSize().x / 2, getSize().y / 2);
    const tez::cVector2& content = mContainer->getPosition();
    const tez::cVector2 contentHalf(mContainer->getSize().x / 2, mContainer->getSize().y / 2);
    tez::cVector2 n(content.x + _offset.x, content.y + _offset.y);
    tez::Float percent = 0;
    if (mIsHorizontal)
    {
        // The offset is only a wish: the scrolling axis is held to the content's ends, and the
        // other is centred when the list is longer there.
        n.x = clampAlong(n.x, contentHalf.x, list.x, half.x);
        n.y = clampAcross(n.y, contentHalf.y, list.y, half.y);
        percent = scrolledPercent(list.x - half.x, n.x - contentHalf.x, 2 * contentHalf.x, 2 * half.x);
    }
    else
    {
        n.y = clampAlong(n.y, contentHalf.y, list.y, half.y);
        n.x = clampAcross(n.x, contentHalf.x, list.x, half.x);
        percent = scrolledPercent(list.y - half.y, n.y - contentHalf.y, 2 * contentHalf.y, 2 * half.y);
    }
    mScrollBox->setValue(percent);
    mScrollBox->placeSlider();
    mContainer->setPosition(n);
    updateItemsVisibility();
}

void cScrollableList::layoutItems()
{
    // Both layouts place the items round the container's centre, so it is put back on the list's
    // centre first.
    mContainer->setPosition(getPosition());
    if (mIsHorizontal)
        layoutRow();
    else
        layoutGrid();
}

void cScrollableList::layoutRow()
{
    // One mDelta goes before each item and one after the last: widths 40 and 60 with mDelta 10
    // make 130, with the items' centres at -35 and 25 from the middle.
    tez::cVector2 extent(mDelta, 0);
    for (tez::cView* item : mItems)
    {
        const tez::cVector2 size = sizeOf(item);
        extent.x += mDelta + size.x;
        extent.y = std::max(extent.y, size.y);
    }
    const tez::cVector2& centre = mContainer->getPosition();
    tez::Float cursor = centre.x - extent.x / 2;
    for (tez::cView* item : mItems)
    {
        const tez::Float width = sizeOf(item).x;
        place(item, cursor + mDelta + width / 2, centre.y);
        cursor += mDelta + width;
    }
    finishLayout(extent, getSize().x, extent.x);
}

void cScrollableList::layoutGrid()
{
    const size_t columns = size_t(mRowCount);
    tez::cVector2 extent(0, mDelta);
    tez::Float rowWidth = 0;
    size_t k = 0;
    for (tez::cView* item : mItems)
    {
        const tez::cVector2 size = sizeOf(item);
        // mRowCount is the number of items in one row. The first item of a row alone sets the
        // height it adds, so the grid expects items of one size.
        if (k % columns == 0)
        {
            extent.y += mDelta + size.y;
            rowWidth = 0;
        }
        else
            rowWidth += mRowDistance;
        rowWidth += size.x;
        extent.x = std::max(extent.x, rowWidth);
        ++k;
    }
    const tez::cVector2& centre = mContainer->getPosition();
    const tez::Float top = centre.y - extent.y / 2;
    k = 0;
    for (tez::cView* item : mItems)
    {
        const tez::cVector2 size = sizeOf(item);
        const tez::Float column = tez::Float(k % columns);
        const tez::Float row = tez::Float(k / columns);
        const tez::Float n = tez::Float(columns);
        // Three columns 50 wide and 10 apart span 170, so their centres lie at -60, 0 and 60 from
        // the middle. A short last row fills the same columns from the left.
        const tez::Float x = columns == 1 ? centre.x
                                          : centre.x - (n * size.x + (n - 1) * mRowDistance) / 2 + size.x / 2 +
                                                column * (size.x + mRowDistance);
        place(item, x, top + row * (size.y + mDelta) + size.y / 2);
        ++k;
    }
    finishLayout(extent, getSize().y, extent.y);
}

void cScrollableList::finishLayout(const tez::cVector2& _extent, tez::Float _listLength, tez::Float _contentLength)
{
    mContainer->setSize(_extent);
    mOverflow = _listLength <= _contentLength;
    mScrollBox->setVisible(mOverflow);
    // An offset meant to lie far past the limit, so that the clamp brings the content to its
    // start; the clamp reads the size set above.
    scrollBy(tez::cVector2(9999, 9999));
}

void cScrollableList::updateItemsVisibility()
{
    const tez::cRect mask = mMask->getRect();
    for (tez::cView* item : mItems)
    {
        const tez::cControl* control = asControl(item);
        if (!control)
            continue;
        // An item stays visible while a part of it overlaps the mask.
        item->setVisible(!tez::intersectRect(mask, control->getRect()).isEmpty());
    }
}

void cScrollableList::process()
{
    tez::cButtonPrototype::process();
    if (!mPressed)
        return;
    const tez::cVector2 p = pointer();
    const tez::Float dx = p.x - mPressPoint.x;
    const tez::Float dy = p.y - mPressPoint.y;
    // Squares are compared, so no root is needed. mLastPointer stays at the press point until the
    // limit is reached, so the first scroll makes up the whole distance.
    if (dx * dx + dy * dy < DEAD_ZONE * DEAD_ZONE && !mDragging)
        return;
    // A plain mouse move clears this in onMove, so the distance is tested again after it.
    mDragging = true;
    const tez::cVector2 offset(p.x - mLastPointer.x, p.y - mLastPointer.y);
    mLastPointer = p;
    scrollBy(offset);
}

tez::Bool cScrollableList::onPress(tez::cView* _owner, const OIS::MouseEvent&, OIS::MouseButtonID)
{
    cScrollableList* list = static_cast<cScrollableList*>(_owner);
    const tez::cVector2 p = pointer();
    const tez::cRect mask = list->mMask->getRect();
    const bool inside = p.x >= mask.left && p.x <= mask.right && p.y >= mask.top && p.y <= mask.bottom;
    // A press outside the mask starts a drag only when there is no mOutsidePress; otherwise that
    // callback gets the point and the list stays still.
    if (inside || !list->mOutsidePress)
    {
        list->mPressPoint = p;
        list->mLastPointer = p;
        list->mPressed = true;
    }
    else
        list->mOutsidePress(p);
    list->mInput.bindMouseRelease(list, onRelease);
    return true;
}

tez::Bool cScrollableList::onRelease(tez::cView* _owner, const OIS::MouseEvent&, OIS::MouseButtonID)
{
    cScrollableList* list = static_cast<cScrollableList*>(_owner);
    list->mPressed = false;
    list->mDragging = false;
    list->mInput.unbindMouseRelease(list, onRelease);
    return true;
}

tez::Bool cScrollableList::onMove(tez::cView* _owner, const OIS::MouseEvent& _event)
{
    cScrollableList* list = static_cast<cScrollableList*>(_owner);
    tez::cButtonPrototype::onMouseMoved(_owner, _event);
    const tez::Float wheel = tez::Float(_event.state.Z.rel);
    if (wheel != 0)
    {
        // The same amount goes to both axes, as scrollBy clamps each of them; a positive one moves
        // towards the start.
        list->scrollBy(tez::cVector2(wheel, wheel));
        list->mDragging = true;
    }
    else
        list->mDragging = false;
    return true;
}

void cScrollableList::onScrollDrag(tez::cView* _sender, tez::Bool _dragging)
{
    // Ends a slider drag as soon as it is reported: the scroll box shows the list's position and
    // does not steer it.
    if (_dragging)
        static_cast<tez::cScrollBox*>(_sender)->endDrag();
}
