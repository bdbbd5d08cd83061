// The quest hints where the café has none of their windows (the game makes
// no depot window; a tool or a test may run without the others): each hint
// runs without a fault and points at nothing, and the depot hints tell the
// log that there is no depot window.
#include "Effects/cArrowEffect.h"
#include "Quests/questTaskHints.h"
#include "tezTestLog.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    TEST(cQuestHintsWithoutWindows, EveryHintRunsAndPointsAtNothingAndTheDepotHintsSaySo)
    {
        tez::test::cCapturedLog log;
        const struct
        {
            const char* name;
            void (*hint)(tez::cView*);
            bool toldNoDepot;
        } hints[] = {
            {"buy_device_xxx", questHints::buy_device_xxx, false},
            {"upgrade_device_xxx", questHints::upgrade_device_xxx, false},
            {"buy_exterier_xxx", questHints::buy_exterier_xxx, false},
            {"hire_personnel", questHints::hire_personnel, false},
            {"buy_recipe_xxx", questHints::buy_recipe_xxx, false},
            {"fill_full_depot", questHints::fill_full_depot, true},
            {"expand_territory", questHints::expand_territory, false},
            {"upgrade_personnel_level", questHints::upgrade_personnel_level, false},
            {"fill_full_depot_xxx", questHints::fill_full_depot_xxx, true},
            {"items_on_location_xxx", questHints::items_on_location_xxx, false},
            {"decors_on_location_xxx", questHints::decors_on_location_xxx, false},
            {"change_track", questHints::change_track, false},
            {"put_item_officiant_table", questHints::put_item_officiant_table, false},
            {"take_item_from_officiant_table", questHints::take_item_from_officiant_table, false},
        };
        for (const auto& row : hints)
        {
            SCOPED_TRACE(row.name);
            log.clear();
            row.hint(nullptr);
            EXPECT_TRUE(cArrowEffect::getArrows().empty());
            EXPECT_EQ(row.toldNoDepot,
                      log.contains(std::string("Quest hint '") + row.name + "': the café has no depot window"));
        }
    }
}
