// The panel that confirms where a moved or bought device is put, reached
// through the singleton while the window that implements it exists; without
// it nothing is shown.
#pragma once

#include "Game/ui/iDevicePanel.h"
#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

class iPutDevicePanel : public iDevicePanel, public tez::cSingleton<iPutDevicePanel>
{
public:
    // While it is enabled: whether the pointer is on its yes or no button or
    // on the device it stands by, so a press there is not the camera's.
    // False while it is disabled.
    virtual tez::Bool isMouseOver() = 0;

protected:
    // Its window ends it, never a device through its face.
    ~iPutDevicePanel() override = default;
};
