/*
 * Loads the layout of a rule panel that has no help handler; its behaviour comes from cRulePanel.
 */
#include "cNoFlowerTable.h"

#include "utils/tezCallStack.h"

const char* const cNoFlowerTable::LAYOUT = "game/ui/noflowertable.xml";

cNoFlowerTable::cNoFlowerTable(tez::cView* _parent, cWidgetKit& _kit) : cRulePanel(_parent, _kit, false, nullptr)
{
    try
    {
        loadLayout(LAYOUT);
    }
    catch (...)
    {
        tez::rethrowTraced("cNoFlowerTable::cNoFlowerTable");
    }
}
