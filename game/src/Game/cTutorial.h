// The tutorial: the tips of the first café day, one at a time. Gameplay
// raises a tip by its Id through an sTut handle and finishes it when the
// player has done what it asked; the tutorial remembers which tips are done
// (a tip is taught once per café, the set goes into the café save) and shows
// the current one: after the tip's Delay its window opens, with a bobbing
// arrow at a HUD button or at the middle of a café actor's click mask, or a
// darkening shadow; a tip with Pause takes the HUD from the player and holds
// every café actor still until it ends.
//
// A root view, processed while enabled; the café's visit makes it before the
// HUD and the game menu and the cut-scenes disable it while they are up. It
// asks its visit for the HUD, the database, the frame clock, the resources and
// the global shadow each time it needs one. Its looks: the arrow picture
// "game/tutorial/arrow.xml" (also "TipOffset", "ArrowRadius" and
// "ArrowPeriod" on its root) and the shadow picture
// "game/tutorial/shadow.xml"; each tip's window is the cTutorialWindow layout
// its Xml names.
#pragma once

#include "Base/iTutorialGate.h"
#include "ui/views/uiView.h"
#include "utils/tezSingleton.h"
#include "utils/tezVector2.h"

#include <map>

namespace tez
{
    class cControl;
    class cPicture;
}

class cCafeVisit;
class cGameActor;
class cTutorialWindow;
class cWidgetKit;
class iArch;
struct sTutorialTip;

class cTutorial : public tez::cView, public tez::cSingleton<cTutorial>, public iTutorialGate
{
public:
    // Tip record -> done (true) or stopped before it ended (false).
    typedef std::map<const sTutorialTip*, tez::Bool> tDone;

    // The layouts of the arrow and of the shadow.
    static const char* const ARROW_LAYOUT;
    static const char* const SHADOW_LAYOUT;

    // A shown, enabled root view of _visit with no tip done and none
    // current; the arrow and the shadow are loaded hidden (a layout that
    // cannot be read is logged and leaves that picture empty). A second
    // tutorial raises "Object already exist.". The shadow covers _kit's
    // screen and the tips' windows are made with _kit, which outlives the
    // tutorial.
    cTutorial(cWidgetKit& _kit, cCafeVisit& _visit);

    // The database's tip of Id _id; null when it holds none or the visit has
    // no database.
    const sTutorialTip* findTip(const tez::String& _id) const;

    // False while any tip is current, or while a tip _tip requires is not
    // done; otherwise true unless _tip itself is done.
    tez::Bool canShow(const sTutorialTip& _tip) const;
    // Makes _tip current: its window opens after its Delay at its Point, or
    // beside the arrow at _button (a HUD control) or _actor when _hasArrow.
    // Callers ask canShow first.
    void startTip(const sTutorialTip& _tip, tez::cControl* _button, cGameActor* _actor, tez::Bool _hasArrow);
    // Ends the current tip, if any. _close: as the window's closing (the tip
    // is done). Otherwise the window goes, the tip is marked not done (it
    // will start again) and none is current; the pause and the shadow stay.
    void stopTip(tez::Bool _close);
    // The current tip is done: its window and arrow go and none is current.
    // The shadow stays; the HUD taken by a shown pausing tip is given back.
    void completeTip();
    // The current tip's window has closed: the HUD comes back after a
    // pausing tip, the shadow and the arrow go, the tip is done and none is
    // current. Nothing without a current tip.
    void closeTip();
    // When _tip (a handle's record, null for an empty handle) is the current
    // tip it ends as done (its window, if open, closes). Any other tip is left
    // as it is.
    void finishStep(const sTutorialTip* _tip);
    // A current tip holds the café still (its Pause), shown or not yet.
    tez::Bool isPaused() const;
    // The current tip, started or shown; null when none.
    const sTutorialTip* getCurrentTip() const { return mCurrentTip; }
    // After the game menu has closed over a current tip: a shown pausing tip
    // takes the HUD again, its shadow comes back; a tip with an arrow has none.
    void checkGamePause();

