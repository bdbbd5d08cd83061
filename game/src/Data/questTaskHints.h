// The hints behind the help button of a quest task row. Every task type has
// the do-nothing hint for now. The hints that close the quest dialog, open
// the shop, window or view concerned and point an arrow at the thing to do
// join the table together with those windows: "buy_device_xxx",
// "upgrade_device_xxx", "items_on_location_xxx" (the device shop),
// "buy_exterier_xxx" (the exterior shop), "hire_personnel",
// "upgrade_personnel_level" (the staff window), "buy_recipe_xxx" (the recipe
// book), "fill_full_depot", "fill_full_depot_xxx" (the depot),
// "expand_territory" (the expansion buttons), "decors_on_location_xxx" and
// "activate_advertise_x" (the decorations), "change_track" (the music) and
// "put_item_officiant_table", "take_item_from_officiant_table" (the serving
// table).
#pragma once

namespace tez
{
    class cView;
}

// Does nothing.
void hintNone(tez::cView* _button);
