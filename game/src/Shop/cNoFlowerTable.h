// The rule panel shown when a flower piece finds no free flower point (no
// table has room for a vase).
#pragma once

#include "Shop/cRulePanel.h"
#include "utils/tezSingleton.h"

class cNoFlowerTable : public cRulePanel, public tez::cSingleton<cNoFlowerTable>
{
public:
    // The layout the constructor reads.
    static const char* const LAYOUT;

    // A hidden panel under _parent (the café module), its layout read. A
    // second one raises "Object already exist.".
    cNoFlowerTable(tez::cView* _parent, cWidgetKit& _kit);

protected:
    ~cNoFlowerTable() override = default;
};
