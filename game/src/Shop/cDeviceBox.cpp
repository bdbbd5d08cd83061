/*
 * Shows one device record as a box in the shop strip and handles its tip and its unlock button.
 * updateContent is the centre: it returns false for a record that the café's state hides, and
 * otherwise fills the name and icon and picks either showPrices or showLock. The tip follows
 * hovering, but a hover that arises while the box is being enabled waits in mTipAwaitsMove until
 * process sees the pointer move. The click handlers are static, find their box through the clicked
 * child's parent, and ignore clicks while the strip is busy.
 */
#include "Shop/cDeviceBox.h"

#include "Base/cGamePrice.h"
#include "Base/cMoneyButton.h"
#include "Data/sDeviceConfig.h"
#include "Game/ui/iCafeWindows.h"
#include "Shop/cDeviceMarketTip.h"
#include "Shop/iShopStrip.h"
#include "Shop/cShopCafe.h"
#include "Shop/shopPriceLabel.h"
#include "Shop/shopStripInput.h"
#include "Shop/shopText.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <algorithm>
#include <string>

namespace
{
    // Whether _id is one of the café's current styles.
    tez::Bool isCurrentShopStyle(const iShopCafe::tStyles& _styles, const tez::String& _id)
    {
        return std::find(_styles.begin(), _styles.end(), _id) != _styles.end();
    }

    // Whether the café's current styles and devices hide the record.
    tez::Bool isOfferHidden(const sDeviceConfig& _device, const iShopCafe& _cafe)
    {
        // The tests run in order and the first that applies hides the record. A nonzero mStyleType
        // marks a record that is itself a style, while mStyle names the style a piece belongs to.
        const iShopCafe::tStyles styles = _cafe.getStyles();
        // A style that is applied already.
        if (_device.mStyleType != 0 && isCurrentShopStyle(styles, _device.mId))
            return true;
        // Furniture of a style the café does not have.
        if (!_device.mStyle.empty() && !isCurrentShopStyle(styles, _device.mStyle))
            return true;
        // With a limit of 4, the fourth placed piece hides the record and the third does not.
        // mShowThanMax keeps it listed at the limit, though the later tests can still hide it.
        if (_cafe.countPlaced(_device) >= _device.mMaxCount && !_device.mShowThanMax)
            return true;
        // An upgrade waits until every allowed parent stands.
        if (_device.mParent && _device.mStyleType == 0
            && _cafe.countPlaced(*_device.mParent) < _device.mParent->mMaxCount)
            return true;
        // A style comes after the style before it.
        if (_device.mStyleType != 0)
        {
            // A style without a parent record is not offered at all, while a parent with an empty
            // id sets no condition on the current styles.
            if (!_device.mParent)
                return true;
            if (!_device.mParent->mId.empty() && !isCurrentShopStyle(styles, _device.mParent->mId))
                return true;
        }
        return _cafe.isDeviceUpgraded(_device);
    }
}

// Only the pointer to the record is kept, and it is read here, in updateContent and in the click
// handlers. It must therefore be non-null and outlive the box. The two colours set here are
// defaults that the layout may replace.
cDeviceBox::cDeviceBox(tez::cView* _parent, cWidgetKit& _kit, const sDeviceConfig* _device)
    : tez::cAnimButton(_parent),
      mDevice(_device),
      mInactiveColor(0.8f, 0.8f, 0.8f, 1.0f),
      mActiveColor(tez::Color::White)
{
    try
    {
        mIcon = new tez::cPicture(this);
        mLockIcon = new tez::cPicture(this);
        mName = new tez::cMultilineText(this);
        mPriceText = new tez::cTextLine(this);
        mUnlockText = new tez::cMultilineText(this);
        mUnlockButton = new tez::cTextAnimButton(this);
        mUnlockPrice = new cGamePrice(this);
        mInfoButton = new tez::cAnimButton(this);
        mBuyButton = new cMoneyButton(this, _kit);
        mCrystalPrice = new cGamePrice(this);
        mMoneyPrice = new cGamePrice(this);
        mNewMarker = new tez::cPicture(this);
        // getMarket works this early because the base constructor has already been given the
        // parent. The tip gets null when the parent is not a shop strip.
        mTip = new cDeviceMarketTip(this, _kit, getMarket());
        mBuyButton->setPrice(mDevice->mPrice);
        mBuyButton->setOnClick(&cDeviceBox::onBuyButton);
        mInfoButton->setOnClick(&cDeviceBox::onInfoButton);
        mUnlockButton->setOnClick(&cDeviceBox::onUnlockButton);
        hide();
        disable();
    }
    catch (...)
    {
        tez::rethrowTraced("cDeviceBox::cDeviceBox");
    }
}

