/*
 * Lets callers reach the café's windows by an eWindow value instead of by their classes. Pointers
 * in mAttached may be null, and a request for a window that is not attached does nothing or gives
 * false or null. The shops, the recipe book and the staff window sit behind lazy owners: open and
 * anchor make them on demand, while view, and the methods built on it, find only what was already
 * made.
 */
#include "Windows/cCafeWindows.h"

#include "Base/cGamePanel.h"
#include "Base/cMoneyButton.h"
#include "Data/cGameDb.h"
#include "Data/sPersonalConfig.h"
#include "Shop/cApplyStyleConfirmation.h"
#include "Shop/cDeviceBox.h"
#include "Shop/cExteriorShop.h"
#include "Shop/cExteriorShopItem.h"
#include "Shop/cGameDeviceMarket.h"
#include "Shop/cPutDevice.h"
#include "Shop/cUpgradeDevice.h"
#include "Windows/cCloseMovingRegime.h"
#include "Windows/cCrystalMarket.h"
#include "Windows/cGameDepot.h"
#include "Windows/cInventoryManager.h"
#include "Windows/cInventoryWindow.h"
#include "Windows/cRecipeItem.h"
#include "Windows/cRecipesNew.h"
#include "Windows/cRecipesView.h"
#include "Windows/cSellRemoveDialog.h"
#include "Windows/cStaffItem.h"
#include "Windows/cStaffsView.h"

namespace
{
    // The window a lazy owner made; null without an owner or before it made one.
    template <typename T>
    T* madeBy(const tLazyView<T>* _owner)
    {
        return _owner ? _owner->find() : nullptr;
    }

    // The window of a lazy owner, made now when it was not.
    template <typename T>
    T* makeBy(tLazyView<T>* _owner)
    {
        return _owner ? _owner->get() : nullptr;
    }

    // The staff tab of staff record _record; -1 for a record the game
    // database does not hold.
    tez::Int bookmarkOf(const tez::String& _record)
    {
        // A missing database gives -1 too, so callers need to test only for a negative tab.
        const cGameDb* db = cGameDb::getInstance();
        const sPersonalConfig* staff = db ? db->findPersonal(_record) : nullptr;
        return staff ? staff->mBookmarkId : -1;
    }
}

// This and the next three accessors make their window on first use. Code that must not create one
// goes through madeBy instead.
cGameDeviceMarket* cCafeWindows::deviceShop()
{
    return makeBy(mAttached.mDeviceShop);
}

cExteriorShop* cCafeWindows::exteriorShop()
{
    return makeBy(mAttached.mExteriorShop);
}

cRecipesView* cCafeWindows::recipeBook()
{
    return makeBy(mAttached.mRecipeBook);
}

cStaffsView* cCafeWindows::staff()
{
    return makeBy(mAttached.mStaff);
}

// Only these three windows are handled as an iDevicePanel. For the others the result is null,
// which turns letGo and placeBy into calls without effect.
iDevicePanel* cCafeWindows::devicePanel(eWindow _window) const
{
    switch (_window)
    {
    case eWindow::PutDevice:
        return mAttached.mPutDevice;
    case eWindow::UpgradeDevice:
        return mAttached.mUpgradeDevice;
    case eWindow::ApplyStyle:
        return mAttached.mApplyStyle;
    default:
        return nullptr;
    }
}

tez::Bool cCafeWindows::has(eWindow _window) const
{
    // The lazy windows are judged by their owner, because view() gives null for a shop that is
    // attached but has not been made yet. The inventory is likewise judged by its manager and not
    // by its window.
    switch (_window)
    {
    case eWindow::DeviceShop:
        return mAttached.mDeviceShop != nullptr;
    case eWindow::ExteriorShop:
        return mAttached.mExteriorShop != nullptr;
    case eWindow::RecipeBook:
        return mAttached.mRecipeBook != nullptr;
    case eWindow::Staff:
        return mAttached.mStaff != nullptr;
    case eWindow::Inventory:
        return mAttached.mInventory != nullptr;
    default:
        return view(_window) != nullptr;
    }
}

