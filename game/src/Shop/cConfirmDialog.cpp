/*
 * Asks for one exterior purchase at a time and carries it out. The caller gives the shop, the
 * flight start and the record; setContent turns the record into a name, a price and a currency,
 * which buy later charges as shown. Yes, No and Escape all end in hideAnimated, and endTransform
 * gives input back to the shop when the slide is over. The currency is stored only as the state of
 * the price label, so setContent, buy and the log must agree through that label.
 */
#include "Shop/cConfirmDialog.h"

#include "Base/cGamePrice.h"
#include "Data/cPriceDiscounter.h"
#include "Data/sExterierConfig.h"
#include "Data/sQuestEvent.h"
#include "Effects/cArrowEffect.h"
#include "Game/cCafeVisit.h"
#include "Game/cGameProfile.h"
#include "Game/iQuestEvents.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "Hud/uiInputBinding.h"
#include "Shop/cExteriorCafe.h"
#include "Shop/exteriorOffer.h"
#include "Shop/iExteriorShopOwner.h"
#include "Shop/flyExperienceReward.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiOwnerOf.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <string>

const char* const cConfirmDialog::LAYOUT = "game/ui/confirmdialog.xml";

cConfirmDialog::cConfirmDialog(tez::cView* _parent, cWidgetKit& _kit) : cGamePanel(_parent, _kit)
{
    try
    {
        // The children must exist before the layout is read, because loadXML binds them and calls
        // the price label directly.
        mYesButton = new tez::cTextAnimButton(this);
        mNoButton = new tez::cTextAnimButton(this);
        mPriceLabel = new cGamePrice(this);
        mNameText = new tez::cMultilineText(this);
        mYesButton->setOnClick(&cConfirmDialog::onYesButton);
        mNoButton->setOnClick(&cConfirmDialog::onNoButton);
        loadLayout(LAYOUT);
        hide();
        disable();
    }
    catch (...)
    {
        tez::rethrowTraced("cConfirmDialog::cConfirmDialog");
    }
}

cConfirmDialog::~cConfirmDialog()
{
    // The key handler is bound with this dialog as its owner, so it must not remain bound once the
    // dialog is gone.
    uiInputBinding::setKeyPress(this, &cConfirmDialog::onKeyPressed, false);
}

void cConfirmDialog::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"YesButton", mYesButton, OPTIONAL},
                            {"NoButton", mNoButton, OPTIONAL},
                            {"UnlockPrice", mPriceLabel, OPTIONAL},
                            {"DeviceName", mNameText, OPTIONAL}});
        // Until setContent picks a currency, isCrystalPrice therefore answers true.
        mPriceLabel->setCrystalState();
    }
    catch (...)
    {
        tez::rethrowTraced("cConfirmDialog::loadXML");
    }
}

void cConfirmDialog::enabled()
{
    cGamePanel::enabled();
    uiInputBinding::setKeyPress(this, &cConfirmDialog::onKeyPressed, true);
}

void cConfirmDialog::disabled()
{
    cGamePanel::disabled();
    uiInputBinding::setKeyPress(this, &cConfirmDialog::onKeyPressed, false);
}

void cConfirmDialog::endTransform(tez::Bool _shown)
{
    cGamePanel::endTransform(_shown);
    // The end of showing only logs the question; returning here keeps the shop from taking input
    // while the dialog is open.
    if (_shown)
    {
        if (mRecord)
            tez::log::info("Exterior purchase asks about " + mRecord->mId + " for " + std::to_string(mPrice)
                           + (isCrystalPrice() ? " crystals" : " money"));
        return;
    }
    if (mShop)
        mShop->takeInputAgain();
}

// Reads the currency back from the label, so changing the label's state also changes which balance
// buy charges.
tez::Bool cConfirmDialog::isCrystalPrice() const
{
    return mPriceLabel->getCurrency() == cGamePrice::CURRENCY_CRYSTAL;
}

