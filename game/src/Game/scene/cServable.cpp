/*
 * Keeps the state of a client being served and ties it to the staff's task registry and to the
 * action point it holds. mTaskId and mActionPoint are the two links that have to be undone, and
 * release undoes both. The virtual methods here are plain defaults for the owner to override.
 */
#include "Game/scene/cServable.h"

#include "Game/cPersonalTaskManager.h"
#include "Game/scene/iPointDevice.h"
#include "Game/scene/sActionPoint.h"
#include "Game/scene/servingStaff.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

tez::Bool cServable::isServiceLocked() const
{
    return mOrderTaken;
}

void cServable::lockService(cGamePersonal* _staff)
{
    // Only the staff member is stored. isServiceLocked answers from mOrderTaken, which is set
    // separately.
    mStaff = _staff;
}

// mStaff is left alone, so that release can still cancel that staff member's job.
void cServable::unlockService()
{
    mOrderTaker = kPlayer;
    mOrderTipSeen = false;
    mOrderTaken = false;
    mConversationStarted = false;
}

tez::Bool cServable::conversationEnded() const
{
    return mOrderTipSeen;
}

void cServable::release()
{
    try
    {
        // Both links are cleared once undone, so a second call finds no task and no point and does
        // nothing.
        if (mTaskId != kNoTask)
        {
            unregisterStaffTask();
            if (mStaff)
                cancelStaffJob(*mStaff);
        }
        freeActionPoint();
    }
    catch (...)
    {
        tez::rethrowTraced("cServable::release");
    }
}

void cServable::registerStaffTask(tez::UInt _groupId, tez::UInt _groupSize)
{
    cPersonalTaskManager* tasks = getStaffTasks();
    // The id doubles as the guard against queueing twice. Without a registry it stays kNoTask, and
    // a later call can try again.
    if (mTaskId == kNoTask && tasks)
        mTaskId = tasks->addTask(this, _groupId, _groupSize);
}

void cServable::restoreStaffTask(tez::Int _id, tez::UInt _groupId, tez::UInt _groupSize)
{
    cPersonalTaskManager* tasks = getStaffTasks();
    mTaskId = _id;
    // The tests run in order: restoreTask is reached only with a real id and a registry. With no
    // registry the saved id is kept.
    if (_id == kNoTask || !tasks || tasks->restoreTask(_id, this, _groupId, _groupSize))
        return;
    // The saved id is taken (a damaged profile): the client queues anew.
    mTaskId = kNoTask;
    // registerStaffTask acts only on kNoTask, hence the reset just before.
    registerStaffTask(_groupId, _groupSize);
}

void cServable::unregisterStaffTask()
{
    if (cPersonalTaskManager* tasks = getStaffTasks())
        tasks->removeTask(mTaskId);
    mTaskId = kNoTask;
}

void cServable::freeActionPoint()
{
    try
    {
        if (!mActionPoint)
            return;
        if (mActionPoint->device)
        {
            tez::log::info("cServable::freeActionPoint free device wait points");
            pointDevice(*mActionPoint->device).freeWaitPoints();
        }
        if (mActionPoint->occupied != sActionPoint::FREE)
        {
            mActionPoint->occupied = sActionPoint::FREE;
            // Only a taken service point counts as the device's free point
            // once more (a damaged save can seat a visitor on another kind,
            // and a point freed twice must not count twice).
            const tez::UInt role = mActionPoint->role;
            // Masking out the service bits must leave nothing, so a role with one foreign bit
            // fails. Role 0 would pass that mask and is ruled out by itself.
            if (mActionPoint->device && role != 0 && (role & ~sActionPoint::ROLES_SERVICE) == 0)
            {
                iPointDevice& device = pointDevice(*mActionPoint->device);
                device.setFreeAP(device.getFreeAP() + 1);
            }
        }
        // Dropped last, since the steps above still read the point.
        mActionPoint = nullptr;
    }
    catch (...)
    {
        tez::rethrowTraced("cServable::freeActionPoint");
    }
}

cTipBase* cServable::getOrderTip() const
{
    // Null is a normal answer here, so callers have to test for it.
    return nullptr;
}

void cServable::showMeltingEffect(const tez::String&)
{
}

void cServable::upset()
{
}

void cServable::onReceiveRecipe(const sRecipeConfig&, tez::Bool)
{
}
