// Two steps every part of the running café takes with its actors.
#pragma once

#include "utils/tezTypes.h"

class cGameActor;

namespace cafeActors
{
    // runTask of the task registry of the actor's visit: false, with
    // nothing started, for a task that is not registered or without a
    // registry.
    tez::Bool runTask(const tez::String& _name, cGameActor* _actor);
    // Hidden, disabled, and handed to the deferred destruction of the actor
    // manager of the actor's visit.
    void discard(cGameActor* _actor);
}
