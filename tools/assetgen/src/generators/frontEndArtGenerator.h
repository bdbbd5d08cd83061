// The art of the front end, in the café style of the rest of the interface,
// added to the game pack as RGBA PNG files:
//   splash/logo_studio.png      512x256 the studio's logo: a roasted bean in
//                               a caramel medallion beside "Talvory"
//   splash/logo_game.png        640x320 the game's logo: a steaming cup on a
//                               honey ribbon that reads "Glimmerbrookly"
//   common/preload_back.png     1376x768 the loading screen: an espresso
//                               backdrop strewn with beans and a cream hint card
//   common/preload_bar_back.png 512x32 the loading bar's sunken groove
//   common/preload_bar.png      512x32 the loading bar's caramel filling
//   common/volume_bar.png       256x16 the filled part of a volume slider
//   common/face_bad.png, common/face_neutral.png,
//   common/face_good.png        128x128 a coffee cup frowning, calm, smiling
//   mainmenu/menu_back.png      1376x768 the café's front at dusk: awning,
//                               glowing window, lamps and the street
//   mainmenu/menu_title.png     512x160 the game's name on a wooden sign
// The two backdrops are drawn for a 1024x768 layout with 176 more pixels of
// the same scene on either side (kBackdropSide), for what a screen up to
// 16:9 shows beside the layout; the layouts show the middle.
// Text is set in the DejaVu faces the text fonts come from. Every picture
// comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "generators/uiArtGenerator.h"

#include <vector>

namespace assetgen
{
    // The scene a backdrop goes on beyond its layout's 1024 pixels, each side.
    const int kBackdropSide = 176;

    // Every picture of this set, in the order they are registered.
    const std::vector<sUiArtImage>& frontEndArtImages();

    // Adds every picture of this set as a PNG to the game pack.
    void registerFrontEndArtGenerators(cGeneratorRegistry& _registry);
}
