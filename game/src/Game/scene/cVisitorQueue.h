// The queue at the café's entrance: a row of places where arriving visitors
// wait. The café lets a visitor in only while a place is free.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

#include <vector>

class cGameVisitor;
class iArch;

class cVisitorQueue : public tez::cSingleton<cVisitorQueue>
{
public:
    // _placeCount free places.
    explicit cVisitorQueue(tez::UInt _placeCount);

    tez::UInt getFreeCount() const { return mFreeCount; }
    tez::UInt getPlaceCount() const { return tez::UInt(mPlaces.size()); }
    // The first free place, now held by _visitor; -1 when every place is taken.
    tez::Int takePlace(cGameVisitor* _visitor);
    // Clears the place's occupant and counts it free again; an index that
    // is not a taken place changes nothing.
    void freePlace(tez::Int _index);
    cGameVisitor* getOccupant(tez::Int _index) const;

    // The café save's entrance-queue section: the free count and the number
    // of places (UInt32 each), then per place whether it is taken (UInt32)
    // and its occupant as its index in the café's visitor list plus one, 0
    // for none (UInt64). Read after the visitors; it fails the archive
    // unless the places are this queue's and agree with the places the
    // restored visitors hold, each of which must be one of this queue's.
    void serialize(iArch& _arch);

private:
    struct sPlace
    {
        tez::Bool mTaken = false;
        cGameVisitor* mOccupant = nullptr;
    };

    std::vector<sPlace> mPlaces;
    tez::UInt mFreeCount = 0;
};
