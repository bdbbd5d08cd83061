// The 52 quest task types: their ids as the quest files spell them, the
// rules each is bound to, lookups of ids the tables do not hold, and the
// first registration of an id staying in place.
#include "Data/questTaskConditions.h"
#include "Data/questTaskHandlers.h"
#include "Data/questTaskProgress.h"
#include "Data/sQuestSight.h"
#include "tezTestGameDb.h"
#include "handMadeCafe.h"

#include <iterator>

namespace gamedb::test
{
    namespace
    {
        // Checks how a quest task id leads to its three handlers: a hint, a progress rule and a
        // condition. The table below holds the expected progress and condition for each id, and
        // the tests compare the registry's answers with it by function address. Every test loads a
        // database before it asks, and the tests that use the free lookup functions expect the
        // handlers to be registered by then. The last test follows the same binding into the
        // loaded task records and calls the conditions on a café whose regime changes.
        struct sTaskTypeRow
        {
            // The key is matched letter for letter, so spellings such as "upgrde_depot" and
            // "buy_exterier_xxx" are part of the data format. Correcting one here or in the
            // registration alone would break the match.
            const char* id;
            // Compared by address and not called in these tests, so a row proves which rule is
            // bound, not what the rule computes.
            tTaskProgressFunc progress;
            tTaskConditionFunc condition;
        };

        // In registration order.
        const sTaskTypeRow kTaskTypes[] = {
            {"client_service", progressCount, conditionNever},
            {"make_drink_xxx", progressMakeDrink, conditionNever},
            {"deliver_xxx", progressCount, conditionNever},
            {"clean", progressCount, conditionNever},
            {"buy_device_xxx", progressMatchTarget, conditionCafeClosed},
            {"upgrade_device_xxx", progressUpgradeDevice, conditionCafeClosed},
            {"buy_exterier_xxx", progressBuyExterior, conditionExteriorHint},
            {"hire_personnel", progressHirePersonnel, conditionStaffHint},
            {"buy_recipe_xxx", progressMatchTarget, conditionAlways},
            {"customize_personnel", progressNever, conditionNever},
            {"move_device", progressCount, conditionNever},
            {"prolong_kontract", progressNever, conditionNever},
            {"fill_full_depot", progressNever, conditionAlways},
            {"find_item", progressNever, conditionNever},
            {"ask_item", progressNever, conditionNever},
            {"expand_territory", progressExpandTerritory, conditionCafeClosed},
            {"upgrde_depot", progressNever, conditionAlways},
            {"upgrade_personnel_level", progressPersonnelLevel, conditionStaffHint},
            {"facebook_troll", progressNever, conditionNever},
            {"activate_bonus", progressCount, conditionNever},
            {"play_lottery", progressNever, conditionAlways},
            {"make_photo", progressCount, conditionAlways},
            {"make_present", progressCount, conditionAlways},
            {"sell_xxx", progressMatchTarget, conditionNever},
            {"service_in_one_hand_xxx", progressOneHand, conditionNever},
            {"fill_full_depot_xxx", progressMatchTarget, conditionAlways},
            {"client_service_ok_xxx", progressHappyStreak, conditionNever},
            {"items_on_location_xxx", progressItemsOnLocation, conditionCafeClosed},
            {"decors_on_location_xxx", progressNever, conditionAlways},
            {"change_track", progressCount, conditionAlways},
            {"get_item", progressMatchTarget, conditionNever},
            {"visit_friend", progressCount, conditionAlways},
            {"help_friend_xxx_times", progressCount, conditionNever},
            {"x_popularity", progressAddEvent, conditionNever},
            {"activate_advertise_x", progressRecheck, conditionAlways},
            {"invite_to_the_shop_x", progressRecheck, conditionAlways},
            {"give_desert_to_client", progressRecheck, conditionNever},
            {"add_item", progressRecheck, conditionNever},
            {"collect_recipe", progressRecheck, conditionAlways},
            {"take_from_friend", progressRecheck, conditionNever},
            {"increase_mood", progressRecheck, conditionNever},
            {"clean_friends_cafe", progressRecheck, conditionNever},
            {"fill_depot_xxx", progressAddValue, conditionNever},
            {"serve_drink_to_client", progressServeDrink, conditionNever},
            {"client_service_ok", progressHappyClient, conditionNever},
            {"put_item_officiant_table", progressCount, conditionCafeOpen},
            {"take_item_from_officiant_table", progressCount, conditionCafeOpen},
            {"group_serviced", progressGroupServiced, conditionNever},
            {"make_complex_drink", progressMatchTarget, conditionNever},
            {"set_personel_salary", progressSalary, conditionNever},
            {"barista_cook_x_drinks", progressBaristaCook, conditionNever},
            {"musician_play", progressCount, conditionNever},
        };

