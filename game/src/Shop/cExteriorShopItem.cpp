/*
 * Shows one exterior record as a box and passes hovers and buy clicks on to the shop.
 * updateContent asks exteriorOffer how the record stands and then lets showLock or showPrices set
 * up the controls. The box knows its shop only as the iExteriorShopOwner found in its parent view,
 * so it must be a direct child of one. The record is borrowed and has to outlive the box.
 */
#include "Shop/cExteriorShopItem.h"

#include "Base/cGamePrice.h"
#include "Base/cMoneyButton.h"
#include "Data/sExterierConfig.h"
#include "Shop/cExteriorCafe.h"
#include "Shop/exteriorOffer.h"
#include "Shop/iExteriorShopOwner.h"
#include "Shop/shopPriceLabel.h"
#include "Shop/shopStripInput.h"
#include "Shop/shopText.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

#include <string>

// _record must not be null, as its price is read here. The two colours are defaults that the
// layout may replace. The buy button is made a direct child of the box because onBuyButton finds
// the box through the button's parent.
cExteriorShopItem::cExteriorShopItem(tez::cView* _parent, cWidgetKit& _kit, const sExterierConfig* _record)
    : tez::cAnimButton(_parent),
      mRecord(_record),
      mInactiveColor(0.8f, 0.8f, 0.8f, 1.0f),
      mActiveColor(tez::Color::White)
{
    try
    {
        mName = new tez::cMultilineText(this);
        mPriceText = new tez::cTextLine(this);
        mUnlockText = new tez::cMultilineText(this);
        mIcon = new tez::cPicture(this);
        mLockIcon = new tez::cPicture(this);
        mUnlockPrice = new cGamePrice(this);
        mInfoButton = new tez::cAnimButton(this);
        mBuyButton = new cMoneyButton(this, _kit);
        mCrystalPrice = new cGamePrice(this);
        mMoneyPrice = new cGamePrice(this);
        mNewMarker = new tez::cPicture(this);
        mBuyButton->setPrice(tez::Int(mRecord->mPrice));
        mBuyButton->setOnClick(&cExteriorShopItem::onBuyButton);
        hide();
        disable();
    }
    catch (...)
    {
        tez::rethrowTraced("cExteriorShopItem::cExteriorShopItem");
    }
}

void cExteriorShopItem::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cAnimButton::loadXML(_xml);
        bindChildren(_xml, {{"Name", mName, OPTIONAL},
                            {"UnlockText", mUnlockText, OPTIONAL},
                            {"Price", mPriceText, OPTIONAL},
                            {"Icon", mIcon, OPTIONAL},
                            {"LockIcon", mLockIcon, OPTIONAL},
                            {"UnlockPrice", mUnlockPrice, OPTIONAL},
                            {"BuyButton", mBuyButton, OPTIONAL},
                            {"InfoButton", mInfoButton, OPTIONAL},
                            {"CrystalPrice", mCrystalPrice, OPTIONAL},
                            {"MonetPrice", mMoneyPrice, OPTIONAL},
                            {"New", mNewMarker, OPTIONAL}});
        mUnlockTextFmt = tez::UTFString(_xml->getAttribute("UnlockTextFmt"));
        // An empty colour attribute leaves the constructor's default in place: light grey for a
        // locked icon, white for an available one.
        const tez::String& inactive = _xml->getAttribute("InactiveColor");
        if (!inactive.empty())
            tez::fromString(mInactiveColor, tez::UTFString(inactive));
        const tez::String& active = _xml->getAttribute("ActiveColor");
        if (!active.empty())
            tez::fromString(mActiveColor, tez::UTFString(active));
        mMoneyButtonPicture = _xml->getAttribute("MoneyButton");
        mStarButtonPicture = _xml->getAttribute("StarButton");
        mCrystalPrice->setCrystalState();
        mUnlockPrice->setCrystalState();
    }
    catch (...)
    {
        tez::rethrowTraced("cExteriorShopItem::loadXML");
    }
}

void cExteriorShopItem::hovered()
{
    tez::cAnimButton::hovered();
    iExteriorShopOwner* shop = getOwner();
    // A box scrolled off the screen starts no preview, even if it receives the hover.
    if (shop && isOnScreen())
        shop->showItemTip(this);
}

void cExteriorShopItem::unhovered()
{
    tez::cAnimButton::unhovered();
    // The pointer on one of the box's own controls still points at the box:
    // the shop ends the preview once the pointer leaves it.
    if (shopStripInput::isPointerIn(getRect()))
        return;
    iExteriorShopOwner* shop = getOwner();
    // Another box may have taken over the preview by now, so only the box that still holds it may
    // end it.
    if (shop && shop->getPreviewItem() == this)
        shop->hideItemTip();
}

