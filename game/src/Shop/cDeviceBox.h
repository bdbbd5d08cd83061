// One box of the device shop: a record of the game database's device list
// with its icon, name and prices and the three buttons of a shop item: buy
// (the purchase), info (the record's tip) and unlock (for crystals). Each
// refresh decides whether the record is offered at all (styles, count
// limits, upgrades) and shows it locked, with the level it needs and an
// unlock price, or unlocked, with its money and crystal prices less the
// active discounts, greyed while the player cannot pay them.
//
// Box layout (the shop layout's "AMachineBox" element): the button's
// attributes; the elements "Name", "UnlockText", "Price", "Icon",
// "LockIcon", "UnlockButton", "UnlockPrice", "BuyButton", "InfoButton",
// "CrystalPrice", "MonetPrice", "Tip" and "New" (each loaded when present);
// the attributes "UnlockTextFmt" (a text key with "{0}" for the level),
// "InactiveColor" (icon tint when locked, default 0.8 grey), "ActiveColor"
// (when unlocked, default white), "MoneyButton" and "StarButton" (the buy
// button's texture for a money and for a crystal price).
//
// A box's parent is the shop; a button's parent is its box.
#pragma once

#include "ui/views/uiAnimButton.h"

namespace tez
{
    class cMultilineText;
    class cPicture;
    class cTextAnimButton;
    class cTextLine;
}

class cDeviceMarketTip;
class iShopStrip;
class cGamePrice;
class cMoneyButton;
class cWidgetKit;
class iShopCafe;
struct sDeviceConfig;

class cDeviceBox : public tez::cAnimButton
{
public:
    // A hidden, disabled box under _parent (the shop) for _device, with its
    // children, its tip handed the shop (getMarket); the buy button carries
    // the record's undiscounted Price, and the three buttons call
    // onBuyButton, onInfoButton and onUnlockButton.
    // Its parts are made with _kit, which outlives the box.
    cDeviceBox(tez::cView* _parent, cWidgetKit& _kit, const sDeviceConfig* _device);

    // The button's layout, then the box layout (see above); the tip is set
    // up for the record and placed by the box, and the crystal and unlock
    // price labels take the crystal look.
    void loadXML(tez::iXml* _xml) override;
    // The button's step; then the tip of a box that came under a resting
    // pointer shows once the pointer moves.
    void process() override;
    // The button's event. A box enabled under the pointer (the shop sliding
    // in under the pointer that opened it) is hovered, but its tip waits for
    // the pointer to move: the player has not pointed at the box yet.
    void enabled() override;
    // The button's hover, then the tip's show (enabled at its end) when the
    // whole box is on screen (isOnScreen) and the shop's strip is not held
    // by the pointer.
    void hovered() override;
    // The button's unhover, then the tip's hide unless the pointer is still
    // on the box (on one of its own buttons).
    void unhovered() override;

    // Refreshes the box for the running café (cShopCafe).
    tez::Bool updateContent();
    // Decides whether the record is offered and, when it is, fills the box.
    // In order: the "New" picture shows exactly when the record is marked
    // new, and the mark is then removed; the box is hidden (false) for a
    // style item whose Id is a current style, for a record of a style that
    // is not current, for a record placed MaxCount times unless ShowThanMax,
    // for an upgrade while fewer than its parent's MaxCount parents stand,
    // for a style item without a parent or whose parent is not a current
    // style, and for a record of which an upgraded device stands. Otherwise
    // (true) the name and icon are filled, and an unlocked record shows its
    // discounted prices on the buy button (grey while unaffordable), a
    // locked one its lock, its level and, when it has one, its discounted
    // unlock price in crystals.
    tez::Bool updateContent(iShopCafe& _cafe);
    // Whether the whole box lies on screen horizontally: the left edge at
    // or right of the screen's left edge, the right edge at or left of the
    // viewport's right edge (UI units).
    tez::Bool isOnScreen() const;

