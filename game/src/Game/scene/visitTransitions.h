// Where a visit goes after a task whose end decides by the visitor's flags:
// the order taken ("make_order"), the wait for food ("wait_food"), a meal
// ("eating"), the payment ("pay") and the wait for friends ("wait_friend").
// The first rule that matches wins; see nextVisitTask.
#pragma once

#include "utils/tezTypes.h"

// The visitor's flags as the deciding end handlers read them.
struct sVisitFlags
{
    // An uneaten received recipe is waiting.
    tez::Bool mFood = false;
    tez::Bool mSatisfied = false;
    tez::Bool mPaid = false;
    // It came alone (group index 0); master and slave then do not apply.
    tez::Bool mAlone = true;
    tez::Bool mMaster = true;
    // It stands at a board point, where nothing is eaten.
    tez::Bool mBoard = false;
    // Every member of its group is satisfied / waits for its friends.
    tez::Bool mSlaveSatisfied = false;
    tez::Bool mSlaveWaitFriends = false;
    // Its group's master is on its way out (or there is none).
    tez::Bool mMasterOut = false;
    // Another received recipe is not eaten yet.
    tez::Bool mMoreToEat = false;
};

// The task that follows _ended under _flags: "make_order" and "wait_food"
// go on to "wait_food", "pay" or "eating"; "eating" to another meal,
// "pay", "wait_food", "wait_friend" or "free_action_point"; "pay" to
// "eating" or "wait_friend"; "wait_friend" to "free_action_point", "pay" or
// another wait. Empty for a task that does not decide this way.
tez::String nextVisitTask(const tez::String& _ended, const sVisitFlags& _flags);
