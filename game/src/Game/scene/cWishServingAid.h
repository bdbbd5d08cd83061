// A test aid, never a game feature: it exists only when a test asks for it
// (TEZ_TEST_SERVE_WISHES, read by the program's entry point), and then
// stands in for the player's hand, which the café does not have yet. When
// a visitor sits down, the log says where each seated visitor can be
// clicked, so that a test knows where to click; a click on a visitor whose
// order the player has taken hands it every recipe it still wishes through
// its servable face, the call the hand and the staff make, so that the rest
// of the visit runs as the game runs it.
#pragma once

#include "Game/scene/iServingAid.h"
#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

class cWishServingAid : public iServingAid
{
public:
    // For every visitor of the café that sits on its seat (_visitor among
    // them): "Test aid: visitor '<name>' sits at <x> <y>", a point of its
    // click mask that no other visitor's covers (the mask's middle when
    // every point is covered), in pixels of the game window.
    void onSeated(cGameVisitor& _visitor) const override;
    // Hands _visitor each wish not yet received (cServable::giveRecipe) and
    // logs "Test aid: served '<name>'" with the recipes it took.
    void serve(cGameVisitor& _visitor) const override;

private:
    // The point of _visitor's click mask to click it at.
    static tez::cVector2 clickPoint(cGameVisitor& _visitor);
};
