// The panel that confirms restyling a device, reached through the singleton
// while the window that implements it exists; without it nothing is shown.
#pragma once

#include "Game/ui/iDevicePanel.h"
#include "utils/tezSingleton.h"

class iApplyStylePanel : public iDevicePanel, public tez::cSingleton<iApplyStylePanel>
{
protected:
    // Its window ends it, never a device through its face.
    ~iApplyStylePanel() override = default;
};
