// What a finger of the player's hand (cGameFinger) needs of the hand that
// holds it (cGameHand implements it): the strip's places a finger slides
// into, the selection, the tray's slide, the hand's sounds and the flights
// of product pictures.
#pragma once

#include "Effects/cArcMoveEffect.h"
#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

class cGameFinger;

namespace tez
{
    class cPicture;
}

class iFingerHost
{
public:
    // The strip's places.
    static constexpr tez::UInt kPlaceCount = 3;

    // One of the strip's places.
    struct sPlace
    {
        // From the layout.
        tez::cVector2 mPos{0, 0};
        tez::cVector2 mCurrentPos{0, 0};
        tez::Bool mFree = true;
        // The finger standing there; null when free.
        cGameFinger* mFinger = nullptr;
    };

    // Place _index, below kPlaceCount.
    virtual sPlace& getPlace(tez::UInt _index) = 0;
    // Where a finger's bin stands, from the third place.
    virtual const tez::cVector2& getBinOffset() const = 0;
    // Only finger _index active and highlighted; it is the selection.
    virtual void selectFinger(tez::Int _index) = 0;
    // Every finger active and highlighted; no selection.
    virtual void deselectAll() = 0;
    // The tray is shown and slides towards the places in use.
    virtual void startPanelMoving() = 0;
    // The sound of a product that does not fit, when there is one.
    virtual void playArrowSound() const = 0;
    // The adding sound of the product _id; nothing without one.
    virtual void playAddingSound(const tez::String& _id) const = 0;
    // A copy of _look (its state and size) flies from _start to _target (UI
    // units) at the hand's speed and arc, turned along its path when _orient
    // says so; _onFinish gets _data on arrival.
    virtual cArcMoveEffect* fly(const tez::cPicture& _look, const tez::cVector2& _start,
                                const tez::cVector2& _target, tez::Bool _orient, cArcMoveEffect::fOnFinish _onFinish,
                                void* _data) = 0;

protected:
    ~iFingerHost() = default;
};
