#include "Game/playRandomSound.h"

#include "Data/randomInt.h"
#include "sound/tezSoundManager.h"

void playRandomSound(const std::vector<tez::String>& _sounds)
{
    tez::iSoundManager* sound = tez::iSoundManager::getInstance();
    if (!sound || _sounds.empty())
        return;
    sound->playSound(_sounds[size_t(randomInt(0, tez::Int(_sounds.size()) - 1))]);
}
