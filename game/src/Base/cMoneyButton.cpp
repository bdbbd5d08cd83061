/*
 * Keeps a button's look and tips in step with two tests, the money against the price and then the
 * owner's condition. process repeats them at each step and changes only the picture, while hovered
 * runs them to choose one tip and unhovered clears both. Money goes first in both places, so
 * neither asks the condition while the price cannot be paid.
 */
#include "cMoneyButton.h"

#include "cTipBase.h"
#include "cWidgetKit.h"
#include "ui/uiScavenger.h"
#include "utils/tezCallStack.h"

namespace
{
    // Placed before it is shown, so that the tip does not appear at an old spot. _tip must not be
    // null.
    void showAt(cTipBase* _tip)
    {
        _tip->updatePos();
        _tip->show();
        _tip->enable();
    }

    void hideNow(cTipBase* _tip)
    {
        if (!_tip)
            return;
        _tip->hide();
        _tip->disable();
    }
}

const char* const cMoneyButton::NO_MONEY_TIP_LAYOUT = "game/tips/NoMoneyTip.xml";

cMoneyButton::cMoneyButton(tez::cView* _parent, cWidgetKit& _kit)
    : tez::cTextAnimButton(_parent), mKit(_kit), mNoMoneyTip(new cTipBase(this, _kit))
{
}

cMoneyButton::~cMoneyButton()
{
    tez::discard(mNoMoneyTip);
    tez::discard(mConditionTip);
}

void cMoneyButton::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cTextAnimButton::loadXML(_xml);
        mNoMoneyTip->loadLayout(NO_MONEY_TIP_LAYOUT);
        mNoMoneyTip->setAnchor(this);
        mNoMoneyTip->updatePos();
    }
    catch (...)
    {
        tez::rethrowTraced("cMoneyButton::loadXML");
    }
}

tez::Bool cMoneyButton::isAffordable() const
{
    // A price equal to the money passes: 100 covers 100 but not 101. The initial -1 passes with a
    // balance of 0.
    return mKit.get<iMoneyCounter>().getMoney() >= mPrice;
}

tez::Bool cMoneyButton::isConditionMet()
{
    return !condition || condition(this);
}

void cMoneyButton::process()
{
    try
    {
        tez::cTextAnimButton::process();
        if (isAffordable() && isConditionMet())
            setStatePicture(getState());
        else
        {
            // Picks only the picture: the state itself is not set here, and the branch above draws
            // it again once both tests pass.
            setStatePicture(tez::BS_DISABLED);
            markChanged();
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cMoneyButton::process");
    }
}

void cMoneyButton::hovered()
{
    try
    {
        tez::cTextAnimButton::hovered();
        if (!isAffordable())
        {
            hideNow(mConditionTip);
            showAt(mNoMoneyTip);
        }
        else if (mConditionTip && !isConditionMet())
        {
            hideNow(mNoMoneyTip);
            showAt(mConditionTip);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cMoneyButton::hovered");
    }
}

void cMoneyButton::unhovered()
{
    try
    {
        tez::cTextAnimButton::unhovered();
        hideNow(mNoMoneyTip);
        hideNow(mConditionTip);
    }
    catch (...)
    {
        tez::rethrowTraced("cMoneyButton::unhovered");
    }
}

tez::Int cMoneyButton::getPrice() const
{
    return mPrice;
}

void cMoneyButton::setPrice(tez::Int _price)
{
    mPrice = _price;
}
