/*
 * Moves what a finger of the hand carries onto the clicked serving table and tells the caller
 * whether that used up the click. Both paths first look for an uncooked order of the same recipe
 * and try a free place only when none is found. The table is changed before the finger is cleared,
 * so a refused product stays in the hand.
 */
#include "Game/ui/cTableHandOver.h"

#include "Base/tLazyAccess.h"
#include "Data/sRecipeConfig.h"
#include "Effects/cArcMoveEffect.h"
#include "Game/cCafeVisit.h"
#include "Game/iQuestEvents.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/iServingTableList.h"
#include "Game/ui/cGameFinger.h"
#include "Game/ui/cGameHand.h"
#include "utils/tezCallStack.h"

using tez::Bool;
using tez::Int;
using tez::String;
using tez::UInt;

Bool cTableHandOver::handOver(cGameOrderTable& _table)
{
    try
    {
        cGameHand& hand = mVisit.get<cGameHand>();
        const Int selected = hand.getSelectedFinger();
        if (selected == cGameHand::kNoFinger)
        {
            for (UInt index = 0; hand.hasActiveFinger() && index < cGameHand::kFingerCount; ++index)
            {
                cGameFinger& finger = *hand.getFinger(index);
                // getProduct is needed because its mId is what findUncooked compares with the
                // orders' recipe ids.
                if (finger.isEmpty() || !finger.getProduct())
                    continue;
                const Int waiting = findUncooked(_table, finger.getProduct()->mId, false);
                // A waiting order needs no free place, so a full table can still take this
                // product. If the table refuses it, the next finger is tried.
                if (waiting >= 0)
                    _table.setOrderReady(waiting);
                else if (!_table.hasFreePlace() || finger.putOnTable(_table) < 0)
                    continue;
                // Returning here limits a click to one finger's product.
                flyToTable(hand, finger, _table);
                return true;
            }
            return false;
        }
        cGameFinger& finger = *hand.getFinger(UInt(selected));
        if (finger.isEmpty() || !finger.getProduct())
            return false;
        // Stricter than the search above: a locked or waiterless order is passed over, and the
        // product may then take a place of its own.
        const Int waiting = findUncooked(_table, finger.getProduct()->mId, true);
        if (waiting >= 0)
        {
            _table.setOrderReady(waiting);
            finger.clear();
            return true;
        }
        if (!_table.hasFreePlace() || finger.putOnTable(_table) < 0)
            return false;
        flyToTable(hand, finger, _table);
        return true;
    }
    catch (...)
    {
        tez::rethrowTraced("cTableHandOver::handOver");
    }
}

Int cTableHandOver::findUncooked(const cGameOrderTable& _table, const String& _recipe, Bool _unlockedWithWaiter)
{
    for (const cGameOrder* order : _table.getOrders())
    {
        // Orders without a recipe drop out before mId is read.
        if (order->isReady() || !order->getRecipe() || order->getRecipe()->mId != _recipe)
            continue;
        if (_unlockedWithWaiter && (order->isLockedForCooking() || !order->getWaiter()))
            continue;
        return Int(order->getSlot());
    }
    return -1;
}

void cTableHandOver::flyToTable(cGameHand& _hand, cGameFinger& _finger, const cGameOrderTable& _table) const
{
    // Actors' screen positions are in UI units already; a table off the
    // screen's camera gets no flight.
    if (_table.hasScreenPos())
    {
        // The flight is started from the finger's own picture and position, so this has to come
        // before the finger is cleared.
        const tez::cPicture& picture = *_finger.getProductPicture();
        cArcMoveEffect* flight = _hand.fly(picture, picture.getPosition(), _table.getScreenPos(), false, nullptr, nullptr);
        // The product flies over the list, which its first flight makes (by
        // its owner; without one, a test, over the visit's list).
        const iServingTableList* list = tLazyAccess<iServingTableList>::obtain();
        if (!list)
            list = &mVisit.get<iServingTableList>();
        flight->setDeep(list->getFlightDepth());
    }
    // Reached with or without a flight, so a table off the screen still empties the finger and
    // counts for the quests.
    _finger.clear();
    mVisit.get<iQuestEvents>().incrementTask(cGameOrderTable::kPutQuestEvent, nullptr, 1);
}
