// The visitor's task table, and its tasks that walk: along the entrance
// queue, to its seat, the seat taken and kept until somebody talks to it,
// and out of the café.
#include "Data/sCustomerGroupConfig.h"
#include "Data/sCustomerConfig.h"
#include "Data/sCustomerMoodConfig.h"
#include "Base/cTipBase.h"
#include "Game/cCafeRegime.h"
#include "Game/cCafeVisit.h"
#include "Game/cTutorial.h"
#include "Game/playRandomSound.h"
#include "Game/sTut.h"
#include "Game/cafeActors.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cVisitorQueue.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iVisitorHooks.h"
#include "Game/scene/iVisitorBubbles.h"
#include "Game/scene/visitorTaskSteps.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezTime.h"

using visitorTaskSteps::animatedWait;
using visitorTaskSteps::hasRole;
using visitorTaskSteps::noWait;
using visitorTaskSteps::takeReachedCell;
using visitorTaskSteps::visitorOf;

namespace
{
    // Places are numbered from the back, so the head is the last one: of 4 places it is place 3.
    // The count is tested first because an empty queue would otherwise take a visitor at place -1
    // for its head.
    tez::Bool isAtQueueHead(const cGameVisitor& _visitor)
    {
        const cVisitorQueue& queue = _visitor.visit().get<cVisitorQueue>();
        return queue.getPlaceCount() > 0 &&
               _visitor.getQueuePlace() == tez::Int(queue.getPlaceCount()) - 1;
    }

    // Leaves the head of the queue for the seat the search found.
    void leaveQueueForSeat(cGameVisitor& _visitor)
    {
        _visitor.setVisible(true, true);
        cVisitorQueue& queue = _visitor.visit().get<cVisitorQueue>();
        // The queue is asked to move on from the place held so far, and its answer replaces that
        // place before the next task starts.
        _visitor.setQueuePlace(queue.moveForward(_visitor.getQueuePlace()));
        _visitor.setGoingToSeat(true);
        _visitor.setSeatAssigned(true);
        const sActionPoint* seat = _visitor.getActionPoint();
        // Only a visitor with a group looks at the state of the table: a seat whose device is not
        // clean sends it to "move_to_table". A lone visitor, or a seat without a device, goes the
        // direct way.
        if (_visitor.getGroup() && seat && seat->device && !seat->device->isClean())
            cafeActors::runTask("move_to_table", &_visitor);
        else
            cafeActors::runTask("moving_action_point", &_visitor);
    }
}

// Each row joins a task's name to its start, step and end functions. A step that returns true
// leads to the end function, which picks the next task by name through cafeActors::runTask, so a
// name changed here must change in those calls too.
const std::vector<std::pair<tez::String, sActorTask>>& cGameVisitor::getTaskTable()
{
    static const std::vector<std::pair<tez::String, sActorTask>> table{
        {"moving_queue_point", sActorTask(&startMovingQueuePoint, &cGamePersonage::processMove,
                                          &endMovingQueuePoint)},
        {"wait_queue_point", sActorTask(&startWaitQueuePoint, &processWaitQueuePoint, &endWaitQueuePoint)},
        {"moving_action_point", sActorTask(&startMovingActionPoint, &cGamePersonage::processMove,
                                           &endMovingActionPoint)},
        {"ocupy_action_point", sActorTask(&startOcupyActionPoint, &cGameActor::processTaskTimer, &endOcupyActionPoint)},
        {"wait_make_order", sActorTask(&startWaitMakeOrder, &processWaitMakeOrder, &endWaitMakeOrder)},
        {"hello", sActorTask(&startHello, &processHello, &endHello)},
        {"make_order", sActorTask(&startMakeOrder, &processMakeOrder, &endMakeOrder)},
        {"wait_food", sActorTask(&startWaitFood, &processWaitFood, &endWaitFood)},
        {"eating", sActorTask(&startEating, &processEating, &endEating)},
        {"pay", sActorTask(&startPay, &cGameActor::processTaskTimer, &endPay)},
        {"wait_friend", sActorTask(&startAwaitFriends, &processAwaitFriends, &endAwaitFriends)},
        {"free_action_point",
         sActorTask(&startFreeActionPoint, &cGameActor::processTaskTimer, &endFreeActionPoint)},
        {"out", sActorTask(&startOut, &cGamePersonage::processMove, &endOut)},
        {"move_to_table", sActorTask(&startMoveToWaitTable, &cGamePersonage::processMove, &endMoveToWaitTable)},
        {"wait_table", sActorTask(&startWait, &processWaitTable, &endWaitTable)}};
    return table;
}

