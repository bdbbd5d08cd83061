// The art of the HUD's counters and effects, in the café style of the
// interface art, added to the game pack as RGBA PNG files:
//   game/ui/money_panel.png     256x64 caramel plaque behind a currency counter,
//                               a cream window for the number on its right
//   game/ui/exp_panel.png       320x64 the experience plaque: a round seat for
//                               the level star on the left, a groove for the bar
//   game/ui/level_star.png      64x64 golden star the level number sits on
//   game/ui/exp_bar.png         256x32 the bar's filling: warm honey, glossy
//   game/ui/exp_bar_back.png    256x32 the bar's target layer: pale cream honey
//   game/effects/arrow.png      64x64 caramel arrow pointing down
// Every picture comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "generators/uiArtGenerator.h"

#include <vector>

namespace assetgen
{
    // Every HUD picture, in the order they are registered.
    const std::vector<sUiArtImage>& hudArtImages();

    // Adds every HUD picture as a PNG to the game pack.
    void registerHudArtGenerators(cGeneratorRegistry& _registry);
}
