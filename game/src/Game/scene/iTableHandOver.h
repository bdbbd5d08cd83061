// What a serving table asks of the player's hand when the player clicks it:
// the hand knows the table, so the table reaches it through this face. The
// café screen's part of the click implements it and the visit hands it;
// without one (the table alone in a test) the hand puts nothing on the
// table.
#pragma once

#include "utils/tezTypes.h"

class cGameOrderTable;

class iTableHandOver
{
public:
    // The hand puts what it carries on _table, or completes the orders
    // registered for it there; whether the click is done with that.
    virtual tez::Bool handOver(cGameOrderTable& _table) = 0;

protected:
    // Its owner ends it, never a table through its face.
    virtual ~iTableHandOver() = default;
};
