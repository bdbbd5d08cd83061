/*
 * Grants a reward by comparing its mId with fixed strings. Crystals, experience and money go
 * straight to the quest views, while the other kinds go to local helpers that fetch what they need
 * from the visit and, for a device, a recipe or a staff member, look the item up in the database
 * before they touch the café. Nothing is remembered between calls. Services fetched with askAfter
 * are checked for null; the café is taken with get and used as a reference.
 */
#include "Game/cRewardManager.h"

#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Data/sInventoryItem.h"
#include "Data/sRewardInfo.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/iCafe.h"
#include "Game/iQuestViews.h"
#include "Game/ui/iCafeWindows.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <algorithm>
#include <iterator>

using namespace tez;

namespace
{
    void unlockDevice(const sRewardInfo& _reward, iQuestViews* _views, const cCafeVisit& _visit)
    {
        // A visit without a database and an unknown device id both leave device null and end in
        // the same warning.
        const cGameDb* db = _visit.askAfter<cGameDb>();
        const sDeviceConfig* device = db ? db->findDevice(_reward.mItemId) : nullptr;
        if (!device)
        {
            log::warning("The reward \"" + _reward.mId + "\" names no device \"" + _reward.mItemId + "\"");
            return;
        }
        // The café gets the device before the shop button is refreshed, so the button is updated
        // from the finished state. Without views the device is still unlocked; only the refresh is
        // left out.
        iCafe& cafe = _visit.get<iCafe>();
        cafe.unlockDevice(device);
        cafe.addDeviceAsNew(device);
        if (_views)
            _views->updateShopButton();
    }

    void gainRecipe(const sRewardInfo& _reward, const cCafeVisit& _visit)
    {
        const cGameDb* db = _visit.askAfter<cGameDb>();
        const sRecipeConfig* recipe = db ? db->findRecipe(_reward.mItemId) : nullptr;
        // An unknown recipe is passed over without a log line, unlike an unknown device or staff
        // member.
        if (recipe)
            _visit.get<iCafe>().addCafeRecipe(recipe);
    }

    void gainPersonal(const sRewardInfo& _reward, const cCafeVisit& _visit)
    {
        const cGameDb* db = _visit.askAfter<cGameDb>();
        // The record found here only proves that the id exists: the café is given the id, not the
        // record.
        if (!db || !db->findPersonal(_reward.mItemId))
        {
            log::warning("The reward \"gain_personal\" names no staff member \"" + _reward.mItemId + "\"");
            return;
        }
        _visit.get<iCafe>().addPersonalToScene(_reward.mItemId);
    }

    // The item kinds of the inventory rewards, in the kinds' order.
    const char* const kItemRewards[] = {"depot_product_item", "device_item", "task_item", "gift_item"};

    // The index of _id among the item rewards; -1 for another reward.
    Int itemKind(const String& _id)
    {
        // The position in kItemRewards becomes the stored item's mKind, so "depot_product_item"
        // gives 0 and "gift_item" gives 3. Reordering the array would change the kind of the items
        // handed out.
        for (Int kind = 0; kind < Int(std::size(kItemRewards)); ++kind)
            if (_id == kItemRewards[kind])
                return kind;
        return -1;
    }

    void storeItem(const sRewardInfo& _reward, Int _kind, const cCafeVisit& _visit)
    {
        sInventoryItem item;
        item.mAmount = _reward.mAmount;
        item.mName = _reward.mItemId;
        item.mKind = _kind;
        // When store answers false the item is only logged; nothing here keeps it for a later try.
        if (!_visit.get<iCafe>().windows().store(item))
            log::info("The reward \"" + _reward.mId + "\" of '" + _reward.mItemId +
                      "' is an inventory item, and the café has no inventory");
    }

    void addDiscount(const sRewardInfo& _reward, const cCafeVisit& _visit)
    {
        // The discounter both builds the discount from item, amount and time and then takes it in.
        // Without a discounter the reward passes silently.
        if (cPriceDiscounter* discounter = _visit.askAfter<cPriceDiscounter>())
            discounter->addDiscountItem(
                discounter->makeDiscountItem(_reward.mItemId, _reward.mAmount, _reward.mTime));
    }
}

void cRewardManager::applyReward(const sRewardInfo& _reward, iQuestViews* _views, const cCafeVisit& _visit)
{
    try
    {
        const String& id = _reward.mId;
        iQuestViews* views = _views;
        if (id == "real")
        {
            if (views)
                views->addCrystals(_reward.mAmount);
        }
        else if (id == "exp")
        {
            // The amount is signed but experience is taken unsigned: -5 becomes 0 instead of
            // wrapping to a huge gain. Crystals and money are passed on with their sign.
            if (views)
                views->addExperience(UInt(std::max(0, _reward.mAmount)));
        }
        else if (id == "monet")
        {
            if (views)
                views->addMoney(_reward.mAmount);
        }
        else if (id == "unlock_device_xxx")
            unlockDevice(_reward, views, _visit);
        else if (id == "gain_recipe_xxx")
            gainRecipe(_reward, _visit);
        else if (id == "discount_xxx")
            addDiscount(_reward, _visit);
        else if (id == "gain_personal")
            gainPersonal(_reward, _visit);
        else if (const Int kind = itemKind(id); kind >= 0)
            storeItem(_reward, kind, _visit);
        // "unlock_visitor_xxx", "gain_collection_part_xxx", the modifiers
        // and any other id grant nothing.
    }
    catch (...)
    {
        rethrowTraced("cRewardManager::applyReward");
    }
}
