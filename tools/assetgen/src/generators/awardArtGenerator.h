// The award art, in the café style of the interface art, added to the game
// pack under "game/ui/awards/":
//   tile_none.png, tile_bronze.png, tile_silver.png, tile_gold.png
//       520x120: an award's card, its rim in the colour of the stage
//       reached, with a seat for its icon and a corner for its rewards
//   medal_bronze.png, medal_silver.png, medal_gold.png
//       48x60: a medal on a ribbon, the stage badge on an award's icon
//   <award>.png and <award>_none.png for the awards happy, money, courier,
//   garbage, drinks and staff
//       96x96: the award's motif on a round plate; the "none" one in grey
//       for an award not reached yet
//   window.png (680x640: the progress window's card and title ribbon),
//   panel.png (600x440: the announcement's card with rays and ribbon),
//   well.png (560x400: the list's inset well), bar.png and bar_back.png
//   (256x24: a progress bar and its track), clear.png (4x4, fully
//   transparent: the look of the list's item carrier, which fades in with
//   the window)
// Every picture comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "generators/uiArtGenerator.h"

#include <vector>

namespace assetgen
{
    // Every award picture, in the order they are registered.
    const std::vector<sUiArtImage>& awardArtImages();

    // Adds every award picture as a PNG to the game pack.
    void registerAwardArtGenerators(cGeneratorRegistry& _registry);
}
