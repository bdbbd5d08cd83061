// What a visit brings: the price of the wished recipes and a tip by the
// customer's kind, its mood and a substitute, raised by a hand bonus; the
// payment reaching the player's money and experience once; money paid
// outside a visit; and the plus and minus icons rising over a group.
#include "Data/cGameDb.h"
#include "Data/sCustomerConfig.h"
#include "Data/sCustomerMoodConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/iCafeHud.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iCafeViews.h"
#include "Game/scene/iVisitorBubbles.h"
#include "Base/cTipBase.h"
#include "sound/tezSoundManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <algorithm>
#include <vector>

using tez::Float;
using tez::Int;
using tez::UInt;

namespace
{
    // The sound of three products given at once.
    void playHandBonusSound(const cCafeVisit& _visit)
    {
        const cGameDb& db = _visit.get<cGameDb>();
        const tez::String path = db.getSoundPath("give3_products_bonus");
        if (path.empty())
            tez::log::warning("The game database names no sound \"give3_products_bonus\"; the hand bonus is silent");
        else
            _visit.get<tez::iSoundManager>().playSound(path);
    }

    iCafeHud* cafeHud(const cCafeVisit& _visit)
    {
        // The result may be null; collectPayment and pay both test it.
        const iCafe& cafe = _visit.get<iCafe>();
        return cafe.getHud();
    }
}

Int cGameVisitor::roundTip(Float _tip)
{
    const Int whole = Int(_tip);
    // Rounds up, with slack for float error: 4.3 gives 5, but 4.005 stays 4.
    return _tip - Float(whole) > 0.01f ? whole + 1 : whole;
}

Int cGameVisitor::handBonus(const cGameDb* _db, Int _money, Int _tip, Int _handCount)
{
    // Just 2 or 3 products at once earn a bonus; any other count, or no database, returns the tip
    // unchanged.
    if (!_db || _handCount < 2 || _handCount > 3)
        return _tip;
    const Float coef = _handCount == 3 ? _db->getHandBonus3x() : _db->getHandBonus2x();
    // Money 10, tip 2 and a coefficient of 0.25 give 3 + 2 + 1 = 6. The added 1 keeps the bonus
    // from vanishing when the share is cut to 0.
    return Int(Float(_money + _tip) * coef) + _tip + 1;
}

void cGameVisitor::rewardResolve(Int& _money, Int& _tip) const
{
    try
    {
        _money = 0;
        // Empty wish slots are skipped and the index is held below kMaxWishes even if mWishCount
        // is larger.
        for (UInt i = 0; i < mWishCount && i < kMaxWishes; ++i)
            if (mWishes[i])
                _money += Int(mWishes[i]->mCost);
        // No customer means no tip, while no mood leaves the factor out. Money 20 at a customer's
        // 0.1 and a mood's 1.5 gives 3.
        Float tip = (mCustomer ? mCustomer->mTipAmount : 0.0f) * Float(_money);
        if (mMood)
            tip *= mMood->mTipAmount;
        const cGameDb* db = visit().askAfter<cGameDb>();
        if (mOtherProduct && db)
            tip *= db->getSameProductRewardCoef();
        // The tip is rounded before the hand bonus, which counts in whole money.
        _tip = handBonus(db, _money, roundTip(tip), mHandCount);
        // Three products at once fly their bonus to the money counter, while
        // the café's views show the visitor, and sound it.
        if (mHandCount == 3)
        {
            iCafeViews& views = visit().get<iCafeViews>();
            if (mBubbles)
                views.showHandBonus(getScreenPos());
            playHandBonusSound(visit());
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::rewardResolve");
    }
}

void cGameVisitor::collectPayment()
{
    try
    {
        // Stands before the test of mPaymentCollected, so a repeated call still clears the mood
        // and the wish bubble.
        stopMood();
        if (mBubbles)
            mBubbles->getBubble(iVisitorBubbles::BUBBLE_WISH).hideAnimated();
        if (mPaymentCollected)
            return;
        // Set before anything is worked out, so later calls add no money.
        mPaymentCollected = true;
        Int money = 0;
        Int tip = 0;
        std::vector<tez::String> shares;
        // One payer settles for its group: shares of 10 with tip 2 and 20 with tip 3 add 35 to the
        // money and are shown as 30 and 5.
        for (const cGameVisitor* member : sameGroup())
        {
            Int memberMoney = 0;
            Int memberTip = 0;
            member->rewardResolve(memberMoney, memberTip);
            money += memberMoney;
            tip += memberTip;
            shares.push_back(member->describePayment(memberMoney, memberTip));
        }
        iCafeHud* hud = cafeHud(visit());
        if (!hud)
            return;
        // The lines were held back until a HUD was found, so the log names no payment that was not
        // added.
        for (const tez::String& share : shares)
            tez::log::info(share);
        hud->addMoney(money + tip);
        if (mIsSatisfied && mMood)
        {
            // Converting a negative float to an unsigned type is undefined, hence the floor at 0.
            // The payer's own mood sets the amount, whatever the size of its group.
            const UInt experience = UInt(std::max(0.0f, mMood->mExpAmount));
            hud->addExperience(experience);
            tez::log::info("Visitor '" + getName() + "' gives " + std::to_string(experience) +
                           " experience at mood '" + mMood->mId + "'");
        }
        hud->showPayment(*this, mPayOffset, money, tip);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::collectPayment");
    }
}

tez::String cGameVisitor::describePayment(Int _money, Int _tip) const
{
    tez::String line = "Visitor '" + getName() + "' (" + (mCustomer ? mCustomer->mId : tez::String()) + ") pays " +
                       std::to_string(_money) + " and a tip of " + std::to_string(_tip) + " for";
    // Walks the wishes with the same bounds as rewardResolve, so the line names the recipes that
    // were priced.
    for (UInt i = 0; i < mWishCount && i < kMaxWishes; ++i)
        if (mWishes[i])
            line += " '" + mWishes[i]->mId + "'";
    line += mMood ? " at mood '" + mMood->mId + "'" : tez::String(" without a mood");
    if (mOtherProduct)
        line += " with a substitute";
    if (mHandCount > 1)
        line += ", " + std::to_string(mHandCount) + " at once";
    return line;
}

void cGameVisitor::pay(Int _amount)
{
    try
    {
        // Independent of mPaymentCollected: each call with a HUD adds the amount again, with a tip
        // of 0.
        if (iCafeHud* hud = cafeHud(visit()))
        {
            hud->addMoney(_amount);
            hud->showPayment(*this, mPayOffset, _amount, 0);
        }
        showMeltingEffect("game/effects/FlyPlus.xml");
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::pay");
    }
}

void cGameVisitor::showMeltingEffect(const tez::String& _file)
{
    try
    {
        // Icons rise over the screen only while the café's views show it.
        iCafeViews& views = visit().get<iCafeViews>();
        if (!mBubbles)
            return;
        // An icon rises over each visitor in the group, though the bubbles tested are this
        // visitor's own.
        for (const cGameVisitor* visitor : groupWithRecords())
            views.showMeltingIcon(_file, visitor->getScreenPos());
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::showMeltingEffect");
    }
}
