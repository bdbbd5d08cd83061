// What a serving table asks of the café screen: the player's hand and the
// serving-table list know the table, so the table reaches them through this
// face. The café screen's part of the table's click implements it; without
// one (the table alone in a test) a click on the table only finishes its
// tutorial step.
#pragma once

#include "utils/tezSingleton.h"

class cGameOrderTable;

class iOrderTableScreen : public tez::cSingleton<iOrderTableScreen>
{
public:
    // _table has loaded its XML: the list anchors at it.
    virtual void anchorList(cGameOrderTable& _table) = 0;
    // _table goes: nothing of the screen points at it any longer.
    virtual void forgetTable(const cGameOrderTable& _table) = 0;
    // The player clicked _table and the tutorial lets the click through: the
    // hand puts what it carries on the table, or the list of the table's
    // orders opens.
    virtual void tableClicked(cGameOrderTable& _table) = 0;

protected:
    // Its owner ends it, never a table through its face.
    ~iOrderTableScreen() override = default;
};
