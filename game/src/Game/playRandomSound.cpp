/*
 * Draws an index into the list and plays that sound.
 */
#include "Game/playRandomSound.h"

#include "Data/randomInt.h"
#include "sound/tezSoundManager.h"

void playRandomSound(tez::iSoundManager* _sound, const std::vector<tez::String>& _sounds)
{
    // An empty list would give an upper bound of -1.
    if (!_sound || _sounds.empty())
        return;
    _sound->playSound(_sounds[size_t(randomInt(0, tez::Int(_sounds.size()) - 1))]);
}
