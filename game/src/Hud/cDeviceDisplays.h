// What a reloading device shows over itself on the screen: the bobbing marker
// over an empty output ("game/tips/DeviceNoProduct.xml"), which the player
// clicks to reload it, and the reload bar ("game/ui/ReloadFloat.xml") that
// fills while it reloads. The bar stands at the device's screen position
// moved by the device's "ReloadProgressOffset"; the marker stands over the
// device's first output billboard moved by its "NoProductOffset".
#pragma once

#include "Base/tOwnedView.h"
#include "Game/scene/iDeviceDisplays.h"
#include "utils/tezTypes.h"

class cGameDevice;
class cWidgetKit;
class cNoProductTip;
class cReloadProgress;

class cDeviceDisplays : public iDeviceDisplays
{
public:
    // The bar (hidden and disabled, value 0, maximum _loadSpeed) and the
    // marker (hidden), both root views that go with the device.
    cDeviceDisplays(cWidgetKit& _kit, cGameDevice& _device, tez::Float _loadSpeed);
    ~cDeviceDisplays() override;

    // The marker for _output, bound and placed, shown and enabled.
    void showEmptyOutput(tez::Int _output) override;
    // Hides and disables the marker when it stands for _output.
    void hideEmptyOutput(tez::Int _output) override;
    tez::Bool isEmptyOutputShown() const override;

    // The bar placed over the device, empty, shown and enabled.
    void startReload() override;
    // The bar at _elapsed seconds of the reload, placed over the device again.
    void showReload(tez::Float _elapsed) override;
    // The bar hidden, disabled and emptied.
    void endReload() override;

    cReloadProgress& getBar() const { return *mReloadProgress; }
    cNoProductTip& getMarker() const { return *mNoProductTip; }

private:
    void placeBar();

    cGameDevice& mDevice;
    tOwnedView<cReloadProgress> mReloadProgress;
    tOwnedView<cNoProductTip> mNoProductTip;
};