void cConfirmDialog::setContent(const sExterierConfig* _record)
{
    try
    {
        // A null record is stored too: the old name and price stay on the labels, but buy then
        // closes the dialog without charging.
        mRecord = _record;
        if (!mRecord)
            return;
        const cExteriorCafe cafe;
        // The discount counters are updated before costOf, so the price shown rests on current
        // discounts.
        if (cPriceDiscounter* discounter = cPriceDiscounter::getInstance())
            discounter->updateDiscountCounters();
        const exteriorOffer::sCost cost = exteriorOffer::costOf(*mRecord, cafe);
        if (cost.mCrystals)
            mPriceLabel->setCrystalState();
        else
            mPriceLabel->setMoneyState();
        mPrice = cost.mPrice;
        mPriceLabel->setString(tez::UTFString(std::to_string(mPrice)));
        mNameText->setString(mRecord->mName, true);
    }
    catch (...)
    {
        tez::rethrowTraced("cConfirmDialog::setContent");
    }
}

void cConfirmDialog::buy()
{
    try
    {
        cArrowEffect::removeAllArrows();
        // The dialog starts closing before any check, so it goes away whether the purchase
        // succeeds, is refused or has no record.
        hideAnimated();
        if (!mRecord)
            return;
        // Updated again because discounts may have changed while the dialog stood open; the offer
        // check below comes after it.
        if (cPriceDiscounter* discounter = cPriceDiscounter::getInstance())
            discounter->updateDiscountCounters();
        const cExteriorCafe cafe;
        const tez::Bool crystals = isCrystalPrice();
        // The balance compared is the one in the currency shown on the label.
        const tez::Int held = crystals ? cafe.getCrystals() : cafe.getMoney();
        cGameMoney* wallet = cGameMoney::getInstance();
        // mPrice is the amount shown, not worked out anew. Holding exactly the price is enough:
        // with a price of 500, a balance of 500 passes and 499 is refused. Without a wallet
        // nothing can be charged, so that is refused as well.
        if (!wallet || exteriorOffer::offerOf(*mRecord, cafe) != exteriorOffer::OFFER_AVAILABLE || mPrice > held)
        {
            tez::log::info("Exterior purchase of " + mRecord->mId + " refused: " + std::to_string(held)
                           + (crystals ? " crystals" : " money") + " held for a price of " + std::to_string(mPrice));
            return;
        }
        // Only the balance in the shown currency changes: 700 crystals less a price of 500 leaves
        // 200, and the money stays as it was.
        if (crystals)
            wallet->setCrystals(wallet->getCrystals() - mPrice);
        else
            wallet->setMoney(wallet->getMoney() - mPrice, true);
        if (cGameExperience* experience = cGameExperience::getInstance())
            experience->addExperience(mRecord->mExp, true);
        cGameProfile* cafeProfile = cGameProfile::getInstance();
        // Recorded before the shop refreshes its content below, so that refresh already finds the
        // exterior bought.
        if (cafeProfile)
            cafeProfile->setDecorationBought(mRecord->mId);
        tez::log::info("Exterior bought: " + mRecord->mId + " for " + std::to_string(mPrice)
                       + (crystals ? " crystals" : " money") + ", " + std::to_string(wallet->getMoney())
                       + " money and " + std::to_string(wallet->getCrystals()) + " crystals left");
        if (mShop)
            mShop->updateContent();
        if (cafeProfile)
            cafeProfile->visit().get<iQuestEvents>().incrementTask("buy_exterier_xxx", sQuestEvent(mRecord), 0);
        // An exterior that gives no experience starts no flight.
        if (mRecord->mExp > 0)
            flyExperienceReward(tez::Int(mRecord->mExp), mFlightStart.x, mFlightStart.y);
    }
    catch (...)
    {
        tez::rethrowTraced("cConfirmDialog::onYesButton");
    }
}

// The handler is static and gets only the clicked view, so the dialog is looked up from it; when
// none is found the click does nothing.
void cConfirmDialog::onYesButton(tez::cView* _sender)
{
    if (cConfirmDialog* dialog = tez::ownerOf<cConfirmDialog>(_sender))
        dialog->buy();
}

void cConfirmDialog::onNoButton(tez::cView* _sender)
{
    if (cConfirmDialog* dialog = tez::ownerOf<cConfirmDialog>(_sender))
        dialog->hideAnimated();
}

tez::Bool cConfirmDialog::onKeyPressed(tez::cView* _owner, const OIS::KeyEvent& _event)
{
    // Escape takes the same way out as the No button, so nothing is charged and the shop gets its
    // input back when the slide ends.
    if (_event.key == OIS::KC_ESCAPE)
        if (cConfirmDialog* dialog = tez::ownerOf<cConfirmDialog>(_owner))
            dialog->hideAnimated();
    return true;
}
