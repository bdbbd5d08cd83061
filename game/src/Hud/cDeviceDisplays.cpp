#include "Hud/cDeviceDisplays.h"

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
        // No product display yet: the marker follows the device itself (when
        // its scene has a camera).
        mMarker->setup(&mDevice, nullptr, _output);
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

void cDeviceDisplays::placeBar()
{
    if (!mDevice.hasScreenPos())
        return;
    const tez::cVector2 device = mDevice.getScreenPos();
    const tez::cVector2& offset = mBar->getRestPosition();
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
