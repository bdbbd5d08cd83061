// The visitor's mood: six levels from "mood6" (best) down to "mood1", each
// lasting a stage of random length while the visitor waits; a bonus or a
// penalty moves it by one level at most; at the worst the visitor leaves.
#include "Data/cGameDb.h"
#include "Data/randomInt.h"
#include "Data/sCustomerConfig.h"
#include "Data/sCustomerGroupConfig.h"
#include "Data/sCustomerMoodConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/playRandomSound.h"
#include "Game/sTut.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iVisitorBubbles.h"
#include "Base/cTipBase.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezTime.h"

using tez::Float;
using tez::Int;
using tez::String;

namespace
{

    // The level of a mood Id, "mood1" to "mood6"; 0 for any other Id.
    Int levelOf(const String& _id)
    {
        for (Int level = 1; level <= 6; ++level)
            if (_id == "mood" + std::to_string(level))
                return level;
        return 0;
    }

    String moodId(Int _level)
    {
        return "mood" + std::to_string(_level);
    }

    // The mood of that Id; null (with an error line) when the visit's
    // database has none.
    const sCustomerMoodConfig* findMood(const cCafeVisit& _visit, const String& _id)
    {
        const cGameDb* db = _visit.askAfter<cGameDb>();
        const sCustomerMoodConfig* mood = db ? db->findCustomerMood(_id) : nullptr;
        // The null goes into mMood as it is; the clock and the bonus then leave the mood alone.
        if (!mood)
            tez::log::error("The game database has no customer mood \"" + _id + "\"");
        return mood;
    }
}

Float cGameVisitor::drawStageTime() const
{
    // x is the shortest and y the longest stage. Without a customer the range is 0 to 0, one
    // reason why setMoodFace tests mMoodTime before dividing.
    const tez::cVector2 range = mCustomer ? mCustomer->mStageWaitTime : tez::cVector2(0, 0);
    return randomRange(range.x, range.y);
}

Float cGameVisitor::stageMinimum() const
{
    return mCustomer ? mCustomer->mStageWaitTime.x : 0.0f;
}

void cGameVisitor::setMoodFace() const
{
    // Passes the share of the stage that is left: 15 seconds of 20 give 0.75.
    if (mBubbles)
        mBubbles->setMood(mMoodTime > 0.0f ? mMoodTimer / mMoodTime : 0.0f, mMood);
}

void cGameVisitor::startMood()
{
    try
    {
        mMood = findMood(visit(), moodId(6));
        // Timer and stage length start equal, so the bar begins full.
        mMoodTimer = mMoodTime = drawStageTime();
        if (mBubbles)
            mBubbles->getMoodTip().enable();
        mMoodStarted = true;
        showMoodTip(true);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::startMood");
    }
}

void cGameVisitor::stopMood()
{
    try
    {
        if (mBubbles)
        {
            mBubbles->hideMoodBar();
            cTipBase& mood = mBubbles->getMoodTip();
            mood.disable();
            mood.hide();
        }
        // mMood itself is kept: collectPayment calls this first and still needs the last mood for
        // the tip and the experience.
        mMoodStarted = false;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::stopMood");
    }
}

void cGameVisitor::processMood()
{
    // The clock runs while the bar is shown, so hiding the bar is what halts it.
    if (mBubbles && mBubbles->isMoodBarShown())
        runMoodClock(visit().get<tez::iTime>().getFrameTime());
}

void cGameVisitor::runMoodClock(Float _seconds)
{
    try
    {
        const iCafe& cafe = visit().get<iCafe>();
        const cGameDb* db = visit().askAfter<cGameDb>();
        // The factor scales the elapsed time, not the stage: at 1.5, a frame of 0.02 seconds costs
        // 0.03.
        if (db && cafe.getGameMode() == kExpertGameMode)
            _seconds *= Float(db->getExpertModeMoodReductionFactor());
        mMoodTimer -= _seconds;
        if (mMood && mMoodTimer <= 0.0f)
        {
            const sTut giveTask(visit().askAfter<cTutorial>(), "give_task");
            // Until the tutorial step is done the mood cannot drop. The timer goes on falling
            // below zero meanwhile, so the first call after the step is done moves the mood on at
            // once.
            if (!giveTask.isDone())
                return;
            const Int level = levelOf(mMood->mId);
            // The step from "mood2" to "mood1" ends the wait: the bar is hidden and the visitor
            // declines. The return matters, as the code below would draw a new stage.
            if (level == 2)
            {
                // The clock has run out: it stops at its end.
                mMoodTimer = 0.0f;
                mMood = findMood(visit(), moodId(1));
                playRandomSound(visit().askAfter<tez::iSoundManager>(), mSounds[SOUND_BAD_MOOD]);
                if (mBubbles)
                    mBubbles->hideMoodBar();
                decline(true);
                setMoodFace();
                return;
            }
            // "mood5" becomes "mood4" here. Level 1 and an unknown Id keep their mood and just get
            // a new stage; time overrun in the old stage is not carried over.
            if (level > 2)
                mMood = findMood(visit(), moodId(level - 1));
            mMoodTimer = mMoodTime = drawStageTime();
        }
        setMoodFace();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::runMoodClock");
    }
}

void cGameVisitor::addMoodBonus(Float _bonus)
{
    try
    {
        if (!mMood)
            return;
        const Float stage = stageMinimum();
        // Measured against the shortest stage. With 10 as that minimum and 7 left, a bonus of 5
        // makes 12: "mood4" rises to "mood5" with 2 left. A bonus of -9 makes -2: it falls to
        // "mood3" with 8 left.
        mMoodTimer += _bonus;
        if (mMoodTimer >= stage)
        {
            const Int level = levelOf(mMood->mId);
            // Nothing lies above level 6, so the surplus is cut to one shortest stage.
            if (level == 6)
                mMoodTimer = stage;
            else
            {
                // An Id outside the scale gives level 0 and enters it at "mood2".
                mMood = findMood(visit(), level == 0 ? moodId(2) : moodId(level + 1));
                mMoodTimer -= stage;
            }
        }
        else if (mMoodTimer < 0.0f)
        {
            const Int level = levelOf(mMood->mId);
            if (level > 1)
                mMood = findMood(visit(), moodId(level - 1));
            else
                mMoodTimer = 0.0f;
            mMoodTimer += stage;
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::addMoodBonus");
    }
}

void cGameVisitor::upset()
{
    try
    {
        showMeltingEffect("game/effects/FlyMinus.xml");
        if (const cGameDb* db = visit().askAfter<cGameDb>())
            mMoodTimer *= db->getUpsetCoef();
        // A bonus of zero just checks the scaled timer against the limits in addMoodBonus.
        addMoodBonus(0.0f);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::upset");
    }
}

sQuestEvent cGameVisitor::getQuestEvent() const
{
    // A missing customer, group or mood leaves its Id empty; the event is still made.
    return sQuestEvent::visitor(mCustomer ? mCustomer->mId : tez::String(), mGroup ? mGroup->mId : tez::String(),
                                mMood ? mMood->mId : tez::String());
}
