/*
 * Keeps one marker and one reload bar for a device, both made hidden in the constructor and reused
 * from then on. showEmptyOutput rebinds the single marker to an output, and hideEmptyOutput takes
 * it down only for that same output. A reload runs startReload, then showReload with the growing
 * elapsed time, then endReload; the bar's maximum is fixed at construction, so elapsed time must
 * be in the same unit as the load speed passed there.
 */
#include "Hud/cDeviceDisplays.h"

#include "Data/sDeviceConfig.h"
#include "Data/sProductConfig.h"
#include "Game/scene/cBillboardAnimation.h"
#include "Game/scene/cGameDevice.h"
#include "Hud/cNoProductTip.h"
#include "Hud/cReloadProgress.h"
#include "ui/views/uiProgressFloat.h"
#include "utils/tezCallStack.h"

cDeviceDisplays::cDeviceDisplays(cWidgetKit& _kit, cGameDevice& _device, tez::Float _loadSpeed) : mDevice(_device)
{
    try
    {
        mReloadProgress.reset(new cReloadProgress(_kit));
        mReloadProgress->getBar()->setMaxValue(_loadSpeed);
        // Puts the new bar into the same hidden, disabled and empty state that a finished reload
        // leaves.
        endReload();
        // A root view: the device may outlive the HUD when the café is taken down.
        mNoProductTip.reset(new cNoProductTip("game/tips/DeviceNoProduct.xml", nullptr));
        mNoProductTip->hide();
        mNoProductTip->disable();
    }
    catch (...)
    {
        tez::rethrowTraced("cDeviceDisplays::cDeviceDisplays");
    }
}

// Defaulted here because the header only forward-declares the two view types, while this file
// includes them in full.
cDeviceDisplays::~cDeviceDisplays() = default;

void cDeviceDisplays::showEmptyOutput(tez::Int _output)
{
    try
    {
        const sDeviceConfig* config = mDevice.getConfig();
        // A missing config or an output index outside 0 to kMaxOutputs - 1 gives no product; the
        // marker is then set up with a null depot product instead of reading past the array.
        const sProductConfig* product = config && _output >= 0 && _output < tez::Int(sDeviceConfig::kMaxOutputs)
                                             ? config->mOutputs[size_t(_output)]
                                             : nullptr;
        cBillboardAnimation* display = mDevice.getItemsAnimation(0);
        mNoProductTip->setup(&mDevice, display, _output, product ? product->mDepotProduct : nullptr);
        mNoProductTip->setOffset(mDevice.getNoProductOffset());
        // Without a billboard to stand over, the marker is anchored to the device itself.
        if (!display)
            mNoProductTip->setActorAnchor(&mDevice);
        mNoProductTip->show();
        mNoProductTip->enable();
    }
    catch (...)
    {
        tez::rethrowTraced("void cDeviceDisplays::showEmptyOutput(tez::Int _output)");
    }
}

void cDeviceDisplays::hideEmptyOutput(tez::Int _output)
{
    // The marker may have been rebound to another output since, and that one must stay up.
    if (mNoProductTip->getOutput() != _output)
        return;
    mNoProductTip->hide();
    mNoProductTip->disable();
}

tez::Bool cDeviceDisplays::isEmptyOutputShown() const
{
    return mNoProductTip->isVisible();
}

void cDeviceDisplays::placeBar()
{
    // Without a screen position the bar keeps the place it had.
    if (!mDevice.hasScreenPos())
        return;
    const tez::cVector2 device = mDevice.getScreenPos();
    const tez::cVector2& offset = mDevice.getReloadProgressOffset();
    mReloadProgress->setPosition(tez::cVector2(device.x + offset.x, device.y + offset.y));
}

void cDeviceDisplays::startReload()
{
    try
    {
        // Empties and places the bar before it is shown, so it does not appear with an old value
        // or at an old place.
        showReload(0);
        mReloadProgress->show();
        mReloadProgress->enable();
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
        tez::cProgressFloat* bar = mReloadProgress->getBar();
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
    mReloadProgress->hide();
    mReloadProgress->disable();
    mReloadProgress->getBar()->setCurrentValue(0);
    mReloadProgress->getBar()->progressChanged();
}
