// The staff member's pay and progress: speeds raised by its level, the
// salary drawn from the café's money, quitting when it is not paid, and the
// level-up progress its work earns.
#include "Game/scene/cGamePersonal.h"

#include "Data/cGameDb.h"
#include "Data/sPersonalConfig.h"
#include "Data/sPersonalLevelConfig.h"
#include "Effects/cSalaryEffect.h"
#include "Game/cCafeRegime.h"
#include "Game/cCafeVisit.h"
#include "Game/iCafeHud.h"
#include "Game/playDbSound.h"
#include "Game/scene/iCafe.h"
#include "Game/ui/cGameHand.h"
#include "Game/visitProgress.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <algorithm>

namespace
{
    // Speeds are bare while the café is arranged or its staff come back.
    tez::Bool bareSpeeds(const cCafeVisit& _visit)
    {
        const iCafe& cafe = _visit.get<iCafe>();
        return cafe.getRegime().get() == cCafeRegime::REGIME_CLOSED || cafe.isPersonalAway();
    }
}

// The level scales the base speed when it is asked for and mSpeed itself stays bare, so a change
// of level or regime counts at once. With mSpeed 2 and a coefficient of 1.5 the result is 3.
tez::Float cGamePersonal::getSpeed() const
{
    if (bareSpeeds(visit()) || !mLevel)
        return mSpeed;
    return mSpeed * mLevel->mSpeedCoef;
}

tez::Float cGamePersonal::getRotSpeed() const
{
    if (bareSpeeds(visit()) || !mLevel)
        return mRotSpeed;
    return mRotSpeed * mLevel->mRotSpeedCoef;
}

// Finds the configured step whose pay equals mSalary. If two steps pay the same, the later one is
// returned; null means no configuration or no matching step.
const sSalaryLevel* cGamePersonal::getCurrentSalaryLevel() const
{
    if (!mConfig)
        return nullptr;
    const sSalaryLevel* current = nullptr;
    for (const sSalaryLevel& level : mConfig->mSalaryLevels)
        if (tez::Int(level.mSalary) == mSalary)
            current = &level;
    return current;
}

// Brings loaded values back into range: a shop level of at least 0 and a salary that is one of the
// configured steps. Both loading methods call it once mShopLevel and mSalary are set. Without a
// configuration or salary steps there is nothing to compare with, and the salary is kept.
void cGamePersonal::checkPay()
{
    if (mShopLevel < 0)
    {
        tez::log::warning(getName() + " had the shop level " + std::to_string(mShopLevel) + ": it has 0");
        mShopLevel = 0;
    }
    if (mConfig && !mConfig->mSalaryLevels.empty() && !getCurrentSalaryLevel())
    {
        tez::log::warning(getName() + " had the salary " + std::to_string(mSalary) +
                          ", which none of its salary steps pays: it is paid the first");
        mSalary = tez::Int(mConfig->mSalaryLevels.front().mSalary);
    }
}

// Runs three steps in order: the regular payday, a late payment once there is money, and the
// countdown to quitting. A payday that fails sets mNeedMoney, so the countdown starts within the
// same call: with mFiredTime 30 and _seconds 0.5, 29.5 is left afterwards.
void cGamePersonal::processSalary(tez::Float _seconds)
{
    if (!mConfig)
        return;
    const tez::Int kind = mConfig->mType;
    // A record without a salary time has no payday (its loading warned).
    if ((kind == sPersonalConfig::KIND_BARISTA || kind == sPersonalConfig::KIND_WAITER) && mConfig->mSalaryTime > 0.0f)
    {
        mSalaryTimer -= _seconds;
        if (mSalaryTimer <= 0.0f)
        {
            paySalary();
            // The timer starts afresh whether or not the salary was paid, and any overrun is
            // dropped: with a salary time of 60, a timer at 0.5 and a step of 0.75, the next
            // payday is 60 away, not 59.75.
            mSalaryTimer = mConfig->mSalaryTime;
        }
    }
    // A member waiting for money is paid as soon as the café can afford it, and its next payday is
    // counted from that moment.
    if (mNeedMoney && visitProgress::getMoney(visit()) >= mSalary)
    {
        paySalary();
        mSalaryTimer = mConfig->mSalaryTime;
    }
    if (mNeedMoney && mQuitTimer != kNoQuit)
    {
        mQuitTimer -= _seconds;
        if (mQuitTimer <= 0.0f)
        {
            // The timer is set to kNoQuit before onFired, so the member quits once, although
            // mNeedMoney is still set on later updates.
            mQuitTimer = kNoQuit;
            onFired();
        }
    }
}

