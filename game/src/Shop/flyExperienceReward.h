// The experience a purchase gives, flying from where it was earned to the
// HUD's experience counter.
#pragma once

#include "utils/tezTypes.h"

// The reward of "game/effects/flyreward.xml", a child of the HUD, flies
// _amount from the screen point (_x, _y) (UI units) to the experience
// counter's "ExpPanel". Nothing without a HUD or an experience counter.
void flyExperienceReward(tez::Int _amount, tez::Float _x, tez::Float _y);
