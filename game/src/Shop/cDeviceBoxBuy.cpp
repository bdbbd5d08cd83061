/*
 * Turns a click on a box's buy button into the purchase of the box's record, and drops the click
 * while the shop has a current tip or was being dragged.
 */
#include "Shop/cDeviceBox.h"

#include "Data/sDeviceConfig.h"
#include "Effects/cArrowEffect.h"
#include "Shop/cDevicePurchase.h"
#include "Shop/iShopStrip.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

void cDeviceBox::onBuyButton(tez::cView* _sender)
{
    try
    {
        cDeviceBox* box = fromChild(_sender);
        if (!box)
            return;
        iShopStrip* market = box->getMarket();
        // Set before the busy check, so a click that is then dropped still leaves it set.
        if (market)
            market->setKeepRegime(true);
        cArrowEffect::removeAllArrows();
        if (market && (market->getCurrentTip() || market->wasDragging()))
            return;
        const sDeviceConfig* device = box->getDevice();
        if (!device)
            return;
        tez::log::info("cDeviceBox::onBuyButton" + device->mId);
        cDevicePurchase::buy(*device);
    }
    catch (...)
    {
        tez::rethrowTraced("cDeviceBox::onBuyButton");
    }
}
