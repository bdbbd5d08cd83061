/*
 * Chooses a visitor's next task from the name of the ended one and a snapshot of its flags,
 * keeping no state. nextVisitTask picks a helper by name, and inside a helper the order of the
 * tests is their priority.
 */
#include "Game/scene/visitTransitions.h"

namespace
{
    // A visitor ready to pay: alone once it is satisfied, a group's master
    // once every member is.
    tez::Bool readyToPay(const sVisitFlags& _flags)
    {
        if (!_flags.mSatisfied || _flags.mPaid)
            return false;
        // A group member that is not the master never gets here with true: the master pays for the
        // group.
        return _flags.mAlone || (_flags.mMaster && _flags.mSlaveSatisfied);
    }

    tez::String afterMakeOrder(const sVisitFlags& _flags)
    {
        if (!_flags.mFood)
            return "wait_food";
        return readyToPay(_flags) ? "pay" : "eating";
    }

    tez::String afterWaitFood(const sVisitFlags& _flags)
    {
        if (!_flags.mFood)
            return "wait_food";
        // A standing visitor does not eat: it waits until it can pay.
        if (_flags.mBoard)
            return _flags.mSatisfied && !_flags.mPaid ? "pay" : "wait_food";
        if (_flags.mAlone)
            return _flags.mSatisfied && !_flags.mPaid ? "pay" : "eating";
        return _flags.mMaster && _flags.mSlaveSatisfied ? "pay" : "eating";
    }

    tez::String afterEating(const sVisitFlags& _flags)
    {
        // Further food is looked at before satisfaction, so a satisfied visitor still finishes
        // what it has received.
        if (!_flags.mBoard && _flags.mMoreToEat)
            return "eating";
        if (!_flags.mSatisfied)
            return "wait_food";
        if (_flags.mAlone)
            return _flags.mPaid ? "free_action_point" : "pay";
        // Only group members reach this line, the lone visitor having been answered above.
        if (!_flags.mMaster || !_flags.mSlaveSatisfied)
            return "wait_friend";
        if (!_flags.mPaid)
            return "pay";
        // A master that has paid still stays until its whole group waits for friends.
        return _flags.mSlaveWaitFriends ? "free_action_point" : "wait_friend";
    }

    tez::String afterWaitFriend(const sVisitFlags& _flags)
    {
        // mAlone is tested too, because mMaster has no meaning for a lone visitor.
        if (!_flags.mAlone && !_flags.mMaster)
            return _flags.mMasterOut ? "free_action_point" : "wait_friend";
        if (_flags.mSlaveWaitFriends)
            return _flags.mPaid ? "free_action_point" : "pay";
        return _flags.mSlaveSatisfied && !_flags.mPaid ? "pay" : "wait_friend";
    }
}

tez::String nextVisitTask(const tez::String& _ended, const sVisitFlags& _flags)
{
    if (_ended == "make_order")
        return afterMakeOrder(_flags);
    if (_ended == "wait_food")
        return afterWaitFood(_flags);
    if (_ended == "eating")
        return afterEating(_flags);
    if (_ended == "pay")
        return _flags.mFood ? "eating" : "wait_friend";
    if (_ended == "wait_friend")
        return afterWaitFriend(_flags);
    return tez::String();
}
