// What the exterior shop's pieces (its boxes and the purchase
// confirmation) ask of the shop that holds them.
#pragma once

class cExteriorShopItem;

class iExteriorShopOwner
{
public:
    // A hovered box's tip and the preview of its element on the facade.
    virtual void showItemTip(cExteriorShopItem* _item) = 0;
    // The preview ends: the tip slides out, the facade shows the café's own.
    virtual void hideItemTip() = 0;
    // The box whose element the facade previews; null when none.
    virtual cExteriorShopItem* getPreviewItem() const = 0;
    // A box's buy button: the purchase confirmation opens for its record
    // when the player may buy it.
    virtual void offerPurchase(cExteriorShopItem* _item) = 0;
    // The boxes and the facade show the café as it is now.
    virtual void updateContent() = 0;
    // The confirmation has gone: the shop takes input again.
    virtual void takeInputAgain() = 0;

protected:
    // The shop ends itself, never a piece through its face.
    virtual ~iExteriorShopOwner() = default;
};
