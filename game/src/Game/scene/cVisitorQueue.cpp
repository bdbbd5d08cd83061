#include "Game/scene/cVisitorQueue.h"

#include "Data/iArch.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"
#include "utils/tezCallStack.h"

#include <algorithm>

cVisitorQueue::cVisitorQueue(tez::UInt _placeCount) : mPlaces(_placeCount), mFreeCount(_placeCount)
{
}

tez::Int cVisitorQueue::takePlace(cGameVisitor* _visitor)
{
    for (size_t i = 0; i < mPlaces.size(); ++i)
        if (!mPlaces[i].mTaken)
        {
            mPlaces[i].mTaken = true;
            mPlaces[i].mOccupant = _visitor;
            --mFreeCount;
            return tez::Int(i);
        }
    return -1;
}

void cVisitorQueue::freePlace(tez::Int _index)
{
    if (_index < 0 || size_t(_index) >= mPlaces.size() || !mPlaces[size_t(_index)].mTaken)
        return;
    mPlaces[size_t(_index)] = sPlace();
    ++mFreeCount;
}

cGameVisitor* cVisitorQueue::getOccupant(tez::Int _index) const
{
    if (_index < 0 || size_t(_index) >= mPlaces.size())
        return nullptr;
    return mPlaces[size_t(_index)].mOccupant;
}

void cVisitorQueue::serialize(iArch& _arch)
{
    try
    {
        const iCafe* cafe = iCafe::getInstance();
        const std::vector<cGameVisitor*> noVisitors;
        const std::vector<cGameVisitor*>& visitors = cafe ? cafe->getVisitors() : noVisitors;
        uint32_t freeCount = mFreeCount;
        uint32_t placeCount = uint32_t(mPlaces.size());
        _arch << freeCount << placeCount;
        if (_arch.isReading() && !_arch.hasFailed() && placeCount != mPlaces.size())
        {
            _arch.fail(std::to_string(placeCount) + " queue places saved, the entrance has " +
                       std::to_string(mPlaces.size()));
            return;
        }
        std::vector<sPlace> places(mPlaces.size());
        for (size_t i = 0; i < mPlaces.size(); ++i)
        {
            uint32_t taken = mPlaces[i].mTaken ? 1 : 0;
            auto found = std::find(visitors.begin(), visitors.end(), mPlaces[i].mOccupant);
            uint64_t occupant = found == visitors.end() ? 0 : uint64_t(found - visitors.begin()) + 1;
            _arch << taken << occupant;
            if (!_arch.isReading() || _arch.hasFailed())
                continue;
            cGameVisitor* visitor = occupant > 0 && occupant <= visitors.size() ? visitors[occupant - 1] : nullptr;
            if (taken > 1 || (taken == 1) != (visitor != nullptr) || (visitor && visitor->getQueuePlace() != tez::Int(i)))
            {
                _arch.fail("queue place " + std::to_string(i) + " does not match its visitor");
                return;
            }
            places[i].mTaken = taken == 1;
            places[i].mOccupant = visitor;
        }
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        const size_t free = size_t(std::count_if(places.begin(), places.end(), [](const sPlace& _place) { return !_place.mTaken; }));
        const bool everyHolderSeated = std::all_of(visitors.begin(), visitors.end(), [&](const cGameVisitor* _visitor) {
            const tez::Int place = _visitor->getQueuePlace();
            return place == -1 ||
                   (place >= 0 && size_t(place) < places.size() && places[size_t(place)].mOccupant == _visitor);
        });
        if (free != freeCount || !everyHolderSeated)
        {
            _arch.fail("the entrance queue does not match its visitors");
            return;
        }
        mPlaces.swap(places);
        mFreeCount = freeCount;
    }
    catch (...)
    {
        tez::rethrowTraced("cVisitorQueue::serialize");
    }
}
