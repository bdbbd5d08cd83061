// The tutorial: which tips are done and which one is up. Gameplay raises
// tips by Id through sTut handles; a tip may start only when no other tip is
// up and every tip it requires is done.
#pragma once

#include "Base/iTutorialGate.h"
#include "ui/views/uiView.h"
#include "utils/tezSingleton.h"
#include "utils/tezVector2.h"

#include <set>

class cGameActor;
struct sTutorialTip;

class cTutorial : public tez::cView, public tez::cSingleton<cTutorial>, public iTutorialGate
{
public:
    using tez::cSingleton<cTutorial>::getInstance;

    // A root view with no tip done and none up.
    cTutorial();

    // True when no tip is up, every tip _tip requires is done and _tip
    // itself is not.
    tez::Bool canShow(const sTutorialTip& _tip) const;
    // Makes _tip the current tip when canShow allows it; answers whether it did.
    tez::Bool showTip(const sTutorialTip& _tip);
    // Makes _tip the current tip pointing at _target (null: none), with the
    // tip's window at _point and its arrow at _arrowPoint when _arrow.
    void startTip(const sTutorialTip& _tip, cGameActor* _target, const tez::cVector2& _point,
                  const tez::cVector2& _arrowPoint, tez::Bool _arrow);
    // When _tip (a handle's record, perhaps null) is the current tip: done,
    // and no tip is up.
    void finishStep(const sTutorialTip* _tip);
    // A tip is up that holds the café still (its "Pause").
    tez::Bool isPaused() const;
    // The actor the current tip points at, or null.
    cGameActor* getTarget() const { return mTarget; }
    // Ends the current tip; with _done it counts as done.
    void stopTip(tez::Bool _done);

    tez::Bool isTipDone(const tez::String& _id) const;
    void setTipDone(const tez::String& _id, tez::Bool _done);
    // The tip that is up, or null.
    const sTutorialTip* getCurrentTip() const { return mCurrentTip; }
    // True while a tip is up.
    tez::Bool isTipUp() const override { return mCurrentTip != nullptr; }

protected:
    ~cTutorial() override = default;

private:
    std::set<tez::String> mDone;
    const sTutorialTip* mCurrentTip = nullptr;
    cGameActor* mTarget = nullptr;
};
