// Plays one sound of a list, drawn at random, through the sound service;
// nothing for an empty list or without a sound service.
#pragma once

#include "utils/tezTypes.h"

#include <vector>

void playRandomSound(const std::vector<tez::String>& _sounds);
