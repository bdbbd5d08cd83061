// The player's hand's part of a click on the serving table: what the hand
// (cGameHand) carries goes onto the table, completing the order registered
// for its recipe or standing as a new cooked order, with a flight of its
// picture to the table and the quest event "put_item_officiant_table". Made
// by the café game module with the hand and owned by it; the tables reach it
// through their face iTableHandOver.
#pragma once

#include "Game/scene/iTableHandOver.h"

class cCafeVisit;
class cGameFinger;
class cGameHand;

class cTableHandOver : public iTableHandOver
{
public:
    // The hand-over of the hand of _visit.
    explicit cTableHandOver(cCafeVisit& _visit) : mVisit(_visit) {}
    ~cTableHandOver() override = default;

    // With no finger selected: the first finger, in finger order, that holds
    // a product either makes the first uncooked order of its recipe ready
    // or, on a free place, stands on the table as a new cooked order
    // (cGameFinger::putOnTable); either way its picture flies to the table,
    // the finger empties, the quests hear
    // cGameOrderTable::kPutQuestEvent, and the click is done. With a finger
    // selected that holds a product: the first uncooked order of its recipe
    // that is not locked for cooking and has a waiter is made ready and the
    // finger empties, without a flight or an event; otherwise, on a free
    // place, the product goes on the table as above. Anything else (no
    // hand, an empty hand or finger, a full table) leaves the click to the
    // table.
    tez::Bool handOver(cGameOrderTable& _table) override;

private:
    // The first order of _table neither ready nor (with _unlockedWithWaiter)
    // locked for cooking or without a waiter, whose recipe is _recipe; its
    // place, or -1.
    static tez::Int findUncooked(const cGameOrderTable& _table, const tez::String& _recipe,
                                 tez::Bool _unlockedWithWaiter);
    // _finger's picture flies to _table (when the table is on screen), over
    // the serving-table list; the finger empties and the quests hear of it.
    void flyToTable(cGameHand& _hand, cGameFinger& _finger, const cGameOrderTable& _table) const;

    cCafeVisit& mVisit;
};
