// The art of the bubbles and markers over the café scene, in the café style of
// the HUD art, added to the game pack as RGBA PNG files:
//   game/tips/bubble_1.png, bubble_2.png, bubble_3.png
//                               340x78, 340x118, 340x158 speech bubbles for
//                               one to three listed recipes, the pointer at
//                               the bottom centre
//   game/tips/bubble_head.png   220x30 the pill a bubble's line of text sits on
//   game/tips/order_1.png, order_2.png, order_3.png
//                               84x76, 148x76, 212x76 order bubbles for a row
//                               of one to three icons
//   game/tips/done_tick.png     32x32 green tick of a delivered recipe
//   game/tips/no_product.png    64x64 red "cannot be made" sign over an icon
//   game/tips/marker_reload.png, marker_money.png, marker_phone.png
//                               64x64 round markers: reload arrows, a coin,
//                               a ringing handset
//   game/tips/mood1.png ... mood6.png
//                               64x64 faces from angry (1) to happy (6)
//   game/tips/mood_back.png     128x48 plaque behind a visitor's mood
//   game/tips/mood_bar.png      64x96 the mood bar, one 16-pixel row per
//                               mood level, red to green
//   game/tips/portrait_<staff>.png
//                               64x64 the staff's portraits
//   game/tips/phone_bubble.png  440x320 the phone's order dialog
//   game/tips/clock.png         32x32 the delivery time's clock
//   game/tips/reload_back.png   80x20 a device's reload bar groove
//   game/tips/reload_bar.png    72x12 its filling
// and every recipe icon (recipeIconArt.h). Every picture comes out the same
// on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "generators/uiArtGenerator.h"

#include <vector>

namespace assetgen
{
    // The staff whose portraits there are, as the database names them.
    const std::vector<std::string>& portraitStaffIds();

    // Every bubble picture, the recipe icons included, in the order they are
    // registered.
    const std::vector<sUiArtImage>& bubbleArtImages();

    // Adds every bubble picture as a PNG to the game pack.
    void registerBubbleArtGenerators(cGeneratorRegistry& _registry);
}