void cDeviceBox::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cAnimButton::loadXML(_xml);
        bindChildren(_xml, {{"Name", mName, OPTIONAL},
                            {"UnlockText", mUnlockText, OPTIONAL},
                            {"Price", mPriceText, OPTIONAL},
                            {"Icon", mIcon, OPTIONAL},
                            {"LockIcon", mLockIcon, OPTIONAL},
                            {"UnlockButton", mUnlockButton, OPTIONAL},
                            {"UnlockPrice", mUnlockPrice, OPTIONAL},
                            {"BuyButton", mBuyButton, OPTIONAL},
                            {"InfoButton", mInfoButton, OPTIONAL},
                            {"CrystalPrice", mCrystalPrice, OPTIONAL},
                            {"MonetPrice", mMoneyPrice, OPTIONAL},
                            {"Tip", mTip, OPTIONAL},
                            {"New", mNewMarker, OPTIONAL}});
        mUnlockTextFmt = tez::UTFString(_xml->getAttribute("UnlockTextFmt"));
        // An absent or empty colour attribute keeps the constructor's value: light grey for a
        // locked icon, white for an open one.
        const tez::String& inactive = _xml->getAttribute("InactiveColor");
        if (!inactive.empty())
            tez::fromString(mInactiveColor, tez::UTFString(inactive));
        const tez::String& active = _xml->getAttribute("ActiveColor");
        if (!active.empty())
            tez::fromString(mActiveColor, tez::UTFString(active));
        mMoneyButtonPicture = _xml->getAttribute("MoneyButton");
        mStarButtonPicture = _xml->getAttribute("StarButton");

        // The tip is filled and anchored to the box after its own element has been bound above,
        // then hidden and disabled until a hover or the info button brings it up.
        mTip->setup(mDevice);
        mTip->setAnchor(this);
        mTip->updatePos();
        mTip->hide();
        mTip->disable();
        mCrystalPrice->setCrystalState();
        mUnlockPrice->setCrystalState();
    }
    catch (...)
    {
        tez::rethrowTraced("cDeviceBox::loadXML");
    }
}

void cDeviceBox::process()
{
    tez::cAnimButton::process();
    // Nothing happens while no tip is waiting or while the pointer still rests where it was when
    // the box was enabled.
    if (!mTipAwaitsMove || shopStripInput::pointer() == mRestingPointer)
        return;
    // Cleared before the state is checked, so one movement settles the wait: the tip shows if the
    // box is still hovered, and otherwise the wait is simply dropped.
    mTipAwaitsMove = false;
    if (getState() == tez::BS_HOVER)
        showTipOnHover();
}

void cDeviceBox::enabled()
{
    // The flag spans just the base call, so hovered can tell a hover raised by enabling from one
    // caused by the pointer moving onto the box.
    mEnabling = true;
    tez::cAnimButton::enabled();
    mEnabling = false;
}

void cDeviceBox::hovered()
{
    tez::cAnimButton::hovered();
    if (mEnabling)
    {
        // The box has appeared under a resting pointer. Showing the tip at once would open it
        // without the player having pointed at anything, so the position is stored for process to
        // compare with.
        mTipAwaitsMove = true;
        mRestingPointer = shopStripInput::pointer();
        return;
    }
    showTipOnHover();
}

void cDeviceBox::showTipOnHover()
{
    // A strip held by the pointer may carry the box off the screen.
    const iShopStrip* market = getMarket();
    // A box whose parent is no strip has nothing that can be held, so only being on screen matters
    // for it.
    if (isOnScreen() && !(market && market->isPressed()))
        mTip->showAnimated(true);
}

void cDeviceBox::unhovered()
{
    tez::cAnimButton::unhovered();
    // Drops a waiting tip even when the pointer is still inside the box's area; a tip already open
    // stays in that case because of the return below.
    mTipAwaitsMove = false;
    // The pointer on one of the box's own buttons still points at the box.
    if (shopStripInput::isPointerIn(getRect()))
        return;
    mTip->hideAnimated();
}

// Runs the refresh against the real café; the other overload takes the interface, so the rules can
// work with another source of café data.
tez::Bool cDeviceBox::updateContent()
{
    cShopCafe cafe;
    return updateContent(cafe);
}

tez::Bool cDeviceBox::updateContent(iShopCafe& _cafe)
{
    try
    {
        // Read before removeNewDevice, so the marker stays visible for this refresh although the
        // record is taken off the new list straight away.
        const tez::Bool isNew = _cafe.isNewDevice(*mDevice);
        mNewMarker->setVisible(isNew);
        if (isNew)
            _cafe.removeNewDevice(*mDevice);
        // Leaves before the name, icon and prices are touched, so a hidden box keeps whatever it
        // showed last.
        if (isOfferHidden(*mDevice, _cafe))
            return false;

        mName->setString(mDevice->mName, false);
        // A record without a picture leaves the icon as it is.
        if (!mDevice->mIcon.getPicture().empty())
        {
            mDevice->mIcon.apply(mIcon);
            // The record's size applies only when both sides are positive; a size of 0 by 64 keeps
            // the icon's present size.
            const tez::cVector2& size = mDevice->mIcon.getSize();
            if (size.x > 0 && size.y > 0)
                mIcon->setSize(size);
        }
        if (_cafe.isDeviceUnlocked(*mDevice))
            showPrices(_cafe);
        else
            showLock(_cafe);
        return true;
    }
    catch (...)
    {
        tez::rethrowTraced("cDeviceBox::updateContent");
    }
    return false;
}

