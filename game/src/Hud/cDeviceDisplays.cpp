#include "Hud/cDeviceDisplays.h"

#include "Data/sDeviceConfig.h"
#include "Data/sProductConfig.h"
#include "Game/scene/cBillboardAnimation.h"
#include "Game/scene/cGameDevice.h"
#include "Hud/cNoProductTip.h"
#include "Hud/cReloadProgress.h"
#include "ui/views/uiProgressFloat.h"
#include "utils/tezCallStack.h"

cDeviceDisplays::cDeviceDisplays(cGameDevice& _device, tez::Float _loadSpeed) : mDevice(_device)
{
    try
    {
        mBar.reset(new cReloadProgress());
        mBar->getBar()->setMaxValue(_loadSpeed);
        endReload();
        // A root view: the device may outlive the HUD when the café is taken down.
        mMarker.reset(new cNoProductTip("game/tips/DeviceNoProduct.xml", nullptr));
        mMarker->hide();
        mMarker->disable();
    }
    catch (...)
    {
        tez::rethrowTraced("cDeviceDisplays::cDeviceDisplays");
    }
}

cDeviceDisplays::~cDeviceDisplays() = default;

void cDeviceDisplays::showEmptyOutput(tez::Int _output)
{
    try
    {
        const sDeviceConfig* config = mDevice.getConfig();
        const sProductConfig* product = config && _output >= 0 && _output < tez::Int(sDeviceConfig::kMaxOutputs)
                                             ? config->mOutputs[size_t(_output)]
                                             : nullptr;
        cBillboardAnimation* display = mDevice.getItemsAnimation(0);
        mMarker->setup(&mDevice, display, _output, product ? product->mDepotProduct : nullptr);
        mMarker->setOffset(mDevice.getNoProductOffset());
        if (!display)
            mMarker->setActorAnchor(&mDevice);
        mMarker->show();
        mMarker->enable();
    }
    catch (...)
    {
        tez::rethrowTraced("void cDeviceDisplays::showEmptyOutput(tez::Int _output)");
    }
}

void cDeviceDisplays::hideEmptyOutput(tez::Int _output)
{
    if (mMarker->getOutput() != _output)
        return;
    mMarker->hide();
    mMarker->disable();
}

tez::Bool cDeviceDisplays::isEmptyOutputShown() const
{
    return mMarker->isVisible();
}

void cDeviceDisplays::placeBar()
{
    if (!mDevice.hasScreenPos())
        return;
    const tez::cVector2 device = mDevice.getScreenPos();
    const tez::cVector2& offset = mDevice.getReloadProgressOffset();
    mBar->setPosition(tez::cVector2(device.x + offset.x, device.y + offset.y));
}

void cDeviceDisplays::startReload()
{
    try
    {
        showReload(0);
        mBar->show();
        mBar->enable();
    }
    catch (...)
    {
        tez::rethrowTraced("void cDeviceDisplays::startReload()");
    }
}

void cDeviceDisplays::showReload(tez::Float _elapsed)
{
    try
    {
        tez::cProgressFloat* bar = mBar->getBar();
        bar->setCurrentValue(_elapsed);
        bar->progressChanged();
        placeBar();
    }
    catch (...)
    {
        tez::rethrowTraced("void cDeviceDisplays::showReload(tez::Float _elapsed)");
    }
}

void cDeviceDisplays::endReload()
{
    mBar->hide();
    mBar->disable();
    mBar->getBar()->setCurrentValue(0);
    mBar->getBar()->progressChanged();
}
