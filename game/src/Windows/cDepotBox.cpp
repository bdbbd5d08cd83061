/*
 * Shows one depot product as a box with its fill, its low-stock marker and its next upgrade, and
 * sells refills and upgrades from it. The box keeps the count, the capacity and the upgrade level,
 * and update() redraws the views from them. A click on the box fills it up for money; the upgrade
 * button has the host depot apply the next level, paid in money or crystals. Both handlers check
 * the purse first, then change the stock, then take the payment.
 */
#include "Windows/cDepotBox.h"

#include "Base/cGamePrice.h"
#include "Data/cPriceDiscounter.h"
#include "Data/sDepotProductConfig.h"
#include "Hud/cGameMoney.h"
#include "Windows/iDepotBoxHost.h"
#include "Windows/sDepotLook.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiProgressFloat.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <algorithm>
#include <string>

// Keeps a reference to the depot and a pointer to the product, so both must outlive the box.
cDepotBox::cDepotBox(tez::cView* _parent, iDepotBoxHost& _depot, const sDepotProductConfig& _product)
    : tez::cAnimButton(_parent),
      mDepot(_depot),
      mProduct(&_product),
      mTitle(new tez::cTextLine(this)),
      mIcon(new tez::cPicture(this)),
      mFill(new tez::cProgressFloat(this)),
      mFillText(new tez::cTextLine(this)),
      mMarker(new tez::cPicture(this)),
      mUnavailable(new tez::cMultilineText(this)),
      mUpgradeButton(new tez::cTextAnimButton(this)),
      mUpgradePrice(new cGamePrice(this))
{
    // Both stay hidden until updateUpgrade finds a next upgrade.
    mUpgradeButton->hide();
    mUpgradePrice->hide();
    setOnClick(&cDepotBox::onBoxClick);
    mUpgradeButton->setOnClick(&cDepotBox::onUpgradeClick);
}

void cDepotBox::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cAnimButton::loadXML(_xml);
        // The upgrade views may be missing from the layout; their objects exist anyway, so
        // updateUpgrade needs no null checks.
        bindChildren(_xml, {{"Title", mTitle, REQUIRED},
                            {"Icon", mIcon, REQUIRED},
                            {"Fill", mFill, REQUIRED},
                            {"FillText", mFillText, REQUIRED},
                            {"Marker", mMarker, REQUIRED},
                            {"Unavailable", mUnavailable, REQUIRED},
                            {"UpgradeButton", mUpgradeButton, OPTIONAL},
                            {"UpgradePrice", mUpgradePrice, OPTIONAL}});
    }
    catch (...)
    {
        tez::rethrowTraced("cDepotBox::loadXML");
    }
}

void cDepotBox::setCapacity(tez::Int _capacity)
{
    mCapacity = _capacity;
    mFill->setMaxValue(tez::Float(_capacity));
    mFill->progressChanged();
}

void cDepotBox::setCountValue(tez::Int _count)
{
    try
    {
        mCount = _count;
        mFill->setCurrentValue(tez::Float(_count));
        const sDepotLook& look = mDepot.getLook();
        // A product without room counts as empty.
        const tez::Float fraction = mCapacity > 0 ? tez::Float(mCount) / tez::Float(mCapacity) : 0.0f;
        // The high limit is tested first and both limits are inclusive. With limits of 0.75 and
        // 0.25 and room for 40, a count of 30 takes the full pictures, 10 the low ones and 11
        // (0.275) the middle ones.
        const tez::String* bar = &look.mBarMiddle;
        const tez::String* lid = &look.mLidMiddle;
        if (fraction >= look.mHighFill)
        {
            bar = &look.mBarFull;
            lid = &look.mLidFull;
        }
        else if (fraction <= look.mLowFill)
        {
            bar = &look.mBarLow;
            lid = &look.mLidLow;
        }
        // An empty name in the look leaves the present picture in place, and a bar without a lid
        // skips the second step.
        if (!bar->empty())
            mFill->setPicture(*bar);
        if (mFill->getLid() && !lid->empty())
            mFill->getLid()->setPicture(*lid);
        mFill->progressChanged();

        // Any stock ends the "no goods" tip, but just when it points at this product; a tip at
        // another box stays.
        if (_count != 0 && mDepot.isNoGoodsTipAt(*mProduct))
            mDepot.showNoTips();
    }
    catch (...)
    {
        tez::rethrowTraced("cDepotBox::setCountValue");
    }
}

