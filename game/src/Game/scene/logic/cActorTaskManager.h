// The registry of named actor tasks. Running a task copies its handlers into
// the actor, which then processes it frame by frame.
#pragma once

#include "Game/scene/logic/sActorTask.h"
#include "utils/tezSingleton.h"

#include <map>

class cActorTaskManager : public tez::cSingleton<cActorTaskManager>
{
public:
    // Empty.
    cActorTaskManager();
    // Empties the registry.
    ~cActorTaskManager() override;

    // Adds a task under its name; a name that is registered already raises
    // the duplicate-item error.
    void registerTask(const sActorTask& _task);
    tez::Bool hasTask(const tez::String& _name) const;
    // Starts the named task on _actor: its handlers go into the actor and
    // the start handler runs at once. An unknown name raises the
    // item-not-found error naming the task.
    void runTask(const tez::String& _name, cGameActor* _actor) const;

private:
    std::map<tez::String, sActorTask> mTasks;
};
