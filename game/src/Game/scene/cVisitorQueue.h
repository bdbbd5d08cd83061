// The queue at the café's entrance: a line of places from "game/pole.xml"
// where arriving visitors wait for a seat, the last place being the front.
// The café lets a visitor in only while a place is free. The floor owns it;
// the singleton is its access point.
#pragma once

#include "Game/scene/sQueuePlace.h"
#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

#include <vector>

class iArch;

namespace tez
{
    class iXml;
}

class cVisitorQueue : public tez::cSingleton<cVisitorQueue>
{
public:
    // No places.
    cVisitorQueue();

    // One free place per child of _element's "Points" ("x", "y": its cell),
    // in order, all of them free; without "Points" nothing changes.
    void loadXML(tez::iXml& _element);

    // Moves the visitor on place _index (one it holds) one place towards
    // the front: from the front place it leaves the line, which frees the
    // place and gives -1; when the next place is free the visitor takes it
    // (state 1) with the carried value and its old place is freed, giving
    // the next index; otherwise it stays and _index comes back. An index
    // outside the line gives -1 and changes nothing.
    tez::Int moveForward(tez::Int _index);
    // A visitor holding place _index gives it up: the place is free and the
    // free count one more. A place outside the line or already free
    // changes nothing.
    void freePlace(tez::Int _index);

    // The visitor on place _index has reached it (STATE_STANDING) or
    // walks to it; a place outside the line changes nothing.
    void setPlaceState(tez::Int _index, tez::Int _state);

    tez::Int getFreeCount() const { return mFreeCount; }
    tez::UInt getPlaceCount() const { return tez::UInt(mPlaces.size()); }
    const std::vector<sQueuePlace>& getPlaces() const { return mPlaces; }

    // The café save's queue section: the free count and the number of
    // places (UInt32 each), then per place its state (UInt32) and carried
    // value (UInt64). Reading keeps the places' cells from the file and
    // applies the saved pairs in order to the places there are; pairs past
    // them are read and ignored. It fails the archive on more pairs than
    // its bytes hold, a free count above the saved places or a state
    // outside 0 to 2, and then changes nothing.
    void serialize(iArch& _arch);

private:
    std::vector<sQueuePlace> mPlaces;
    tez::Int mFreeCount = 0;
};
