// The factory "Light" of light actors (cLightActor), kind code 0.
#pragma once

#include "sceneActorFactory.h"
#include "sceneLightActor.h"

namespace tez
{
    class cLightActorFactory : public tActorFactory<cLightActor>
    {
    public:
        String getTypeName() const override { return "Light"; }
        UInt getType() const override { return cActor::TYPE_PLAIN; }
    };
}
