/*
 * Settles the placing or moving of a device by the player's yes or no. The button handlers and
 * close take the device from the HUD's mover, not from mDevice, and branch on the game regime.
 * While placing, yes mounts and pays, while no or close removes the device; while moving, yes
 * keeps the new cell, while no or close returns to the saved one. Extra devices of a purchase are
 * mounted or removed along with the main one.
 */
#include "cPutDevice.h"

#include "Base/cGlobalShadow.h"
#include "Base/cScreenMetrics.h"
#include "Base/cWidgetKit.h"
#include "Data/sDeviceConfig.h"
#include "Game/cCafeRegime.h"
#include "Game/cCafeVisit.h"
#include "Game/cGameProfile.h"
#include "Game/cTutorial.h"
#include "Game/iQuestEvents.h"
#include "Game/sTut.h"
#include "Game/scene/cGameDevice.h"
#include "Game/ui/cGrid.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameScroll.h"
#include "Hud/iDeviceMover.h"
#include "Hud/iGameHud.h"
#include "Shop/deviceShop.h"
#include "Shop/flyExperienceReward.h"
#include "Shop/panelPlacement.h"
#include "Shop/purchasePrice.h"
#include "Windows/cCloseMovingRegime.h"
#include "ui/input/uiInputManager.h"
#include "ui/views/uiOwnerOf.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

const char* const cPutDevice::LAYOUT = "game/ui/putdevice.xml";

namespace
{
    // The tutorial step the first purchase teaches.
    sTut buyElementTip()
    {
        return sTut(cTutorial::getInstance(), "buy_element");
    }

    void finishBuyElementTip()
    {
        if (cTutorial* tutorial = cTutorial::getInstance())
            tutorial->finishStep(buyElementTip().mTip);
    }

    void hideShadow()
    {
        if (cGlobalShadow* shadow = cGlobalShadow::getInstance())
            shadow->hide();
    }

    // Accepts null, since in the placing regime the no button and close pass on the mover's device
    // unchecked.
    void removeFromCafe(cGameDevice* _device)
    {
        if (cGameProfile* cafe = cGameProfile::getInstance())
            if (_device)
                cafe->removeDevice(_device);
    }
}

cPutDevice::cPutDevice(tez::cView* _parent, cWidgetKit& _kit) : cDeviceConfirmation(_parent, _kit, onYesButton, onNoButton)
{
    try
    {
        loadLayout(LAYOUT);
    }
    catch (...)
    {
        tez::rethrowTraced("cPutDevice::cPutDevice");
    }
}

void cPutDevice::loadXML(tez::iXml* _xml)
{
    try
    {
        cDeviceConfirmation::loadXML(_xml);
        mPictureGreen = _xml->getAttribute("PictureGreen");
        mPictureRed = _xml->getAttribute("PictureRed");
    }
    catch (...)
    {
        tez::rethrowTraced("cPutDevice::loadXML");
    }
}

void cPutDevice::hid()
{
    cDeviceConfirmation::hid();
    cTutorial* tutorial = cTutorial::getInstance();
    const sTutorialTip* tip = buyElementTip().mTip;
    // Completes the tip only if it is the current one, so a tip of another step is left alone.
    // This matters for close, which hides the panel without finishing the step as the buttons do.
    if (tutorial && tip && tutorial->getCurrentTip() == tip)
        tutorial->completeTip();
}

// Keeps the device's address for the hover test in isMouseOver; letGo clears it and neither mounts
// nor removes the device.
void cPutDevice::open(cGameDevice& _device)
{
    mDevice = &_device;
    show();
    enable();
}

void cPutDevice::letGo()
{
    mDevice = nullptr;
    disable();
    hide();
}

