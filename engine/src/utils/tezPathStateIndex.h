// A map from path states to node numbers that keeps its memory when cleared:
// once it has held as many states as a query needs, finding and adding them
// allocates nothing.
#pragma once

#include "utils/tezTypes.h"
#include <vector>

namespace tez
{
    class cPathStateIndex
    {
    public:
        // The number stored for _state; when it has none, stores _next and
        // returns it.
        UInt findOrAdd(const void* _state, UInt _next);
        // Forgets every state; the memory stays.
        void clear();

    private:
        struct sSlot
        {
            const void* state = nullptr;
            UInt node = 0;
            bool used = false;
        };

        std::vector<sSlot> mSlots;  // open addressing, a power of two long
        UInt mCount = 0;

        void grow();
        // The slot holding _state, or the free slot where it belongs.
        sSlot& slotOf(const void* _state);
    };
}
