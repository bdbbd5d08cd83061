// The art of the in-game menu, its exit question and the level-up window, in
// the café style of the HUD art, added to the game pack as RGBA PNG files:
//   game/ui/menu_panel.png      384x512 the menu's plaque: a cream card in a
//                               caramel frame under a honey ribbon
//   game/ui/menu_button.png     256x256 the menu's buttons, four 256x64 rows:
//                               normal, hover, pressed, disabled
//   game/ui/levelup_window.png  512x416 the level-up card: a sunburst behind
//                               the star's place, a ribbon with folded tails
//   game/ui/award_slot.png      128x128 the round seat of one award icon
// Every picture comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "generators/uiArtGenerator.h"

#include <vector>

namespace assetgen
{
    // Every picture of this set, in the order they are registered.
    const std::vector<sUiArtImage>& levelMenuArtImages();

    // Adds every picture of this set as a PNG to the game pack.
    void registerLevelMenuArtGenerators(cGeneratorRegistry& _registry);
}
