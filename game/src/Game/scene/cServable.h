// The face through which staff and the player serve a customer (a visitor,
// or the courier with a delivery): the seat it holds and whether it is busy
// with someone already.
#pragma once

#include "utils/tezTypes.h"

struct sActionPoint;

class cServable
{
public:
    cServable() = default;
    virtual ~cServable() = default;

    sActionPoint* getActionPoint() const { return mActionPoint; }
    void setActionPoint(sActionPoint* _point) { mActionPoint = _point; }
    // Releases the held point: it is free again, its device counts it
    // free once more, and it is no longer held.
    void freeActionPoint();

    tez::Bool isBusy() const { return mBusy; }
    void setBusy(tez::Bool _busy) { mBusy = _busy; }

private:
    sActionPoint* mActionPoint = nullptr;
    tez::Bool mBusy = false;
};
