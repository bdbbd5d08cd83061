// The box the device shop makes for every record of every group: a device
// box with nothing of its own.
#pragma once

#include "Shop/cDeviceBox.h"

class cAMachineBox : public cDeviceBox
{
public:
    // A hidden, disabled box under _parent (the shop) for _device.
    cAMachineBox(tez::cView* _parent, cWidgetKit& _kit, const sDeviceConfig* _device);

    // The device box's layout.
    void loadXML(tez::iXml* _xml) override;

protected:
    ~cAMachineBox() override = default;
};
