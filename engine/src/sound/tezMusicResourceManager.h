// The resource manager of the type "Music": streamed sounds.
#pragma once

#include "tezSoundTypeManager.h"
#include "utils/tezSingleton.h"

namespace tez
{
    class cMusicResourceManager : public cSingleton<cMusicResourceManager>, public cSoundTypeManager
    {
    public:
        // Throws "Object already exist." when one exists already.
        cMusicResourceManager();
    };
}
