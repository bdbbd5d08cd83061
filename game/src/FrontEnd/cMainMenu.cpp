/*
 * Acts as the hub between the menu's windows: apart from Play, each button callback hides or
 * disables the menu, opens another window and places the shared shadow, and the callback for that
 * window's closing undoes this. The callbacks are mostly static and look the menu up through
 * getInstance, so they can cope with its absence. The profile checks sit in showed() and run in a
 * fixed order: player, game mode, then the message about saving. Player data is not copied into
 * the menu but read from cProfile when needed.
 */
#include "cMainMenu.h"

#include "Awards/cAwardManager.h"
#include "Awards/cAwardProgressWindow.h"
#include "Base/cGlobalShadow.h"
#include "Base/textFit.h"
#include "FrontEnd/cAmbientMusic.h"
#include "FrontEnd/cCredits.h"
#include "FrontEnd/cExit.h"
#include "FrontEnd/cGameModule.h"
#include "FrontEnd/cGameSelectProfile.h"
#include "FrontEnd/cModuleManager.h"
#include "FrontEnd/cNewProfileCallback.h"
#include "FrontEnd/cOptions.h"
#include "FrontEnd/cYesNoPanel.h"
#include "Game/cGameProfile.h"
#include "Hud/uiInputBinding.h"
#include "core/tezApplication.h"
#include "core/tezPlayerProfile.h"
#include "core/tezProfile.h"
#include "sound/tezSoundManager.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiNewProfile.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezStringManager.h"
#include "utils/tezXml.h"

using namespace tez;

const char* const cMainMenu::LAYOUT = "mainmenu/mainmenu.xml";
const char* const cMainMenu::NEW_PROFILE_LAYOUT = "mainmenu/NewProfile.xml";
const char* const cMainMenu::GAME_MODE_QUESTION = "mainmenu/GameModeSelection.xml";
const char* const cMainMenu::NOT_SAVING_TEXT = "System_NotSaving";
const char* const cMainMenu::GAME_MODE_KEY = "GameMode";
const char* const cMainMenu::WELCOME_BACK_TEXT = "MainMenu_Welcome";
const char* const cMainMenu::WELCOME_NEW_TEXT = "MainMenu_WelcomeNew";

// The controls are created in the initializer list because loadLayout, the first call in the body,
// leads to loadXML, which binds them to their layout entries. The callbacks can follow later, as
// nothing is clicked during construction.
cMainMenu::cMainMenu(cView* _module, cWidgetKit& _kit)
    : cUnion(_module, _kit),
      mSelectUser(new cTextAnimButton(this)),
      mPlay(new cTextAnimButton(this)),
      mOptions(new cTextAnimButton(this)),
      mAwards(new cTextAnimButton(this)),
      mCredits(new cTextAnimButton(this)),
      mExit(new cTextAnimButton(this)),
      mUserName(new cTextLine(this))
{
    try
    {
        loadLayout(LAYOUT);
        mSelectUser->setOnClick(&cMainMenu::onSelectUser);
        mPlay->setOnClick(&cMainMenu::onPlay);
        mOptions->setOnClick(&cMainMenu::onOptions);
        mCredits->setOnClick(&cMainMenu::onCredits);
        mAwards->setOnClick(&cMainMenu::onAwards);
        mExit->setOnClick(&cMainMenu::showExitDialog);
        installNewProfileCallback();
    }
    catch (...)
    {
        rethrowTraced("cMainMenu::cMainMenu(cView* _module)");
    }
}

// The key handler is unbound first, so that no key reaches a menu being taken down. The two
// profile screens are looked up afresh because they may have discarded themselves already; the
// game-mode question is known by its pointer, which answerGameMode clears once the question is
// gone.
cMainMenu::~cMainMenu()
{
    uiInputBinding::setKeyPress(this, &cMainMenu::onKeyPress, false);
    if (cSelectProfile* selection = cSelectProfile::getInstance())
        discard(static_cast<cView*>(selection));
    if (cNewProfile* newProfile = cNewProfile::getInstance())
        discard(static_cast<cView*>(newProfile));
    if (mGameModeDialog)
        discard(mGameModeDialog);
}

