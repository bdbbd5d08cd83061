// The actor-task registry of a visit without one: no task is registered, so
// none is restored or started.
#pragma once

#include "Game/scene/logic/iActorTasks.h"

class cQuietActorTasks : public iActorTasks
{
public:
    tez::Bool findTask(const tez::String&, sActorTask&) const override { return false; }
    tez::Bool runTask(const tez::String&, cGameActor*) const override { return false; }
};
