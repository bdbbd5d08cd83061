// The pictures of the café's story comics, in the interface's warm style and
// with the café's own people (the barista who opens the café, guests and
// staff in the colours of their figures), added to the game pack:
//   game/Comics/page.png        the cream paper behind the panels
//   game/Comics/fade.png        plain black: the fade from and to black
//   game/Comics/panel_dream.png     episode 1: the barista asleep, dreaming
//                                   of a little café
//   game/Comics/panel_empty.png     episode 1: the rented room, bare and
//                                   dusty, boxes and a paint roller
//   game/Comics/panel_opening.png   episode 1: opening day: the new café's
//                                   front with its awning, guests coming
//   game/Comics/panel_busy.png      episode 2: the café at its best, every
//                                   table taken, the staff at work
//   game/Comics/panel_party.png     episode 2: the celebration, confetti and
//                                   the golden star
//   game/Comics/inset_key.png       a close-up: the key of the café
//   game/Comics/inset_cup.png       a close-up: the first cup, steaming
// Each panel is kComicsPanelWidth x kComicsPanelHeight with a dark ink frame;
// every file comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "cImage.h"

#include <string>

namespace assetgen
{
    const unsigned kComicsPanelWidth = 512;
    const unsigned kComicsPanelHeight = 320;
    const unsigned kComicsInsetSize = 160;

    // The panel of that name ("dream", "empty", "opening", "busy", "party");
    // an unknown name throws std::invalid_argument.
    cImage comicsPanelImage(const std::string& _name);
    // The close-up of that name ("key", "cup").
    cImage comicsInsetImage(const std::string& _name);
    cImage comicsPageImage();

    void registerComicsArtGenerators(cGeneratorRegistry& _registry);
}
