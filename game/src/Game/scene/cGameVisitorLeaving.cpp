// The visitor's tasks that end its stay at the seat: getting up (garbage
// left by the café's count of departures) and, for a group whose table is
// not clean, the wait by the table's device until it is.
#include "Data/cGameDb.h"
#include "Data/randomInt.h"
#include "Data/sCustomerConfig.h"
#include "Data/sCustomerMoodConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/cafeActors.h"
#include "Game/iAwardCounter.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/sActionPoint.h"
#include "Game/scene/servingStaff.h"
#include "Game/scene/visitorTaskSteps.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

using tez::Bool;
using visitorTaskSteps::animatedWait;
using visitorTaskSteps::hasRole;
using visitorTaskSteps::noWait;
using visitorTaskSteps::takeReachedCell;
using visitorTaskSteps::visitorOf;

// Two chains of task callbacks run here, both on the visitor behind the given actor. Getting up
// releases staff, wait points and table orders first, plays an animation at a table or bar seat,
// and then endFreeActionPoint gives the seat up and runs "out". The table wait walks to a point by
// the seat's device, holds in processWaitTable until that device is clean, and endWaitTable then
// runs "moving_action_point". The steps share the seat read through getActionPoint, so it must not
// be given up before the last callback of getting up.
void cGameVisitor::leaveGarbage(const sActionPoint& _seat) const
{
    iCafe& cafe = visit().get<iCafe>();
    const cGameDb* db = visit().askAfter<cGameDb>();
    if (!db)
        return;
    // A reference, so the increment lands in the café's own counter. It counts departures that
    // leave no garbage too, but not those without a database, which have returned above.
    tez::Int& departures = cafe.seatsLeft();
    ++departures;
    if (departures < db->getFirstGarbage())
        return;
    // With getFirstGarbage at 5, departures 1 to 4 leave nothing, the fifth leaves garbage without
    // a draw, and from the sixth on a draw decides: a probability of 0.3 leaves garbage when the
    // draw is 0.3 or less.
    if (departures > db->getFirstGarbage() && db->getGarbageProbability() < randomRange(0.0f, 1.0f))
        return;
    _seat.makeGarbage();
    tez::log::info("Visitor '" + getName() + "' leaves garbage on its seat, departure " + std::to_string(departures));
}

void cGameVisitor::startFreeActionPoint(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        if (cGamePersonal* staff = visitor.getStaff())
            cancelStaffJob(*staff);
        visitor.unregisterStaffTask();
        const sActionPoint* seat = visitor.getActionPoint();
        if (seat && seat->device)
        {
            tez::log::info("cGameVisitor::startFreeActionPoint free device wait points");
            seat->device->freeWaitPoints();
        }
        visitor.removeTableOrders();
        const Bool table = hasRole(seat, sActionPoint::ROLE_TABLE_SEAT);
        // The dereference below relies on hasRole answering false for a null seat; such a visitor
        // takes the noWait branch.
        if (table || hasRole(seat, sActionPoint::ROLE_BAR_SEAT))
        {
            visitor.leaveGarbage(*seat);
            animatedWait(visitor, visitor.getAnimation(table ? ANIMATION_FREE_TABLE : ANIMATION_FREE_BAR_SEAT),
                         false);
        }
        else
            noWait(visitor);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::startFreeActionPoint");
    }
}

void cGameVisitor::endFreeActionPoint(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        visitor.setMask(visitor.mWalkMask);
        visitor.freeActionPoint();
        cafeActors::runTask("out", _owner);
        // A missing mood record counts as not happy, a missing customer record as not a celebrity.
        const Bool happy = visitor.mMood && visitor.mMood->mId == "mood6";
        const Bool celebrity = visitor.mCustomer && visitor.mCustomer->mIsCelebrity != 0;
        if (visitor.mIsSatisfied && happy && !celebrity)
            visitor.visit().get<iAwardCounter>().incCounter(iAwardCounter::AWARD_HAPPY_VISITORS);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::endFreeActionPoint");
    }
}

void cGameVisitor::startMoveToWaitTable(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        const sActionPoint* seat = visitor.getActionPoint();
        if (seat && seat->device)
        {
            tez::log::info("GameVisitor::startMoveToWaitTable lock wait point, device " +
                           std::to_string(seat->device->getId()));
            visitor.setTargetCell(seat->device->getWaitingPointByIndex());
        }
        // Runs without a seat or device too; the target cell is then left as it was.
        startMove(_owner);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::startMoveToWaitTable()");
    }
}

void cGameVisitor::endMoveToWaitTable(cGameActor* _owner)
{
    try
    {
        takeReachedCell(visitorOf(_owner));
        cafeActors::runTask("wait_table", _owner);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::endMoveToWaitTable");
    }
}

void cGameVisitor::startWait(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        // The wait begins at "mood6" with a newly drawn stage, whatever the mood was before.
        visitor.startMood();
        tez::String idle;
        visitor.getRandomIdleAnimation(idle);
        visitor.playAnimation(idle, true, -1.0f);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::startWait");
    }
}

Bool cGameVisitor::processWaitTable(cGameActor* _owner)
{
    try
    {
        cGameVisitor& visitor = visitorOf(_owner);
        // The timer's answer is dropped on purpose of the rule below: time alone does not end this
        // wait, the device's state does. A visitor without a seat or device is done at once, so it
        // cannot wait for a table that is not there.
        visitor.tickTaskTimer();
        const sActionPoint* seat = visitor.getActionPoint();
        return !seat || !seat->device || seat->device->isClean();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::processWaitTable");
    }
}

void cGameVisitor::endWaitTable(cGameActor* _owner)
{
    try
    {
        const sActionPoint* seat = visitorOf(_owner).getActionPoint();
        tez::log::info("cGameVisitor::endWaitTable free device wait points");
        // Releases the points before the next task starts moving the visitor.
        if (seat && seat->device)
            seat->device->freeWaitPoints();
        cafeActors::runTask("moving_action_point", _owner);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::endWaitTable");
    }
}
