// The visitor's tasks at its seat: greeting and ordering, waiting for the
// food, eating it, paying and waiting for its friends. What follows each is
// nextVisitTask's rule.
#include "Data/cGameDb.h"
#include "Data/sCustomerGroupConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/cafeActors.h"
#include "Game/iQuestEvents.h"
#include "Game/playRandomSound.h"
#include "Game/sTut.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iVisitorBubbles.h"
#include "Game/scene/sActionPoint.h"
#include "Game/scene/visitTransitions.h"
#include "Game/scene/visitorTaskSteps.h"
#include "Base/cTipBase.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <algorithm>

using tez::Bool;
using visitorTaskSteps::animatedWait;
using visitorTaskSteps::hasRole;
using visitorTaskSteps::noWait;
using visitorTaskSteps::visitorOf;

// Start callbacks here play an animation and set up the wait, process callbacks answer whether the
// task may end, and end callbacks choose the next task, mostly through runNextVisitTask. The tasks
// talk through the visitor's fields: mHaveFood cuts greeting, ordering and waiting short,
// mIsSatisfied and mHasPaid decide whether eating is broken off, and mEatCount runs down with the
// meals. Money moves in startPay, while endPay records the payment and reports the quests. In a
// group the master and the others wait on different conditions.
const char* const cGameVisitor::kLeftHandBone = "Hand_L";
const char* const cGameVisitor::kRightHandBone = "Hand_R";

Bool cGameVisitor::isAtBoard() const
{
    return hasRole(getActionPoint(), sActionPoint::ROLE_BOARD);
}

// Copies the visitor's state into flags and starts the task chosen from them, so callers must
// update their fields first: endPay sets mHasPaid and endEating clears mHaveFood before calling.
// What is left to eat comes as an argument because endEating works it out; the other callers pass
// false.
void cGameVisitor::runNextVisitTask(const tez::String& _ended, Bool _moreToEat)
{
    sVisitFlags flags;
    flags.mFood = mHaveFood;
    flags.mSatisfied = mIsSatisfied;
    flags.mPaid = mHasPaid;
    flags.mAlone = mGroupIndex == kNoGroup;
    flags.mMaster = mIsMaster;
    flags.mBoard = isAtBoard();
    flags.mSlaveSatisfied = isSlaveSatisfied();
    flags.mSlaveWaitFriends = isSlaveWaitFriends();
    flags.mMasterOut = isMasterOut();
    flags.mMoreToEat = _moreToEat;
    cafeActors::runTask(nextVisitTask(_ended, flags), this);
}

void cGameVisitor::startHello(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        animatedWait(visitor,
                     visitor.getAnimation(visitor.isAtBoard() ? ANIMATION_HELLO : ANIMATION_SEAT_HELLO), true);
        playRandomSound(visitor.visit().askAfter<tez::iSoundManager>(), visitor.getSounds(SOUND_SAY_HELLO));
        // The tips need both a staff member and bubbles; the animation and the sound above do not.
        if (!visitor.getStaff() || !visitor.mBubbles)
            return;
        cTipBase& mood = visitor.mBubbles->getMoodTip();
        if (mood.isVisible())
            mood.hideAnimated();
        visitor.showStaffIcon(false);
        visitor.showHelloTip(true);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::startHello");
    }
}

Bool cGameVisitor::processHello(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        const sTut clickCoffee(visitor.visit().askAfter<cTutorial>(), "click_cofem");
        const iCafe& cafe = visitor.visit().get<iCafe>();
        const cGameDb* db = visitor.visit().askAfter<cGameDb>();
        // Asked again on each tick while the hint can show, so a machine for espresso that appears
        // during the greeting is still pointed out.
        if (clickCoffee.canShow() && db)
            if (cGameDevice* machine = cafe.findDeviceWithProduct(db->findProduct("espresso")))
                clickCoffee.showOnActor(machine);
        // The timer is ticked into a variable before the food is tested; written straight into the
        // || after mHaveFood, it would be skipped whenever food is there.
        const Bool timeOver = visitor.tickTaskTimer();
        return visitor.mHaveFood || timeOver;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::processHello");
    }
}

