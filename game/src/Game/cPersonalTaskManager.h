// The staff's task registry: every seated visitor registers once, with its
// group, and the staff walk the tasks in the order of their ids to choose
// whom to serve. The game module owns it for a visit; the registry only
// points to the visitors' faces, which take their tasks out when they get
// up.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

#include <map>

class cServable;

class cPersonalTaskManager : public tez::cSingleton<cPersonalTaskManager>
{
public:
    struct sTask
    {
        tez::Int mId = 0;
        cServable* mServable = nullptr;
        tez::UInt mGroupId = 0;
        // How many visitors the group has (its record's Count); 0 alone.
        tez::UInt mGroupSize = 0;
    };
    typedef std::map<tez::Int, sTask> tTasks;

    // Empty; the first id is 0.
    cPersonalTaskManager();

    // A task for _servable of the visitor group _groupId of _groupSize
    // members under the next id, which it answers; the next id grows by one.
    tez::Int addTask(cServable* _servable, tez::UInt _groupId, tez::UInt _groupSize);
    // A task restored with the café under its saved id; the next id stays
    // beyond every id held. False, changing nothing, when the id is taken
    // or negative.
    tez::Bool restoreTask(tez::Int _id, cServable* _servable, tez::UInt _groupId, tez::UInt _groupSize);
    // Erases the task with that id when there is one.
    void removeTask(tez::Int _id);
    // Whether every member of the visitor group _groupId has a task: the
    // group's size as its first task gives it (0 when it has none).
    tez::Bool isGroupFullyTasked(tez::UInt _groupId) const;

    const tTasks& getTasks() const { return mTasks; }
    tez::Int getNextId() const { return mNextId; }

private:
    tTasks mTasks;
    tez::Int mNextId = 0;
};
