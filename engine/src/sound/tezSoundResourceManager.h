// The resource manager of the type "Sound": effects, each loaded whole.
#pragma once

#include "tezSoundTypeManager.h"
#include "utils/tezSingleton.h"

namespace tez
{
    class cSoundResourceManager : public cSingleton<cSoundResourceManager>, public cSoundTypeManager
    {
    public:
        // Throws "Object already exist." when one exists already.
        cSoundResourceManager();
    };
}
