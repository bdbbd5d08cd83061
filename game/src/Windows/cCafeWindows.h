// The café's windows of one visit (iCafeWindows): the visit makes it before
// the café, hands it to the café, the HUD and the windows that need it, and
// attaches every window it owns as it makes or sets up its owner; a window
// made on its first use is made here when a call opens it or asks for one
// of its anchors. The depot, the crystal market and the inventory are
// attached by whoever makes them (a test aid). The sell dialog is the one of
// the arranging bar while the HUD keeps a bar.
//
// It keeps no window alive: its owner forgets every window (forgetAll)
// before any of them goes.
#pragma once

#include "Base/tLazyView.h"
#include "Game/ui/iCafeWindows.h"

class cApplyStyleConfirmation;
class cCrystalMarket;
class cExteriorShop;
class cGameDepot;
class cGameDeviceMarket;
class cInventoryManager;
class cPutDevice;
class cRecipesNew;
class cRecipesView;
class cStaffsView;
class cUpgradeDevice;
class iDevicePanel;

class cCafeWindows final : public iCafeWindows
{
public:
    cCafeWindows() = default;
    cCafeWindows(const cCafeWindows&) = delete;
    cCafeWindows& operator=(const cCafeWindows&) = delete;

    // The windows made on their first use, through their owners.
    void attach(tLazyView<cGameDeviceMarket>& _shop) { mAttached.mDeviceShop = &_shop; }
    void attach(tLazyView<cExteriorShop>& _shop) { mAttached.mExteriorShop = &_shop; }
    void attach(tLazyView<cRecipesView>& _book) { mAttached.mRecipeBook = &_book; }
    void attach(tLazyView<cStaffsView>& _staff) { mAttached.mStaff = &_staff; }
    // The windows made at once.
    void attach(cGameDepot& _depot) { mAttached.mDepot = &_depot; }
    void attach(cCrystalMarket& _market) { mAttached.mCrystalMarket = &_market; }
    void attach(cInventoryManager& _inventory) { mAttached.mInventory = &_inventory; }
    void attach(cRecipesNew& _panel) { mAttached.mNewRecipes = &_panel; }
    void attach(cPutDevice& _panel) { mAttached.mPutDevice = &_panel; }
    void attach(cUpgradeDevice& _panel) { mAttached.mUpgradeDevice = &_panel; }
    void attach(cApplyStyleConfirmation& _panel) { mAttached.mApplyStyle = &_panel; }
    // No window is attached any more: the café has none from now on.
    void forgetAll() { mAttached = sAttached(); }

    tez::Bool has(eWindow _window) const override;
    using iCafeWindows::open;
    tez::Bool open(eWindow _window, const sOpen& _args) override;
    tez::Bool isOpen(eWindow _window) const override;
    void close(eWindow _window) override;
    void letGo(eWindow _window) override;
    void placeBy(eWindow _window, const tez::cVector2& _point, const tez::cRect& _body) override;
    void setShownEnabled(eWindow _window, tez::Bool _enabled) override;
    tez::Bool isPointerOver(eWindow _window) const override;
    void refresh(eWindow _window) override;
    tez::cView* anchor(eAnchor _anchor, const tez::String& _key) override;
    tez::cView* view(eWindow _window) const override;
    tez::Bool store(const sInventoryItem& _item) override;

private:
    // Every attachment, so that forgetting them is one assignment.
    struct sAttached
    {
        tLazyView<cGameDeviceMarket>* mDeviceShop = nullptr;
        tLazyView<cExteriorShop>* mExteriorShop = nullptr;
        tLazyView<cRecipesView>* mRecipeBook = nullptr;
        tLazyView<cStaffsView>* mStaff = nullptr;
        cGameDepot* mDepot = nullptr;
        cCrystalMarket* mCrystalMarket = nullptr;
        cInventoryManager* mInventory = nullptr;
        cRecipesNew* mNewRecipes = nullptr;
        cPutDevice* mPutDevice = nullptr;
        cUpgradeDevice* mUpgradeDevice = nullptr;
        cApplyStyleConfirmation* mApplyStyle = nullptr;
    };

    // The window made now when it was not; null when not attached.
    cGameDeviceMarket* deviceShop();
    cExteriorShop* exteriorShop();
    cRecipesView* recipeBook();
    cStaffsView* staff();
    // The device panel _window names; null for another window or none.
    iDevicePanel* devicePanel(eWindow _window) const;

    sAttached mAttached;
};