void cGameVisitor::endHello(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        visitor.showHelloTip(false);
        // Food that arrived during the greeting makes ordering needless, so the visitor goes
        // straight to eating. This choice is made here and not by nextVisitTask.
        cafeActors::runTask(visitor.mHaveFood ? "eating" : "make_order", _owner);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::endHello");
    }
}

void cGameVisitor::startMakeOrder(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        animatedWait(visitor,
                     visitor.getAnimation(visitor.isAtBoard() ? ANIMATION_MAKE_ORDER : ANIMATION_MAKE_ORDER_TABLE),
                     true);
        playRandomSound(visitor.visit().askAfter<tez::iSoundManager>(), visitor.getSounds(SOUND_MAKE_ORDER));
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::startMakeOrder");
    }
}

Bool cGameVisitor::processMakeOrder(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        const Bool timeOver = visitor.tickTaskTimer();
        // Food handed over while the visitor is still ordering ends the task early.
        return visitor.mHaveFood || timeOver;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::processMakeOrder");
    }
}

void cGameVisitor::endMakeOrder(cGameActor* _owner)
{
    try
    {
        visitorOf(_owner).runNextVisitTask("make_order", false);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::endMakeOrder");
    }
}

void cGameVisitor::startWaitFood(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        // Clears the flag of an earlier serving; left set, it would end processWaitFood on its
        // first tick.
        visitor.mHaveFood = false;
        tez::String idle;
        if (visitor.isAtBoard())
            visitor.getRandomIdleAnimation(idle);
        else
            visitor.getRandomSeatAnimation(idle);
        animatedWait(visitor, idle, true);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::startWaitFood");
    }
}

Bool cGameVisitor::processWaitFood(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        cTutorial* tutorial = visitor.visit().askAfter<cTutorial>();
        if (sTut(tutorial, "take_cup").isDone())
            sTut(tutorial, "give_task").showOnActor(&visitor);
        // Ticked first for the same reason as in processHello: the clock advances even on the tick
        // that finds food.
        const Bool timeOver = visitor.tickTaskTimer();
        return timeOver || visitor.mHaveFood;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::processWaitFood");
    }
}

void cGameVisitor::endWaitFood(cGameActor* _owner)
{
    try
    {
        visitorOf(_owner).runNextVisitTask("wait_food", false);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::endWaitFood");
    }
}

void cGameVisitor::startEating(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        const sRecipeConfig* recipe = visitor.isAtBoard() ? nullptr : visitor.findToEat();
        if (!recipe)
        {
            // Nothing is eaten standing (nor with nothing left to eat).
            noWait(visitor);
            // Works with the floor in endEating: 0 less 1 would give -1 and is held at 0.
            visitor.mEatCount = 0;
            return;
        }
        // The dish is marked as eaten when the meal starts, not when it ends.
        visitor.setEaten(visitor.getEatIndex());
        // A cup or a plate is lifted; an ice cream is eaten where it stands.
        if (recipe->mType != sRecipeConfig::KIND_ICE_CREAM)
            visitor.showTableOrder(visitor.getEatIndex(), false);
        // Indexed by the recipe's mType, so the order must follow the recipe kinds, and the limit
        // 3 in the lines below must change together with the number of entries.
        static const eAnimation eatings[] = {ANIMATION_EATING_COFFEE, ANIMATION_EATING_TORT,
                                             ANIMATION_EATING_ICECREAM};
        // Type 1 gives ANIMATION_EATING_TORT; type 5 lies past the array and falls back to
        // ANIMATION_EATING_COFFEE, with the warning below.
        const eAnimation eating = recipe->mType < 3 ? eatings[recipe->mType] : ANIMATION_EATING_COFFEE;
        if (recipe->mType >= 3)
            tez::log::warning("Visitor " + visitor.getName() + " eats recipe '" + recipe->mId + "' of unknown type " +
                              std::to_string(recipe->mType) + " as a drink");
        animatedWait(visitor, visitor.getAnimation(eating), true);
        if (const sEatingProp* prop = visitor.findEatingProp(recipe->mId))
            visitor.holdEatingProp(*prop);
        // A visitor not yet satisfied keeps its mood running while it eats.
        if (visitor.mIsSatisfied)
            visitor.stopMood();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::startEating");
    }
}

