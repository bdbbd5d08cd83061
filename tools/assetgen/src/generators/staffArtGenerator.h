// The art of the staff window and the staff-fired notice, in the café style
// of the interface art, added to the game pack as RGBA PNG files:
//   game/ui/staff_tab.png            256x320 a group tab, five rows: normal,
//                                    hover, pressed, disabled, active (cream,
//                                    joined to the page)
//   game/ui/staff_tab_locked.png     256x320 the same tab greyed with a padlock
//   game/ui/staff_page.png           720x360 the page under the tabs: a cream
//                                    card with a round portrait plaque on the
//                                    left and a ruled column on the right
//   game/ui/staff_level_button.png   128x192 four rows of a small training
//                                    pill with a coin on its left
//   game/ui/staff_fire_button.png    160x192 four rows of a brick-red pill
//   game/ui/staff_level_star.png     64x64 golden level star
//   game/ui/staff_slider_track.png   400x36 the groove around the salary bar
//   game/ui/staff_slider_knob.png    32x48 the salary slider's caramel knob
//   game/ui/staff_fired_ribbon.png   160x40 a red band across the portrait
//   game/ui/staff/shop_<id>.png      192x192 each hireable staff member's
//                                    shop portrait: head and shoulders with
//                                    the uniform of its job on a warm card
// Every picture comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "generators/uiArtGenerator.h"

#include <string>
#include <vector>

namespace assetgen
{
    // The staff records that have a shop portrait, by Id.
    const std::vector<std::string>& staffShopPortraitIds();

    // Every staff window picture, in the order they are registered.
    const std::vector<sUiArtImage>& staffArtImages();

    // Adds every staff window picture as a PNG to the game pack.
    void registerStaffArtGenerators(cGeneratorRegistry& _registry);
}