// Pays when the café's money covers the whole salary; there is no part payment. Success clears
// mNeedMoney, which also stops the countdown to quitting in processSalary.
tez::Bool cGamePersonal::paySalary()
{
    try
    {
        if (visitProgress::getMoney(visit()) >= mSalary)
        {
            const iCafe& cafe = visit().get<iCafe>();
            if (iCafeHud* hud = cafe.getHud())
                hud->addMoney(-mSalary);
            showSalaryEffect(tez::UInt(mSalary));
            if (isNeedMoneyTipShown())
                hideNeedMoneyTip();
            mNeedMoney = false;
            return true;
        }
        // The quit countdown and the tip start at the first failed payment only. Further failed
        // paydays must not restart the timer, or a member whose paydays come sooner than
        // mFiredTime would never quit.
        if (!mNeedMoney)
        {
            mQuitTimer = mConfig ? mConfig->mFiredTime : 0.0f;
            mNeedMoney = true;
            showNeedMoneyTip();
        }
        return false;
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::paySalary");
    }
}

void cGamePersonal::showSalaryEffect(tez::UInt _amount)
{
    try
    {
        cGameHand& hand = visit().get<cGameHand>();
        cSalaryEffect::create(&hand, hand.kit(), _amount, mSalaryEffectEnd, mSalaryEffectArc);
        playDbSound(visit().askAfter<tez::iSoundManager>(), visit().askAfter<cGameDb>(), kSalarySound);
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::showSalaryEffect");
    }
}

void cGamePersonal::onFired()
{
}

// Counts one more piece of work towards the next level, whose record sets the amount needed. It
// does nothing at the last level, where there is no next record, or when that record asks for 0.
// The level itself is not raised; only mLevelUpReady is set.
void cGamePersonal::incCreatedXP()
{
    const cGameDb* db = visit().askAfter<cGameDb>();
    if (!db || !mConfig || !mLevel)
        return;
    const sPersonalLevelConfig* next = db->getPersonalLevelConfig(mLevel->mId + 1, mConfig->mType);
    if (!next || next->mQuestCreate == 0)
        return;
    const tez::UInt needed = tez::UInt(std::max(next->mQuestCreate, 0));
    // Progress stops at the amount needed: with 5 needed, the call that takes it from 4 to 5 sets
    // mLevelUpReady, and further calls leave it at 5.
    mLevelUpProgress = std::min(mLevelUpProgress + 1, needed);
    mLevelUpReady = mLevelUpProgress >= needed;
}

// Needs mConfig, since levels are looked up by the member's type. An unknown id falls back to
// level 0 as long as the type has levels at all; otherwise mLevel is null and the speeds stay
// bare.
void cGamePersonal::setLevelConfig(tez::UInt _id)
{
    const cGameDb* db = visit().askAfter<cGameDb>();
    mLevel = db && mConfig ? db->getPersonalLevelConfig(_id, mConfig->mType) : nullptr;
    if (!mLevel && db && mConfig && !db->getPersonalLevels(mConfig->mType).empty())
    {
        tez::log::warning(getName() + " has no level " + std::to_string(_id) + ": it works at level 0");
        mLevel = db->getPersonalLevelConfig(0, mConfig->mType);
    }
}

// Unlike setLevelConfig there is no fallback: an unknown id leaves mOldLevel null.
void cGamePersonal::setOldLevelConfig(tez::UInt _id)
{
    const cGameDb* db = visit().askAfter<cGameDb>();
    mOldLevel = db && mConfig ? db->getPersonalLevelConfig(_id, mConfig->mType) : nullptr;
}
