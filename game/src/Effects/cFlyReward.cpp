/*
 * Takes a reward through two flights with a rest between them. launch hides the reward and starts
 * the hop; onHopEnd shows the reward and starts the countdown; process runs it down and calls
 * leave, which sends the icon on its second flight; onLanded then updates the counter and discards
 * the reward. Each flight carries the reward as a raw pointer in its user data, so the reward must
 * stay alive until that flight's callback has run. Follow-up money is a second reward that goes
 * through the same steps.
 */
#include "cFlyReward.h"

#include "Base/cClipPicture.h"
#include "Base/cWidgetKit.h"
#include "Effects/cArcMoveEffect.h"
#include "Base/iLevelCounter.h"
#include "Base/iMoneyCounter.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"

#include <string>
#include <utility>

const char* const cFlyReward::FOLLOW_UP_LAYOUT = "game/effects/flyrewardQuestMoney.xml";

namespace
{
    // Reads the speed _name, or sets _default with a warning naming the layout.
    void readSpeed(tez::iXml* _xml, const tez::String& _name, tez::Float _default, const tez::String& _layout,
                   tez::Float& _speed)
    {
        // The default is set first because an empty attribute leaves the speed as it is.
        _speed = _default;
        const tez::String& text = _xml->getAttribute(_name);
        tez::fromString(_speed, text);
        if (text.empty())
            tez::log::warning("The flying reward \"" + _layout + "\" gives no \"" + _name + "\"; " +
                              std::to_string(_default) + " is used");
    }
}

cFlyReward::cFlyReward(const tez::String& _xmlFile, tez::cView* _parent, cWidgetKit& _kit)
    : cUnion(_parent, _kit)
{
    if (!_xmlFile.empty())
        loadLayout(_xmlFile);
}

void cFlyReward::loadXML(tez::iXml* _xml)
{
    try
    {
        cUnion::loadXML(_xml);
        tez::fromString(mWaitTime, _xml->getAttribute("WaitTime"));
        readSpeed(_xml, "MoveSpeed", DEFAULT_MOVE_SPEED, getLayoutName(), mMoveSpeed);
        readSpeed(_xml, "RotationSpeed", DEFAULT_ROTATION_SPEED, getLayoutName(), mRotationSpeed);
        tez::fromString(mHopOffset, _xml->getAttribute("PosOffset"));
        tez::fromString(mFirstArc, _xml->getAttribute("MaxArc1"));
        tez::fromString(mSecondArc, _xml->getAttribute("MaxArc2"));
        tez::fromString(mIsExperience, _xml->getAttribute("IsExperience"));
        // Both lookups drop their results: they make a layout without these parts fail while
        // loading instead of at launch.
        requireSubPicture("Icon");
        requireSubText("Count");
    }
    catch (...)
    {
        tez::rethrowTraced("void cFlyReward::loadXML(tez::iXml* _xml)");
    }
}

void cFlyReward::launch(tez::Float _startX, tez::Float _startY, tez::Int _count, tez::Float _targetX,
                        tez::Float _targetY, tez::Bool _countRides, tez::Int _followUpMoney)
{
    try
    {
        mStart = tez::cVector2(_startX, _startY);
        mCountRides = _countRides;
        mTarget = tez::cVector2(_targetX, _targetY);
        mFollowUpMoney = _followUpMoney;
        mCount = _count;

        cClipPicture* icon = requireSubPicture("Icon");
        tez::cTextLine* count = requireSubText("Count");
        icon->setPosition(mStart);
        count->setString(std::to_string(_count));

        cArcMoveEffect::sParams hop;
        hop.mPrototype = icon;
        if (_countRides)
        {
            // The flight gets its own copy of the count, placed by the count's layout position as
            // an offset from the icon. The original is kept for the rest at the hop point.
            hop.mAttached = new tez::cTextLine(*count);
            hop.mAttachedOffset = count->getPosition();
        }
        hop.mSpeed = mMoveSpeed;
        // The hop's end is relative to its start: from (100, 200) with "PosOffset" (30, -40) it
        // ends at (130, 160).
        hop.mTarget = tez::cVector2(mStart.x + mHopOffset.x, mStart.y + mHopOffset.y);
        hop.mArc = mFirstArc;
        hop.mFade = true;
        hop.mOnFinish = &cFlyReward::onHopEnd;
        hop.mUserData = this;
        // The flight goes under the reward's parent, so hiding the reward below does not hide the
        // flight with it.
        cArcMoveEffect* flight = new cArcMoveEffect(getParent(), kit().getTime(), hop);
        flight->setPosition(mStart);
        flight->setUserData(reinterpret_cast<uintptr_t>(this));
        flight->enable();
        flight->setDeep(icon->getDeep());
        hide();
    }
    catch (...)
    {
        tez::rethrowTraced("void cFlyReward::launch(tez::Float _startX, tez::Float _startY, tez::Int _count, "
                           "tez::Float _targetX, tez::Float _targetY, tez::Bool _countRides, "
                           "tez::Int _followUpMoney)");
    }
}

