/*
 * Keeps the serving tasks in a map sorted by id, hands out rising ids and puts saved tasks back
 * without letting a later id collide with them.
 */
#include "Game/cPersonalTaskManager.h"


cPersonalTaskManager::cPersonalTaskManager() = default;

tez::Int cPersonalTaskManager::addTask(cServable* _servable, tez::UInt _groupId, tez::UInt _groupSize)
{
    const tez::Int id = mNextId++;
    mTasks[id] = sTask{id, _servable, _groupId, _groupSize};
    return id;
}

tez::Bool cPersonalTaskManager::restoreTask(tez::Int _id, cServable* _servable, tez::UInt _groupId,
                                            tez::UInt _groupSize)
{
    if (_id < 0 || mTasks.count(_id) > 0)
        return false;
    mTasks[_id] = sTask{_id, _servable, _groupId, _groupSize};
    // Restoring id 7 while the next id is 3 moves it to 8; restoring 2 leaves it at 3.
    if (_id >= mNextId)
        mNextId = _id + 1;
    return true;
}

void cPersonalTaskManager::removeTask(tez::Int _id)
{
    mTasks.erase(_id);
}

tez::Bool cPersonalTaskManager::isGroupFullyTasked(tez::UInt _groupId) const
{
    tez::UInt members = 0;
    tez::UInt tasked = 0;
    for (const auto& task : mTasks)
        if (task.second.mGroupId == _groupId)
        {
            if (tasked == 0)
                members = task.second.mGroupSize;
            ++tasked;
        }
    // A group without tasks compares 0 with 0 and answers true.
    return members == tasked;
}
