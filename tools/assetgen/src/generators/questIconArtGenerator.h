// The quest icons, in the café style of the interface art: a round cream
// badge in a caramel ring with one motif for each kind of task, large enough
// to read at 64 pixels. They are the "Picture" of the quest files' quests and
// tasks, and the faces of the seasonal quests, added to the game pack as
// "icons/quests/<kind>.png", 64x64 RGBA:
//   serve      a tray with a steaming cup       happy      a smiling face
//   drink      a cappuccino                     cake       a slice of cheesecake
//   icecream   a sundae                         clean      a gleaming plate
//   hands      two cups side by side            hire       a new colleague
//   train      a colleague with rising chevrons buy        a shopping bag
//   upgrade    a rising arrow                   expand     the café with room to grow
//   deliver    a parcel on its way              music      a musical note
//   group      three guests together           barista    a coffee bean
//   tray       the serving table with its cups  exterior   a striped awning
//   holiday_winter a snowflake, holiday_spring a blossom, holiday_summer the sun,
//   holiday_autumn a leaf, holiday_hearts two hearts.
// Beside them "game/effects/count_arrow.png", 64x64: the arrow over a quest's
// button that counts its finished tasks, a cream plaque for the count at its
// centre on a honey head pointing down.
// Every picture comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "generators/uiArtGenerator.h"

#include <vector>

namespace assetgen
{
    // Side of every quest icon.
    const uint32_t kQuestIconSize = 64;

    // Every quest icon, in the order they are registered.
    const std::vector<sUiArtImage>& questIconImages();

    // Adds every quest icon and the quest windows' pictures
    // (questWindowArt.h) as PNGs to the game pack.
    void registerQuestIconGenerators(cGeneratorRegistry& _registry);
}
