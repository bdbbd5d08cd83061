/*
 * Gates a captioned button on two counters, the player's level and money, read from the kit at
 * each check rather than stored. The process step turns the result into the frame shown and into
 * one arrow per unlock, while press, release and hover repeat the same checks, so a lock holds
 * between steps too. Level is tested before money, so a button short of both behaves as
 * level-locked. The tips are made in the constructor but need loadXML for their content and anchor
 * before a hover shows them.
 */
#include "cExperienceDependentButton.h"

#include "Effects/cArrowEffect.h"
#include "cTipBase.h"
#include "cWidgetKit.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <string>

const char* const cExperienceDependentButton::LEVEL_TIP_LAYOUT = "game/tips/UnavaliableTip.xml";
const char* const cExperienceDependentButton::NO_MONEY_TIP_LAYOUT = "game/tips/NoMoneyTipAutoHiding.xml";
const char* const cExperienceDependentButton::ARROW_LAYOUT = "game/effects/ButtonArrow.xml";

cExperienceDependentButton::cExperienceDependentButton(tez::cView* _parent, cWidgetKit& _kit)
    : tez::cTextAnimButton(_parent), mKit(_kit), mLevelTip(new cTipBase(this, _kit)),
      mNoMoneyTip(new cTipBase(this, _kit))
{
}

void cExperienceDependentButton::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cTextAnimButton::loadXML(_xml);
        tez::iXml* levelTip = nullptr;
        // A layout may bring its own level tip; the no-money tip has no such child and always
        // comes from its file.
        if (_xml->getChild("UnavaliableTip", levelTip))
            mLevelTip->loadXML(levelTip);
        else
            mLevelTip->loadLayout(LEVEL_TIP_LAYOUT);
        mLevelTip->setAnchor(this);
        mLevelTip->updatePos();
        mNoMoneyTip->loadLayout(NO_MONEY_TIP_LAYOUT);
        mNoMoneyTip->setAnchor(this);
        mNoMoneyTip->updatePos();
        tez::fromString(mHasArrow, _xml->getAttribute("has_arrow"));
    }
    catch (...)
    {
        tez::rethrowTraced("cExperienceDependentButton::loadXML");
    }
}

tez::Bool cExperienceDependentButton::isLevelReached() const
{
    // The cast keeps the comparison signed. With the default requirement of -1 a player at level 0
    // passes (0 >= -1), while an unsigned comparison would turn -1 into a huge number and lock the
    // button.
    return tez::Int(mKit.get<iLevelCounter>().getLevel()) >= mRequiredLevel;
}

tez::Bool cExperienceDependentButton::isMoneyReached() const
{
    // An exact match is enough: 100 money covers a requirement of 100, 99 does not.
    return mKit.get<iMoneyCounter>().getMoney() >= mRequiredMoney;
}

void cExperienceDependentButton::process()
{
    try
    {
        tez::cTextAnimButton::process();
        if (isLevelReached() && isMoneyReached())
        {
            setStatePicture(getState());
            // The flag starts true, so a button already unlocked at its first step gets no arrow.
            // A locked step clears it, the next unlocked step shows the arrow and sets it again,
            // and later steps do nothing.
            if (mHasArrow && !mArrowShown)
                showArrow();
        }
        else
        {
            // Only the picture changes here, not the button's state, so a locked button can still
            // react to a hover or a press.
            setStatePicture(tez::BS_DISABLED);
            markChanged();
            mArrowShown = false;
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cExperienceDependentButton::process");
    }
}

void cExperienceDependentButton::showArrow()
{
    // The button is the arrow's parent and keeps no pointer to it; mArrowShown alone stops the
    // next step from making another.
    cArrowEffect* arrow = new cArrowEffect(this, mKit, ARROW_LAYOUT, this);
    arrow->setTime(ARROW_TIME);
    mArrowShown = true;
}

void cExperienceDependentButton::disabled()
{
    try
    {
        tez::cTextAnimButton::disabled();
        // A tip opened by a hover could otherwise stay up over a button disabled under the
        // pointer.
        mLevelTip->hideAnimated();
        mNoMoneyTip->hideAnimated();
    }
    catch (...)
    {
        tez::rethrowTraced("cExperienceDependentButton::disabled");
    }
}

void cExperienceDependentButton::clicked()
{
    try
    {
        if (!isLevelReached())
        {
            if (onLockedClick)
                onLockedClick(this);
        }
        else if (isMoneyReached())
            tez::cTextAnimButton::clicked();
    }
    catch (...)
    {
        tez::rethrowTraced("cExperienceDependentButton::clicked");
    }
}

void cExperienceDependentButton::unclicked()
{
    try
    {
        // Tested anew at the release, whatever clicked found at the press.
        if (isLevelReached() && isMoneyReached())
            tez::cTextAnimButton::unclicked();
    }
    catch (...)
    {
        tez::rethrowTraced("cExperienceDependentButton::unclicked");
    }
}

void cExperienceDependentButton::hovered()
{
    try
    {
        tez::cTextAnimButton::hovered();
        if (!isLevelReached())
        {
            // Written at each hover because setRequiredLevel may change the number after loading;
            // a requirement of 12 reads "12".
            if (tez::cTextLine* level = mLevelTip->getSubText("level"))
                level->setString(std::to_string(mRequiredLevel));
            else
                tez::log::warning("The level tip of a locked button has no text tagged \"level\"");
            mLevelTip->updatePos();
            mLevelTip->showAnimated(true);
        }
        else if (!isMoneyReached())
        {
            // Placed now: the HUD may have moved the button since its load.
            mNoMoneyTip->updatePos();
            mNoMoneyTip->showAnimated(true);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cExperienceDependentButton::hovered");
    }
}

void cExperienceDependentButton::unhovered()
{
    try
    {
        tez::cTextAnimButton::unhovered();
        // Both are hidden without asking which is up, since the reason for the lock may have
        // changed since the hover.
        mLevelTip->hideAnimated();
        mNoMoneyTip->hideAnimated();
    }
    catch (...)
    {
        tez::rethrowTraced("cExperienceDependentButton::unhovered");
    }
}

tez::Int cExperienceDependentButton::getRequiredLevel() const
{
    return mRequiredLevel;
}

void cExperienceDependentButton::setRequiredLevel(tez::Int _level)
{
    mRequiredLevel = _level;
}

tez::Int cExperienceDependentButton::getRequiredMoney() const
{
    return mRequiredMoney;
}

void cExperienceDependentButton::setRequiredMoney(tez::Int _money)
{
    mRequiredMoney = _money;
}
