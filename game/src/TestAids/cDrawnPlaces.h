// Where the café's objects are seen, for the test aids that tell a played
// test where to click. Every café actor is drawn alone by the café's camera
// off screen (tez::cAloneView), each ready portion of a device apart from
// its device's body; the pixels a thing draws that no other thing draws and
// that no interface view covers are its own (a portion's own pixels may be
// drawn by its device's body too: it stands on it and takes the clicks
// there). Its place is the own pixel
// nearest the middle of them whose neighbours two pixels away are its own
// too (a click a pixel off still lands on it). Nothing here reads a click
// mask or a selection box: a mask out of step with the art shows as a click
// that picks nothing.
#pragma once

#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

#include <map>
#include <vector>

namespace Ogre
{
    class MovableObject;
    class Node;
}

class cGameActor;
class cGameDevice;

class cDrawnPlaces
{
public:
    typedef std::map<const Ogre::Node*, cGameActor*> tNodeOwners;

    // Draws the scene as it stands now, every device's portions shown ready
    // for the drawing only (put back as they were after).
    cDrawnPlaces();

    // The place of _actor's body (its objects, its portions aside); false
    // when none of the pixels it draws is its own.
    tez::Bool placeOf(const cGameActor& _actor, tez::cVector2& _point) const;
    // The place of _device's portion _output shown ready; false when it has
    // no such portion or none of its pixels is its own.
    tez::Bool placeOfPortion(const cGameDevice& _device, tez::Int _output, tez::cVector2& _point) const;
    // Tells the log where _actor's body is seen: "Test aid: <_what> at <x>
    // <y><_after>" (window pixels), or "Test aid: <_what> out of sight".
    void tell(const tez::String& _what, const cGameActor& _actor, const tez::String& _after = "") const;
    // The same for _device's portion _output.
    void tellPortion(const tez::String& _what, const cGameDevice& _device, tez::Int _output,
                     const tez::String& _after = "") const;
    // How many things were drawn.
    size_t drawnCount() const { return mBoxes.size(); }

    // "<x> <y>": _point rounded to whole pixels, as the log tells places.
    static tez::String pixels(const tez::cVector2& _point);
    // The nodes of the live café actors.
    static tNodeOwners nodeOwners();
    // The café actor whose node holds _object, or null for the room's own.
    static cGameActor* ownerOf(const Ogre::MovableObject* _object, const tNodeOwners& _nodes);

private:
    // The pixels a thing drew, as a box in the target.
    struct sBox
    {
        tez::Int left, top, right, bottom;
    };
    tez::Bool placeOf(size_t _thing, tez::cVector2& _point) const;

    tez::Int mWidth = 0, mHeight = 0;
    // Per pixel: how many things drew it (kCovered under the interface), the
    // first and the last that did.
    std::vector<uint8_t> mCount;
    std::vector<uint16_t> mFirst, mLast;
    // Per thing drawn: its box, and for a portion the device it stands on.
    std::vector<sBox> mBoxes;
    std::vector<const cGameActor*> mUnder;
    // The things by what they are: an actor's body, a device's portion.
    std::map<const cGameActor*, size_t> mBodies;
    std::map<std::pair<const cGameDevice*, tez::Int>, size_t> mPortions;
};
