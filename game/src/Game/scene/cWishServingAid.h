// A test aid, never a game feature: it exists only when a test asks for it
// (TEZ_TEST_SERVE_WISHES, read by the program's entry point), and then
// stands in for the player's hand, which the café does not have yet. A
// visitor that sits down says in the log where it sits on the screen, so
// that a test knows where to click it; a click on a visitor whose order
// the player has taken hands it every recipe it still wishes through its
// servable face, the call the hand and the staff make, so that the rest of
// the visit runs as the game runs it.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

class cGameVisitor;

class cWishServingAid : public tez::cSingleton<cWishServingAid>
{
public:
    // "Test aid: visitor '<name>' sits at <x> <y>": the middle of its
    // click mask, in pixels of the game window.
    void onSeated(const cGameVisitor& _visitor) const;
    // Hands _visitor each wish not yet received (cServable::giveRecipe) and
    // logs "Test aid: served '<name>'" with the recipes it took.
    void serve(cGameVisitor& _visitor) const;
};
