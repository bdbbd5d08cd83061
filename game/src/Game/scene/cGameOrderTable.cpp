#include "Game/scene/cGameOrderTable.h"

cGameOrderTable::cGameOrderTable(const tez::String& _name) : cGameDevice(_name)
{
}

cGameOrderTable::~cGameOrderTable() = default;