// Reverses every visibility change and the icon colour that showLock sets, since the same box
// passes from locked to open. A part added to one of the two methods needs its counterpart in the
// other.
void cDeviceBox::showPrices(iShopCafe& _cafe)
{
    mLockIcon->hide();
    mUnlockPrice->hide();
    mUnlockButton->hide();
    mUnlockText->hide();
    mBuyButton->show();
    mPriceText->show();
    mIcon->setColor(mActiveColor);
    // Each currency has its own label, balance and button picture, but both calls work on the one
    // buy button.
    showPrice(mMoneyPrice, mDevice->mPrice, _cafe.discounted(mDevice->mId, mDevice->mPrice), _cafe.getMoney(),
              mMoneyButtonPicture);
    showPrice(mCrystalPrice, mDevice->mCrystalPrice, _cafe.discounted(mDevice->mId, mDevice->mCrystalPrice),
              _cafe.getCrystals(), mStarButtonPicture);
    // Enabled without regard to the balance, which was passed on only for showing the prices.
    mBuyButton->enable();
}

void cDeviceBox::showPrice(cGamePrice* _label, tez::Int _price, tez::Int _discounted, tez::Int _held,
                           const tez::String& _picture)
{
    shopPriceLabel::show(_label, mBuyButton, _price, _discounted, _held, _picture);
}

void cDeviceBox::showLock(iShopCafe& _cafe)
{
    mLockIcon->show();
    mUnlockText->show();
    mBuyButton->hide();
    mPriceText->hide();
    mMoneyPrice->hide();
    mCrystalPrice->hide();
    mIcon->setColor(mInactiveColor);
    // An unlock price of 0 means the lock cannot be bought off, so only the text with the access
    // level is shown.
    const tez::Bool unlockable = mDevice->mUnblockPrice != 0;
    mUnlockPrice->setVisible(unlockable);
    mUnlockButton->setVisible(unlockable);
    if (unlockable)
    {
        const tez::Int price = _cafe.discounted(mDevice->mId, mDevice->mUnblockPrice);
        mUnlockPrice->setString(tez::UTFString(std::to_string(price)));
        // Grey means the player is short of crystals: at a discounted price of 30, holding 30
        // keeps the normal look and holding 29 turns it grey.
        mUnlockPrice->setGray(price > _cafe.getCrystals());
    }
    shopText::fillParagraph(mUnlockText, mUnlockTextFmt, tez::Int(mDevice->mAccessLevel));
}

tez::Bool cDeviceBox::isOnScreen() const
{
    return shopStripInput::isOnScreen(*this);
}

// Looks one level up only, so it works for direct children of the box. A null child or a parent of
// another type gives null, which the click handlers test for.
cDeviceBox* cDeviceBox::fromChild(tez::cView* _child)
{
    return _child ? dynamic_cast<cDeviceBox*>(_child->getParent()) : nullptr;
}

// Looked up from the parent at every call; null when the parent does not implement the strip
// interface, so callers must check it.
iShopStrip* cDeviceBox::getMarket() const
{
    return dynamic_cast<iShopStrip*>(getParent());
}

tez::Bool cDeviceBox::isMarketBusy() const
{
    const iShopStrip* market = getMarket();
    // Clicks are ignored while the strip has a tip open or has been dragged, so that releasing a
    // drag over a button does not count as pressing it. Without a strip the box is never busy.
    return market && (market->getCurrentTip() || market->wasDragging());
}

void cDeviceBox::onInfoButton(tez::cView* _sender)
{
    cDeviceBox* box = fromChild(_sender);
    if (!box || box->isMarketBusy())
        return;
    box->mTip->showAnimated(true);
}

void cDeviceBox::onUnlockButton(tez::cView* _sender)
{
    cDeviceBox* box = fromChild(_sender);
    // The zero check repeats the rule by which showLock hides the button, so the handler does not
    // depend on the button's visibility.
    if (!box || box->isMarketBusy() || box->mDevice->mUnblockPrice == 0)
        return;
    cShopCafe cafe;
    // Worked out again at the click, because the discount and the crystals held may differ from
    // those at the last refresh.
    const tez::Int price = cafe.discounted(box->mDevice->mId, box->mDevice->mUnblockPrice);
    if (price > cafe.getCrystals())
    {
        iCafeWindows& windows = cafe.windows();
        iCafeWindows::sOpen offer;
        // Names the device shop's view as the caller of the crystal market; a failure to open that
        // window is only logged.
        offer.mCaller = windows.view(iCafeWindows::eWindow::DeviceShop);
        if (!windows.open(iCafeWindows::eWindow::CrystalMarket, offer))
            tez::log::info("cDeviceBox::onUnlockButton: no crystal market window to sell crystals for " +
                           box->mDevice->mId);
    }
    else
        tez::log::info("cDeviceBox::onUnlockButton: no unlock window to unlock " + box->mDevice->mId);
}