// True means that the window was told to open. False means that the window or an argument it needs
// is missing, or that the window refused the content. Each case reads only the fields of _args
// that concern it.
tez::Bool cCafeWindows::open(eWindow _window, const sOpen& _args)
{
    switch (_window)
    {
    case eWindow::DeviceShop:
        if (cGameDeviceMarket* shop = deviceShop())
        {
            // The key chooses the call: without one the shop is just shown, with one
            // scrollToDevice takes over. The result is true either way, so it does not tell
            // whether the device was found.
            if (_args.mKey.empty())
                shop->showAnimated(true);
            else
                shop->scrollToDevice(_args.mKey);
            return true;
        }
        return false;
    case eWindow::ExteriorShop:
        if (cExteriorShop* shop = exteriorShop())
        {
            if (_args.mKey.empty())
                shop->showAnimated(true);
            else
                shop->scrollToItem(_args.mKey);
            return true;
        }
        return false;
    case eWindow::Depot:
        if (cGameDepot* depot = mAttached.mDepot)
        {
            // The tips are dealt with before the depot is shown, so that this is settled when it
            // appears.
            depot->showNoTips();
            depot->showDepot();
            return true;
        }
        return false;
    case eWindow::CrystalMarket:
        if (cCrystalMarket* market = mAttached.mCrystalMarket)
        {
            market->startShowing(_args.mCaller);
            return true;
        }
        return false;
    case eWindow::NewRecipes:
        // The order of the tests matters: update runs only with a panel and a recipe list, and
        // when it returns false the panel is not opened.
        if (cRecipesNew* panel = mAttached.mNewRecipes; panel && _args.mRecipes && panel->update(*_args.mRecipes))
        {
            panel->open();
            return true;
        }
        return false;
    case eWindow::SellDialog:
        // The dialog is reached through the moving bar's single instance and not through
        // mAttached, so it needs that bar as well as a device.
        if (cCloseMovingRegime* bar = cCloseMovingRegime::getInstance(); bar && _args.mDevice)
        {
            bar->showSellDialog(*_args.mDevice);
            return true;
        }
        return false;
    case eWindow::PutDevice:
    case eWindow::ApplyStyle:
        if (iDevicePanel* panel = devicePanel(_window); panel && _args.mDevice)
        {
            panel->open(*_args.mDevice);
            return true;
        }
        return false;
    case eWindow::UpgradeDevice:
        // A device, a preview or both will do. With both, the panel is opened on the device first
        // and gets the preview afterwards; with a preview alone, open is not called.
        if (cUpgradeDevice* panel = mAttached.mUpgradeDevice; panel && (_args.mDevice || _args.mPreview))
        {
            if (_args.mDevice)
                panel->open(*_args.mDevice);
            if (_args.mPreview)
                panel->setPreview(*_args.mPreview);
            return true;
        }
        return false;
    case eWindow::RecipeBook:
        // The book has to accept the recipe before it is shown, so a refused key does not open it.
        // The book itself has been made by then, even if it refuses.
        if (cRecipesView* book = recipeBook(); book && book->showRecipe(_args.mKey))
        {
            book->showAnimated(true);
            return true;
        }
        return false;
    case eWindow::Staff:
    {
        // The tab is looked up before staff() is called, so that an unknown record does not make
        // the window for nothing.
        const tez::Int bookmark = bookmarkOf(_args.mKey);
        cStaffsView* window = bookmark < 0 ? nullptr : staff();
        if (!window || !window->updateForBookmark(bookmark))
            return false;
        window->showAnimated(true);
        return true;
    }
    // The inventory cannot be opened from here, even when has() reports it; items reach it through
    // store().
    case eWindow::Inventory:
        return false;
    }
    // Every case above returns, so only a value outside the listed ones gets here.
    return false;
}

tez::Bool cCafeWindows::isOpen(eWindow _window) const
{
    // Asking does not make a lazy window; one that was never made counts as closed.
    const tez::cView* window = view(_window);
    return window && window->isVisible();
}

void cCafeWindows::close(eWindow _window)
{
    // The cast gives null for a missing window and for one that is no cGamePanel, and both are
    // ignored. A hidden panel is not closed a second time.
    cGamePanel* panel = dynamic_cast<cGamePanel*>(view(_window));
    if (panel && panel->isVisible())
        panel->close();
}

void cCafeWindows::letGo(eWindow _window)
{
    if (iDevicePanel* panel = devicePanel(_window))
        panel->letGo();
}

void cCafeWindows::placeBy(eWindow _window, const tez::cVector2& _point, const tez::cRect& _body)
{
    if (iDevicePanel* panel = devicePanel(_window))
        panel->placeAt(_point, _body);
}

void cCafeWindows::setShownEnabled(eWindow _window, tez::Bool _enabled)
{
    tez::cView* window = view(_window);
    // A hidden window keeps its state, and one already in the wanted state is left alone, so
    // enable and disable run only on a real change.
    if (!window || !window->isVisible() || window->isOwnEnabled() == _enabled)
        return;
    if (_enabled)
        window->enable();
    else
        window->disable();
}

