// The registry of named actor tasks, ordered by name. Running a task copies
// its handlers into the actor, which processes it frame by frame
// (cGameActor::process). The café module makes one in its factories step
// and fills it at once with registerTasks; it lives until the module unloads.
#pragma once

#include "Game/scene/logic/iActorTasks.h"
#include "utils/tezSingleton.h"

#include <map>

class cActorTaskManager : public tez::cSingleton<cActorTaskManager>, public iActorTasks
{
public:
    // Empty.
    cActorTaskManager();
    ~cActorTaskManager() override;

    // Registers the tasks every walking actor shares: "move_to" (walk from
    // the actor's cell to its target cell: cGamePersonage's startMove,
    // processMove and endMove) and "play_anim" (the task timer from 0 until
    // it reaches the actor's task time, cGameActor::tickTaskTimer), then the
    // visitor's tasks (cGameVisitor::getTaskTable).
    void registerTasks();
    // Adds a task under its name; a name that is registered already raises
    // the duplicate-item error.
    void registerTask(const tez::String& _name, const sActorTask& _task);

    tez::Bool findTask(const tez::String& _name, sActorTask& _task) const override;
    // Starts the named task on _actor: logs "<actor>.<task>", copies the
    // name and handlers into the actor's task with the actor as owner, marks
    // it active and calls the start handler. The actor's task time, timer
    // and loop count stay; a task under way is replaced without its end
    // handler. An unregistered name changes nothing, logs nothing and
    // answers false.
    tez::Bool runTask(const tez::String& _name, cGameActor* _actor) const override;

private:
    std::map<tez::String, sActorTask> mTasks;
};
