// The art of the HUD's widgets, in the café style of the interface art,
// added to the game pack as RGBA PNG files:
//   game/ui/pause_banner.png  384x160 the "closed" sign that hangs on two
//                             cords over the café: a roasted wooden board with
//                             a caramel rim in the lower 96 rows, its face
//                             centred 28 rows below the picture's centre
//   game/ui/badge_new.png     48x48 the "new" mark on a HUD button: a cherry
//                             badge with a cream sparkle
//   game/ui/badge_lock.png    48x48 the lock on a button that opens later: a
//                             golden padlock
//   game/ui/scroll_back.png   32x256 the groove a list's scroll bar runs in
//   game/ui/scroll_track.png  16x256 the scroll bar's track: a thin slot
//   game/ui/scroll_knob.png   32x48 the scroll bar's caramel knob with grips
// Every picture comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "generators/uiArtGenerator.h"

#include <vector>

namespace assetgen
{
    // Every HUD widget picture, in the order they are registered.
    const std::vector<sUiArtImage>& hudWidgetArtImages();

    // Adds every HUD widget picture as a PNG to the game pack.
    void registerHudWidgetArtGenerators(cGeneratorRegistry& _registry);
}