void cPutDevice::placeAt(const tez::cVector2& _point, const tez::cRect& _body)
{
    // Seen whole beside the device: off its body, the arranging bar and its
    // tip, and on the screen.
    std::vector<tez::cRect> covered;
    if (const cCloseMovingRegime* bar = cCloseMovingRegime::getInstance())
        covered = bar->getCoveredRects();
    const cScreenMetrics& metrics = kit().getScreen();
    const tez::cRect screen(metrics.topLeftUI(), metrics.bottomRightUI(metrics.getViewportSize()));
    const tez::cVector2 at = panelPlacement::besideBody(_point, getSize(), _body, covered, screen);
    standAt(at);
    const tez::Int x = tez::Int(at.x), y = tez::Int(at.y);
    // Logs only when the whole-number position changes: a shift from 120.2 to 120.9 truncates to
    // 120 both times and writes nothing.
    if (x != mLoggedX || y != mLoggedY)
    {
        mLoggedX = x;
        mLoggedY = y;
        tez::log::info("Put-device panel stands at " + std::to_string(x) + " " + std::to_string(y));
    }
}

tez::Bool cPutDevice::isMouseOver()
{
    const tez::cInputManagerUI* input = tez::cInputManagerUI::getInstance();
    if (!isEnabledInChain() || !input)
        return false;
    const tez::cTextAnimButton* no = getNoButton();
    if (no && (no->getState() == tez::BS_HOVER || no->getState() == tez::BS_PRESSED))
        return true;
    // The no button is judged by its state, but this one by the pointer's position, so it counts
    // as hit in any button state.
    tez::cTextAnimButton* yes = getYesButton();
    if (yes && yes->pointInRect(input->getPointerPosition()))
        return true;
    return mDevice && mDevice->isHovered();
}

void cPutDevice::removeExtraDevices()
{
    // Swapping empties the member before the first removal, so the loop runs over a private list
    // and a second call finds nothing to remove.
    std::vector<cGameDevice*> extras;
    extras.swap(mExtraDevices);
    for (cGameDevice* device : extras)
        removeFromCafe(device);
}

void cPutDevice::cancelPurchase(cGameDevice* _device)
{
    arrangeClosedCafe();
    removeFromCafe(_device);
    removeExtraDevices();
}

// Finishes a move either way. A device taken from cell (3, 4) to (6, 4) stays at (6, 4) on yes;
// with _backHome it returns to (3, 4) first and is mounted there.
void cPutDevice::endMove(cGameDevice& _device, tez::Bool _backHome)
{
    if (_backHome)
        _device.returnToSavedCell();
    _device.mount(true, false);
    tez::log::info("Device '" + _device.getConfigId() + (_backHome ? "' goes back to " : "' is moved to ") +
                   _device.describeCell());
    // Saved after mounting, so the cell the device ends in is the one a later refused move returns
    // to.
    _device.setSavedCell(_device.getCellPos());
    // With the mover cleared, a later no or close in the moving regime finds no device and does
    // not end the move twice.
    if (iGameHud* hud = iGameHud::getInstance())
        hud->getDeviceMover().setMovingActor(nullptr);
    if (cGameScroll* scroll = cGameScroll::getInstance())
        scroll->enable();
    if (cGrid* grid = cGrid::getInstance())
        grid->setAllCells(0);
}

void cPutDevice::confirmPurchase(cGameDevice& _device)
{
    const sDeviceConfig* config = _device.getConfig();
    const sPurchasePrice price = config ? sPurchasePrice::of(*config) : sPurchasePrice();
    // The price is tested again at the moment of confirming. A refusal takes the same way as the
    // no button: the devices are removed and the shop reopens.
    if (!price.isAffordable())
    {
        tez::log::warning("The purchase of '" + _device.getConfigId() + "' is refused: the player no longer holds " +
                          std::to_string(price.mMoney) + " money and " + std::to_string(price.mCrystals) +
                          " crystals");
        cancelPurchase(&_device);
        deviceShop::reopen();
        return;
    }
    // Read before the café is arranged and the device mounted, so the experience reward flies from
    // where the device stood at the confirmation; without a screen position it starts at (0, 0).
    const tez::cVector2 at = _device.hasScreenPos() ? _device.getScreenPos() : tez::cVector2(0, 0);
    arrangeClosedCafe();
    const tez::Bool recipesShown = _device.mount(true, true);
    iQuestEvents& quests = _device.visit().get<iQuestEvents>();
    quests.incrementTask("buy_device_xxx", sQuestEvent(config), 0);
    quests.incrementTask("items_on_location_xxx", sQuestEvent(), 0);
    std::vector<cGameDevice*> extras;
    // Taken out of the member before mounting, so a later removeExtraDevices cannot remove devices
    // already bought. With two extras the log line below shows a count of 3.
    extras.swap(mExtraDevices);
    for (cGameDevice* extra : extras)
        extra->mount(true, false);
    tez::log::info("Bought '" + _device.getConfigId() + "' (" + std::to_string(1 + extras.size()) + ") for " +
                   std::to_string(price.mMoney) + " money and " + std::to_string(price.mCrystals) + " crystals, at " +
                   _device.describeCell());
    // Without a record nothing is paid and no bonus is given, though the device stays mounted.
    if (config)
    {
        price.pay(config->mPrice != 0);
        if (config->mBonus != 0)
        {
            if (cGameExperience* experience = cGameExperience::getInstance())
                experience->addExperience(config->mBonus, true);
            flyExperienceReward(tez::Int(config->mBonus), at.x, at.y);
        }
    }
    // The result of mounting the main device decides this: if recipes were shown, the shop is not
    // reopened here.
    if (!recipesShown)
        deviceShop::reopen();
}