    // Whether _tip is done; a tip without an entry is not.
    tez::Bool isDone(const sTutorialTip& _tip) const;
    // Writes _tip's entry (the quest button marks its tip done this way).
    void setDone(const sTutorialTip& _tip, tez::Bool _done);
    const tDone& getDoneTable() const { return mDone; }

    // The done table into the café save: a UInt32 count, then the Id
    // (String) and the flag (Bool) of each entry.
    void save(iArch& _arch) const;
    // The same back, over the table's entries; an Id the database does not
    // know is skipped with a warning. A count the bytes left cannot hold
    // fails the archive.
    void load(iArch& _arch);

    // The view's step, then the tutorial's frame while the HUD is visible:
    // "welcome" is raised, the current tip's delay runs on the scaled frame
    // time and the tip opens once it is over; the shadow keeps the screen's
    // size, the arrow bobs.
    void process() override;
    // A disabled tutorial hides its shadow; enabled again, it shows the
    // shadow of a current tip that has one.
    void enabled() override;
    void disabled() override;

    // iTutorialGate: a tip is current.
    tez::Bool isTipUp() const override { return mCurrentTip != nullptr; }

    // iTutorialGate: a café actor that goes away stops being the arrow's
    // target.
    void forgetTarget(const iScreenAnchor* _target) override;

    tez::cControl* getTargetButton() const { return mTargetButton; }
    cGameActor* getTargetActor() const { return mTargetActor; }
    tez::Bool isShown() const { return mShown; }
    tez::Float getRemainingDelay() const { return mRemainingDelay; }
    cTutorialWindow* getWindow() const { return mWindow; }
    tez::cPicture* getArrow() const { return mArrow; }
    tez::cPicture* getShadow() const { return mShadow; }
    const tez::cVector2& getArrowRadius() const { return mArrowRadius; }
    tez::Float getArrowPeriod() const { return mArrowPeriod; }
    const tez::cVector2& getTipOffset() const { return mTipOffset; }

protected:
    ~cTutorial() override;

private:
    // The current tip's window has closed (a window let go of before
    // closes nothing); its tutorial is the view above it.
    static void onWindowClosed(cTutorialWindow* _window);
    // The current tip's entry becomes _done (logged) and none is current.
    void endCurrentTip(tez::Bool _done);
    // Shows the current tip once its delay is over.
    void showCurrentTip();
    // The HUD taken from the player, leaving the quest buttons or the shop
    // button usable for the tips that point at them.
    void pauseHud() const;
    // Moves the arrow and the window beside the target.
    void placeArrow(tez::Float _dt);
    // The window goes (hidden and discarded), if there is one.
    void dropWindow();
    void loadArrow();
    void loadShadow();

    cWidgetKit& mKit;
    cCafeVisit& mVisit;

    // The tutorial's own tip, looked up on the first frame.
    const sTutorialTip* mWelcome = nullptr;
    tez::Bool mWelcomeLooked = false;
    tDone mDone;
    const sTutorialTip* mCurrentTip = nullptr;
    tez::Bool mShown = false;
    tez::cVector2 mWindowPosition;
    tez::cVector2 mAnchor;
    tez::cVector2 mArrowOffset;
    tez::cControl* mTargetButton = nullptr;
    cGameActor* mTargetActor = nullptr;
    tez::Bool mHasArrow = false;
    tez::Float mRemainingDelay = 0;
    cTutorialWindow* mWindow = nullptr;
    tez::cPicture* mArrow = nullptr;
    tez::cVector2 mTipOffset;
    tez::Float mArrowPhase = 0;
    tez::cVector2 mArrowRadius{10, 10};
    tez::Float mArrowPeriod = 0.5f;
    tez::cPicture* mShadow = nullptr;
};
