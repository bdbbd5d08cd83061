// A named task a café actor runs: walking to a seat, waiting for friends,
// leaving, idling at its place. The start handler runs once when the task
// starts, the process handler every frame until it answers that the task is
// over, the end handler once after that. Each handler receives the owner, the
// actor the task runs on, and casts it to the actor class it was written
// for; timed handlers read the engine's scaled frame time themselves.
#pragma once

#include "utils/tezTypes.h"

class cGameActor;

struct sActorTask
{
    typedef void (*tStart)(cGameActor* _owner);
    // True when the task is over.
    typedef tez::Bool (*tProcess)(cGameActor* _owner);
    typedef void (*tEnd)(cGameActor* _owner);

    // No name, no handlers, no owner.
    sActorTask() = default;
    // An unnamed record of the three handlers without owner.
    sActorTask(tStart _start, tProcess _process, tEnd _end) : mStart(_start), mProcess(_process), mEnd(_end) {}

    tez::String mName;
    tStart mStart = nullptr;
    tProcess mProcess = nullptr;
    tEnd mEnd = nullptr;
    // Null in the registry; the actor itself in the actor's copy.
    cGameActor* mOwner = nullptr;
};
