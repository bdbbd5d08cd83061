// The visitor hooks while nothing outside the café watches its visitors:
// the wishes stay as drawn and the player's hand serves.
#pragma once

#include "Game/scene/iVisitorHooks.h"

class cQuietVisitorHooks : public iVisitorHooks
{
public:
    void onWishesDrawn(cGameVisitor&) const override {}
    void onSeated(cGameVisitor&) const override {}
    tez::Bool serves() const override { return false; }
    void serve(cGameVisitor&) const override {}
};
