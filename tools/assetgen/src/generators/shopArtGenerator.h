// The device shop's art, in the café style of the HUD, added to the game
// pack as RGBA PNG files:
//   game/ui/shop_strip.png         1024x240 the shop's strip: a cream shelf in
//                                  a caramel frame with a honey trim on top
//   game/ui/shop_shadow.png        48x240 the shade at the strip's left end
//                                  (mirrored at the right end)
//   game/ui/shop_tab_machines.png  the four group tabs, 160x192 each, four
//   game/ui/shop_tab_furniture.png 160x48 rows: normal, hover, pressed,
//   game/ui/shop_tab_decor.png     active; an icon at the tab's left: a cup
//   game/ui/shop_tab_exterior.png  with steam, a chair, a flower vase, a
//                                  striped awning
//   game/ui/shop_box.png           144x400 an item box, two 144x200 rows:
//                                  normal, hovered (a honey glow on the rim)
//   game/ui/shop_lock.png          48x56 the padlock of a locked item
//   game/ui/shop_info.png          96x32 the info button, three columns:
//                                  normal, hover, pressed
//   game/ui/shop_buy_money.png     128x160 the buy button, four 128x40 rows:
//   game/ui/shop_buy_crystal.png   normal, hover, pressed, disabled; caramel
//                                  for money, sea-blue for crystals
//   game/ui/shop_empty.png         96x96 an empty shelf board with a cup
//                                  turned upside down: nothing left to buy
//   game/ui/shop_scroll_track.png  256x16 the strip's scroll track
//   game/ui/shop_scroll_knob.png   48x20 its knob
// Every picture comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "generators/uiArtGenerator.h"

#include <vector>

namespace assetgen
{
    // Every picture of this set, in the order they are registered.
    const std::vector<sUiArtImage>& shopArtImages();

    // Adds every picture of this set as a PNG to the game pack.
    void registerShopArtGenerators(cGeneratorRegistry& _registry);
}
