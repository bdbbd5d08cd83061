/*
 * Keeps received items in a map by name and moves depot products between that map and the depot. A
 * new depot product is poured first, and only the remainder reaches the map. Later the item panel
 * can pour a stored one again through tryUseResource, and must then report the remainder with
 * keepAfterUse, because pouring changes only the item passed in and never the map.
 */
#include "Windows/cInventoryManager.h"

#include "Base/cWidgetKit.h"
#include "Base/iPanelHost.h"
#include "Data/cGameDb.h"
#include "Data/sDepotProductConfig.h"
#include "Game/cTutorial.h"
#include "Windows/cGameDepot.h"
#include "Windows/cInventoryPanel.h"
#include "Windows/cInventoryWindow.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <algorithm>
#include <string>

// Both views receive this manager as their store while it is still being constructed; mItems is
// declared before them, so the map already exists by then.
cInventoryManager::cInventoryManager(tez::cView* _parent, cWidgetKit& _kit)
    : mWindow(new cInventoryWindow(_parent, _kit, *this)), mPanel(new cInventoryPanel(_parent, _kit, *this))
{
}

cInventoryManager::~cInventoryManager() = default;

void cInventoryManager::addItem(const sInventoryItem& _item)
{
    try
    {
        if (_item.mAmount < 1 || _item.mName.empty())
        {
            tez::log::warning("The inventory stores no item '" + _item.mName + "' of amount " +
                              std::to_string(_item.mAmount));
            return;
        }
        // Pouring lowers the amount, so it works on a copy and the caller's item stays as it was.
        sInventoryItem item = _item;
        if (item.mKind == sInventoryItem::KIND_DEPOT_PRODUCT && tryUseResource(item))
            return;
        item.mOrderStamp = tez::Int(mItems.size()) + 1;
        const auto stored = mItems.find(item.mName);
        if (stored != mItems.end())
        {
            // Only amount and stamp change: 5 stored plus 3 received gives 8 under the new stamp.
            stored->second.mAmount += item.mAmount;
            stored->second.mOrderStamp = item.mOrderStamp;
        }
        else
            mItems.emplace(item.mName, item);
        // Both branches above leave an entry under this name, so the lookup by index can't insert
        // an empty one.
        tez::log::info("Inventory: '" + item.mName + "' now " + std::to_string(mItems[item.mName].mAmount));
    }
    catch (...)
    {
        tez::rethrowTraced("cInventoryManager::addItem");
    }
}

tez::Bool cInventoryManager::tryUseResource(sInventoryItem& _item)
{
    cGameDepot* depot = cGameDepot::getInstance();
    const cGameDb* db = cGameDb::getInstance();
    const sDepotProductConfig* product = db ? db->findDepotProduct(_item.mName) : nullptr;
    if (!depot || !product)
    {
        tez::log::info("Inventory: '" + _item.mName + "' is not poured: " +
                       (!depot ? "the café has no depot window" : "no depot product has that name"));
        return _item.mAmount <= 0;
    }
    const tez::Int level = depot->setUpgrade(*product);
    // The sign is tested before the cast, since a negative level would turn into a huge unsigned
    // index. A level outside the upgrade list counts as no room, so nothing moves.
    const tez::Int volume = level >= 0 && tez::UInt(level) < product->mUpgrades.size()
                                ? product->mUpgrades[tez::UInt(level)].mVolume
                                : 0;
    const tez::Int cargo = depot->getCargo(*product);
    // With room for 50, 42 held and 20 offered, 8 move and 12 stay in the item. The outer max
    // covers a depot holding more than its room: the difference is then negative, and without it
    // cargo would be taken out.
    const tez::Int moved = std::max(0, std::min(_item.mAmount, volume - cargo));
    depot->setCargo(*product, cargo + moved);
    _item.mAmount -= moved;
    tez::log::info("Inventory: " + std::to_string(moved) + " of '" + _item.mName + "' poured into the depot, " +
                   std::to_string(_item.mAmount) + " left");
    return _item.mAmount <= 0;
}

const sInventoryItem* cInventoryManager::findItem(const tez::String& _name) const
{
    const auto found = mItems.find(_name);
    return found == mItems.end() ? nullptr : &found->second;
}

void cInventoryManager::keepAfterUse(const sInventoryItem& _item)
{
    const auto stored = mItems.find(_item.mName);
    if (stored == mItems.end())
        return;
    // An emptied item leaves the map, so getItems doesn't offer it to the window with amount 0.
    if (_item.mAmount <= 0)
        mItems.erase(stored);
    else
        stored->second.mAmount = _item.mAmount;
}

void cInventoryManager::openItem(const sInventoryItem& _item)
{
    // The selection comes first so that the panel opens with this item's name and amount.
    mPanel->setSelected(_item);
    cInventoryWindow::openItemPanel(mWindow.get(), *mPanel);
}

void cInventoryManager::refreshWindow()
{
    mWindow->update(mWindow->getCurrentGroup());
}

void cInventoryManager::onInventoryButton(tez::cView* /*_sender*/)
{
    try
    {
        const cTutorial* tutorial = cTutorial::getInstance();
        if (tutorial && tutorial->getCurrentTip())
            return;
        cInventoryManager* manager = getInstance();
        if (!manager)
        {
            tez::log::info("cInventoryManager::onInventoryButton: the café has no inventory to show");
            return;
        }
        cInventoryWindow* window = manager->getWindow();
        iPanelHost& hud = window->kit().get<iPanelHost>();
        hud.disableInterface();
        hud.setSceneEnabled(false, window);
        // The list is rebuilt before the window appears, picking up items added since it was last
        // shown.
        window->update(window->getCurrentGroup());
        window->showAnimated(true);
    }
    catch (...)
    {
        tez::rethrowTraced("cInventoryManager::onInventoryButton");
    }
}
