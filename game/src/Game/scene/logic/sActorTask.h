// A named task a café actor runs: walking to a seat, waiting for friends,
// leaving, idling at its place. The start handler runs when the task starts,
// the process handler every frame until it answers that the task is over,
// the end handler once it is.
#pragma once

#include "utils/tezTypes.h"

class cGameActor;

struct sActorTask
{
    typedef void (*tStart)(cGameActor* _actor);
    // True when the task is over.
    typedef tez::Bool (*tProcess)(cGameActor* _actor, tez::Float _seconds);
    typedef void (*tEnd)(cGameActor* _actor);

    tez::String mName;
    tStart mStart = nullptr;
    tProcess mProcess = nullptr;
    tEnd mEnd = nullptr;
};