tez::Bool cGameVisitor::findSeat()
{
    cActionPointMap& points = visit().get<cActionPointMap>();
    sActionPoint* seat = nullptr;
    // A lone visitor takes a free point at once. A group's search is given the members now in the
    // café and the group's configured count.
    if (!mGroup)
        seat = points.takeFreeActionPoint(false);
    else
        seat = points.findGroupActionPoint(groupMembers(), mGroup->mCount, false);
    // The result is stored even when it is null, so a failed search also clears the former seat.
    // endWaitQueuePoint relies on this to tell whether a seat was found.
    setActionPoint(seat);
    return seat != nullptr;
}

// Filters the café's visitors by group number, so the list follows who is present at the moment of
// the call and may be shorter than the group's count.
std::vector<cServable*> cGameVisitor::groupMembers() const
{
    std::vector<cServable*> members;
    const iCafe& cafe = visit().get<iCafe>();
    for (cGameVisitor* visitor : cafe.getVisitors())
        if (visitor->getGroupNumber() == mGroupIndex)
            members.push_back(visitor);
    return members;
}

void cGameVisitor::startMovingQueuePoint(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        visitor.setActionPoint(nullptr);
        const cVisitorQueue& queue = visitor.visit().get<cVisitorQueue>();
        const cGamePole* pole = visitor.visit().askAfter<cGamePole>();
        const tez::Int place = visitor.getQueuePlace();
        // A place outside the queue, such as -1, or a visit without a floor leaves the target cell
        // as it was; the move is started all the same.
        if (pole && place >= 0 && place < tez::Int(queue.getPlaceCount()))
        {
            const sQueuePlace& target = queue.getPlaces()[size_t(place)];
            visitor.setTargetCell(pole->getCell(target.x, target.y));
        }
        startMove(_owner);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::startMovingQueuePoint");
    }
}

void cGameVisitor::endMovingQueuePoint(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        cVisitorQueue& queue = visitor.visit().get<cVisitorQueue>();
        const tez::Int place = visitor.getQueuePlace();
        // The place is marked before any decision is taken, since endWaitQueuePoint sends a
        // visitor whose place is not marked standing back to walking.
        queue.setPlaceState(place, sQueuePlace::STATE_STANDING);
        takeReachedCell(visitor);
        // The head looks for a seat on arrival, without waiting through an idle animation first.
        // Only a failed search starts the wait.
        if (isAtQueueHead(visitor))
        {
            if (visitor.findSeat())
                leaveQueueForSeat(visitor);
            else
                cafeActors::runTask("wait_queue_point", _owner);
            return;
        }
        // An unchanged place means that the visitor cannot advance. From place 1, an answer of 2
        // starts another walk, while an answer of 1 starts the wait.
        const tez::Int next = queue.moveForward(place);
        visitor.setQueuePlace(next);
        cafeActors::runTask(next == place ? "wait_queue_point" : "moving_queue_point", _owner);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::endMovingQueuePoint");
    }
}

void cGameVisitor::startWaitQueuePoint(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        // The seat is cleared so that one present at the end of this wait can only come from a
        // search made during it.
        visitor.setActionPoint(nullptr);
        tez::String idle;
        visitor.getRandomIdleAnimation(idle);
        animatedWait(visitor, idle, true);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::startWaitQueuePoint");
    }
}

// Ends the wait in three cases: the visitor gained a place, the head found a seat, or the head's
// group ran out of waiting time. Which of them it was is not passed on; endWaitQueuePoint works it
// out from the queue and the visitor.
tez::Bool cGameVisitor::processWaitQueuePoint(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        // The timer keeps counting: once the first idle is over, every frame tries again.
        if (!visitor.tickTaskTimer())
            return false;
        if (!isAtQueueHead(visitor))
        {
            cVisitorQueue& queue = visitor.visit().get<cVisitorQueue>();
            const tez::Int place = visitor.getQueuePlace();
            const tez::Int next = queue.moveForward(place);
            // The new place is stored here, before the visitor has walked there. The walk itself
            // follows from endWaitQueuePoint.
            visitor.setQueuePlace(next);
            return next != place;
        }
        if (visitor.findSeat())
            return true;
        if (!visitor.getGroup())
            return false;
        // The group's time runs only at the head, after the first idle and in frames whose search
        // failed. With 0.5 s left and frames of 0.25 s, the second such frame ends the wait. A
        // lone visitor returned above and has no limit here.
        visitor.mGroupWaitTime -= visitor.visit().get<tez::iTime>().getFrameTime();
        return visitor.mGroupWaitTime <= 0.0f;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::processWaitQueuePoint");
    }
}