void cMainMenu::loadXML(iXml* _xml)
{
    try
    {
        cUnion::loadXML(_xml);
        bindChildren(_xml, {{"SelectUser", mSelectUser, OPTIONAL},
                            {"Play", mPlay, OPTIONAL},
                            {"Options", mOptions, OPTIONAL},
                            {"Awards", mAwards, OPTIONAL},
                            {"Credits", mCredits, OPTIONAL},
                            {"Exit", mExit, OPTIONAL},
                            {"UserName", mUserName, OPTIONAL}});
        if (cAmbientMusic* music = cAmbientMusic::getInstance())
            music->play(_xml->getAttribute("Music"));
        if (iSoundManager* sound = iSoundManager::getInstance())
        {
            sound->setMusicVolume(sound->getMusicVolume());
            sound->setSoundVolume(sound->getSoundVolume());
        }
    }
    catch (...)
    {
        rethrowTraced("void cMainMenu::loadXML(iXml* _xml)");
    }
}

// Each early return leaves the later checks for another showing. A player with game mode 0 gets
// the question now, and the message about saving can only follow on a showing where the mode is
// set. Only when there is neither a loaded profile nor a recorded user does the code reach the
// new-profile part at the end.
void cMainMenu::showed()
{
    try
    {
        cUnion::showed();
        // The player named in this run counts as well when the profiles
        // could not be written: the name is not asked for again.
        if (cProfile::getInstance() || cProfile::hasCurrentUser())
        {
            // No profile is loaded but a user is recorded, so that user's profile is put in place.
            // The instance is read again afterwards and may still be null, which is why the steps
            // below test it.
            if (!cProfile::getInstance())
                cPlayerProfile::getInstance()->replace(cProfile::readCurrentUser());
            cProfile* profile = cProfile::getInstance();
            if (profile)
                showPlayer(*profile);
            // The null test comes first and guards the read of the mode. A missing profile is
            // treated like one without a mode, so the question opens in both cases.
            if (!profile || profile->getUInt(GAME_MODE_KEY) == 0)
            {
                openGameModeDialog();
                return;
            }
            tellIfNotSaving(*profile);
            return;
        }
        // A visible selection screen already lets the player name or choose someone, so the
        // new-profile screen is not opened on top of it. The menu hides and the shadow shows in
        // either case.
        const cSelectProfile* selection = cSelectProfile::getInstance();
        if (!(selection && selection->isVisible()))
            openNewProfile();
        hide();
        shadowAt(getDeep());
    }
    catch (...)
    {
        rethrowTraced("void cMainMenu::showed()");
    }
}

void cMainMenu::enabled()
{
    cUnion::enabled();
    if (isVisible())
        log::info("Main menu: up for '" + mUserName->getString().asUTF8() + "'");
    uiInputBinding::setKeyPress(this, &cMainMenu::onKeyPress, true);
}

// Unbinding here means Escape does not reach the menu while another window has it disabled;
// enabled() binds the handler again.
void cMainMenu::disabled()
{
    cUnion::disabled();
    uiInputBinding::setKeyPress(this, &cMainMenu::onKeyPress, false);
}

// The width limit follows the menu's present size: a menu 500 wide gives the name 500 * 0.8 = 400.
// The welcome line is optional in the layout and is skipped when getSubText finds none.
void cMainMenu::showPlayer(cProfile& _profile)
{
    // The name stays inside the card's painted frame.
    textFit::setStringWithin(*mUserName, _profile.mName, getSize().x * NAME_WIDTH_SHARE);
    if (cTextLine* welcome = getSubText("welcome"))
        welcome->setString(_profile.getBool(cGameProfile::kSavedKey) ? WELCOME_BACK_TEXT : WELCOME_NEW_TEXT);
}

