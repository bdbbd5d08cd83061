// The panel that confirms upgrading a device: it stands by the device being
// upgraded (open) and by the preview of its upgrade, which it keeps or
// removes when answered. Reached through the singleton while the window that
// implements it exists; without it nothing is shown.
#pragma once

#include "Game/ui/iDevicePanel.h"
#include "utils/tezSingleton.h"

class iUpgradePanel : public iDevicePanel, public tez::cSingleton<iUpgradePanel>
{
public:
    // The device that previews the upgrade, in the café in place of the
    // one the panel was opened for.
    virtual void setPreview(cGameDevice& _preview) = 0;

protected:
    // Its window ends it, never a device through its face.
    ~iUpgradePanel() override = default;
};
