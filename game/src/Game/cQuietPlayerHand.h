// The player's hand of a visit without one: it takes nothing a customer is
// offered.
#pragma once

#include "Game/scene/iPlayerHand.h"

class cQuietPlayerHand : public iPlayerHand
{
public:
    tez::Bool acquire(cServable&, tez::Bool&) override { return false; }
};