tez::Bool cExteriorShopItem::updateContent()
{
    const cExteriorCafe cafe;
    return updateContent(cafe);
}

// Returns whether the box belongs on the strip. An unlisted record returns before any control is
// touched, so the box keeps its old contents and the caller has to hide it.
tez::Bool cExteriorShopItem::updateContent(const iExteriorCafe& _cafe)
{
    try
    {
        const exteriorOffer::eOffer offer = exteriorOffer::offerOf(*mRecord, _cafe);
        if (offer == exteriorOffer::OFFER_NOT_LISTED)
            return false;
        mName->setString(mRecord->mName, false);
        if (!mRecord->mIcon.getPicture().empty())
        {
            mRecord->mIcon.apply(mIcon);
            const tez::cVector2& size = mRecord->mIcon.getSize();
            // The record's size counts only when both sides are positive; 64 by 0 leaves the
            // icon's size as it is.
            if (size.x > 0 && size.y > 0)
                mIcon->setSize(size);
        }
        if (offer == exteriorOffer::OFFER_LOCKED)
            showLock(_cafe);
        else
            showPrices(_cafe);
        return true;
    }
    catch (...)
    {
        tez::rethrowTraced("cExteriorShopItem::updateContent");
    }
    return false;
}

// A box can change from locked to available between two refreshes, so this method and showPrices
// each set the controls of both states. A control added to one needs its opposite in the other.
void cExteriorShopItem::showLock(const iExteriorCafe& _cafe)
{
    mLockIcon->show();
    mUnlockText->show();
    mBuyButton->hide();
    mPriceText->hide();
    mMoneyPrice->hide();
    mCrystalPrice->hide();
    mIcon->setColor(mInactiveColor);
    mUnlockPrice->setVisible(mRecord->mUnlockPrice > 0);
    if (mRecord->mUnlockPrice > 0)
    {
        const tez::Int price = _cafe.discounted(mRecord->mId, tez::Int(mRecord->mUnlockPrice));
        mUnlockPrice->setString(tez::UTFString(std::to_string(price)));
        // The price turns grey only when it exceeds the crystals held: a discounted 12 is grey
        // with 10 crystals but not with 12.
        mUnlockPrice->setGray(price > _cafe.getCrystals());
    }
    shopText::fillParagraph(mUnlockText, mUnlockTextFmt, tez::Int(mRecord->mAccessLevel));
}

// Each currency gets both its full and its discounted price, along with the amount held. The two
// calls share one buy button and differ in the button picture they pass.
void cExteriorShopItem::showPrices(const iExteriorCafe& _cafe)
{
    mLockIcon->hide();
    mUnlockPrice->hide();
    mUnlockText->hide();
    mBuyButton->show();
    mPriceText->show();
    mIcon->setColor(mActiveColor);
    const tez::Int money = tez::Int(mRecord->mPrice);
    const tez::Int crystals = tez::Int(mRecord->mCrystalPrice);
    shopPriceLabel::show(mMoneyPrice, mBuyButton, money, _cafe.discounted(mRecord->mId, money), _cafe.getMoney(),
                         mMoneyButtonPicture);
    shopPriceLabel::show(mCrystalPrice, mBuyButton, crystals, _cafe.discounted(mRecord->mId, crystals),
                         _cafe.getCrystals(), mStarButtonPicture);
    // The button is enabled whatever the café can afford; offerPurchase does the refusing when it
    // is clicked.
    mBuyButton->enable();
}

tez::Bool cExteriorShopItem::isOnScreen() const
{
    return shopStripInput::isOnScreen(*this);
}

// A null sender, or one whose parent is not a box, leaves item null, and the click is dropped.
void cExteriorShopItem::onBuyButton(tez::cView* _sender)
{
    try
    {
        cExteriorShopItem* item = _sender ? dynamic_cast<cExteriorShopItem*>(_sender->getParent()) : nullptr;
        if (iExteriorShopOwner* shop = item ? item->getOwner() : nullptr)
            shop->offerPurchase(item);
    }
    catch (...)
    {
        tez::rethrowTraced("cExteriorShopItem::onBuyButton");
    }
}

// Gives null when the parent is not a shop owner, so callers test the result before using it.
iExteriorShopOwner* cExteriorShopItem::getOwner() const
{
    return dynamic_cast<iExteriorShopOwner*>(getParent());
}
