// One item listed in the inventory window: an animated button with the
// item's icon and, for more than one, its amount. Every listed item is a
// clone of the window's prototype.
//
// Layout (the window's "ItemProto" element): the animated button's
// attributes and the children "AmountText" and "Icon" (either may be
// missing; the clone then keeps the prototype's empty control).
#pragma once

#include "ui/views/uiAnimButton.h"

namespace tez
{
    class cPicture;
    class cTextLine;
}

struct sInventoryItem;

class cInventoryItem : public tez::cAnimButton
{
public:
    // The prototype under _parent: empty name, order stamp 0.
    explicit cInventoryItem(tez::cView* _parent);
    // A copy of _prototype with its own clones of the amount text and the
    // icon; empty name, order stamp 0.
    explicit cInventoryItem(const cInventoryItem& _prototype);

    // The animated button's attributes, then "AmountText" and "Icon".
    void loadXML(tez::iXml* _xml) override;
    // Takes the item's name and stamp; the amount text shows an amount above
    // 1 (else stays as the prototype has it); a depot product or device
    // shows its database record's icon (an unknown name keeps the
    // prototype's, with a warning), other kinds the prototype's.
    void fill(const sInventoryItem& _item);

    const tez::String& getItemName() const { return mItemName; }
    tez::Int getOrderStamp() const { return mOrderStamp; }
    tez::cTextLine* getAmountText() const { return mAmountText; }
    tez::cPicture* getIcon() const { return mIcon; }

protected:
    ~cInventoryItem() override = default;

private:
    template <typename T>
    T* adopt(const T* _child);

    tez::cTextLine* mAmountText;
    tez::cPicture* mIcon;
    tez::String mItemName;
    tez::Int mOrderStamp = 0;
};
