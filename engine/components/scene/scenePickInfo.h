// The pick record: what picking knows about one actor. Every actor embeds one
// and stores its address as the user value of the objects it shows, so the
// pick strategies find the actor behind an object; scenes keep the records of
// the hovered and the pressed actor.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class cActor;

    struct sPickInfo
    {
        explicit sPickInfo(cActor* _actor) : mActor(_actor) {}

        // The owning actor; null once an entity actor has destroyed its entity.
        cActor* mActor;
        // Which part of the actor was hit, for strategies that tell parts apart.
        Int mSubIndex = 0;
        // A copy of the actor's pickable flag.
        Bool mPickable = false;
        // The colour the actor's objects had in the last selection pass.
        Color mColor{0, 0, 0, 0};
    };
}
