// The art of the player's hand at the bottom of the café screen, in the café
// style of the interface art, added to the game pack as RGBA PNG files:
//   game/ui/hand_panel.png           640x104 the tray the fingers stand on: a
//                                    caramel-rimmed cream strip, rounded at
//                                    its right end
//   game/ui/hand_finger_drink.png    four 96x96 frames (normal, hover,
//   game/ui/hand_finger_cake.png     pressed, disabled: 384x96) of a finger's
//   game/ui/hand_finger_icecream.png tile: a cream tile with a faint cup,
//                                    cake slice or cone where the product sits
//   game/ui/hand_selected.png        112x112 the golden glow around an active
//                                    finger
//   game/ui/hand_bin.png             four 80x80 frames of the bin a dragged
//                                    product is thrown into
//   game/ui/hand_slot.png            40x40 the frame of a used component slot
//   game/effects/fly_plus.png        48x48 the sign that rises over a customer
//   game/effects/fly_minus.png       that took its products: a plus, or a
//                                    minus when a substitute was among them
// Every picture comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "generators/uiArtGenerator.h"

#include <vector>

namespace assetgen
{
    // Every picture of the hand, in the order they are registered.
    const std::vector<sUiArtImage>& handArtImages();

    // Adds every picture of the hand as a PNG to the game pack.
    void registerHandArtGenerators(cGeneratorRegistry& _registry);
}
