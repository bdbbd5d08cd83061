// A test aid, never a game feature: it exists only when a test asks for it
// (TEZ_TEST_SERVE_WISHES, TEZ_TEST_SHOW_PLACES or TEZ_TEST_WISH, read by the
// program's entry point). It tells the log where to click: each seated
// visitor as visitors sit down, and the devices' bodies and outputs as the
// first one sits and as one sits after the devices changed. It may make
// every customer wish given recipes. Serving, it stands in for the player's
// hand: a click on a visitor whose order the player has taken hands it
// every recipe it still wishes through its servable face, the call the hand
// and the staff make, so that the rest of the visit runs as the game runs
// it.
#pragma once

#include "Game/scene/iServingAid.h"
#include "utils/tezTypes.h"

class cWishServingAid : public iServingAid
{
public:
    // Serving with _serves; with recipe Ids _wish (up to three, separated by
    // blanks) every customer wishes those recipes (none: as drawn).
    cWishServingAid(tez::Bool _serves, const tez::String& _wish);

    // The wished recipes become _visitor's wishes; an Id the database does
    // not hold is logged as an error once and changes nothing.
    void onWishesDrawn(cGameVisitor& _visitor) const override;
    // For every visitor of the café that sits on its seat (_visitor among
    // them): "Test aid: visitor '<name>' sits at <x> <y>", a whole pixel of
    // the game window nearest its click mask's middle that picks it, as do
    // the pixels two UI units around it, and that no other visitor's mask
    // covers (the mask's middle when there is none). The first time,
    // and whenever a device on screen was added, moved or removed since the
    // last time, for every device of the café first: "Test aid: device
    // '<configuration Id>' at <x> <y>, cell <column> <row>" (such a point of
    // its body) and "Test aid: device '<configuration Id>' output <i> at <x> <y>,
    // cell <column> <row>" for each output billboard.
    void onSeated(cGameVisitor& _visitor) const override;
    tez::Bool serves() const override { return mServes; }
    // Hands _visitor each wish not yet received (cServable::giveRecipe) and
    // logs "Test aid: served '<name>'" with the recipes it took.
    void serve(cGameVisitor& _visitor) const override;

private:
    tez::Bool mServes;
    tez::String mWish;
    // The devices on screen the log last told, by Id and cell.
    mutable tez::String mDevicesLogged;
    mutable tez::Bool mWishReported = false;
};
