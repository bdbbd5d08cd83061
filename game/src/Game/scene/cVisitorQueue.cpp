/*
 * Keeps the entrance line as a vector in file order, index 0 at the back and the last index at the
 * front. A visitor advances by having its carried value and the taken state moved to the next
 * index, which leaves the free count as it is; the count rises when freePlace gives a place up.
 * The cells come from the XML and the states from the save, so loadXML has to run before a save is
 * read, and running it later would reset the line.
 */
#include "Game/scene/cVisitorQueue.h"

#include "Data/gameDbXml.h"
#include "Data/iArch.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"

namespace
{
    // One saved place: its state and its carried value.
    const tez::UInt kSavedPlaceBytes = 12;
}

cVisitorQueue::cVisitorQueue() = default;

void cVisitorQueue::loadXML(tez::iXml& _element)
{
    try
    {
        tez::iXml* points = nullptr;
        if (!_element.getChild("Points", points))
            return;
        // A second load replaces the line instead of adding to it.
        mPlaces.clear();
        // Every child counts, whatever its element name.
        tez::iXml* point = nullptr;
        for (tez::UInt index = 0; points->getChild(index, point); ++index)
        {
            sQueuePlace place;
            gamedb::read(*point, "x", place.x);
            gamedb::read(*point, "y", place.y);
            mPlaces.push_back(place);
        }
        mFreeCount = tez::Int(mPlaces.size());
    }
    catch (...)
    {
        tez::rethrowTraced("cVisitorQueue::loadXML");
    }
}

tez::Int cVisitorQueue::moveForward(tez::Int _index)
{
    if (_index < 0 || size_t(_index) >= mPlaces.size())
        return -1;
    const size_t next = size_t(_index) + 1;
    // With 4 places the front is index 3: next is 4, equal to the size, so the visitor leaves the
    // line.
    if (next == mPlaces.size())
    {
        freePlace(_index);
        return -1;
    }
    // Getting its own index back tells the caller that the visitor is still blocked.
    if (mPlaces[next].state != sQueuePlace::STATE_FREE)
        return _index;
    sQueuePlace& place = mPlaces[size_t(_index)];
    // The old place keeps its copy of the carried value; only its state says that it is free, so
    // the value means nothing there.
    mPlaces[next].carried = place.carried;
    mPlaces[next].state = sQueuePlace::STATE_TAKEN;
    place.state = sQueuePlace::STATE_FREE;
    return tez::Int(next);
}

void cVisitorQueue::freePlace(tez::Int _index)
{
    // The test for a free place keeps a repeated call from counting the same place twice.
    if (_index < 0 || size_t(_index) >= mPlaces.size() || mPlaces[size_t(_index)].state == sQueuePlace::STATE_FREE)
        return;
    mPlaces[size_t(_index)].state = sQueuePlace::STATE_FREE;
    ++mFreeCount;
}

void cVisitorQueue::serialize(iArch& _arch)
{
    try
    {
        uint32_t freeCount = uint32_t(mFreeCount);
        uint32_t placeCount = uint32_t(mPlaces.size());
        // The same line serves both directions: when reading, the saved numbers overwrite the two
        // locals and the members stay untouched.
        _arch << freeCount << placeCount;
        if (!_arch.isReading())
        {
            for (sQueuePlace& place : mPlaces)
            {
                uint32_t state = uint32_t(place.state);
                _arch << state << place.carried;
            }
            return;
        }
        // A place takes 4 bytes of state and 8 of carried value, so 10 places need 120 bytes. The
        // check keeps a damaged count from driving the loop below.
        if (!_arch.checkCount(placeCount, kSavedPlaceBytes))
            return;
        if (freeCount > placeCount)
        {
            _arch.fail("the entrance queue saves " + std::to_string(freeCount) + " free places of " +
                       std::to_string(placeCount));
            return;
        }
        // Reading fills a copy, swapped in at the end, so a failure halfway leaves the queue as it
        // was.
        std::vector<sQueuePlace> places = mPlaces;
        for (uint32_t i = 0; i < placeCount; ++i)
        {
            uint32_t state = 0;
            uint64_t carried = 0;
            _arch << state << carried;
            if (_arch.hasFailed())
                return;
            if (state > sQueuePlace::STATE_STANDING)
            {
                _arch.fail("queue place " + std::to_string(i) + " has the state " + std::to_string(state));
                return;
            }
            // Surplus pairs are still read, so that whatever follows in the archive starts at the
            // right byte: with 6 saved and 4 present, the last two are dropped. Places without a
            // saved pair keep their state.
            if (i < places.size())
            {
                places[i].state = tez::Int(state);
                places[i].carried = carried;
            }
        }
        mPlaces.swap(places);
        mFreeCount = tez::Int(freeCount);
    }
    catch (...)
    {
        tez::rethrowTraced("cVisitorQueue::serialize");
    }
}

void cVisitorQueue::setPlaceState(tez::Int _index, tez::Int _state)
{
    // The free count is not adjusted here; a visitor giving up its place goes through freePlace.
    if (_index >= 0 && _index < tez::Int(mPlaces.size()))
        mPlaces[size_t(_index)].state = _state;
}
