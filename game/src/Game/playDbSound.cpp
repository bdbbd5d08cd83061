#include "Game/playDbSound.h"

#include "Data/cGameDb.h"
#include "sound/tezSoundManager.h"
#include "utils/tezLog.h"

void playDbSound(const tez::String& _key)
{
    const cGameDb* db = cGameDb::getInstance();
    const tez::String path = db ? db->getSoundPath(_key) : tez::String();
    if (path.empty())
    {
        tez::log::warning("the sound '" + _key + "' is not in the game's sound list");
        return;
    }
    if (tez::iSoundManager* sound = tez::iSoundManager::getInstance())
        sound->playSound(path);
}
