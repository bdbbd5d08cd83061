// The café screen's part of a click on the serving table: what the player's
// hand (cGameHand) carries goes onto the table, completing the order
// registered for its recipe or standing as a new cooked order, with a flight
// of its picture to the table and the quest event "put_item_officiant_table";
// otherwise the serving-table list (cOficiantTableList) of the table's
// orders opens at the table. Made by the café game module once the hand and
// the list exist, and owned by it; the tables reach it through their face
// iOrderTableScreen.
#pragma once

#include "Game/scene/iOrderTableScreen.h"
#include "utils/tezTypes.h"

class cGameFinger;
class cGameHand;
class cOficiantTableList;

class cOrderTableScreen : public iOrderTableScreen
{
public:
    cOrderTableScreen() = default;
    ~cOrderTableScreen() override = default;

    // The list anchors at _table and places itself there.
    void anchorList(cGameOrderTable& _table) override;
    // The list lets go of _table when anchored at it.
    void forgetTable(const cGameOrderTable& _table) override;
    // Nothing while the list shows. With no finger selected: the first
    // active finger that holds a product and a recipe either makes the first
    // uncooked order of that recipe ready or, on a free place, becomes a new
    // cooked order (by its recipe; a product making no recipe goes by its
    // main product and components); either way its picture flies to the
    // table, the finger empties, the quests hear kPutQuestEvent, and that is
    // all. Else, while the table holds orders, the list opens. With a finger
    // selected that holds a product: the first uncooked, unlocked order of
    // its recipe that has a waiter is made ready and the finger empties; or,
    // on a free place, the product goes on the table as above; otherwise (an
    // empty finger or a full table) the list opens.
    void tableClicked(cGameOrderTable& _table) override;

private:
    // The first order of _table neither ready nor (with _unlockedWithWaiter)
    // locked for cooking or without a waiter, whose recipe is _recipe; its
    // place, or -1.
    static tez::Int findUncooked(const cGameOrderTable& _table, const tez::String& _recipe,
                                 tez::Bool _unlockedWithWaiter);
    // _finger's picture flies to _table (when the table is on screen), the
    // finger empties and the quests hear of it.
    static void handOver(cGameHand& _hand, cGameFinger& _finger, const cGameOrderTable& _table);
    // The list anchored at _table, placed and shown.
    static void showList(cGameOrderTable& _table);
};
