// Puts visitors on the entrance queue as a save does: nothing in the game
// puts a visitor on the queue, only a restored visitor holds a place.
#pragma once

#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"
#include "Game/scene/cVisitorQueue.h"

namespace tez::test
{
    // The first free place of _queue in line order becomes one a visitor
    // stands on, through the queue's save section; its index, or -1 when
    // every place is held.
    inline Int holdQueuePlace(cVisitorQueue& _queue)
    {
        const std::vector<sQueuePlace>& places = _queue.getPlaces();
        Int held = -1;
        cDataWriter writer;
        uint32_t freeCount = uint32_t(_queue.getFreeCount());
        uint32_t count = uint32_t(places.size());
        for (size_t i = 0; i < places.size() && held < 0; ++i)
            if (places[i].state == sQueuePlace::STATE_FREE)
                held = Int(i);
        if (held < 0)
            return -1;
        --freeCount;
        writer << freeCount << count;
        for (size_t i = 0; i < places.size(); ++i)
        {
            uint32_t state = Int(i) == held ? uint32_t(sQueuePlace::STATE_STANDING) : uint32_t(places[i].state);
            uint64_t carried = places[i].carried;
            writer << state << carried;
        }
        cDataReader reader;
        reader.setData(writer.getData(), writer.getSize());
        _queue.serialize(reader);
        return held;
    }
}
