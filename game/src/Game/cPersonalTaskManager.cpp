#include "Game/cPersonalTaskManager.h"

#include "Data/sCustomerGroupConfig.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"
#include "utils/tezCallStack.h"

cPersonalTaskManager::cPersonalTaskManager() = default;

tez::Int cPersonalTaskManager::addTask(cServable* _servable, tez::UInt _groupId)
{
    const tez::Int id = mNextId++;
    mTasks[id] = sTask{id, _servable, _groupId};
    return id;
}

tez::Bool cPersonalTaskManager::restoreTask(tez::Int _id, cServable* _servable, tez::UInt _groupId)
{
    if (_id < 0 || mTasks.count(_id) > 0)
        return false;
    mTasks[_id] = sTask{_id, _servable, _groupId};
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
    try
    {
        tez::UInt members = 0;
        if (const iCafe* cafe = iCafe::getInstance())
            for (const cGameVisitor* visitor : cafe->getVisitors())
                if (visitor->getGroupNumber() == _groupId)
                {
                    members = visitor->getGroup() ? visitor->getGroup()->mCount : 0;
                    break;
                }
        tez::UInt tasked = 0;
        for (const auto& task : mTasks)
            if (task.second.mGroupId == _groupId)
                ++tasked;
        return members == tasked;
    }
    catch (...)
    {
        tez::rethrowTraced("cPersonalTaskManager::isGroupFullyTasked");
    }
}
