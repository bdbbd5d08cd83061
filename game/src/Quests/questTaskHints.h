// The help of the quest dialog's task rows: one hint per task type that can
// point the player at the thing to do. A hint runs on the click of a row's
// help button, whose user data is the row's task (sQuestTask). Each first
// removes every pointing arrow, then closes the dialog at once, opens the
// shop, window or camera view the task is about and points a bobbing arrow
// (cArrowEffect) at the shop box, window item, hand finger or café object
// concerned. The hints keep no state; the log tells what each pointed at or
// why it pointed at nothing.
#pragma once

namespace tez
{
    class cView;
}

namespace questHints
{
    // The arrows' layouts: at a window's control; at the café's expansion
    // buttons and the music box; at the serving table.
    extern const char* const kInterfaceArrow;
    extern const char* const kGarbageArrow;
    extern const char* const kServingTableArrow;
    // The device record of the music box.
    extern const char* const kMusicBox;
    // How long the camera glides to an expansion button, in seconds.
    constexpr float kCameraGlide = 2.0f;

    // Binds every hint below to its task type (and "activate_advertise_x" to
    // decors_on_location_xxx). Called before the game database reads its
    // task list, which takes each type's hint as it stands then.
    void registerQuestTaskHints();

    // The device shop on the first target's group, scrolled to its box, and
    // an arrow at the box; nothing more (the dialog closed) when the shop
    // has no such box or does not offer it.
    void buy_device_xxx(tez::cView* _button);
    // For every target whose box the shop offers: the shop scrolled to it
    // (it ends on the last) and an arrow at it while it is in sight, in the
    // group the shop ends on.
    void upgrade_device_xxx(tez::cView* _button);
    // The exterior shop (enabled again when it stands shown but disabled)
    // scrolled to the first target's box, an arrow at it; nothing more (the
    // dialog closed) when the shop has no such box.
    void buy_exterier_xxx(tez::cView* _button);
    // The staff window, with the HUD and the scene stopped, on the tab of the
    // first target's staff record, an arrow at its page's hire button. A
    // target that names no staff record, or whose bookmark no tab has, only
    // closes the dialog.
    void hire_personnel(tez::cView* _button);
    // The same as hire_personnel.
    void upgrade_personnel_level(tez::cView* _button);
    // The recipe book, with the HUD and the scene stopped, on the first
    // target's page, an arrow at its card. Without a card no window opens
    // and the HUD and the scene stay the player's.
    void buy_recipe_xxx(tez::cView* _button);
    // The depot window, with the HUD and the scene stopped, an arrow at its
    // fill-all button. The game makes no depot window (only a test does):
    // without one the log tells so and nothing happens, the dialog stays.
    void fill_full_depot(tez::cView* _button);
    // The depot window, the HUD left usable, scrolled to the first target's
    // product, an arrow at its box (none for a product it lacks). Without a
    // depot window as above.
    void fill_full_depot_xxx(tez::cView* _button);
    // An arrow at every expansion spot's buy button, and the camera glides
    // to each spot in turn, ending on the last.
    void expand_territory(tez::cView* _button);
    // The first target whose box the shop offers: the shop scrolled to it
    // and an arrow at it. With none offered (or no target) nothing happens:
    // the dialog stays open.
    void items_on_location_xxx(tez::cView* _button);
    // The shop scrolled to the first target, an arrow at its box, whether
    // the shop offers it or not.
    void decors_on_location_xxx(tez::cView* _button);
    // An arrow at the café's first music box; without one the dialog only
    // closes.
    void change_track(tez::cView* _button);
    // An arrow at each shown finger of the player's hand (drink, cake, ice
    // cream) and one at the serving table.
    void put_item_officiant_table(tez::cView* _button);
    // An arrow at the serving table.
    void take_item_from_officiant_table(tez::cView* _button);
}
