// The device ids the café can still hand out: 0 to 511, first in, first out.
// Taking any id takes the oldest free one; an id given back waits at the end,
// so an id that was just freed is the last to be reused.
#pragma once

#include "utils/tezTypes.h"

#include <deque>

class cDeviceIdList
{
public:
    // How many devices and companion actors a café can hold.
    static constexpr tez::UInt kIdCount = 512;

    // Every id free, in ascending order.
    cDeviceIdList();

    // Frees every id again, in ascending order.
    void reset();
    // The first free id; the duplicate-item error "No id for devices" when
    // none is left.
    tez::UInt takeAny();
    // That id, taken out of the free ones; the duplicate-item error "Id for
    // device not found" when it is not free.
    tez::UInt take(tez::UInt _id);
    // Appends the id at the end of the free ones; an id that is free already
    // or out of range changes nothing.
    void giveBack(tez::UInt _id);

    bool isFree(tez::UInt _id) const;
    const std::deque<tez::UInt>& getFreeIds() const { return mFree; }

private:
    std::deque<tez::UInt> mFree;
};
