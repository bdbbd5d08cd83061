#include "Game/scene/cVisitorQueue.h"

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
