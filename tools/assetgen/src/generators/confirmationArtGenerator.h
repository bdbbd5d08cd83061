// The art of the purchase confirmations and the shop's rule panels, in the
// café style of the interface art, added to the game pack as RGBA PNG files:
//   game/ui/confirm_yes.png     120x40 round green tick: normal, hover, pressed
//   game/ui/confirm_no.png      120x40 round red cross: normal, hover, pressed
//   game/ui/confirm_plate.png   128x64 caramel plate the two buttons sit on,
//                               its pointer down towards the device
//   game/ui/confirm_move.png    32x32 four arrows: the device can be dragged
//   game/ui/rule_limit.png      64x64 three chairs and a full counter
//   game/ui/rule_nomount.png    64x64 floor tiles with a red cross
//   game/ui/rule_noflower.png   64x64 a vase of flowers over a taken table
//   game/ui/rule_nocupboard.png 64x64 a cupboard with full shelves
//   game/ui/rule_nostyle.png    64x64 a table and a colour swatch
// Every picture comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "generators/uiArtGenerator.h"

#include <vector>

namespace assetgen
{
    // Every confirmation and rule picture, in the order they are registered.
    const std::vector<sUiArtImage>& confirmationArtImages();

    // Adds every confirmation and rule picture as a PNG to the game pack.
    void registerConfirmationArtGenerators(cGeneratorRegistry& _registry);
}
