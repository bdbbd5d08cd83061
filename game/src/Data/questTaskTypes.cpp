// The task types the game knows, each registered into the handler tables
// (questTaskHandlers.h) with its rules. It stands apart from the tables,
// which the game database includes, because the rules read the database.
#include "Data/questTaskConditions.h"
#include "Data/questTaskHandlers.h"
#include "Data/questTaskProgress.h"

// Walks the table once and hands each row to addQuestTaskHandlers, so a new task type needs a row
// here and no other code in this function. The second argument is null for every row. The table is
// static and constant: a later call would pass the same rows again, in the same order.
void registerQuestTaskHandlers()
{
    // One row of the table, filled by position: id, progress rule, condition rule. Changing the
    // order of the fields means changing every row, and a row that leaves out its last value still
    // compiles with a null condition.
    struct sTaskType
    {
        // The whole text is the key, endings included. "client_service_ok" and
        // "client_service_ok_xxx" are two types with different rules: the first uses
        // progressHappyClient, the second progressHappyStreak, which can set the counter back to
        // 0. The pointer refers to a string literal, so it stays valid after the function returns.
        const char* mId;
        // Decides what a reported event does to the counter. The choice matters for things the
        // café may already own: "buy_device_xxx" uses progressMatchTarget and needs an event with
        // a matching object, while "upgrade_device_xxx" uses progressUpgradeDevice, which also
        // looks at what stands in the café and so can count on a re-evaluation without an object.
        tTaskProgressFunc mProgress;
        // Chosen independently of the progress rule: progressCount goes with conditionNever for
        // "clean", with conditionAlways for "make_photo" and with conditionCafeOpen for
        // "put_item_officiant_table".
        tTaskConditionFunc mCondition;
    };
    // The ids are the data's, misspellings and all.
    static const sTaskType kTypes[] = {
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
    // The hints open the café's windows, so they come from the windows'
    // layer (setQuestTaskHint); a type without one offers no help button.
    for (const sTaskType& type : kTypes)
        addQuestTaskHandlers(type.mId, nullptr, type.mProgress, type.mCondition);
}
