#include "cNoFlowerTable.h"

#include "utils/tezCallStack.h"

const char* const cNoFlowerTable::LAYOUT = "game/ui/noflowertable.xml";

cNoFlowerTable::cNoFlowerTable(tez::cView* _parent) : cRulePanel(_parent, false, nullptr)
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
