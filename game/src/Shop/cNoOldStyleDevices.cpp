/*
 * Loads a rule panel whose help handler passes one fixed box name to helpTowards, so no profile or
 * database lookup is needed.
 */
#include "cNoOldStyleDevices.h"

#include "utils/tezCallStack.h"

const char* const cNoOldStyleDevices::LAYOUT = "game/ui/NoOldStyleDevices.xml";

cNoOldStyleDevices::cNoOldStyleDevices(tez::cView* _parent, cWidgetKit& _kit) : cRulePanel(_parent, _kit, true, onHelpButton)
{
    try
    {
        loadLayout(LAYOUT);
    }
    catch (...)
    {
        tez::rethrowTraced("cNoOldStyleDevices::cNoOldStyleDevices");
    }
}

void cNoOldStyleDevices::onHelpButton(tez::cView* _sender)
{
    helpTowards(_sender, "table4_style1");
}
