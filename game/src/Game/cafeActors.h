// Two steps every part of the running café takes with its actors.
#pragma once

#include "utils/tezTypes.h"

class cGameActor;

namespace cafeActors
{
    // Starts the actor task of that name on _actor. A task whose work the
    // game does not have yet is not started (logged verbosely): the actor
    // stays where it is; without a task registry nothing starts.
    void runTask(const tez::String& _name, cGameActor* _actor);
    // Hidden, disabled, and handed to the actor manager's deferred destruction.
    void discard(cGameActor* _actor);
}
