// The art of the depot, the crystal market and the inventory, in the café
// style of the interface art, added to the game pack as RGBA PNG files:
//   game/ui/depot_box.png        320x384 a product's card in three rows of
//                                128: stocked, stocked under the pointer,
//                                not stocked (greyed); a recessed track for
//                                the fill bar along its bottom
//   game/ui/depot_bar_<state>.png 256x24 the fill bar: full (sage green),
//                                middle (honey) and low (cherry)
//   game/ui/depot_marker.png     48x48 a cherry badge with "!": running low
//   game/ui/depot_<product>.png  128x128 a wooden crate holding the
//                                product's portion, for the eight depot
//                                products of the default database
//   game/ui/depot_locked.png     128x128 the crate greyed under a padlock
//   game/ui/inventory_slot.png   512x128 an item's tile (normal, hover,
//                                pressed, disabled)
//   game/ui/inventory_gift.png   128x128 a gift box with a ribbon
//   game/ui/crystal_offer.png    256x256 a velvet cushion with a heap of
//                                crystals
//   game/ui/crystal_sale.png     96x96 a cherry rosette with a "%"
// Every picture comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "generators/uiArtGenerator.h"

#include <vector>

namespace assetgen
{
    // Every picture of the three windows, in the order they are registered.
    const std::vector<sUiArtImage>& depotArtImages();

    // Adds every one of them as a PNG to the game pack.
    void registerDepotArtGenerators(cGeneratorRegistry& _registry);
}
