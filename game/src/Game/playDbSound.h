// Plays the game database's sound _key ("Game/Sounds.xml") through the sound
// service; a key the database lacks is warned about and plays nothing, and
// without a database or a sound service nothing plays.
#pragma once

#include "utils/tezTypes.h"

void playDbSound(const tez::String& _key);