// A screen that still exists is shown again with the callback it was given when made. Otherwise a
// new one is made; it is not stored, since it discards itself after use and is found through its
// singleton until then.
void cMainMenu::openNewProfile()
{
    cNewProfile* screen = cNewProfile::getInstance();
    if (!screen)
    {
        screen = new cNewProfile(NEW_PROFILE_LAYOUT);
        screen->mOnUserOk = &cMainMenu::onProfileSelected;
    }
    screen->show();
    screen->enable();
    log::info("Main menu: the new-profile screen asks for a name");
}

void cMainMenu::tellIfNotSaving(const cProfile& _profile)
{
    if (!_profile.hasWriteFailed() || mToldNotSaving)
        return;
    // Set before the menu is hidden and the message opened, so that the showing after the answer
    // passes straight through instead of telling the player again. The flag belongs to this menu
    // object and starts as false with each new one.
    mToldNotSaving = true;
    const String folder = cProfile::getProfilesDir();
    String text = iStringManager::getInstance()->getString(UTFString(NOT_SAVING_TEXT)).asUTF8();
    const size_t place = text.find("{0}");
    // The 3 is the length of "{0}". With the folder "saves", the text "Cannot write to {0}."
    // becomes "Cannot write to saves." Only the first mark is replaced, and a text without one is
    // shown as it is.
    if (place != String::npos)
        text.replace(place, 3, folder);
    hide();
    disable();
    cYesNoPanel* message = new cYesNoPanel(kit(), cOptions::SYSTEM_MESSAGE);
    // The folder is already filled in, so the finished UTF-8 text is decoded and set directly
    // rather than given as a strings key.
    message->getText()->setString(cXml::decodeUtf8(text), false);
    message->setOnYes(&cMainMenu::onNotSavingOk);
    message->show();
    message->enable();
    shadowAt(message->getDeep());
    log::info("Main menu: the player is told that progress cannot be saved in " + folder);
}

void cMainMenu::onNotSavingOk(cView* _message)
{
    try
    {
        discard(_message);
        hideShadow();
        if (cMainMenu* menu = getInstance())
        {
            menu->show();
            menu->enable();
        }
    }
    catch (...)
    {
        rethrowTraced("void cMainMenu::onNotSavingOk(cView* _message)");
    }
}

// The menu is disabled as well as hidden, so the question must be answered before it can be used
// again. The pointer is kept because isGameModeDialogOpen and the destructor depend on it;
// answerGameMode resets it.
void cMainMenu::openGameModeDialog()
{
    hide();
    disable();
    cYesNoPanel* question = new cYesNoPanel(kit(), GAME_MODE_QUESTION);
    question->setOnYes(&cMainMenu::onGameModeYes);
    question->setOnNo(&cMainMenu::onGameModeNo);
    question->showAnimated(true);
    mGameModeDialog = question;
    log::info("Main menu: the game mode is asked");
}

// The depth is cut to a whole number toward zero before it is passed on: 12.7 becomes 12. Without
// a shadow object the call does nothing.
void cMainMenu::shadowAt(Float _depth)
{
    if (cGlobalShadow* shadow = cGlobalShadow::getInstance())
        shadow->show(Float(Int(_depth)));
}

void cMainMenu::hideShadow()
{
    if (cGlobalShadow* shadow = cGlobalShadow::getInstance())
        shadow->hide();
}

// Serves both the OK and the cancel callback of the selection screen and the OK callback of the
// new-profile screen. It therefore cannot assume that a choice was made and looks at the current
// profile instead.
void cMainMenu::onProfileSelected()
{
    try
    {
        cMainMenu* menu = getInstance();
        if (!menu)
            return;
        cProfile* profile = cProfile::getInstance();
        // Without a profile the menu cannot be used, so the name is asked for again and the shadow
        // is left up behind that screen.
        if (!profile)
        {
            // Left without any profile: a player must be named first.
            menu->openNewProfile();
            return;
        }
        const UInt mode = profile->getUInt(GAME_MODE_KEY);
        // The selection screen may still be up when its callback arrives. Hiding it here keeps the
        // visibility tests in showed() and onExitNo from counting it as open.
        if (cSelectProfile* selection = cSelectProfile::getInstance())
        {
            selection->hide();
            selection->disable();
        }
        menu->showPlayer(*profile);
        hideShadow();
        if (mode != 0)
        {
            menu->show();
            menu->enable();
        }
        else
            menu->openGameModeDialog();
    }
    catch (...)
    {
        rethrowTraced("void cMainMenu::onProfileSelected()");
    }
}

