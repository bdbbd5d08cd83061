// A handle of one tutorial tip by its Id, made where gameplay raises the tip
// and kept (one function-static handle per Id and place). A handle of an Id
// the database does not hold is empty: it shows nothing and its tip counts as
// done, so a missing tip never blocks the flow that waits for it; so does
// every tip while no tutorial runs.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class cControl;
}

class cGameActor;
struct sTutorialTip;

struct sTut
{
    // Looks the tip up in the game database.
    explicit sTut(const tez::String& _id);

    tez::Bool isNull() const { return mTip == nullptr; }
    // True for an empty handle or without a tutorial; else whether the
    // tutorial has the tip done.
    tez::Bool isDone() const;
    // The tutorial would start the tip now; false for an empty handle or
    // without a tutorial.
    tez::Bool canShow() const;
    // Starts the tip without a target when the tutorial allows it.
    void show() const;
    // The same with the tip's arrow at a HUD control.
    void showOnButton(tez::cControl* _button) const;
    // The same with the tip's arrow at a café actor.
    void showOnActor(cGameActor* _actor) const;

    const sTutorialTip* mTip = nullptr;
};
