#include "tezMusicResourceManager.h"

namespace tez
{
    cMusicResourceManager::cMusicResourceManager()
        : cSoundTypeManager("Music", true)
    {
    }
}
