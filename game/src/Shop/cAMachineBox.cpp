/*
 * Adds no behaviour to the device box: construction and layout reading go straight to cDeviceBox.
 */
#include "Shop/cAMachineBox.h"

cAMachineBox::cAMachineBox(tez::cView* _parent, cWidgetKit& _kit, const sDeviceConfig* _device)
    : cDeviceBox(_parent, _kit, _device)
{
}

void cAMachineBox::loadXML(tez::iXml* _xml)
{
    cDeviceBox::loadXML(_xml);
}
