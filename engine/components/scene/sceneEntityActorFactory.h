// The factory "Entity" of entity actors (cEntityActor), kind code 3.
#pragma once

#include "sceneActorFactory.h"
#include "sceneEntityActor.h"

namespace tez
{
    class cEntityActorFactory : public tActorFactory<cEntityActor>
    {
    public:
        String getTypeName() const override { return "Entity"; }
        UInt getType() const override { return cActor::TYPE_ENTITY; }
    };
}
