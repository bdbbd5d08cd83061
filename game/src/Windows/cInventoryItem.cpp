/*
 * Builds one entry of the inventory list in two stages. The copy constructor clones a prototype
 * together with its two child controls, then fill writes one stored item into the clone and looks
 * up its icon in the game database. Whatever the item doesn't supply stays as the prototype's
 * layout left it, so fill expects a fresh clone and resets nothing.
 */
#include "Windows/cInventoryItem.h"

#include "Data/cGameDb.h"
#include "Data/sDepotProductConfig.h"
#include "Data/sDeviceConfig.h"
#include "Data/sInventoryItem.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <string>

cInventoryItem::cInventoryItem(tez::cView* _parent)
    : tez::cAnimButton(_parent), mAmountText(new tez::cTextLine(this)), mIcon(new tez::cPicture(this))
{
}

cInventoryItem::cInventoryItem(const cInventoryItem& _prototype)
    : tez::cAnimButton(_prototype), mAmountText(adopt(_prototype.mAmountText)), mIcon(adopt(_prototype.mIcon))
{
}

template <typename T>
T* cInventoryItem::adopt(const T* _child)
{
    // Copying the pointer instead would leave two buttons sharing one control; the copy is
    // reparented so that it belongs to this button.
    T* copy = new T(*_child);
    copy->setParent(this);
    return copy;
}

void cInventoryItem::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cAnimButton::loadXML(_xml);
        bindChildren(_xml, {{"AmountText", mAmountText, OPTIONAL}, {"Icon", mIcon, OPTIONAL}});
    }
    catch (...)
    {
        tez::rethrowTraced("cInventoryItem::loadXML");
    }
}

void cInventoryItem::fill(const sInventoryItem& _item)
{
    try
    {
        mItemName = _item.mName;
        mOrderStamp = _item.mOrderStamp;
        // A single item gets no number: 1 leaves the text untouched, 3 shows "3".
        if (_item.mAmount > 1)
            mAmountText->setString(tez::UTFString(std::to_string(_item.mAmount)));
        const cGameDb* db = cGameDb::getInstance();
        const cStoredState* icon = nullptr;
        if (_item.mKind == sInventoryItem::KIND_DEPOT_PRODUCT || _item.mKind == sInventoryItem::KIND_DEVICE)
        {
            if (_item.mKind == sInventoryItem::KIND_DEPOT_PRODUCT)
            {
                const sDepotProductConfig* product = db ? db->findDepotProduct(_item.mName) : nullptr;
                icon = product ? &product->mIcon : nullptr;
            }
            else
            {
                const sDeviceConfig* device = db ? db->findDevice(_item.mName) : nullptr;
                icon = device ? &device->mIcon : nullptr;
            }
            // Reached only for the two kinds that have records, so other kinds stay silent. A
            // missing database ends here too.
            if (!icon)
                tez::log::warning("The inventory item '" + _item.mName +
                                  "' is not in the game database: it keeps the blank icon");
        }
        if (icon && !icon->getPicture().empty())
        {
            icon->apply(mIcon);
            const tez::cVector2& size = icon->getSize();
            // A record without a positive width and height keeps the size the icon control already
            // has.
            if (size.x > 0 && size.y > 0)
                mIcon->setSize(size);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cInventoryItem::fill");
    }
}