    // The buy button's click (_sender: the button): the purchase of the
    // box's record under the shop's rules.
    static void onBuyButton(tez::cView* _sender);
    // The info button's click: shows the box's tip (enabled at its end)
    // unless the shop has a current tip or is being dragged.
    static void onInfoButton(tez::cView* _sender);
    // The unlock button's click: nothing while the shop has a current tip,
    // is being dragged or the record has no UnblockPrice; with too few
    // crystals the crystal market opens for the shop (only a test makes
    // one: without it the click is logged), else the unlock confirmation
    // would: it does not exist in this game, so the click is logged and
    // nothing changes.
    static void onUnlockButton(tez::cView* _sender);

    // The box a button (or any child) belongs to; null when its parent is
    // not a box.
    static cDeviceBox* fromChild(tez::cView* _child);

    // The record, fixed for the box's life.
    const sDeviceConfig* getDevice() const { return mDevice; }
    // The shop that holds the box; null outside one.
    iShopStrip* getMarket() const;

    tez::cMultilineText* getName() const { return mName; }
    tez::cTextLine* getPriceText() const { return mPriceText; }
    tez::cMultilineText* getUnlockText() const { return mUnlockText; }
    tez::cPicture* getIcon() const { return mIcon; }
    tez::cPicture* getLockIcon() const { return mLockIcon; }
    tez::cTextAnimButton* getUnlockButton() const { return mUnlockButton; }
    cGamePrice* getUnlockPrice() const { return mUnlockPrice; }
    tez::cAnimButton* getInfoButton() const { return mInfoButton; }
    cMoneyButton* getBuyButton() const { return mBuyButton; }
    cGamePrice* getCrystalPrice() const { return mCrystalPrice; }
    cGamePrice* getMoneyPrice() const { return mMoneyPrice; }
    tez::cPicture* getNewMarker() const { return mNewMarker; }
    cDeviceMarketTip* getTip() const { return mTip; }
    const tez::Color& getInactiveColor() const { return mInactiveColor; }
    const tez::Color& getActiveColor() const { return mActiveColor; }
    const tez::String& getMoneyButtonPicture() const { return mMoneyButtonPicture; }
    const tez::String& getStarButtonPicture() const { return mStarButtonPicture; }
    const tez::UTFString& getUnlockTextFmt() const { return mUnlockTextFmt; }

protected:
    ~cDeviceBox() override = default;

private:
    // The shop's current tip or its drag keeps the box's buttons still.
    tez::Bool isMarketBusy() const;
    // The tip's show of a hovered box, unless the box is partly off the
    // screen or the strip is held.
    void showTipOnHover();
    // The unlocked look: prices on the buy button.
    void showPrices(iShopCafe& _cafe);
    // The locked look: lock, level and unlock price.
    void showLock(iShopCafe& _cafe);
    // Shows _label with _price on the buy button and the buy button's
    // texture _picture, or hides it for a price of 0.
    void showPrice(cGamePrice* _label, tez::Int _price, tez::Int _discounted, tez::Int _held,
                   const tez::String& _picture);

    const sDeviceConfig* mDevice;
    tez::Color mInactiveColor;
    tez::Color mActiveColor;
    tez::cMultilineText* mName = nullptr;
    tez::cTextLine* mPriceText = nullptr;
    tez::cMultilineText* mUnlockText = nullptr;
    tez::cPicture* mIcon = nullptr;
    tez::cPicture* mLockIcon = nullptr;
    tez::cTextAnimButton* mUnlockButton = nullptr;
    cGamePrice* mUnlockPrice = nullptr;
    tez::cAnimButton* mInfoButton = nullptr;
    cMoneyButton* mBuyButton = nullptr;
    cGamePrice* mCrystalPrice = nullptr;
    cGamePrice* mMoneyPrice = nullptr;
    tez::cPicture* mNewMarker = nullptr;
    tez::String mMoneyButtonPicture;
    tez::String mStarButtonPicture;
    tez::UTFString mUnlockTextFmt;
    cDeviceMarketTip* mTip = nullptr;
    // The box is being enabled: a hover now comes from the enabling.
    tez::Bool mEnabling = false;
    // Hovered by its enabling; the tip waits for the pointer to leave
    // mRestingPointer.
    tez::Bool mTipAwaitsMove = false;
    tez::cVector2 mRestingPointer;
};
