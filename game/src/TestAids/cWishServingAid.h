// A test aid, never a game feature: it exists only when a test asks for it
// (TEZ_TEST_SERVE_WISHES, TEZ_TEST_SHOW_PLACES or TEZ_TEST_WISH, read by the
// program's entry point). It tells the log where to click, where each thing
// is seen: each seated visitor and the staff as visitors sit down, and the
// devices' bodies and outputs as the first one sits and as one sits after
// the devices changed. It may make
// every customer wish given recipes. Serving, it stands in for the player's
// hand: a click on a visitor whose order the player has taken hands it
// every recipe it still wishes through its servable face, the call the hand
// and the staff make, so that the rest of the visit runs as the game runs
// it.
#pragma once

#include "Game/scene/iVisitorHooks.h"
#include "utils/tezTypes.h"

class cWishServingAid : public iVisitorHooks
{
public:
    // Serving with _serves; telling places (onSeated) with _serves or
    // _showsPlaces; with recipe Ids _wish (up to three, separated by blanks)
    // every customer wishes those recipes (none: as drawn).
    cWishServingAid(tez::Bool _serves, tez::Bool _showsPlaces, const tez::String& _wish);

    // The wished recipes become _visitor's wishes; an Id the database does
    // not hold is logged as an error once and changes nothing.
    void onWishesDrawn(cGameVisitor& _visitor) const override;
    // Telling places, for every visitor of the café that sits on its seat
    // (_visitor among them): "Test aid: visitor '<name>' sits at <x> <y>", a window pixel in
    // the middle of where it is seen (cDrawnPlaces: drawn by it alone, by
    // no other café object, under no interface view). The first time, and
    // whenever a device on screen was added, moved or removed since the last
    // time, for every device of the café first: "Test aid: device
    // '<configuration Id>' at <x> <y>, cell <column> <row>" (such a point of
    // its body) and "Test aid: device '<configuration Id>' output <i> at <x>
    // <y>, cell <column> <row>" for each portion, as it is seen ready. Then
    // "Test aid: staff '<staff Id>' stands at <x> <y>" for each staff
    // member on the floor. A thing none of whose pixels is its own is told
    // as "Test aid: <what> out of sight"; last "Test aid: places of <n>
    // things found in <ms> ms".
    void onSeated(cGameVisitor& _visitor) const override;
    tez::Bool serves() const override { return mServes; }
    // Hands _visitor each wish not yet received (cServable::giveRecipe) and
    // logs "Test aid: served '<name>'" with the recipes it took.
    void serve(cGameVisitor& _visitor) const override;

private:
    tez::Bool mServes;
    tez::Bool mShowsPlaces;
    tez::String mWish;
    // The devices on screen the log last told, by Id and cell.
    mutable tez::String mDevicesLogged;
    mutable tez::Bool mWishReported = false;
};