// Shared by both answers, which differ only in the number stored: 1 for Yes, 2 for No. Storing a
// value other than 0 is what stops showed() from asking again. Without a profile nothing is
// stored, but the menu still comes back.
void cMainMenu::answerGameMode(cView* _panel, UInt _mode)
{
    discard(_panel);
    // Only the address is compared here; the discarded panel is not used again. Clearing the
    // pointer keeps the destructor from discarding the same panel a second time.
    if (_panel == mGameModeDialog)
        mGameModeDialog = nullptr;
    if (cProfile* profile = cProfile::getInstance())
    {
        profile->setUInt(GAME_MODE_KEY, _mode);
        profile->save();
    }
    log::info("Main menu: game mode " + std::to_string(_mode) + " chosen");
    show();
    enable();
}

void cMainMenu::onGameModeYes(cView* _panel)
{
    try
    {
        if (cMainMenu* menu = getInstance())
            menu->answerGameMode(_panel, GAME_MODE_NORMAL);
    }
    catch (...)
    {
        rethrowTraced("void cMainMenu::onGameModeYes(cView* _panel)");
    }
}

void cMainMenu::onGameModeNo(cView* _panel)
{
    try
    {
        if (cMainMenu* menu = getInstance())
            menu->answerGameMode(_panel, GAME_MODE_EXPERT);
    }
    catch (...)
    {
        rethrowTraced("void cMainMenu::onGameModeNo(cView* _panel)");
    }
}

void cMainMenu::onSelectUser(cView*)
{
    try
    {
        cMainMenu* menu = getInstance();
        if (!menu)
            return;
        menu->hide();
        menu->disable();
        cGameSelectProfile* selection = dynamic_cast<cGameSelectProfile*>(cSelectProfile::getInstance());
        if (!selection)
        {
            selection = new cGameSelectProfile();
            // Leaving the screen runs the same callback as choosing, because the current profile
            // may have been deleted meanwhile and must be checked either way.
            selection->mOnUserOk = &cMainMenu::onProfileSelected;
            selection->mOnUserCancel = &cMainMenu::onProfileSelected;
        }
        selection->show();
        selection->enable();
        shadowAt(menu->getDeep() + 2);
    }
    catch (...)
    {
        rethrowTraced("void cMainMenu::onSelectUser(cView* _sender)");
    }
}

// The menu is not hidden here: changing the current module is all this does. If the module manager
// or the game module does not exist, the click has no effect.
void cMainMenu::onPlay(cView*)
{
    try
    {
        cModuleManager* modules = cModuleManager::getInstance();
        if (modules && cGameModule::getInstance())
            modules->setCurrentModule(cGameModule::getInstance());
    }
    catch (...)
    {
        rethrowTraced("void cMainMenu::onPlay(cView* _sender)");
    }
}

void cMainMenu::onOptions(cView*)
{
    try
    {
        cMainMenu* menu = getInstance();
        cOptions* options = cOptions::getInstance();
        if (!menu || !options)
            return;
        menu->disable();
        menu->hide();
        // Set at each opening, because the options panel is not made by the menu and can outlive
        // it. onOptionsClosed looks the menu up again for the same reason.
        options->setOnClose(&cMainMenu::onOptionsClosed);
        options->showAnimated(true);
        shadowAt(options->getDeep());
    }
    catch (...)
    {
        rethrowTraced("void cMainMenu::onOptions(cView* _sender)");
    }
}

void cMainMenu::onOptionsClosed(cOptions*)
{
    if (cMainMenu* menu = getInstance())
    {
        menu->enable();
        menu->show();
    }
    hideShadow();
}

