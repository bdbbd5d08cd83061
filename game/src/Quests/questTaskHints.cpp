/*
 * Ties quest task types to the functions that point the player at what a task wants, and defines
 * the layout paths and device name those functions share. Registration walks one fixed table and
 * hands each pair to setQuestTaskHint, so a new hint takes effect only once it has a row there.
 */
#include "Quests/questTaskHints.h"

#include "Data/questTaskHandlers.h"

namespace questHints
{
    const char* const kInterfaceArrow = "game/tutorial/interfaceArrow.xml";
    const char* const kGarbageArrow = "game/tutorial/GarbageArrow.xml";
    const char* const kServingTableArrow = "game/tutorial/OfficiantTableArrow.xml";
    const char* const kMusicBox = "music_box";

    void registerQuestTaskHints()
    {
        struct sHint
        {
            const char* mType;
            tTaskHintFunc mHint;
        };
        // Type names are string literals, so their pointers stay good after the call. Two rows
        // share decors_on_location_xxx, whose log lines therefore carry that name for both types.
        static const sHint kHints[] = {
            {"buy_device_xxx", buy_device_xxx},
            {"upgrade_device_xxx", upgrade_device_xxx},
            {"buy_exterier_xxx", buy_exterier_xxx},
            {"hire_personnel", hire_personnel},
            {"buy_recipe_xxx", buy_recipe_xxx},
            {"fill_full_depot", fill_full_depot},
            {"expand_territory", expand_territory},
            {"upgrade_personnel_level", upgrade_personnel_level},
            {"fill_full_depot_xxx", fill_full_depot_xxx},
            {"items_on_location_xxx", items_on_location_xxx},
            {"decors_on_location_xxx", decors_on_location_xxx},
            {"change_track", change_track},
            {"activate_advertise_x", decors_on_location_xxx},
            {"put_item_officiant_table", put_item_officiant_table},
            {"take_item_from_officiant_table", take_item_from_officiant_table},
        };
        for (const sHint& hint : kHints)
            setQuestTaskHint(hint.mType, hint.mHint);
    }
}