void cPutDevice::onYesButton(tez::cView* _sender)
{
    try
    {
        cPutDevice* panel = tez::ownerOf<cPutDevice>(_sender);
        iGameHud* hud = iGameHud::getInstance();
        if (!panel || !hud)
            return;
        finishBuyElementTip();
        panel->hide();
        // Fetched before the branches below, because endMove clears the mover's actor.
        cGameDevice* device = hud->getDeviceMover().getMovingActor();
        hideShadow();
        const tez::Int regime = hud->getGameRegime();
        // Tested only now, so the panel and the shadow are gone even when nothing is being moved.
        if (!device)
            return;
        // Placing buys and moving ends the move; in the selling and warehouse regimes only the
        // grid is hidden and the device is left as it is.
        if (regime == cCafeRegime::REGIME_PLACING)
            panel->confirmPurchase(*device);
        else if (regime == cCafeRegime::REGIME_MOVING)
            endMove(*device, false);
        else if (regime == cCafeRegime::REGIME_SELLING || regime == cCafeRegime::REGIME_WAREHOUSE)
            if (cGrid* grid = cGrid::getInstance())
                grid->hide();
    }
    catch (...)
    {
        tez::rethrowTraced("cPutDevice::onYesButton");
    }
}

void cPutDevice::onNoButton(tez::cView* _sender)
{
    try
    {
        cPutDevice* panel = tez::ownerOf<cPutDevice>(_sender);
        iGameHud* hud = iGameHud::getInstance();
        if (!panel || !hud)
            return;
        finishBuyElementTip();
        panel->hide();
        cGameDevice* device = hud->getDeviceMover().getMovingActor();
        hideShadow();
        const tez::Int regime = hud->getGameRegime();
        if (regime == cCafeRegime::REGIME_PLACING)
        {
            // Runs even with no device in the mover, so the extra devices are still removed.
            panel->cancelPurchase(device);
            deviceShop::reopen();
        }
        else if (regime == cCafeRegime::REGIME_MOVING && device)
            endMove(*device, true);
    }
    catch (...)
    {
        tez::rethrowTraced("cPutDevice::onNoButton");
    }
}

// Acts like the no button, but leaves the tutorial step unfinished and does not reopen the shop.
void cPutDevice::close()
{
    try
    {
        hide();
        iGameHud* hud = iGameHud::getInstance();
        cGameDevice* device = hud ? hud->getDeviceMover().getMovingActor() : nullptr;
        hideShadow();
        // Without a HUD the regime falls back to REGIME_INITIAL, which matches neither branch, so
        // the panel and shadow are hidden and no device is touched.
        const tez::Int regime = hud ? hud->getGameRegime() : cCafeRegime::REGIME_INITIAL;
        if (regime == cCafeRegime::REGIME_PLACING)
            cancelPurchase(device);
        else if (regime == cCafeRegime::REGIME_MOVING && device)
            endMove(*device, true);
        // Comes after endMove, which enables the scroll again.
        if (cGameScroll* scroll = cGameScroll::getInstance())
            scroll->stopGlide();
    }
    catch (...)
    {
        tez::rethrowTraced("cPutDevice::close");
    }
}
