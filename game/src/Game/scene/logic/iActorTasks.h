// The actor-task registry as café actors and their tasks see it: a task
// restored by name from a save, the next task started by a task's end. The
// registry (cActorTaskManager) implements it and the visit hands it; without
// one no task is restored.
#pragma once

#include "Game/scene/logic/sActorTask.h"

class iActorTasks
{
public:
    // Copies the record registered under _name into _task (name, handlers,
    // owner); false, with _task untouched, when the name is not registered.
    virtual tez::Bool findTask(const tez::String& _name, sActorTask& _task) const = 0;
    // Starts the task _name on _actor; false, with nothing changed, for a
    // name that is not registered.
    virtual tez::Bool runTask(const tez::String& _name, cGameActor* _actor) const = 0;

protected:
    // Nobody ends the registry through this face.
    virtual ~iActorTasks() = default;
};
