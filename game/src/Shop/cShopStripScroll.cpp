/*
 * Links the scroll bar and the strip in both directions: place sets the bar from the strip's
 * offset, and onValue sends the bar's value to the strip. The callbacks are static and get only
 * the bar, so they find the strip through the bar's parent.
 */
#include "Shop/cShopStripScroll.h"

#include "Game/ui/tableListScroll.h"
#include "Shop/shopStripInput.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiScrollBox.h"

#include <algorithm>

namespace
{
    iShopStripScroller* scrollerOf(tez::cView* _bar)
    {
        // Gives null when the parent is no iShopStripScroller, and the callbacks then do nothing.
        return dynamic_cast<iShopStripScroller*>(_bar ? _bar->getParent() : nullptr);
    }
}

cShopStripScroll::cShopStripScroll(tez::cView* _panel)
    : mBar(new tez::cScrollBox(_panel)), mBack(new tez::cPicture(mBar))
{
    mBar->setOnValueChanged(&cShopStripScroll::onValue);
    mBar->setOnDrag(&cShopStripScroll::onDrag);
}

void cShopStripScroll::place(tez::Float _offset, tez::Float _limit)
{
    // A strip shorter than the screen may bring a negative limit, which would turn the range
    // round.
    mBar->setRange(0, std::max(0.0f, _limit));
    mBar->setValue(_offset);
    mBar->placeSlider();
    // Shown again, a button forgets its press: only a change is made, so
    // that a drag of the knob survives the strip it moves.
    if (mBar->isOwnVisible() != (_limit > 0))
        mBar->setVisible(_limit > 0);
}

tez::Bool cShopStripScroll::isPointerOn() const
{
    if (!mBar->isVisible())
        return false;
    return shopStripInput::isPointerIn(mBar->getRect())
           || (mBar->getSlider()->isVisible() && shopStripInput::isPointerIn(mBar->getSlider()->getRect()));
}

tez::Bool cShopStripScroll::wheel(tez::Int _step, tez::Float _offset, tez::Float _boxOffset, tez::Float _limit,
                                  tez::Float& _to)
{
    if (_step == 0 || _limit <= 0)
        return false;
    // At offset 250 with boxes 100 apart and a limit of 300, a step down aims for 350 and stops at
    // 300.
    _to = tableListScroll::clamp(tableListScroll::wheel(_offset, _step, _boxOffset), _limit);
    return true;
}

void cShopStripScroll::onValue(tez::cView* _sender, tez::Float _value)
{
    if (iShopStripScroller* strip = scrollerOf(_sender))
        strip->scrollStripTo(_value);
}

void cShopStripScroll::onDrag(tez::cView* _sender, tez::Bool _dragging)
{
    if (iShopStripScroller* strip = scrollerOf(_sender); strip && !_dragging)
        strip->logScrolled("scroll bar moved the strip");
}
