/*
 * Decides what a click on a serving table does: it finishes a waiting order with a product from
 * the player's hand, lays that product on a free place, or opens the order list at the table.
 * tableClicked makes the choice, findUncooked supplies the waiting order and handOver empties the
 * finger with a flight and a quest report. The list window is looked up on every call and may be
 * absent.
 */
#include "Game/ui/cOrderTableScreen.h"

#include "Data/sRecipeConfig.h"
#include "Effects/cArcMoveEffect.h"
#include "Game/iQuestEvents.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/ui/cGameFinger.h"
#include "Game/ui/cGameHand.h"
#include "Game/ui/cOficiantTableList.h"
#include "utils/tezCallStack.h"

using tez::Bool;
using tez::Int;
using tez::String;
using tez::UInt;

void cOrderTableScreen::anchorList(cGameOrderTable& _table)
{
    if (cOficiantTableList* list = cOficiantTableList::getInstance())
    {
        list->setAnchor(&_table);
        list->updatePos();
        list->updatePos();
    }
}

void cOrderTableScreen::forgetTable(const cGameOrderTable& _table)
{
    cOficiantTableList* list = cOficiantTableList::getInstance();
    // Only a list anchored at this very table loses its anchor; one that has moved on to another
    // table keeps it.
    if (list && list->getAnchorActor() == &_table)
        list->setAnchor(static_cast<iScreenAnchor*>(nullptr));
}

void cOrderTableScreen::tableClicked(cGameOrderTable& _table)
{
    try
    {
        const cOficiantTableList* list = cOficiantTableList::getInstance();
        if (list && list->isVisible())
            return;
        cGameHand* hand = cGameHand::getInstance();
        const Int selected = hand ? hand->getSelectedFinger() : cGameHand::kNoFinger;
        if (selected == cGameHand::kNoFinger)
        {
            // With no finger selected, the fingers are tried in index order and the first product
            // that finds a use ends the click, so one click hands over at most one. Without a hand
            // the loop does not run.
            for (UInt index = 0; hand && hand->hasActiveFinger() && index < cGameHand::kFingerCount; ++index)
            {
                cGameFinger& finger = *hand->getFinger(index);
                if (finger.isEmpty() || !finger.getProduct())
                    continue;
                // Passing false accepts orders that are locked for cooking or have no waiter; the
                // selected finger's search further down refuses both.
                const Int waiting = findUncooked(_table, finger.getProduct()->mId, false);
                if (waiting >= 0)
                    _table.setOrderReady(waiting);
                else if (!_table.hasFreePlace() || finger.putOnTable(_table) < 0)
                    continue;
                handOver(*hand, finger, _table);
                return;
            }
            if (!_table.getOrders().empty())
                showList(_table);
            return;
        }
        cGameFinger& finger = *hand->getFinger(UInt(selected));
        if (!finger.isEmpty() && finger.getProduct())
        {
            const Int waiting = findUncooked(_table, finger.getProduct()->mId, true);
            if (waiting >= 0)
            {
                // This path empties the finger directly, without the flight and quest report of
                // handOver.
                _table.setOrderReady(waiting);
                finger.clear();
                return;
            }
            if (_table.hasFreePlace() && finger.putOnTable(_table) >= 0)
            {
                handOver(*hand, finger, _table);
                return;
            }
        }
        // Reached when the selected finger has nothing to give or no place for it. Unlike the
        // branch without a selection, this shows the list even for a table without orders.
        showList(_table);
    }
    catch (...)
    {
        tez::rethrowTraced("cOrderTableScreen::tableClicked");
    }
}

// Answers the slot of the first match in list order, not its position in the list: a match that is
// second in the list but stands in slot 4 gives 4. Orders without a recipe do not match; -1 means
// none.
Int cOrderTableScreen::findUncooked(const cGameOrderTable& _table, const String& _recipe, Bool _unlockedWithWaiter)
{
    for (const cGameOrder* order : _table.getOrders())
    {
        if (order->isReady() || !order->getRecipe() || order->getRecipe()->mId != _recipe)
            continue;
        if (_unlockedWithWaiter && (order->isLockedForCooking() || !order->getWaiter()))
            continue;
        return Int(order->getSlot());
    }
    return -1;
}

void cOrderTableScreen::handOver(cGameHand& _hand, cGameFinger& _finger, const cGameOrderTable& _table)
{
    // Actors' screen positions are in UI units already; a table off the
    // screen's camera gets no flight.
    if (_table.hasScreenPos())
    {
        // The flight starts from the finger's own picture, so it has to be launched before the
        // finger is cleared.
        const tez::cPicture& picture = *_finger.getProductPicture();
        cArcMoveEffect* flight = _hand.fly(picture, picture.getPosition(), _table.getScreenPos(), false, nullptr, nullptr);
        if (const cOficiantTableList* list = cOficiantTableList::getInstance())
            flight->setDeep(list->getFlightDepth());
    }
    _finger.clear();
    iQuestEvents::report(cGameOrderTable::kPutQuestEvent, nullptr, 1);
}

void cOrderTableScreen::showList(cGameOrderTable& _table)
{
    cOficiantTableList* list = cOficiantTableList::getInstance();
    if (!list || list->isVisible())
        return;
    // The anchor is set and the window placed before it shows, so it does not appear at the
    // previous table.
    list->setAnchor(&_table);
    list->updatePos();
    list->show();
}
