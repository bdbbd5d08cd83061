#include "utils/tezPathStateIndex.h"

#include <cstdint>

namespace tez
{
    namespace
    {
        const size_t kFirstCapacity = 64;

        // Spreads the bits of an address over the whole word (the finaliser
        // of a 64-bit mixing hash), so that aligned addresses do not crowd.
        size_t hashOf(const void* _state)
        {
            uint64_t x = reinterpret_cast<uintptr_t>(_state);
            x ^= x >> 33;
            x *= 0xff51afd7ed558ccdULL;
            x ^= x >> 33;
            return static_cast<size_t>(x);
        }
    }

    UInt cPathStateIndex::findOrAdd(const void* _state, UInt _next)
    {
        // At most half full, so that probe runs stay short.
        if (2 * (size_t(mCount) + 1) > mSlots.size())
            grow();
        sSlot& slot = slotOf(_state);
        if (!slot.used)
        {
            slot = sSlot{_state, _next, true};
            ++mCount;
        }
        return slot.node;
    }

    void cPathStateIndex::clear()
    {
        for (sSlot& slot : mSlots)
            slot.used = false;
        mCount = 0;
    }

    void cPathStateIndex::grow()
    {
        std::vector<sSlot> old(mSlots.empty() ? kFirstCapacity : 2 * mSlots.size());
        old.swap(mSlots);
        for (const sSlot& slot : old)
            if (slot.used)
                slotOf(slot.state) = slot;
    }

    cPathStateIndex::sSlot& cPathStateIndex::slotOf(const void* _state)
    {
        const size_t mask = mSlots.size() - 1;
        size_t i = hashOf(_state) & mask;
        while (mSlots[i].used && mSlots[i].state != _state)
            i = (i + 1) & mask;
        return mSlots[i];
    }
}
