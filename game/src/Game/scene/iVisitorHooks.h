// What may watch the café's visitors from outside the café's layers and
// stand in for the player's hand when a visitor is served: the visit hands
// it only while something outside plugged it in (the tests' aids, through
// the visit's companion); without it the visitors ask nothing.
#pragma once

#include "utils/tezTypes.h"

class cGameVisitor;

class iVisitorHooks
{
public:
    // _visitor has drawn its wishes; the hooks may replace them.
    virtual void onWishesDrawn(cGameVisitor& _visitor) const = 0;
    // _visitor has sat down on its seat.
    virtual void onSeated(cGameVisitor& _visitor) const = 0;
    // Whether the hooks stand in for the player's hand: then a click on a
    // visitor whose order the player has taken is served by serve.
    virtual tez::Bool serves() const = 0;
    // The player clicked _visitor, whose order the player has taken.
    virtual void serve(cGameVisitor& _visitor) const = 0;

protected:
    // Their owner ends the hooks, never a visitor through their face.
    virtual ~iVisitorHooks() = default;
};