tez::Bool cCafeWindows::isPointerOver(eWindow _window) const
{
    // Only the device shop and the panel for putting a device are tested; for other windows the
    // answer is false wherever the pointer is.
    switch (_window)
    {
    case eWindow::DeviceShop:
    {
        const cGameDeviceMarket* shop = madeBy(mAttached.mDeviceShop);
        return shop && shop->isShown() && shop->isMouseOver();
    }
    case eWindow::PutDevice:
        return mAttached.mPutDevice && mAttached.mPutDevice->isMouseOver();
    default:
        return false;
    }
}

void cCafeWindows::refresh(eWindow _window)
{
    switch (_window)
    {
    case eWindow::DeviceShop:
        // A shop that has not been made yet stays unmade, as a refresh is no reason to create it.
        if (cGameDeviceMarket* shop = madeBy(mAttached.mDeviceShop))
            shop->updateContent();
        break;
    case eWindow::Depot:
        if (mAttached.mDepot)
            mAttached.mDepot->updateContent();
        break;
    default:
        break;
    }
}

// Finds the view inside a window that _key stands for, or null. Asking for a place in a shop, the
// staff window or the recipe book can make that window, though it does not show it here.
tez::cView* cCafeWindows::anchor(eAnchor _anchor, const tez::String& _key)
{
    switch (_anchor)
    {
    case eAnchor::ShopBox:
    {
        const cGameDeviceMarket* shop = deviceShop();
        return shop ? shop->findDeviceBox(_key) : nullptr;
    }
    case eAnchor::OfferedShopBox:
    {
        const cGameDeviceMarket* shop = deviceShop();
        cDeviceBox* box = shop ? shop->findDeviceBox(_key) : nullptr;
        // The box is updated first and returned only when updateContent reports true, while
        // ShopBox returns the box it finds without this test.
        return box && box->updateContent() ? box : nullptr;
    }
    case eAnchor::ExteriorItem:
    {
        const cExteriorShop* shop = exteriorShop();
        return shop ? shop->findItem(_key) : nullptr;
    }
    case eAnchor::DepotReloadAll:
        return mAttached.mDepot ? mAttached.mDepot->getReloadAllButton() : nullptr;
    case eAnchor::DepotProduct:
        // Besides finding the product, this call scrolls the depot to it, so asking changes what
        // the depot shows.
        return mAttached.mDepot ? mAttached.mDepot->scrollToProduct(_key) : nullptr;
    case eAnchor::StaffHireButton:
    {
        // Each step depends on the one before: the record gives the tab, the tab its page, the
        // page its button. A gap anywhere ends in null, and an unknown record does not make the
        // window.
        const tez::Int bookmark = bookmarkOf(_key);
        const cStaffsView* window = bookmark < 0 ? nullptr : staff();
        const cStaffItem* page = window ? window->findItem(bookmark) : nullptr;
        return page ? page->getHireButton() : nullptr;
    }
    case eAnchor::RecipeCard:
    {
        const cRecipesView* book = recipeBook();
        return book ? book->findCard(_key) : nullptr;
    }
    }
    return nullptr;
}

tez::cView* cCafeWindows::view(eWindow _window) const
{
    switch (_window)
    {
    case eWindow::DeviceShop:
        return madeBy(mAttached.mDeviceShop);
    case eWindow::ExteriorShop:
        return madeBy(mAttached.mExteriorShop);
    case eWindow::Depot:
        return mAttached.mDepot;
    case eWindow::CrystalMarket:
        return mAttached.mCrystalMarket;
    case eWindow::Inventory:
        // The attached inventory is a manager and not a view itself, so its window stands for it
        // here.
        return mAttached.mInventory ? mAttached.mInventory->getWindow() : nullptr;
    case eWindow::NewRecipes:
        return mAttached.mNewRecipes;
    case eWindow::SellDialog:
    {
        // Without a moving bar there is no dialog to find, so isOpen then reports it closed.
        const cCloseMovingRegime* bar = cCloseMovingRegime::getInstance();
        return bar ? bar->getDialog() : nullptr;
    }
    case eWindow::PutDevice:
        return mAttached.mPutDevice;
    case eWindow::UpgradeDevice:
        return mAttached.mUpgradeDevice;
    case eWindow::ApplyStyle:
        return mAttached.mApplyStyle;
    case eWindow::RecipeBook:
        return madeBy(mAttached.mRecipeBook);
    case eWindow::Staff:
        return madeBy(mAttached.mStaff);
    }
    return nullptr;
}

tez::Bool cCafeWindows::store(const sInventoryItem& _item)
{
    // False tells the caller that no inventory took the item.
    if (!mAttached.mInventory)
        return false;
    mAttached.mInventory->addItem(_item);
    return true;
}
