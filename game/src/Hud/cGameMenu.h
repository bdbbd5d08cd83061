// The in-game menu of the running café: continue, options, awards, leave
// for the main menu, a support page and a page of more games, and a social
// button. It slides in over a darkened, stopped café and out again; the café
// comes back when the menu's hide ends, unless another window the menu
// opened (the exit question, the options, the award progress) is still up.
// The awards button opens the award progress window, the options button the
// options window (cOptions), after which the menu comes back. When the
// window is about to close, the menu asks the application's exit question
// (cExit) over the stopped café: Yes ends the program, No gives the café
// back.
//
// Layout "game/ui/gamemenu.xml": the panel's attributes; the children
// "ContinueButton", "SocialButton", "SupportButton", "MoreGamesButton",
// "OptionsButton", "AwardsButton", "RandomCafe" (the main-menu button), "Exit"
// (the close button) and an optional "RestartButton" (only "ContinueButton"
// and "RandomCafe" are required); the attributes
// "SupportUrl" and "MoreGamesUrl" (https addresses, see tez::iUrlOpener); a
// button whose address the layout leaves out is hidden, having nothing to
// open.
#pragma once

#include <functional>

#include "Base/cGamePanel.h"
#include "Hud/iGameMenu.h"
#include "utils/tezSingleton.h"

#include <OISKeyboard.h>

namespace tez
{
    class cAnimButton;
    class cTextAnimButton;
}

class cExit;
class cOptions;
class iAwardProgress;

class cGameMenu : public cGamePanel, public tez::cSingleton<cGameMenu>, public iGameMenu
{
public:
    // The layout the constructor reads.
    static const char* const LAYOUT;

    // A hidden, disabled menu under _parent (the café module) with its
    // buttons and their actions. A second one raises "Object already exist.".
    cGameMenu(tez::cView* _parent, cWidgetKit& _kit);

    // The panel's attributes; each button's element when present (a missing
    // one leaves the button as made); the two addresses (a button without
    // one hides); a "RestartButton"
    // element makes the restart button (it does nothing when clicked).
    void loadXML(tez::iXml* _xml) override;
    // The panel's events; enabling also stops the scene behind the menu and
    // binds the key handler, disabling unbinds it.
    void enabled() override;
    void disabled() override;
    // The start of a show closes the HUD's other open panels and stops the
    // tutorial view.
    void startTransform(tez::Bool _show) override;
    // The end of a show logs "Game menu stands", takes the HUD from the
    // player, keeps the scene stopped behind the menu and hides the
    // serving-table list. The end of a hide gives the café back (HUD, scene,
    // tutorial view, camera scroll, the other open panels' modality) unless
    // the in-game exit question or the options window is visible or a
    // window kept by keepCafeStoppedWhile is up.
    void endTransform(tez::Bool _shown) override;
    // Shows the menu again (enabled at the end).
    void reopen() override;

    // Button callbacks; the menu is the sender's owner (tez::ownerOf), the
    // sender itself for the key handler.
    // Continue and close: the menu hides and the HUD leaves menu mode.
    static void onContinue(tez::cView* _sender);
    // Opens the support (more games) address and minimises the game window;
    // the menu stays open.
    static void onSupport(tez::cView* _sender);
    static void onMoreGames(tez::cView* _sender);
    // Shows the exit question, saves the café and hides the menu.
    static void onMainMenu(tez::cView* _sender);
    // The menu slides out and the options window slides in, enabled at its
    // end; closing it brings the menu back (showAgain). Without an options
    // window only a warning is logged.
    static void onOptions(tez::cView* _sender);
    // The options window's close action: the menu shows again.
    static void showAgain(cOptions* _options);

    // The application's exit question over the running café, asked when the
    // window is about to close: the in-game exit question and the
    // serving-table list hide, the HUD goes into menu mode with every other
    // open panel closed, the menu hides at once, the HUD and the scene stop
    // and the exit question slides in, enabled at its end, its answers
    // onExitDialogYes and onExitDialogNo. Logs "Game menu: the exit
    // question is asked". Nothing without an exit question (cExit).
    void showExitDialog();
    // Yes: logs "Game menu: the player leaves the game" and ends the main
    // loop; the application saves the café as it shuts down.
    static void onExitDialogYes(cExit* _exit);
    // No: logs "Game menu: the player stays", the question slides out, the
    // HUD leaves menu mode and the café comes back through the menu's hide
    // path (it stays stopped while the options or the award progress
    // window is still up).
    static void onExitDialogNo(cExit* _exit);
    // Escape acts as the continue button; every key counts as handled.
    static tez::Bool onKeyPressed(tez::cView* _owner, const OIS::KeyEvent& _event);

    const tez::String& getSupportUrl() const { return mSupportUrl; }
    const tez::String& getMoreGamesUrl() const { return mMoreGamesUrl; }
    tez::cTextAnimButton* getContinueButton() const { return mContinueButton; }
    tez::cTextAnimButton* getSocialButton() const { return mSocialButton; }
    tez::cTextAnimButton* getSupportButton() const { return mSupportButton; }
    tez::cTextAnimButton* getMoreGamesButton() const { return mMoreGamesButton; }
    tez::cTextAnimButton* getOptionsButton() const { return mOptionsButton; }
    // Its awards button; the café module gives it the award window's opener.
    tez::cTextAnimButton* getAwardsButton() const { return mAwardsButton; }
    // The award progress the awards button's window shows; the café module
    // hands it with the opener. Null (none) until then.
    void setAwards(const iAwardProgress* _awards) { mAwards = _awards; }
    const iAwardProgress* getAwards() const { return mAwards; }
    // While _held answers true (a window opened from the menu is up), the
    // menu's closing leaves the café stopped.
    void keepCafeStoppedWhile(std::function<tez::Bool()> _held) { mCafeHeld = std::move(_held); }
    // Null without a "RestartButton" element.
    tez::cTextAnimButton* getRestartButton() const { return mRestartButton; }
    tez::cTextAnimButton* getMainMenuButton() const { return mMainMenuButton; }
    tez::cAnimButton* getCloseButton() const { return mCloseButton; }

protected:
    ~cGameMenu() override;

private:
    // Opens _url through the desktop's opener, then minimises the window.
    static void openAddress(const tez::String& _url);
    // An address button without an address: hidden and disabled.
    static void hideIfUnaddressed(tez::cView* _button, const tez::String& _url);

    tez::cTextAnimButton* mContinueButton;
    tez::cTextAnimButton* mSocialButton;
    tez::cTextAnimButton* mSupportButton;
    tez::cTextAnimButton* mMoreGamesButton;
    tez::cTextAnimButton* mOptionsButton;
    tez::cTextAnimButton* mAwardsButton;
    const iAwardProgress* mAwards = nullptr;
    std::function<tez::Bool()> mCafeHeld;
    tez::cTextAnimButton* mRestartButton = nullptr;
    tez::cTextAnimButton* mMainMenuButton;
    tez::cAnimButton* mCloseButton;
    tez::String mSupportUrl;
    tez::String mMoreGamesUrl;
};
