/*
 * Loads a rule panel without a help handler and ties its closing to the shop: the base closes
 * first, then the shop is enabled.
 */
#include "cNoMountDevice.h"

#include "Shop/deviceShop.h"
#include "utils/tezCallStack.h"

const char* const cNoMountDevice::LAYOUT = "game/ui/nomountdevice.xml";

cNoMountDevice::cNoMountDevice(tez::cView* _parent, cWidgetKit& _kit) : cRulePanel(_parent, _kit, false, nullptr)
{
    try
    {
        loadLayout(LAYOUT);
    }
    catch (...)
    {
        tez::rethrowTraced("cNoMountDevice::cNoMountDevice");
    }
}

void cNoMountDevice::close()
{
    cRulePanel::close();
    deviceShop::enable();
}
