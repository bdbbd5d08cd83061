/*
 * Shows one inventory item and lets the player pour a depot product into the depot. The panel
 * works on its own copy of the item: setSelected takes it, the use button lowers its amount
 * through the store, and the store is then told what remains. While the panel is up its opener is
 * disabled, and the end of the hide enables it again.
 */
#include "Windows/cInventoryPanel.h"

#include "Data/cGameDb.h"
#include "Data/sDepotProductConfig.h"
#include "Data/sDeviceConfig.h"
#include "Windows/iInventoryStore.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <string>

const char* const cInventoryPanel::LAYOUT = "game/ui/inventoryitem.xml";

namespace
{
    // The name the player knows the item by: its database record's, else its id.
    tez::String shownName(const sInventoryItem& _item)
    {
        const cGameDb* db = cGameDb::getInstance();
        if (_item.mKind == sInventoryItem::KIND_DEPOT_PRODUCT && db)
            if (const sDepotProductConfig* product = db->findDepotProduct(_item.mName))
                return product->mName;
        if (_item.mKind == sInventoryItem::KIND_DEVICE && db)
            if (const sDeviceConfig* device = db->findDevice(_item.mName))
                return device->mName;
        return _item.mName;
    }
}

// The child controls are created before the layout is loaded because loadXML binds them by name,
// and all four are required there.
cInventoryPanel::cInventoryPanel(tez::cView* _parent, cWidgetKit& _kit, iInventoryStore& _store)
    : cGamePanel(_parent, _kit),
      mStore(_store),
      mName(new tez::cTextLine(this)),
      mText(new tez::cMultilineText(this)),
      mUseButton(new tez::cTextAnimButton(this)),
      mCloseButton(new tez::cTextAnimButton(this))
{
    try
    {
        mUseButton->setOnClick(&cInventoryPanel::onUseClick);
        mCloseButton->setOnClick(&cInventoryPanel::onCloseClick);
        loadLayout(LAYOUT);
        hide();
        disable();
    }
    catch (...)
    {
        tez::rethrowTraced("cInventoryPanel::cInventoryPanel");
    }
}

void cInventoryPanel::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        mStoredText = tez::UTFString(_xml->getAttribute("Text"));
        bindChildren(_xml, {{"Name", mName, REQUIRED},
                            {"Description", mText, REQUIRED},
                            {"UseButton", mUseButton, REQUIRED},
                            {"CloseButton", mCloseButton, REQUIRED}});
    }
    catch (...)
    {
        tez::rethrowTraced("cInventoryPanel::loadXML");
    }
}

void cInventoryPanel::setSelected(const sInventoryItem& _item)
{
    // A copy rather than a pointer into the store, whose entry keepAfterUse may erase while the
    // panel is still on screen.
    mSelected = _item;
    // An item named "Milk" with amount 12 reads "Milk  x12".
    mName->setString(tez::UTFString(shownName(mSelected) + "  x" + std::to_string(mSelected.mAmount)));
    mUseButton->setVisible(mSelected.mKind == sInventoryItem::KIND_DEPOT_PRODUCT);
}

// Disables the view the panel was opened from and remembers it for endTransform; null means there
// is nothing to give back.
void cInventoryPanel::setOpener(tez::cView* _opener)
{
    mOpener = _opener;
    if (mOpener)
        mOpener->disable();
}

void cInventoryPanel::endTransform(tez::Bool _shown)
{
    try
    {
        cGamePanel::endTransform(_shown);
        if (_shown)
        {
            tez::log::info("Inventory item panel shown for '" + mSelected.mName + "'");
            return;
        }
        if (mOpener)
            mOpener->enable();
        // Forgotten once enabled, so a later hide without a new setOpener doesn't enable this view
        // again.
        mOpener = nullptr;
    }
    catch (...)
    {
        tez::rethrowTraced("cInventoryPanel::endTransform");
    }
}

void cInventoryPanel::onUseClick(tez::cView* _sender)
{
    // The handler is static and finds its panel as the button's parent, so the button has to
    // remain a direct child of the panel.
    cInventoryPanel* panel = _sender ? dynamic_cast<cInventoryPanel*>(_sender->getParent()) : nullptr;
    if (!panel || panel->mSelected.mKind != sInventoryItem::KIND_DEPOT_PRODUCT)
        return;
    // The order matters: pouring lowers mSelected's amount in place, say from 20 to 12,
    // keepAfterUse writes that 12 to the store or drops the item at 0, and only then can the
    // window list the new state. The result isn't needed, as the panel closes whether all, some or
    // none was poured.
    panel->mStore.tryUseResource(panel->mSelected);
    panel->mStore.keepAfterUse(panel->mSelected);
    panel->mStore.refreshWindow();
    panel->hideAnimated();
}

void cInventoryPanel::onCloseClick(tez::cView* _sender)
{
    if (cInventoryPanel* panel = _sender ? dynamic_cast<cInventoryPanel*>(_sender->getParent()) : nullptr)
        panel->hideAnimated();
}