void cDepotBox::setFrames(tez::UInt _normal, tez::UInt _other)
{
    mFrameNormal = _normal;
    mFrameHover = _other;
    mFramePressed = _other;
    mFrameDisabled = _other;
    // Applies the new frame to the state the button is in now, without waiting for the next change
    // of state.
    setStatePicture(getState());
}

void cDepotBox::update()
{
    try
    {
        const sDepotLook& look = mDepot.getLook();
        mTitle->setString(tez::UTFString(mProduct->mName));
        if (!mProduct->mIcon.getPicture().empty())
        {
            mProduct->mIcon.apply(mIcon);
            const tez::cVector2& size = mProduct->mIcon.getSize();
            // A size with a zero or negative side is ignored, and the icon keeps the size it had.
            if (size.x > 0 && size.y > 0)
                mIcon->setSize(size);
        }
        if (mStocked)
        {
            mUnavailable->hide();
            if (!look.mStockedFont.empty())
                mTitle->setFont(look.mStockedFont);
            mTitle->setColor(look.mStockedColor);
            // The stored numbers go through their setters again to bring the bar in line with
            // them. The maximum is set before the value, and setCountValue also picks the pictures
            // and may end the "no goods" tip.
            setCapacity(mCapacity);
            setCountValue(mCount);
            mFill->show();
            mFillText->show();
            mFillText->setString(tez::UTFString(std::to_string(mCount) + "/" + std::to_string(mCapacity)));
            // The threshold itself counts as low: with a threshold of 5, the marker shows at 5 and
            // not at 6.
            mMarker->setVisible(mCount <= mThreshold);
            setFrames(look.mStockedFrame, look.mStockedOtherFrame);
        }
        else
        {
            mFill->hide();
            mFillText->hide();
            mMarker->hide();
            mUnavailable->show();
            mUnavailable->setString(tez::UTFString(mProduct->mDescUnavailable), false);
            // Comes after the product's own icon was applied above, so this picture replaces it.
            if (!look.mUnavailablePicture.empty())
                mIcon->setPicture(look.mUnavailablePicture);
            mTitle->setColor(look.mUnavailableColor);
            setFrames(look.mUnavailableFrame, look.mUnavailableFrame);
        }
        // Runs for both branches, since a product that is not stocked must lose its upgrade button
        // too.
        updateUpgrade();
    }
    catch (...)
    {
        tez::rethrowTraced("cDepotBox::update");
    }
}

void cDepotBox::updateUpgrade()
{
    const sDepotUpgrade* next = mStocked ? getNextUpgrade() : nullptr;
    mUpgradeButton->setVisible(next != nullptr);
    mUpgradePrice->setVisible(next != nullptr);
    if (!next)
        return;
    const cGameMoney* wallet = cGameMoney::getInstance();
    // A crystal price wins over a money price: an upgrade with 5 crystals and 200 money costs 5
    // crystals. onUpgradeClick repeats this choice, and the two must agree or the box would show
    // one price and take another.
    const tez::Bool inCrystals = next->mCrystals > 0;
    const tez::Int price = inCrystals ? next->mCrystals : next->mPrice;
    // Without a wallet the purse counts as 0, so a price above 0 turns gray and the button goes
    // off.
    const tez::Int purse = !wallet ? 0 : inCrystals ? wallet->getCrystals() : wallet->getMoney();
    if (inCrystals)
        mUpgradePrice->setCrystalState();
    else
        mUpgradePrice->setMoneyState();
    mUpgradePrice->setString(tez::UTFString(std::to_string(price)));
    mUpgradePrice->setGray(price > purse);
    if (price <= purse)
        mUpgradeButton->enable();
    else
        mUpgradeButton->disable();
}