// The tests go from the most to the least urgent: a place still to be reached, then a seat found,
// then time left to wait. Only when none of them holds does the group leave.
void cGameVisitor::endWaitQueuePoint(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        const cVisitorQueue& queue = visitor.visit().get<cVisitorQueue>();
        const tez::Int place = visitor.getQueuePlace();
        // The range test comes first because the place is used as an index into the list of
        // places.
        const bool standing = place >= 0 && place < tez::Int(queue.getPlaceCount()) &&
                              queue.getPlaces()[size_t(place)].state == sQueuePlace::STATE_STANDING;
        if (!isAtQueueHead(visitor) || !standing)
        {
            cafeActors::runTask("moving_queue_point", _owner);
            return;
        }
        if (visitor.getActionPoint())
        {
            leaveQueueForSeat(visitor);
            return;
        }
        // There is no seat yet but time remains, so the task starts over with a new idle. The time
        // left is kept, because starting the wait does not reset it.
        if (visitor.mGroupWaitTime > 0.0f)
        {
            cafeActors::runTask("wait_queue_point", _owner);
            return;
        }
        // The group gives up waiting for a table: every member goes.
        visitor.setVisible(true, true);
        cafeActors::runTask("out", _owner);
        const iCafe& cafe = visitor.visit().get<iCafe>();
        // The loop runs over its own copy of the list, so a change to the café's visitors while
        // the members' tasks start cannot invalidate the iteration.
        const std::vector<cGameVisitor*> visitors = cafe.getVisitors();
        // The visitor itself is skipped, since its "out" task has already been started above.
        for (cGameVisitor* member : visitors)
            if (member != &visitor && member->getGroupNumber() == visitor.getGroupNumber())
            {
                member->setVisible(true, true);
                cafeActors::runTask("out", member);
            }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::endWaitQueuePoint");
    }
}

void cGameVisitor::startMovingActionPoint(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        const sActionPoint* seat = visitor.getActionPoint();
        const cGamePole* pole = visitor.visit().askAfter<cGamePole>();
        // Without a seat or a floor the previous target cell stays in force, and the move is still
        // started.
        if (seat && pole)
            visitor.setTargetCell(pole->getCell(seat->column, seat->row));
        startMove(_owner);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::startMovingActionPoint");
    }
}

void cGameVisitor::endMovingActionPoint(cGameActor* _owner)
{
    try
    {
        // The reached cell is taken over before the next task starts, as at the end of a queue
        // step.
        takeReachedCell(visitorOf(_owner));
        cafeActors::runTask("ocupy_action_point", _owner);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::endMovingActionPoint");
    }
}

void cGameVisitor::startOcupyActionPoint(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        const sActionPoint* seat = visitor.getActionPoint();
        if (seat)
            visitor.setMask(visitor.getSeatMask(*seat));
        // The seat's angle is in degrees about the vertical axis. It replaces the direction in
        // which the walk ended.
        if (seat)
            visitor.setOrientation(Ogre::Quaternion(Ogre::Degree(seat->angle), Ogre::Vector3::UNIT_Y));
        // The role decides how the visitor settles: table and bar seats have their own animation,
        // played once. Any other role, or no seat at all, goes through noWait and plays none.
        if (hasRole(seat, sActionPoint::ROLE_TABLE_SEAT))
            animatedWait(visitor, visitor.getAnimation(ANIMATION_OCUPY_TABLE), false);
        else if (hasRole(seat, sActionPoint::ROLE_BAR_SEAT))
            animatedWait(visitor, visitor.getAnimation(ANIMATION_OCUPY_BAR_SEAT), false);
        else
            noWait(visitor);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::startOcupyActionPoint");
    }
}

