// The factory "Camera" of the camera actor (cCameraActor), kind code 0.
// Cloning fails while the one camera actor exists.
#pragma once

#include "sceneActorFactory.h"
#include "sceneCameraActor.h"

namespace tez
{
    class cCameraActorFactory : public tActorFactory<cCameraActor>
    {
    public:
        String getTypeName() const override { return "Camera"; }
        UInt getType() const override { return cActor::TYPE_PLAIN; }
    };
}
