#include "Shop/cAMachineBox.h"

cAMachineBox::cAMachineBox(tez::cView* _parent, const sDeviceConfig* _device) : cDeviceBox(_parent, _device)
{
}

void cAMachineBox::loadXML(tez::iXml* _xml)
{
    cDeviceBox::loadXML(_xml);
}
