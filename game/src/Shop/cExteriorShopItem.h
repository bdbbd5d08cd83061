// One box of the exterior shop: an exterior record with its icon, name and
// prices and a buy button. Each refresh decides whether the record is
// listed and shows it locked, with the level it needs and its unlock price,
// or available, with its money and crystal prices less the active
// discounts, greyed while the player cannot pay them. Hovering the box
// previews its element on the facade; the buy button opens the purchase
// confirmation when the player can pay the discounted price.
//
// Box layout (the shop layout's "Item" element): the button's attributes;
// the elements "Name", "UnlockText", "Price", "Icon", "LockIcon",
// "UnlockPrice", "BuyButton", "InfoButton", "CrystalPrice", "MonetPrice"
// and "New" (each loaded when present); the attributes "UnlockTextFmt" (a
// text with "{0}" for the level), "InactiveColor" (icon tint when locked,
// default 0.8 grey), "ActiveColor" (when available, default white),
// "MoneyButton" and "StarButton" (the buy button's texture for a money and
// for a crystal price).
#pragma once

#include "ui/views/uiAnimButton.h"

namespace tez
{
    class cMultilineText;
    class cPicture;
    class cTextLine;
}

class cGamePrice;
class cMoneyButton;
class cWidgetKit;
class iExteriorCafe;
class iExteriorShopOwner;
struct sExterierConfig;

class cExteriorShopItem : public tez::cAnimButton
{
public:
    // A hidden, disabled box under _parent (the shop) for _record, with its
    // children; the buy button carries the record's undiscounted Price and
    // calls onBuyButton.
    // Its parts are made with _kit, which outlives the box.
    cExteriorShopItem(tez::cView* _parent, cWidgetKit& _kit, const sExterierConfig* _record);

    // The button's layout, then the box layout (see above); the crystal and
    // unlock price labels take the crystal look.
    void loadXML(tez::iXml* _xml) override;
    // The button's hover, then the shop's tip and preview for the box when
    // the whole box is on screen.
    void hovered() override;
    // The button's unhover; unless the pointer is still on the box (on one
    // of its own controls), the shop's tip goes and the facade shows the
    // café's own elements again.
    void unhovered() override;

    // Refreshes the box for the running café.
    tez::Bool updateContent();
    // Whether the record is listed for _cafe and, when it is, fills the box:
    // name and icon, then the lock (level text, unlock price) or the prices.
    tez::Bool updateContent(const iExteriorCafe& _cafe);
    // Whether the whole box lies on screen horizontally.
    tez::Bool isOnScreen() const;

    // The buy button's click (_sender: the button): the shop holding the
    // box offers its record for purchase.
    static void onBuyButton(tez::cView* _sender);
    // The shop that holds the box; null outside one.
    iExteriorShopOwner* getOwner() const;

    // The record, fixed for the box's life.
    const sExterierConfig* getRecord() const { return mRecord; }
    tez::cMultilineText* getName() const { return mName; }
    tez::cTextLine* getPriceText() const { return mPriceText; }
    tez::cMultilineText* getUnlockText() const { return mUnlockText; }
    tez::cPicture* getIcon() const { return mIcon; }
    tez::cPicture* getLockIcon() const { return mLockIcon; }
    cGamePrice* getUnlockPrice() const { return mUnlockPrice; }
    tez::cAnimButton* getInfoButton() const { return mInfoButton; }
    cMoneyButton* getBuyButton() const { return mBuyButton; }
    cGamePrice* getCrystalPrice() const { return mCrystalPrice; }
    cGamePrice* getMoneyPrice() const { return mMoneyPrice; }
    tez::cPicture* getNewMarker() const { return mNewMarker; }
    const tez::Color& getInactiveColor() const { return mInactiveColor; }
    const tez::Color& getActiveColor() const { return mActiveColor; }

protected:
    ~cExteriorShopItem() override = default;

private:
    // The available look: prices on the buy button.
    void showPrices(const iExteriorCafe& _cafe);
    // The locked look: lock, level and unlock price.
    void showLock(const iExteriorCafe& _cafe);

    const sExterierConfig* mRecord;
    tez::Color mInactiveColor;
    tez::Color mActiveColor;
    tez::cMultilineText* mName = nullptr;
    tez::cTextLine* mPriceText = nullptr;
    tez::cMultilineText* mUnlockText = nullptr;
    tez::cPicture* mIcon = nullptr;
    tez::cPicture* mLockIcon = nullptr;
    cGamePrice* mUnlockPrice = nullptr;
    tez::cAnimButton* mInfoButton = nullptr;
    cMoneyButton* mBuyButton = nullptr;
    cGamePrice* mCrystalPrice = nullptr;
    cGamePrice* mMoneyPrice = nullptr;
    tez::cPicture* mNewMarker = nullptr;
    tez::String mMoneyButtonPicture;
    tez::String mStarButtonPicture;
    tez::UTFString mUnlockTextFmt;
};
