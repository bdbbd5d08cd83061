// The pictures of the quest windows, in the café style of the interface art
// (game pack, "game/ui/"):
//   quest_button.png        a quest's button in the HUD column: a cream
//                           badge in a caramel ring, four 96x96 frames
//                           (normal, hover, pressed, disabled) in a row
//   quest_button_story.png  the same in honey, with a little star on top
//   quest_part1.png,        the part badges, 32x32: one or two notches on a
//   quest_part2.png         honey disc
//   quest_timer.png         a timed quest's clock, 32x32
//   quest_column.png        the soft latte strip behind the column, 104x368
//   quest_scroll_up.png,    the column's arrows, four 52x36 frames each
//   quest_scroll_down.png
//   quest_dialog.png        the quest dialog's card, 560x640
//   quest_ribbon.png        the caption ribbon, 300x48
//   quest_note.png          the description's note paper, 336x92
//   quest_divider.png       a stitched caramel divider, 480x14
//   quest_task_row.png      a task row's latte strip, 480x68, with a soft
//                           disc at its left for the task's icon
//   quest_reward_row.png    the rewards' strip, the same without the disc
//   quest_help.png          the help button, a "?" medallion, four 40x40 frames
//   quest_buy.png           the buy button, a teal crystal plaque, four 76x40 frames
//   quest_done.png          a finished task's check, 40x40
// Every picture comes out the same on every run.
#pragma once

#include "generators/uiArtGenerator.h"

#include <vector>

namespace assetgen
{
    const std::vector<sUiArtImage>& questWindowImages();
}
