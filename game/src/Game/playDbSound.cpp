/*
 * Resolves a sound key to a path before playing it.
 */
#include "Game/playDbSound.h"

#include "Data/cGameDb.h"
#include "sound/tezSoundManager.h"
#include "utils/tezLog.h"

void playDbSound(tez::iSoundManager* _sound, const cGameDb* _db, const tez::String& _key)
{
    // A null database gives an empty path and so the same warning as an unknown key.
    const tez::String path = _db ? _db->getSoundPath(_key) : tez::String();
    if (path.empty())
    {
        tez::log::warning("the sound '" + _key + "' is not in the game's sound list");
        return;
    }
    if (_sound)
        _sound->playSound(path);
}