void cGameVisitor::endOcupyActionPoint(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        // The staff task is registered with the group's number and size before the wait for the
        // order begins.
        visitor.registerStaffTask(visitor.getGroupNumber(), visitor.getGroupSize());
        cafeActors::runTask("wait_make_order", _owner);
        if (sActionPoint* seat = visitor.getActionPoint())
            seat->occupied = sActionPoint::SEATED;
        // A mood that already exists is kept, so sitting down does not start it afresh.
        if (!visitor.mMood)
            visitor.startMood();
        const iVisitorHooks& hooks = visitor.visit().get<iVisitorHooks>();
        // The hook comes last, after the seat is marked SEATED, the mood has been dealt with and
        // the waiting task has been started, so its receiver meets the visitor in that state.
        hooks.onSeated(visitor);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::endOcupyActionPoint");
    }
}

void cGameVisitor::startWaitMakeOrder(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        tez::String idle;
        // A visitor at a board takes the general idle, the same kind as in the queue; the others
        // take the one for waiting in a seat.
        if (hasRole(visitor.getActionPoint(), sActionPoint::ROLE_BOARD))
            visitor.getRandomIdleAnimation(idle);
        else
            visitor.getRandomSeatWaitOficiantAnimation(idle);
        animatedWait(visitor, idle, true);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::startWaitMakeOrder");
    }
}

tez::Bool cGameVisitor::processWaitMakeOrder(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        sTut(visitor.visit().askAfter<cTutorial>(), "get_order").showOnActor(&visitor);
        // The timer is ticked before the conversation is looked at, so it also advances in the
        // frame in which somebody starts talking.
        const tez::Bool timeOver = visitor.tickTaskTimer();
        return timeOver || visitor.isConversationStarted();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::processWaitMakeOrder");
    }
}

// Tells the two reasons for the end apart by the conversation flag. When an idle of, say, 3 s runs
// out and nobody has come, the task restarts with a newly chosen idle, so this task sets no limit
// of its own.
void cGameVisitor::endWaitMakeOrder(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        if (!visitor.isConversationStarted())
        {
            cafeActors::runTask("wait_make_order", _owner);
            return;
        }
        // The flag is used up here; left set, it would end the next "wait_make_order" on its first
        // frame.
        visitor.setConversationStarted(false);
        cafeActors::runTask("hello", _owner);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::endWaitMakeOrder");
    }
}

void cGameVisitor::startOut(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        // The bubbles are optional, so a visitor without them has nothing to hide.
        if (visitor.mBubbles)
            visitor.mBubbles->getBubble(iVisitorBubbles::BUBBLE_WISH).hideAnimated();
        visitor.setLeaving(true);
        visitor.retireMoodTip();
        visitor.mMoodStarted = false;
        // The exit is looked up on the floor at the start of the walk. Without a floor the old
        // target cell remains.
        if (const cGamePole* pole = visitor.visit().askAfter<cGamePole>())
            visitor.setTargetCell(pole->getCell(pole->getExitPoint().mX, pole->getExitPoint().mY));
        startMove(_owner);
        const iCafe& cafe = visitor.visit().get<iCafe>();
        const tez::Bool open = cafe.getRegime().get() == cCafeRegime::REGIME_OPEN;
        // The goodbye is heard only while the café is open, and only from a visitor whose mood
        // exists and is not "mood1".
        if (open && visitor.mMood && visitor.mMood->mId != "mood1")
            playRandomSound(visitor.visit().askAfter<tez::iSoundManager>(), visitor.getSounds(SOUND_SAY_BYE));
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::startOut");
    }
}

void cGameVisitor::endOut(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        // The line is written before the removal because it reads the visitor's own fields. The
        // time is cut to whole seconds: 83.9 is logged as 83.
        tez::log::info("Visitor '" + visitor.getName() + "' (" +
                       (visitor.mCustomer ? visitor.mCustomer->mId : tez::String()) + ") has left the café " +
                       (visitor.mMood ? "at mood '" + visitor.mMood->mId + "'" : tez::String("without a mood")) +
                       (visitor.mIsSatisfied ? ", served," : ", not served,") + " at " +
                       std::to_string(tez::Int(visitor.visit().get<tez::iTime>().getTotalTime())) + " s of play");
        visitor.retireMoodTip();
        // The "bad_order" tutorial step is finished when a visitor has left, whatever the reason
        // for leaving.
        if (cTutorial* tutorial = visitor.visit().askAfter<cTutorial>())
            tutorial->finishStep(sTut(tutorial, "bad_order").mTip);
        iCafe& cafe = visitor.visit().get<iCafe>();
        // This stays the last use of the visitor: once the café has been told to remove it, the
        // pointer must not be relied on.
        cafe.removeVisitorActor(&visitor);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::endOut");
    }
}
