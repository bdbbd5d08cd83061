// The panel that confirms where a moved or bought device is put, reached
// through the singleton while the window that implements it exists; without
// it nothing is shown.
#pragma once

#include "Game/ui/iDevicePanel.h"
#include "utils/tezSingleton.h"

class iPutDevicePanel : public iDevicePanel, public tez::cSingleton<iPutDevicePanel>
{
protected:
    // Its window ends it, never a device through its face.
    ~iPutDevicePanel() override = default;
};
