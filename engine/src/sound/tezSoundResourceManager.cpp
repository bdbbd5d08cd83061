/*
 * Fixes the type name "Sound" and turns streaming off for the base manager.
 */
#include "tezSoundResourceManager.h"

namespace tez
{
    cSoundResourceManager::cSoundResourceManager()
        : cSoundTypeManager("Sound", false)
    {
    }
}
