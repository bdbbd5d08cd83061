// The face through which the visitors reach the tests' aid at the café
// (cWishServingAid), published through the singleton only while a test
// asked for it; without it the visitors ask nothing.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

class cGameVisitor;

class iServingAid : public tez::cSingleton<iServingAid>
{
public:
    // _visitor has drawn its wishes; the aid may replace them.
    virtual void onWishesDrawn(cGameVisitor& _visitor) const = 0;
    // _visitor has sat down on its seat.
    virtual void onSeated(cGameVisitor& _visitor) const = 0;
    // Whether the aid stands in for the player's hand: then a click on a
    // visitor whose order the player has taken is served by serve.
    virtual tez::Bool serves() const = 0;
    // The player clicked _visitor, whose order the player has taken.
    virtual void serve(cGameVisitor& _visitor) const = 0;

protected:
    // Its owner ends the aid, never a visitor through its face.
    ~iServingAid() override = default;
};
