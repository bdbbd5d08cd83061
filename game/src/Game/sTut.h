// A handle of one tutorial tip by its Id, made where gameplay raises the tip
// and kept. A handle of an Id the database does not hold is null and its tip
// counts as done; so does every tip while no tutorial runs.
#pragma once

#include "utils/tezTypes.h"

class cGameActor;
struct sTutorialTip;

struct sTut
{
    // Looks the tip up in the game database.
    explicit sTut(const tez::String& _id);

    tez::Bool isNull() const { return mTip == nullptr; }
    tez::Bool isDone() const;
    // The tutorial would start the tip now; false for a null handle or
    // without a tutorial.
    tez::Bool canShow() const;
    // Starts the tip without a target when the tutorial allows it.
    void show() const;
    // Starts the tip pointing at _actor, at the tip's own point and arrow,
    // when the tutorial allows it; answers whether it started.
    tez::Bool showOnActor(cGameActor* _actor) const;

    const sTutorialTip* mTip = nullptr;
};