void cMainMenu::onCredits(cView*)
{
    try
    {
        cMainMenu* menu = getInstance();
        cCredits* credits = cCredits::getInstance();
        if (!menu || !credits)
            return;
        menu->hide();
        menu->disable();
        credits->open(*menu);
        shadowAt(credits->getDeep());
    }
    catch (...)
    {
        rethrowTraced("void cMainMenu::onCredits(cView* _sender)");
    }
}

void cMainMenu::onAwards(cView*)
{
    try
    {
        cMainMenu* menu = getInstance();
        cAwardManager* awards = cAwardManager::getInstance();
        if (!menu || !awards)
            return;
        // The award manager is brought into line with the current player before the window opens.
        // A player without a saved café, or no player at all, gets a reset, so progress left from
        // someone else is not shown.
        cProfile* profile = cProfile::getInstance();
        if (profile && profile->getBool(cGameProfile::kSavedKey))
            awards->load();
        else
            awards->resetProgress();
        menu->hide();
        menu->disable();
        shadowAt(cAwardProgressWindow::open(menu->kit(), awards, *menu).getDeep());
    }
    catch (...)
    {
        rethrowTraced("void cMainMenu::onAwards(cView* _sender)");
    }
}

void cMainMenu::comeBackFromAwards()
{
    show();
    enable();
}

void cMainMenu::showExitDialog(cView*)
{
    try
    {
        cMainMenu* menu = getInstance();
        cExit* exit = cExit::getInstance();
        if (!menu || !exit)
            return;
        // The menu is disabled at once, before the question appears, while its hiding is animated
        // and may take time. This keeps its buttons from being used during the fade.
        menu->disable();
        exit->setOnYes(&cMainMenu::onExitYes);
        exit->setOnNo(&cMainMenu::onExitNo);
        exit->showAnimated(true);
        menu->hideAnimated();
        log::info("Main menu: the exit question is asked");
        shadowAt(exit->getDeep());
    }
    catch (...)
    {
        rethrowTraced("void cMainMenu::showExitDialog(cView* _sender)");
    }
}

// The program is only asked to stop; no window is closed and the shadow stays as it is.
void cMainMenu::onExitYes(cExit*)
{
    log::info("Main menu: the player leaves the game");
    if (cApplication* application = cApplication::getInstance())
        application->stop();
}

void cMainMenu::onExitNo(cExit* _panel)
{
    try
    {
        if (_panel)
            _panel->hideAnimated();
        log::info("Main menu: the player stays");
        cMainMenu* menu = getInstance();
        if (!menu)
            return;
        const cSelectProfile* selection = cSelectProfile::getInstance();
        const cCredits* credits = cCredits::getInstance();
        const cOptions* options = cOptions::getInstance();
        // The exit question can also be raised while another window covers the menu, and then the
        // menu must stay hidden. The selection, credits and options count only when visible, since
        // they can exist unseen, whereas the award window counts as soon as it exists.
        const Bool otherWindowUp = (selection && selection->isVisible()) || (credits && credits->isVisible()) ||
                                   cAwardProgressWindow::getInstance() || (options && options->isVisible()) ||
                                   menu->isGameModeDialogOpen();
        if (!otherWindowUp)
            menu->showAnimated(true);
        hideShadow();
    }
    catch (...)
    {
        rethrowTraced("void cMainMenu::onExitNo(cExit* _panel)");
    }
}

// Escape is the one key acted on, but true is returned for the others too, so they count as
// handled while the menu is enabled.
Bool cMainMenu::onKeyPress(cView*, const OIS::KeyEvent& _event)
{
    try
    {
        if (_event.key == OIS::KC_ESCAPE)
        {
            showExitDialog(nullptr);
            if (cMainMenu* menu = getInstance())
                shadowAt(menu->getDeep());
        }
    }
    catch (...)
    {
        rethrowTraced("Bool cMainMenu::onKeyPress(cView* _owner, const OIS::KeyEvent& _event)");
    }
    return true;
}
