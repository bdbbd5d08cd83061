// The art of the HUD's buttons, in the café style of the interface art, added
// to the game pack as RGBA PNG files. Every button is a round caramel
// medallion with a cream face and an espresso icon, drawn as a strip of four
// 128x128 frames (normal, hover, pressed, disabled: 512x128):
//   game/ui/hud_menu.png       three bars
//   game/ui/hud_recipes.png    an open recipe book
//   game/ui/hud_shop.png       a shopping bag
//   game/ui/hud_photo.png      a camera
//   game/ui/hud_inventory.png  a chest
//   game/ui/hud_lottery.png    a ticket with a star
//   game/ui/hud_personnel.png  a waiter's head and shoulders
//   game/ui/hud_exterior.png   a shop front under a striped awning
//   game/ui/hud_depot.png      a crate
//   game/ui/hud_move.png       four arrows
//   game/ui/hud_hide.png       a chevron to the right (the group folds away)
//   game/ui/hud_expand.png     a chevron to the left (the group comes back)
// and game/ui/hud_depot_back.png, 160x160, the caramel plaque the depot
// button sits on. Every picture comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "generators/uiArtGenerator.h"

#include <vector>

namespace assetgen
{
    // Side of one frame of a HUD button strip; a strip is four frames wide.
    const uint32_t kHudButtonFrame = 128;

    // Every HUD button picture, in the order they are registered.
    const std::vector<sUiArtImage>& hudButtonArtImages();

    // Adds every HUD button picture as a PNG to the game pack.
    void registerHudButtonArtGenerators(cGeneratorRegistry& _registry);
}
