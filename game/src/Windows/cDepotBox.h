// One product of the depot window: a button with the product's name and
// icon, its fill bar and "count/capacity" text while the café stocks it, or
// the reason it is not stocked. Clicking a stocked box buys what is missing
// of it; its upgrade button buys the product's next storage upgrade (more
// room), priced in money or crystals.
//
// The fill bar takes the depot's full, middle or low pictures by how full
// the product is; the marker shows while the count is at or below the
// threshold. The box keeps count, capacity, upgrade level and threshold;
// the depot sets them.
//
// Layout (the depot's "BoxProto" element, which every box loads; offsets
// from the box's centre):
// the animated button's attributes and the children "Title", "Icon",
// "Fill", "FillText", "Marker", "Unavailable" (all required), "UpgradeButton"
// and "UpgradePrice" (optional).
#pragma once

#include "ui/views/uiAnimButton.h"

namespace tez
{
    class cMultilineText;
    class cPicture;
    class cProgressFloat;
    class cTextAnimButton;
    class cTextLine;
}

class cGamePrice;
class iDepotBoxHost;
struct sDepotProductConfig;
struct sDepotUpgrade;

class cDepotBox : public tez::cAnimButton
{
public:
    // The box of _product under _parent, held by _depot, with its children;
    // the depot loads it from its layout's prototype element.
    cDepotBox(tez::cView* _parent, iDepotBoxHost& _depot, const sDepotProductConfig& _product);

    // The button's attributes and the children above.
    void loadXML(tez::iXml* _xml) override;

    // Count: the fill bar's value and look; hides the depot's no-goods tip
    // when it points at this product and _count is not 0.
    void setCountValue(tez::Int _count);
    // Capacity: the fill bar's maximum.
    void setCapacity(tez::Int _capacity);
    // Title, icon, fill and frames from the product and the stocked state.
    void update();
    // The money _units of the product cost after the active discounts.
    tez::Int getReloadPrice(tez::Int _units) const;

    // The storage upgrade after the current one; null at the last.
    const sDepotUpgrade* getNextUpgrade() const;

    // The click of a box: buys what is missing of a stocked product when the
    // player has the money.
    static void onBoxClick(tez::cView* _sender);
    // The upgrade button: buys the next storage upgrade when the player can
    // pay for it.
    static void onUpgradeClick(tez::cView* _sender);

    const sDepotProductConfig* getProduct() const { return mProduct; }
    tez::Int getCount() const { return mCount; }
    tez::Int getCapacity() const { return mCapacity; }
    tez::Int getUpgradeValue() const { return mUpgradeValue; }
    void setUpgradeValue(tez::Int _upgrade) { mUpgradeValue = _upgrade; }
    tez::Int getThreshold() const { return mThreshold; }
    void setThreshold(tez::Int _threshold) { mThreshold = _threshold; }
    tez::Bool isStocked() const { return mStocked; }
    void setStocked(tez::Bool _stocked) { mStocked = _stocked; }

    tez::cTextLine* getTitle() const { return mTitle; }
    tez::cPicture* getIcon() const { return mIcon; }
    tez::cProgressFloat* getFill() const { return mFill; }
    tez::cTextLine* getFillText() const { return mFillText; }
    tez::cPicture* getMarker() const { return mMarker; }
    tez::cMultilineText* getUnavailableText() const { return mUnavailable; }
    tez::cTextAnimButton* getUpgradeButton() const { return mUpgradeButton; }
    cGamePrice* getUpgradePrice() const { return mUpgradePrice; }
    // The frame each button state shows.
    tez::UInt getFrameNormal() const { return mFrameNormal; }
    tez::UInt getFrameHover() const { return mFrameHover; }

protected:
    ~cDepotBox() override = default;

private:
    void setFrames(tez::UInt _normal, tez::UInt _other);
    // The upgrade button and its price for the next upgrade.
    void updateUpgrade();

    iDepotBoxHost& mDepot;
    const sDepotProductConfig* mProduct;
    tez::cTextLine* mTitle;
    tez::cPicture* mIcon;
    tez::cProgressFloat* mFill;
    tez::cTextLine* mFillText;
    tez::cPicture* mMarker;
    tez::cMultilineText* mUnavailable;
    tez::cTextAnimButton* mUpgradeButton;
    cGamePrice* mUpgradePrice;
    tez::Int mUpgradeValue = 0;
    tez::Int mCount = 0;
    tez::Int mCapacity = 0;
    tez::Int mThreshold = 0;
    tez::Bool mStocked = false;
};