        // Differs from conditionNever, which "clean" is bound to, so an overwritten entry would
        // show up as another address.
        tez::Bool laterCondition(const sQuestSight&) { return true; }
        // A hint that is not null: "clean" has none, so a later registration that filled the gap
        // would be noticed.
        void laterHint(tez::cView*) {}
    }

    TEST_F(cGameDbTest, EveryTaskTypeIsBoundToItsRulesAndNoHintYet)
    {
        load(document(""));
        // Guards the table itself: a row deleted by mistake would otherwise just go untested. It
        // counts the rows here, not the entries of the registry, so a newly registered type needs
        // its own row added by hand.
        ASSERT_EQ(52u, std::size(kTaskTypes));
        for (const sTaskTypeRow& row : kTaskTypes)
        {
            // The checks in this loop do not stop the test, so one run lists every wrong binding,
            // each labelled with its id.
            EXPECT_EQ(row.progress, findTaskProgressHandler(row.id)) << row.id;
            EXPECT_EQ(row.condition, findTaskConditionHandler(row.id)) << row.id;
            // A null hint is the normal answer for a known type at this point, so it cannot be
            // used to tell whether an id is registered.
            EXPECT_EQ(nullptr, findTaskHintHandler(row.id)) << row.id;
        }
    }

    TEST_F(cGameDbTest, IdsThatAreNotRegisteredFindNoHandler)
    {
        load(document(""));
        // Near misses of real ids: changed case, a trailing space, and the corrected spellings of
        // "upgrde_depot" and "buy_exterier_xxx". None may match, so the lookup must neither fold
        // case, nor trim, nor accept a similar id.
        for (const char* id : {"Clean", "CLIENT_SERVICE", "upgrade_depot", "buy_exterior_xxx", "clean ", ""})
        {
            // The quotes in the message make a trailing space visible when a check fails.
            EXPECT_EQ(nullptr, findTaskHintHandler(id)) << '"' << id << '"';
            EXPECT_EQ(nullptr, findTaskProgressHandler(id)) << '"' << id << '"';
            EXPECT_EQ(nullptr, findTaskConditionHandler(id)) << '"' << id << '"';
        }
    }

    TEST_F(cGameDbTest, TheFirstRegistrationOfATaskTypeStays)
    {
        load(document(""));
        // All three handlers differ from those "clean" already has after the load. If the load had
        // not registered it first, this call would be the first registration and the checks below
        // would find these handlers instead.
        addQuestTaskHandlers("clean", laterHint, progressNever, laterCondition);
        // Running the whole registration again must also be harmless, so the checks come after
        // both attempts.
        registerQuestTaskHandlers();
        // The null hint stays too: an entry is kept as a whole, and a later call does not fill in
        // a handler the first one left empty.
        EXPECT_EQ(nullptr, findTaskHintHandler("clean"));
        EXPECT_EQ(&progressCount, findTaskProgressHandler("clean"));
        EXPECT_EQ(&conditionNever, findTaskConditionHandler("clean"));
    }

    TEST_F(cGameDbTest, ATaskRowOffersHelpByItsTypesConditionAndTheRegime)
    {
        // The conditions the quest dialog's rows ask: "make_photo" always
        // allows help, "clean" never does; the serving table's help is
        // allowed while the café is open, the device shop's while it is
        // closed for arranging. The hints come from the windows' layer, so
        // here no type has one.
        const cGameDb& db = load(document(R"(<TaskList>
            <T Id="make_photo"/><T Id="clean"/><T Id="put_item_officiant_table"/><T Id="buy_device_xxx"/>
        </TaskList>)"));
        // at() throws when a task is absent, so a record that was not loaded ends the test here
        // instead of giving a bad reference.
        const sTaskConfig& photo = db.getTasks().at("make_photo");
        const sTaskConfig& clean = db.getTasks().at("clean");
        const sTaskConfig& serving = db.getTasks().at("put_item_officiant_table");
        const sTaskConfig& shop = db.getTasks().at("buy_device_xxx");
        EXPECT_EQ(nullptr, photo.mHint);
        cHandMadeCafe cafe;
        // Built once, before the regime is set. The loop changes the café afterwards and expects
        // different answers, so the sight has to refer to the café, not hold a copy of it.
        const sQuestSight sight{cafe, db};
        // Of these five values, 8 is the one in which the café counts as closed for arranging; the
        // other four count as open.
        for (tez::UInt regime : {0u, 1u, 2u, 6u, 8u})
        {
            cafe.mRegime = regime;
            EXPECT_TRUE(photo.mCondition(sight)) << regime;
            EXPECT_FALSE(clean.mCondition(sight)) << regime;
            // This and the next check are opposites. With regime 6 the serving table allows help
            // and the shop does not; with regime 8 it is the other way round.
            EXPECT_EQ(regime != 8, serving.mCondition(sight)) << regime;
            EXPECT_EQ(regime == 8, shop.mCondition(sight)) << regime;
        }
    }
}