Bool cGameVisitor::processEating(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        // True while food is there and the visitor is satisfied but has not paid: the meal can
        // then be broken off. Once mHasPaid is set this stays false and the timer alone ends the
        // eating.
        const Bool received = visitor.mHaveFood && visitor.mIsSatisfied && !visitor.mHasPaid;
        // A lone visitor ends at once when that holds. In a group the master alone may, and not
        // before isSlaveSatisfied agrees; the others eat until their timer runs out.
        if (visitor.mGroupIndex == kNoGroup ? received
                                            : received && visitor.mIsMaster && visitor.isSlaveSatisfied())
            return true;
        return visitor.tickTaskTimer();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::processEating");
    }
}

void cGameVisitor::endEating(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        visitor.mEatCount = std::max(visitor.mEatCount - 1, 0);
        // What startEating put in the hands comes off before the table order is shown again.
        visitor.detachFromBones();
        visitor.showTableOrder(visitor.getEatIndex(), true);
        const Bool moreToEat = !visitor.isAtBoard() && visitor.findToEat();
        // Must precede runNextVisitTask, which reads mHaveFood. With another dish left the flag
        // stays set for the next meal.
        if (!moreToEat)
            visitor.mHaveFood = false;
        visitor.runNextVisitTask("eating", moreToEat);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::endEating");
    }
}

void cGameVisitor::startPay(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        animatedWait(visitor, visitor.getAnimation(visitor.isAtBoard() ? ANIMATION_PAY : ANIMATION_PAY_TABLE), true);
        // The money is given as paying starts, not when its animation ends. collectPayment pays
        // out once per visitor, so running this task again adds nothing.
        visitor.collectPayment();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::startPay");
    }
}

void cGameVisitor::endPay(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        // Set for dissatisfied visitors too, and before runNextVisitTask reads it. The quest
        // counts below are for satisfied ones.
        visitor.mHasPaid = true;
        if (visitor.mIsSatisfied)
        {
            iQuestEvents& quests = visitor.visit().get<iQuestEvents>();
            quests.incrementTask("client_service", nullptr, 0);
            quests.incrementTask("client_service_ok_xxx", visitor.getQuestEvent(), 0);
            quests.incrementTask("client_service_ok", visitor.getQuestEvent(), 0);
            if (visitor.mGroupIndex != kNoGroup)
            {
                quests.incrementTask("group_serviced", visitor.getQuestEvent(), 0);
                // The payer reports for its friends and skips itself, being counted above. For a
                // payer with two friends that still have their group, "client_service" rises by 3
                // and "group_serviced" by 1.
                for (cGameVisitor* member : visitor.groupWithRecords())
                    if (member != &visitor && member->getGroup())
                    {
                        quests.incrementTask("client_service", nullptr, 0);
                        quests.incrementTask("client_service_ok_xxx", member->getQuestEvent(), 0);
                        quests.incrementTask("client_service_ok", member->getQuestEvent(), 0);
                    }
            }
        }
        visitor.runNextVisitTask("pay", false);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::endPay");
    }
}

void cGameVisitor::startAwaitFriends(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        tez::String idle;
        if (visitor.isAtBoard())
            visitor.getRandomIdleAnimation(idle);
        else
            visitor.getRandomSeatWaitOficiantAnimation(idle);
        animatedWait(visitor, idle, true);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::startAwaitFriends");
    }
}

Bool cGameVisitor::processAwaitFriends(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        // The time limit comes first, so a friend that never gets ready cannot hold the visitor
        // here for good.
        if (visitor.tickTaskTimer())
            return true;
        // The master waits until the others are waiting as well, and they wait until the master is
        // out. The two conditions differ, so the sides do not block each other.
        return visitor.mIsMaster ? visitor.isSlaveWaitFriends() : visitor.isMasterOut();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::processAwaitFriends");
    }
}

void cGameVisitor::endAwaitFriends(cGameActor* _owner)
{
    try
    {
        visitorOf(_owner).runNextVisitTask("wait_friend", false);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::endAwaitFriends");
    }
}
