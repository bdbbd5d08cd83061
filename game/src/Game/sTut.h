// A handle of one tutorial tip by its Id, made where gameplay raises the tip
// and dropped there: it holds the tutorial it was made for and that tip. A
// handle of an Id the database does not hold is empty: it shows nothing and
// its tip counts as done, so a missing tip never blocks the flow that waits
// for it; so is every handle made without a tutorial.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class cControl;
}

class cGameActor;
class cTutorial;
struct sTutorialTip;

struct sTut
{
    // The tip _id of _tutorial (null: none, the handle is empty).
    sTut(cTutorial* _tutorial, const tez::String& _id);

    tez::Bool isNull() const { return mTip == nullptr; }
    // True for an empty handle; else whether the tutorial has the tip done.
    tez::Bool isDone() const;
    // The tutorial would start the tip now; false for an empty handle.
    tez::Bool canShow() const;
    // Starts the tip without a target when the tutorial allows it.
    void show() const;
    // The same with the tip's arrow at a HUD control.
    void showOnButton(tez::cControl* _button) const;
    // The same with the tip's arrow at a café actor.
    void showOnActor(cGameActor* _actor) const;

    cTutorial* const mTutorial;
    // The tip; null for an empty handle.
    const sTutorialTip* const mTip;
};
