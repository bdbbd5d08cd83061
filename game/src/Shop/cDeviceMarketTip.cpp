/*
 * Fills a shop tip from a device record and tells the shop's strip when the tip comes up and when
 * it goes. loadXML has to run before setup, because setup builds the bonus text from the format
 * read there. The strip is tested at each use, since it may be null from the start or cleared by
 * forgetStrip.
 */
#include "Shop/cDeviceMarketTip.h"

#include "Data/sDeviceConfig.h"
#include "Shop/iShopStrip.h"
#include "Shop/shopText.h"
#include "ui/views/uiMultilineText.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

cDeviceMarketTip::cDeviceMarketTip(tez::cView* _parent, cWidgetKit& _kit, iShopStrip* _strip)
    : cTipBase(_parent, _kit), mStrip(_strip)
{
}

void cDeviceMarketTip::loadXML(tez::iXml* _xml)
{
    try
    {
        cTipBase::loadXML(_xml);
        mBonusFmt = tez::UTFString(_xml->getAttribute("BonusFmt"));
    }
    catch (...)
    {
        tez::rethrowTraced("cDeviceMarketTip::loadXML");
    }
}

void cDeviceMarketTip::showed()
{
    cTipBase::showed();
    if (mStrip)
        mStrip->setCurrentTip(this);
    if (mDevice)
        tez::log::info("Device shop: the tip of '" + mDevice->mId + "' shows");
}

void cDeviceMarketTip::hid()
{
    cTipBase::hid();
    if (mStrip)
        mStrip->onTipHid(this);
    disable();
}

void cDeviceMarketTip::setup(const sDeviceConfig* _device)
{
    try
    {
        mDevice = _device;
        // A null record is kept as the tip's record, but the texts stay as the last record left
        // them.
        if (!_device)
            return;
        if (tez::cMultilineText* desc = getSubMultitext("desc"))
            desc->setString(_device->mDesc, true);
        if (tez::cMultilineText* bonus = getSubMultitext("bonus"))
        {
            bonus->setVisible(_device->mBonus != 0);
            if (_device->mBonus != 0)
                shopText::fillParagraph(bonus, mBonusFmt, tez::Int(_device->mBonus));
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cDeviceMarketTip::setup");
    }
}
