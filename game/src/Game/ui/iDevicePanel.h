// A shop's confirmation panel that stands by a device on the café floor:
// shown and aimed at one device, kept next to it on screen, then let go. The
// put-device, upgrade and apply-style panels implement it; the café's
// windows (iCafeWindows) reach each of them through it.
#pragma once

#include "utils/tezRect.h"
#include "utils/tezVector2.h"

class cGameDevice;

class iDevicePanel
{
public:
    // Shown, enabled and aimed at _device.
    virtual void open(cGameDevice& _device) = 0;
    // Forgets its device, disabled and hidden. (Not the window's close,
    // which is the player's cancel.)
    virtual void letGo() = 0;
    // Stands at _point (UI units) by the device whose drawn body is _body.
    virtual void placeAt(const tez::cVector2& _point, const tez::cRect& _body) = 0;

protected:
    ~iDevicePanel() = default;
};
