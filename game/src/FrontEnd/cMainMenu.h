// The main menu: six buttons (select user, play, options, awards, credits,
// exit) and the player's name over its pictures. Shown, it makes sure a
// player profile exists and has chosen its game mode: without a recorded
// player it opens the new-profile screen ("mainmenu/NewProfile.xml") over
// the shadow; with a player whose "GameMode" is still 0 it asks for the mode
// ("mainmenu/GameModeSelection.xml": Yes stores 1, No stores 2, saved at
// once). A player whose profile cannot be written is told so once, by a
// message naming the folder, and plays on. Every window it opens hides or disables the menu and stands over
// the shadow; closing the window brings the menu back and the shadow goes.
// Escape and closing the program's window ask the exit question; its Yes
// ends the program. The awards button opens the award progress window.
//
// Layout "mainmenu/mainmenu.xml": the union's attributes and lists, the
// buttons "SelectUser", "Play", "Options", "Awards", "Credits", "Exit", the
// text line "UserName" (each optional) and "Music", the background music.
//
// The profile screens fade out and discard themselves once a profile is
// chosen (the toolkit's way): the menu makes one whenever it opens it and
// discards one still there when it goes.
#pragma once

#include "Awards/iAwardsMainMenu.h"
#include "Base/cUnion.h"
#include "utils/tezSingleton.h"

#include <OISKeyboard.h>

namespace tez
{
    class cProfile;
    class cTextAnimButton;
    class cTextLine;
}

class cExit;
class cOptions;
class cYesNoPanel;

class cMainMenu : public cUnion, public tez::cSingleton<cMainMenu>, public iAwardsMainMenu
{
public:
    static const char* const LAYOUT;
    static const char* const NEW_PROFILE_LAYOUT;
    static const char* const GAME_MODE_QUESTION;
    // The strings key of the message that progress cannot be saved; "{0}"
    // in it stands for the folder that cannot be written.
    static const char* const NOT_SAVING_TEXT;
    // The profile value of the chosen game mode: 0 not chosen, 1 normal, 2
    // expert.
    static const char* const GAME_MODE_KEY;
    // The welcome over the name: for a player with a café, and for a new one.
    static const char* const WELCOME_BACK_TEXT;
    static const char* const WELCOME_NEW_TEXT;
    // The share of the menu card's width a player's name may take.
    static constexpr tez::Float NAME_WIDTH_SHARE = 0.8f;
    static constexpr tez::UInt GAME_MODE_NORMAL = 1;
    static constexpr tez::UInt GAME_MODE_EXPERT = 2;

    // Under _module with its buttons and name line, LAYOUT read (its music
    // starts), the button callbacks set; new profiles take the settings'
    // volumes (installNewProfileCallback). A second menu raises "Object
    // already exist.".
    cMainMenu(tez::cView* _module, cWidgetKit& _kit);

    // The union's attributes and lists, the controls, then the music.
    void loadXML(tez::iXml* _xml) override;
    // The picture's event, then the profile checks above.
    void showed() override;
    // The union's events, then the key handler bound (unbound).
    void enabled() override;
    void disabled() override;

    // Button callbacks (the sender is not used).
    // The profile selection screen over the shadow.
    static void onSelectUser(tez::cView* _sender);
    // The café module becomes the current module.
    static void onPlay(tez::cView* _sender);
    // The options panel over the shadow; its closing brings the menu back.
    static void onOptions(tez::cView* _sender);
    // The credits over the shadow.
    static void onCredits(tez::cView* _sender);
    // The award progress over the shadow, loaded from the player's café
    // save (reset without one); its closing brings the menu back.
    static void onAwards(tez::cView* _sender);
    // The award progress closed: the menu is enabled and shown again.
    void comeBackFromAwards() override;
    // The exit question over the shadow; the menu hides animated.
    static void showExitDialog(tez::cView* _sender);

    // A profile was chosen or made (or the selection left): its name goes
    // into the name line, the shadow goes, and the menu shows unless the
    // game mode is still to be asked.
    static void onProfileSelected();
    // The message that progress cannot be saved answered: it goes, the menu
    // shows and the shadow goes.
    static void onNotSavingOk(tez::cView* _message);
    // The game-mode answers: the question goes, the mode is stored and the
    // profiles saved, the menu shows.
    static void onGameModeYes(tez::cView* _panel);
    static void onGameModeNo(tez::cView* _panel);
    // The options closed: the menu is back, the shadow goes.
    static void onOptionsClosed(cOptions* _panel);
    // Exit Yes: the program ends after this frame.
    static void onExitYes(cExit* _panel);
    // Exit No: the question hides; the menu comes back unless another
    // window is up; the shadow goes.
    static void onExitNo(cExit* _panel);
    // Escape: the exit question; every key is consumed.
    static tez::Bool onKeyPress(tez::cView* _owner, const OIS::KeyEvent& _event);

    tez::cTextAnimButton* getSelectUserButton() const { return mSelectUser; }
    tez::cTextAnimButton* getPlayButton() const { return mPlay; }
    tez::cTextAnimButton* getOptionsButton() const { return mOptions; }
    tez::cTextAnimButton* getAwardsButton() const { return mAwards; }
    tez::cTextAnimButton* getCreditsButton() const { return mCredits; }
    tez::cTextAnimButton* getExitButton() const { return mExit; }
    tez::cTextLine* getUserName() const { return mUserName; }
    tez::Bool isGameModeDialogOpen() const { return mGameModeDialog != nullptr; }
    // The game-mode question while it is open; null otherwise.
    cYesNoPanel* getGameModeDialog() const { return mGameModeDialog; }

protected:
    // The profile screens and the game-mode question still there are
    // discarded; the key handler goes.
    ~cMainMenu() override;

private:
    // The player's name in the name line, cut to the menu's width, under
    // the welcome: "back" only for a player whose café was saved.
    void showPlayer(tez::cProfile& _profile);
    // Hides and disables the menu and asks for the game mode.
    void openGameModeDialog();
    // Once a run, when the player's profile cannot be written, a message
    // over the shadow (the options' system message) tells that progress
    // cannot be saved and in which folder; the menu waits hidden behind it
    // and the game plays on without saving.
    void tellIfNotSaving(const tez::cProfile& _profile);
    // The new-profile screen, shown and enabled over the shadow.
    void openNewProfile();
    void answerGameMode(tez::cView* _panel, tez::UInt _mode);
    // The shadow just behind a view of depth _depth.
    static void shadowAt(tez::Float _depth);
    static void hideShadow();

    tez::cTextAnimButton* mSelectUser;
    tez::cTextAnimButton* mPlay;
    tez::cTextAnimButton* mOptions;
    tez::cTextAnimButton* mAwards;
    tez::cTextAnimButton* mCredits;
    tez::cTextAnimButton* mExit;
    tez::cTextLine* mUserName;
    cYesNoPanel* mGameModeDialog = nullptr;
    tez::Bool mToldNotSaving = false;
};
