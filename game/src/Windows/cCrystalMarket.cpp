/*
 * Shows the crystal offers in a panel that holds back whatever opened it. startShowing disables
 * the caller, or the HUD and the scene when there is none, and endTransform gives the same things
 * back once the panel has finished hiding. Both choose by mCaller, so it must not change in
 * between.
 */
#include "Windows/cCrystalMarket.h"

#include "Data/cPriceDiscounter.h"
#include "Hud/iGameHud.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

const char* const cCrystalMarket::LAYOUT = "game/ui/crystalmarket.xml";

cCrystalMarket::cCrystalMarket(tez::cView* _parent, cWidgetKit& _kit)
    : cGamePanel(_parent, _kit), mCloseButton(new tez::cTextAnimButton(this)), mSaleSticker(new tez::cPicture(this))
{
    try
    {
        // The button and the sticker exist before loadLayout, because loadXML binds them by
        // pointer.
        mCloseButton->setOnClick(&cCrystalMarket::onCloseClick);
        loadLayout(LAYOUT);
        hide();
        disable();
    }
    catch (...)
    {
        tez::rethrowTraced("cCrystalMarket::cCrystalMarket");
    }
}

void cCrystalMarket::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"CloseButton", mCloseButton, REQUIRED}, {"Sale", mSaleSticker, OPTIONAL}});
        mSaleSticker->hide();
        tez::iXml* offers = nullptr;
        // A layout without "Offers" is accepted and leaves mOffers empty.
        if (!_xml->getChild("Offers", offers))
            return;
        tez::iXml* element = nullptr;
        // The loop ends at the first index without a child. The pictures become children of the
        // panel itself, and mOffers keeps them in layout order, repeated ids included.
        for (tez::UInt i = 0; offers->getChild(i, element); ++i)
        {
            tez::cPicture* offer = new tez::cPicture(this);
            offer->loadXML(element);
            mOffers.emplace_back(element->getAttribute("ItemId"), offer);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cCrystalMarket::loadXML");
    }
}

void cCrystalMarket::startShowing(tez::cView* _caller)
{
    try
    {
        mCaller = _caller;
        // The caller is kept as a plain pointer and used again when the panel has hidden, so it
        // must live until then.
        if (mCaller)
            mCaller->disable();
        else if (iGameHud* hud = iGameHud::getInstance())
        {
            hud->disableInterface();
            hud->setSceneEnabled(false, this);
        }
        updateContent();
        showAnimated(true);
    }
    catch (...)
    {
        tez::rethrowTraced("cCrystalMarket::startShowing");
    }
}

void cCrystalMarket::updateContent()
{
    try
    {
        mSale = false;
        if (cPriceDiscounter* discounter = cPriceDiscounter::getInstance())
        {
            // Expired discounts are dropped before the question, or a finished crystal sale could
            // still show its sticker.
            discounter->updateDiscountCounters();
            mSale = discounter->hasDiscountItem("crystal") != 0;
        }
        mSaleSticker->setVisible(mSale);
    }
    catch (...)
    {
        tez::rethrowTraced("cCrystalMarket::updateContent()");
    }
}

void cCrystalMarket::endTransform(tez::Bool _shown)
{
    try
    {
        cGamePanel::endTransform(_shown);
        tez::log::info(_shown ? "Crystal market shown" : "Crystal market closed");
        // A finished show gives nothing back; the caller or the HUD waits for the end of the hide.
        if (_shown)
            return;
        if (mCaller)
            mCaller->enable();
        else if (iGameHud* hud = iGameHud::getInstance())
        {
            hud->enableInterface();
            hud->setSceneEnabled(true, nullptr);
        }
        mCaller = nullptr;
    }
    catch (...)
    {
        tez::rethrowTraced("cCrystalMarket::endTransform");
    }
}

void cCrystalMarket::onCloseClick(tez::cView* _sender)
{
    // Works for a direct child of the panel; a null sender or another parent does nothing.
    if (cCrystalMarket* market = _sender ? dynamic_cast<cCrystalMarket*>(_sender->getParent()) : nullptr)
        market->hideAnimated();
}
