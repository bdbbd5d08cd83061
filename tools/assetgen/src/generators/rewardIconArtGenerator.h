// The reward icons the award tiles and the quest windows show next to a
// reward's amount, in the café style of the interface art, added to the game
// pack as the game database's reward pictures, 64x64 RGBA:
//   icons/rewards/experience.png  a golden star on a honey badge ("exp")
//   icons/rewards/money.png       a stack of coins ("monet")
//   icons/rewards/crystal.png     a blue crystal ("real")
// Every picture comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "generators/uiArtGenerator.h"

#include <vector>

namespace assetgen
{
    // Side of every reward icon.
    const uint32_t kRewardIconSize = 64;

    // Every reward icon, in the order they are registered.
    const std::vector<sUiArtImage>& rewardIconImages();

    // Adds every reward icon as a PNG to the game pack.
    void registerRewardIconGenerators(cGeneratorRegistry& _registry);
}
