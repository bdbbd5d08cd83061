// The art of the waiter's serving-table list, in the café style of the
// interface art, added to the game pack as RGBA PNG files:
//   game/ui/tablelist_panel.png    320x400 the window: a caramel-rimmed cream
//                                  card with a title band across its top and a
//                                  sunken latte well (rows 62..376) for the boxes
//   game/ui/tablelist_well.png     276x314 the well alone (the window's mask,
//                                  which the boxes' names are drawn through)
//   game/ui/tablelist_box.png      256x256 one order's box: four 256x64 frames
//                                  stacked (normal, hover, pressed, disabled),
//                                  a latte slip with a caramel rim
//   game/ui/tablelist_delete.png   128x32 the box's delete button: four 32x32
//                                  frames side by side (normal, hover, pressed,
//                                  disabled), a cherry disc with a cream cross
//   game/ui/tablelist_bar_back.png 128x16 the freshness bar's espresso groove
//   game/ui/tablelist_bar.png      128x16 the freshness bar: a pale pill the
//                                  list tints green, yellow or red
//   game/ui/tablelist_garbage.png  48x48 a spoilt order: a plate of crumbs
//                                  under a green wisp
//   game/ui/tablelist_order.png    56x56 an order still to be cooked: a cream
//                                  ticket pinned with a caramel tack, a small
//                                  clock at its corner
// Every picture comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "generators/uiArtGenerator.h"

#include <vector>

namespace assetgen
{
    // Every picture of the list, in the order they are registered.
    const std::vector<sUiArtImage>& tableListArtImages();

    // Adds every picture of the list as a PNG to the game pack.
    void registerTableListArtGenerators(cGeneratorRegistry& _registry);
}