void cFlyReward::onHopEnd(cArcMoveEffect* _flight, void* _reward)
{
    cFlyReward* reward = static_cast<cFlyReward*>(_reward);
    cClipPicture* icon = reward->requireSubPicture("Icon");
    tez::cTextLine* count = reward->requireSubText("Count");
    icon->setPosition(_flight->getPosition());
    // The icon moves out to the reward's parent, which keeps it apart from the reward's later
    // fade. From here on it has to be discarded separately, as onLanded does.
    icon->setParent(reward->getParent());
    if (reward->mCountRides)
    {
        count->setPosition(_flight->getParams().mAttached->getPosition());
        count->show();
        reward->show();
    }
    else
    {
        // The count did not fly, so its layout position is still an offset from the icon. An
        // offset of (0, 20) and a hop end of (130, 160) put it at (130, 180).
        count->show();
        count->setPosition(tez::cVector2(count->getPosition().x + _flight->getPosition().x,
                                         count->getPosition().y + _flight->getPosition().y));
        reward->showAnimated(true);
    }
    reward->enable();
    reward->mCountdown = reward->mWaitTime;
    reward->mWaiting = true;
}

void cFlyReward::process()
{
    try
    {
        cUnion::process();
        if (!mWaiting)
            return;
        mCountdown -= kit().getTime().getFrameTime();
        if (mCountdown > 0)
            return;
        leave();
    }
    catch (...)
    {
        tez::rethrowTraced("void cFlyReward::process()");
    }
}

void cFlyReward::leave()
{
    hideAnimated();
    mCountdown = 0;
    // Clearing the flag keeps process from calling leave again while the icon is flying.
    mWaiting = false;

    cClipPicture* icon = requireSubPicture("Icon");
    cArcMoveEffect::sParams flight;
    flight.mPrototype = icon;
    flight.mSpeed = mMoveSpeed;
    flight.mTarget = mTarget;
    flight.mArc = mSecondArc;
    flight.mSpin = true;
    flight.mSpinSpeed = mRotationSpeed;
    flight.mOnFinish = &cFlyReward::onLanded;
    flight.mUserData = this;
    cArcMoveEffect* move = new cArcMoveEffect(getParent(), kit().getTime(), flight);
    // The second flight starts where the icon rested, at the icon's depth; the icon itself is then
    // hidden so that it is not seen twice.
    move->setPosition(icon->getPosition());
    move->enable();
    move->setDeep(icon->getDeep());
    icon->hide();

    if (mFollowUpMoney != 0)
    {
        const tez::cVector2 target = kit().get<iMoneyCounter>().getMoneyPanelPos();
        cFlyReward* next = new cFlyReward(FOLLOW_UP_LAYOUT, getParent(), kit());
        // The listener moves to the follow-up reward, so this reward's own landing no longer calls
        // it and it waits for the money to land.
        next->setOnLanded(std::exchange(mOnLanded, nullptr));
        // The follow-up starts from the original start point, not the hop's end. Its own follow-up
        // amount is 0, so the chain stops after one.
        next->launch(mStart.x, mStart.y, mFollowUpMoney, target.x, target.y, false, 0);
    }
}

void cFlyReward::onLanded(cArcMoveEffect* /*_flight*/, void* _reward)
{
    cFlyReward* reward = static_cast<cFlyReward*>(_reward);
    if (reward->mIsExperience)
    {
        reward->kit().get<iLevelCounter>().setHold(false);
    }
    else
        reward->kit().get<iMoneyCounter>().updateText();
    // The icon no longer belongs to the reward since onHopEnd, so it needs its own discard.
    tez::discard(static_cast<tez::cView*>(reward->requireSubPicture("Icon")));
    tez::discard(static_cast<tez::cView*>(reward));
    // The listener is taken out of the reward before it runs, so it is called at most once. It is
    // empty here if leave handed it to follow-up money.
    if (reward->mOnLanded)
        std::exchange(reward->mOnLanded, nullptr)();
}
