// The art of the game's widget kit, in the café style of the interface art
// (uiArtGenerator), added to the game pack as RGBA PNG files:
//   game/ui/panel_frame.png    128x128 game-panel frame, 32-pixel nine-slice
//   game/ui/tip_bubble.png     128x96 tip bubble, its pointer at the top centre
//   game/ui/tip_bubble_corner.png  128x96 tip bubble, its pointer at the
//                              top-left corner
//   game/ui/coin.png           128x64 money icon: frame 0 normal, frame 1 grey
//   game/ui/crystal.png        128x64 crystal icon: frame 0 normal, frame 1 grey
//   game/ui/shadow.png         128x128 dark, slightly vignetted modal shadow
//   game/ui/button_frames.png  256x256 the interface buttons stacked: rows
//                              normal, hover, pressed, disabled
//   game/ui/close_button.png   96x32 round close button: normal, hover, pressed
// Every picture comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "generators/uiArtGenerator.h"

#include <vector>

namespace assetgen
{
    // Side of a nine-slice piece of game/ui/panel_frame.png.
    const uint32_t kPanelFrameSlice = 32;

    // Every widget picture, in the order they are registered.
    const std::vector<sUiArtImage>& widgetArtImages();

    // Adds every widget picture as a PNG to the game pack.
    void registerWidgetArtGenerators(cGeneratorRegistry& _registry);
}