tez::Int cDepotBox::getReloadPrice(tez::Int _units) const
{
    try
    {
        const tez::Int price = tez::Int(mProduct->mPrice) * _units;
        cPriceDiscounter* discounter = cPriceDiscounter::getInstance();
        // The discount is worked out on the whole sum, not per unit: 20 units at 3 make 60, and a
        // discount of 15 leaves 45.
        return price - (discounter ? discounter->calculateDiscount(mProduct->mId, price) : 0);
    }
    catch (...)
    {
        tez::rethrowTraced("cDepotBox::getReloadPrice");
    }
    return 0;
}

const sDepotUpgrade* cDepotBox::getNextUpgrade() const
{
    // A negative level means there is nothing to upgrade from.
    if (mUpgradeValue < 0)
        return nullptr;
    // mUpgradeValue is the index of the present level, so entry 0 is never offered. With three
    // entries, level 1 gives entry 2 and level 2 gives null. The result points into the product's
    // own list.
    const tez::UInt next = tez::UInt(mUpgradeValue) + 1;
    return next < mProduct->mUpgrades.size() ? &mProduct->mUpgrades[next] : nullptr;
}

void cDepotBox::onBoxClick(tez::cView* _sender)
{
    cDepotBox* box = dynamic_cast<cDepotBox*>(_sender);
    cGameMoney* wallet = cGameMoney::getInstance();
    if (!box || !box->mStocked || !wallet)
        return;
    const tez::Int missing = box->mCapacity - box->mCount;
    const tez::Int price = box->getReloadPrice(missing);
    // A full or overfull box is refused, which also keeps a negative price from paying the player.
    // With room for 50, a count of 20 and a price of 2 without discount, 30 units cost 60: a
    // wallet of 60 is enough, 59 is not.
    if (missing <= 0 || price > wallet->getMoney())
    {
        tez::log::info("Depot: '" + box->mProduct->mId + "' is not refilled (" + std::to_string(missing) +
                       " missing for " + std::to_string(price) + ", money " + std::to_string(wallet->getMoney()) +
                       ")");
        return;
    }
    // The count is raised before the payment, so the refresh that paying sets off already sees the
    // full box.
    box->setCountValue(box->mCapacity);
    tez::log::info("Depot: '" + box->mProduct->mId + "' refilled with " + std::to_string(missing) + " for " +
                   std::to_string(price));
    // Paying refreshes the shown depot through the money counter.
    wallet->addMoney(-price, true);
}

void cDepotBox::onUpgradeClick(tez::cView* _sender)
{
    cDepotBox* box = _sender ? dynamic_cast<cDepotBox*>(_sender->getParent()) : nullptr;
    cGameMoney* wallet = cGameMoney::getInstance();
    // A null box gives a null next, so the check below stops before box is used.
    const sDepotUpgrade* next = box ? box->getNextUpgrade() : nullptr;
    if (!next || !box->mStocked || !wallet)
        return;
    const tez::Bool inCrystals = next->mCrystals > 0;
    const tez::Int price = inCrystals ? next->mCrystals : next->mPrice;
    // The purse is checked again here, because the button's state dates from the last
    // updateUpgrade and the money may have changed since.
    if (price > (inCrystals ? wallet->getCrystals() : wallet->getMoney()))
        return;
    // The price and its currency were copied above, so nothing reads next once the level has
    // changed. The log line then shows the level and room the box has after the call.
    box->mDepot.applyUpgrade(*box, box->mUpgradeValue + 1);
    tez::log::info("Depot: '" + box->mProduct->mId + "' upgraded to " + std::to_string(box->mUpgradeValue) +
                   ", room " + std::to_string(box->mCapacity) + " for " + std::to_string(price) +
                   (inCrystals ? " crystals" : ""));
    if (inCrystals)
        wallet->addCrystals(-price);
    else
        wallet->addMoney(-price, true);
    // Asked for whichever purse paid, so that the depot's boxes show the new state.
    box->mDepot.updateContent();
}
