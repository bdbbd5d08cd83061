// The face through which café actors a player clicks hand over to the
// player's hand (cGameHand implements it): the visitor, and the courier
// waiting for a delivery. The visit hands it while the hand exists;
// without it nothing is handed over.
#pragma once

#include "utils/tezTypes.h"

class cServable;

class iPlayerHand
{
public:
    // Offers what the hand holds to _customer; _refused becomes true when it
    // refused something. Whether it took anything.
    virtual tez::Bool acquire(cServable& _customer, tez::Bool& _refused) = 0;

protected:
    // Its owner ends the hand, never an actor through its face.
    virtual ~iPlayerHand() = default;
};
