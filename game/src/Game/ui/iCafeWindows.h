// The windows the café may open, as the café's floor and devices, its HUD,
// its windows and its quest hints reach them: one service, made by the
// visit before the café and handed to whoever needs it (the café offers it
// to its floor, iCafe::windows()). A window is named by its id; a window
// the café does not have (none is made in this visit, or none yet for a
// window made on its first use where a call never makes it) is never open,
// never in the way and opens nothing. cNoCafeWindows is the service of a
// café without windows.
#pragma once

#include "utils/tezRect.h"
#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

#include <vector>

namespace tez
{
    class cView;
}

class cGameDevice;
struct sInventoryItem;
struct sRecipeConfig;

class iCafeWindows
{
public:
    enum class eWindow
    {
        // The shops, made on their first use.
        DeviceShop,
        ExteriorShop,
        // The depot, the crystal market and the inventory, which only a test
        // aid makes.
        Depot,
        CrystalMarket,
        Inventory,
        // The panel that tells of recipes the café has just become able to make.
        NewRecipes,
        // The arranging bar's sell or remove confirmation, while the bar exists.
        SellDialog,
        // The confirmations that stand by a device on the floor.
        PutDevice,
        UpgradeDevice,
        ApplyStyle,
        // The recipe book and the staff window, made on their first use.
        RecipeBook,
        Staff,
    };

    // What a quest hint points its arrow at; each is looked up by a key.
    enum class eAnchor
    {
        // The device shop's box of device _key (made on first use).
        ShopBox,
        // The same box, when the shop offers that device to the café as it is
        // now (its price, lock and marks refreshed).
        OfferedShopBox,
        // The exterior shop's box of element _key (made on first use).
        ExteriorItem,
        // The depot's button that refills every stocked product (no key).
        DepotReloadAll,
        // The depot's box of product _key, the list scrolled so that it stands
        // in its top row.
        DepotProduct,
        // The hire button of the staff window's page of staff record _key
        // (made on first use).
        StaffHireButton,
        // The recipe book's card of recipe _key, when the book shows it.
        RecipeCard,
    };

    typedef std::vector<const sRecipeConfig*> tRecipeList;

    // What a window opens on; each window reads only its own fields.
    struct sOpen
    {
        // PutDevice, UpgradeDevice, ApplyStyle: the device the panel is shown
        // and aimed at. SellDialog: the device to sell or remove.
        cGameDevice* mDevice = nullptr;
        // UpgradeDevice: the device that previews the upgrade, in the café in
        // place of the one the open panel stands by (the panel is not opened
        // again).
        cGameDevice* mPreview = nullptr;
        // CrystalMarket: the window it opens over, disabled behind it; null:
        // the HUD and the scene are disabled behind it.
        tez::cView* mCaller = nullptr;
        // DeviceShop: the device whose group it opens on, scrolled to its box;
        // ExteriorShop: the element it is scrolled to; empty for either: the
        // shop shows as it stands. RecipeBook: the recipe whose page it opens
        // on. Staff: the staff record whose tab it opens on.
        tez::String mKey;
        // NewRecipes: the café's recipes, to which every recipe the café can
        // make now and does not hold yet is appended (marked new for the
        // recipe book).
        tRecipeList* mRecipes = nullptr;
    };

    // The café has _window in this visit (made, or to be made on first use).
    virtual tez::Bool has(eWindow _window) const = 0;
    // Opens _window with _args, making one made on first use; true when it
    // opened. False when the café has no such window or it has nothing to
    // show for _args: a device panel or the sell dialog without a device,
    // the recipe book without a card for the recipe, the staff window
    // without a tab for the record, the new-recipes panel without a new
    // recipe (the list then unchanged). The inventory opens only through its
    // HUD button.
    virtual tez::Bool open(eWindow _window, const sOpen& _args) = 0;
    // open with no arguments.
    tez::Bool open(eWindow _window) { return open(_window, sOpen()); }
    // _window is shown.
    virtual tez::Bool isOpen(eWindow _window) const = 0;
    // _window, when shown, closes as on the player's cancel.
    virtual void close(eWindow _window) = 0;
    // A device panel forgets its device, disabled and hidden (not the
    // player's cancel).
    virtual void letGo(eWindow _window) = 0;
    // A device panel stands at _point (UI units) by the device whose drawn
    // body is _body.
    virtual void placeBy(eWindow _window, const tez::cVector2& _point, const tez::cRect& _body) = 0;
    // _window, when shown, is enabled or disabled; a hidden one is left as
    // it is.
    virtual void setShownEnabled(eWindow _window, tez::Bool _enabled) = 0;
    // The pointer is over _window so that a press there is not the camera's
    // or the floor's: the device shop's panel or tabs (or the HUD, or the
    // shop sliding); the put-device panel's buttons or its device while it
    // is enabled.
    virtual tez::Bool isPointerOver(eWindow _window) const = 0;
    // _window shows the café as it is now (the device shop's prices, locks
    // and marks; the depot's reload total and boxes).
    virtual void refresh(eWindow _window) = 0;
    // The control _anchor names for _key; null when the window or the
    // control is not there.
    virtual tez::cView* anchor(eAnchor _anchor, const tez::String& _key) = 0;
    // _window's own view, the parent of what points into it; null when it is
    // not made. Never makes it.
    virtual tez::cView* view(eWindow _window) const = 0;
    // Keeps _item in the player's inventory (a depot product goes into the
    // depot first, only the rest is kept); false, storing nothing, when the
    // café has no inventory.
    virtual tez::Bool store(const sInventoryItem& _item) = 0;

protected:
    ~iCafeWindows() = default;
};
