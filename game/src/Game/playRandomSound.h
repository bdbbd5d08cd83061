// Plays one sound of a list, drawn at random, through the sound service;
// nothing for an empty list or without a sound service (null).
#pragma once

#include "utils/tezTypes.h"

#include <vector>

namespace tez
{
    class iSoundManager;
}

void playRandomSound(tez::iSoundManager* _sound, const std::vector<tez::String>& _sounds);
