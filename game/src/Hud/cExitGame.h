// The question asked from inside the running café before leaving for the
// main menu. "Yes" switches the screen modules to the main menu, which tears
// the café down; "No" or Escape goes back to the game menu it was handed.
// While it is up the café stays stopped (the game menu's hide leaves it so).
//
// Layout "game/ui/exitgame.xml": the panel's attributes and the children
// "YesButton" and "NoButton" (required: a missing one is logged and leaves its
// button unconfigured).
#pragma once

#include "Base/cGamePanel.h"
#include "utils/tezSingleton.h"

#include <OISKeyboard.h>

namespace tez
{
    class cTextAnimButton;
}

class cModule;
class iGameMenu;

class cExitGame : public cGamePanel, public tez::cSingleton<cExitGame>
{
public:
    // The layout the constructor reads.
    static const char* const LAYOUT;

    // A hidden panel under _parent (the café module) with its two buttons;
    // "Yes" makes _mainMenu the current module (null: "Yes" only hides),
    // "No" reopens _gameMenu (null: "No" only hides). A second one raises
    // "Object already exist.".
    cExitGame(tez::cView* _parent, cWidgetKit& _kit, cModule* _mainMenu, iGameMenu* _gameMenu);

    // The panel's attributes, then the two buttons' elements (both required).
    void loadXML(tez::iXml* _xml) override;
    // The panel's events, then the key handler is bound (unbound).
    void enabled() override;
    void disabled() override;
    // Logs "Leave question stands" once it has come in.
    void endTransform(tez::Bool _shown) override;

    // Button callbacks; the panel is the sender's owner (tez::ownerOf), the
    // sender itself for the key handler.
    // Makes the main menu the current module; nothing when it is current.
    static void onYes(tez::cView* _sender);
    // Shows the game menu handed again (enabled at the end) and hides this
    // panel.
    static void onNo(tez::cView* _sender);
    // Escape answers "No"; every key counts as handled.
    static tez::Bool onKeyPressed(tez::cView* _owner, const OIS::KeyEvent& _event);

    tez::cTextAnimButton* getYesButton() const { return mYesButton; }
    tez::cTextAnimButton* getNoButton() const { return mNoButton; }

protected:
    ~cExitGame() override;

private:
    tez::cTextAnimButton* mYesButton;
    tez::cTextAnimButton* mNoButton;
    cModule* mMainMenu;
    iGameMenu* mGameMenu;
};
