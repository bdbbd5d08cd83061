// Plays the game database's sound _key ("Game/Sounds.xml") through the sound
// service; a key the database lacks is warned about and plays nothing, and
// without a database or a sound service (null) nothing plays.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class iSoundManager;
}

class cGameDb;

void playDbSound(tez::iSoundManager* _sound, const cGameDb* _db, const tez::String& _key);
