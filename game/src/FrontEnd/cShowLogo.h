// The logo sequence of the splash screen: the logos of "splash/showlogo.xml"
// one after the other on a single picture, each faded in, held and faded out.
// A key press or a mouse press skips the current logo at once (the next one
// starts at alpha 0, with no fade-out). After the last logo the sequence
// hides, discards itself and switches the screen modules to the main menu.
//
// Phases of a logo: 0 fade-up (alpha timer / fade-up time), 1 show (ends
// once the timer is strictly greater than the show time), 2 fade-down
// (alpha 1 - timer / fade-down time), then the next logo; 3 idle, before the
// first logo. A phase ends in the frame in which its timer reaches its
// length, and the time beyond is dropped; a fade of length 0 or less ends in
// its first frame at its end alpha. A logo whose picture is not a resource
// in any group is skipped without being shown.
//
// The sequence is a root view, hidden and disabled until the splash module
// runs: its timer stands still and skips are not bound before. A sequence
// that ends before the splash module runs (no logo to show) switches to the
// main menu only once the splash module runs (cLogoModule), so that the
// loading screen and the game database exist by then.
//
// Layout: the root's view attributes; "Pic" the picture's attributes; "List"
// one child per logo (of any element name, in document order), read by
// cLogoInfo.
#pragma once

#include "FrontEnd/cLogoInfo.h"
#include "ui/input/uiKeyEvents.h"
#include "ui/input/uiMouseEvents.h"
#include "ui/views/uiView.h"
#include "utils/tezSingleton.h"

#include <OISKeyboard.h>
#include <OISMouse.h>
#include <vector>

namespace tez
{
    class cPicture;
}

class cShowLogo : public tez::cKeyEvents,
                  public tez::cMouseEvents,
                  public tez::cView,
                  public tez::cSingleton<cShowLogo>
{
public:
    static const char* const LAYOUT;

    enum ePhase
    {
        PHASE_FADE_UP = 0,
        PHASE_SHOW = 1,
        PHASE_FADE_DOWN = 2,
        PHASE_IDLE = 3
    };

    // Listens to keys and the mouse, builds the hidden root view and its
    // picture, reads LAYOUT, then prepares logo 0 (or finishes when there is
    // none). A second sequence raises "Object already exist.".
    cShowLogo();

    // The listeners' callbacks: each takes the event and does nothing
    // (skipping goes through the UI input router).
    bool keyPressed(const OIS::KeyEvent& _event) override;
    bool keyReleased(const OIS::KeyEvent& _event) override;
    bool mouseMoved(const OIS::MouseEvent& _event) override;
    bool mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button) override;
    bool mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button) override;

    // The view's attributes, "Pic" and the logos of "List".
    void loadXML(tez::iXml* _xml) override;
    // One frame of the current phase on the clock's scaled frame time.
    void process() override;
    // The view's event, then onSkip bound for key and mouse presses.
    void enabled() override;
    // The view's event, then both skip handlers unbound.
    void disabled() override;

    // Starts logo _index at alpha 0 in the fade-up phase; a logo whose
    // picture is no resource goes on to the next at once.
    void showLogo(tez::Int _index);
    // The logo after the current one, or finish after the last.
    void nextLogo();
    // Hides and disables the sequence, discards it and, when the splash
    // module runs, makes the main menu the current module.
    void finish();
    // The skip handlers: the next logo at once; the press is consumed.
    static tez::Bool onSkip(tez::cView* _owner);
    static tez::Bool onKeySkip(tez::cView* _owner, const OIS::KeyEvent& _event);
    static tez::Bool onMouseSkip(tez::cView* _owner, const OIS::MouseEvent& _event, OIS::MouseButtonID _button);
    // Makes the main menu the current module.
    static void switchToMainMenu();

    tez::Int getCurrentLogo() const { return mCurrentLogo; }
    tez::Int getPhase() const { return mPhase; }
    tez::Float getPhaseTimer() const { return mPhaseTimer; }
    const std::vector<cLogoInfo>& getLogos() const { return mLogos; }
    tez::cPicture* getPicture() const { return mPicture; }
    // Whether the sequence has ended (it waits to be deleted).
    tez::Bool isFinished() const { return mFinished; }
    // The splash module runs: from now on the end of the sequence switches
    // to the main menu at once (before, the module switches when it runs).
    void setModuleRunning() { mModuleRunning = true; }

protected:
    ~cShowLogo() override;

private:
    // The alpha of a fade _timer into _length: _timer / _length, or 1 for a
    // fade without length.
    static tez::Float fadeShare(tez::Float _timer, tez::Float _length);

    tez::Int mCurrentLogo = -1;
    tez::Int mPhase = PHASE_IDLE;
    std::vector<cLogoInfo> mLogos;
    tez::cPicture* mPicture;
    tez::Float mPhaseTimer = 0;
    tez::Bool mFinished = false;
    tez::Bool mModuleRunning = false;
};
