/*
 * Runs the in-game menu as a chain of slides: showing it stops the café behind it, and the end of
 * its hide is the one place here that switches the HUD and the scene on again. The button
 * callbacks are static, find their menu through the sender and merely start slides; the rest
 * follows in startTransform and endTransform. A window opened from the menu must therefore be
 * visible before that hide ends, or the café would start up underneath it. The application's exit
 * question has its own way in, showExitDialog, and joins the common path again when the answer is
 * No.
 */
#include "cGameMenu.h"

#include "FrontEnd/cExit.h"
#include "FrontEnd/cOptions.h"
#include "Game/cTutorial.h"
#include "Game/cGameProfile.h"
#include "Game/ui/cOficiantTableList.h"
#include "Hud/cExitGame.h"
#include "Hud/cGameScroll.h"
#include "Hud/iGameHud.h"
#include "Hud/uiInputBinding.h"
#include "core/tezApplication.h"
#include "core/tezUrlOpener.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiOwnerOf.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

const char* const cGameMenu::LAYOUT = "game/ui/gamemenu.xml";

cGameMenu::cGameMenu(tez::cView* _parent, cWidgetKit& _kit)
    : cGamePanel(_parent, _kit),
      mContinueButton(new tez::cTextAnimButton(this)),
      mSocialButton(new tez::cTextAnimButton(this)),
      mSupportButton(new tez::cTextAnimButton(this)),
      mMoreGamesButton(new tez::cTextAnimButton(this)),
      mOptionsButton(new tez::cTextAnimButton(this)),
      mAwardsButton(new tez::cTextAnimButton(this)),
      mMainMenuButton(new tez::cTextAnimButton(this)),
      mCloseButton(new tez::cAnimButton(this))
{
    try
    {
        // The buttons exist since the initialiser list, so the layout, read last, can bind them by
        // name. The social and awards buttons get no action here.
        mContinueButton->setOnClick(onContinue);
        mSupportButton->setOnClick(onSupport);
        mMoreGamesButton->setOnClick(onMoreGames);
        mOptionsButton->setOnClick(onOptions);
        mMainMenuButton->setOnClick(onMainMenu);
        // Closing shares the continue action, so both ways out also take the HUD out of menu mode.
        mCloseButton->setOnClick(onContinue);
        loadLayout(LAYOUT);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameMenu::cGameMenu(tez::cView* _parent)");
    }
}

cGameMenu::~cGameMenu()
{
    // Repeats the unbinding of disabled() for a menu destroyed while still enabled; otherwise a
    // key press could reach a menu that is gone.
    uiInputBinding::setKeyPress(this, &cGameMenu::onKeyPressed, false);
}

void cGameMenu::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"ContinueButton", mContinueButton, REQUIRED},
                            {"SocialButton", mSocialButton, OPTIONAL},
                            {"SupportButton", mSupportButton, OPTIONAL},
                            {"MoreGamesButton", mMoreGamesButton, OPTIONAL},
                            {"OptionsButton", mOptionsButton, OPTIONAL},
                            {"AwardsButton", mAwardsButton, OPTIONAL},
                            {"RandomCafe", mMainMenuButton, REQUIRED},
                            {"Exit", mCloseButton, OPTIONAL}});
        mSupportUrl = _xml->getAttribute("SupportUrl");
        mMoreGamesUrl = _xml->getAttribute("MoreGamesUrl");
        // Both addresses are read before this, since an empty string is what marks a button as
        // having nothing to open.
        hideIfUnaddressed(mSupportButton, mSupportUrl);
        hideIfUnaddressed(mMoreGamesButton, mMoreGamesUrl);
        tez::iXml* restart = nullptr;
        if (_xml->getChild("RestartButton", restart))
        {
            // A repeated load reuses the button made by the first one instead of adding another to
            // the menu.
            if (!mRestartButton)
                mRestartButton = new tez::cTextAnimButton(this);
            mRestartButton->loadXML(restart);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameMenu::loadXML(tez::iXml* _xml)");
    }
}

void cGameMenu::enabled()
{
    cGamePanel::enabled();
    if (iGameHud* hud = iGameHud::getInstance())
        hud->setSceneEnabled(false, this);
    uiInputBinding::setKeyPress(this, &cGameMenu::onKeyPressed, true);
}

void cGameMenu::disabled()
{
    cGamePanel::disabled();
    uiInputBinding::setKeyPress(this, &cGameMenu::onKeyPressed, false);
}

void cGameMenu::startTransform(tez::Bool _show)
{
    try
    {
        if (_show)
        {
            // This happens before the base class starts the slide, so the panels are told to close
            // before the menu moves in. Its counterpart is restoreOpenPanels in endTransform,
            // given the same menu.
            if (iGameHud* hud = iGameHud::getInstance())
                hud->closeOpenPanels(this);
            if (cTutorial* tutorial = cTutorial::getInstance())
                tutorial->disable();
        }
        cGamePanel::startTransform(_show);
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameMenu::startTransform(tez::Bool _show)");
    }
}

void cGameMenu::endTransform(tez::Bool _shown)
{
    try
    {
        cGamePanel::endTransform(_shown);
        iGameHud* hud = iGameHud::getInstance();
        if (_shown)
        {
            tez::log::info("Game menu stands");
            if (hud)
            {
                hud->disableInterface();
                hud->setSceneEnabled(false, this);
            }
            cOficiantTableList* tableList = cOficiantTableList::getInstance();
            if (tableList && tableList->isVisible())
                tableList->hideAnimated();
            return;
        }
        // The exit question, the options and the award progress keep the
        // café stopped.
        const cExitGame* exitGame = cExitGame::getInstance();
        // Each early return from here on leaves the HUD and the scene stopped and the closed
        // panels unrestored. A later hide of the menu that finds none of these windows up does the
        // restoring.
        if (exitGame && exitGame->isVisible())
            return;
        const cOptions* options = cOptions::getInstance();
        // After a click on the options button, that window has begun its show before this hide
        // ends, so the café stays stopped. Closing the options calls showAgain, and a later
        // Continue gets past this check.
        if (options && options->isVisible())
            return;
        // The function is tested first because calling an empty std::function throws; without one,
        // nothing further holds the café.
        if (mCafeHeld && mCafeHeld())
            return;
        // The HUD and the scene come back before the tutorial is asked, so that a tip which pauses
        // the game has the last word over them. In the other order this block would undo the
        // pause.
        if (hud)
        {
            hud->enableInterface();
            hud->setSceneEnabled(true, nullptr);
        }
        if (cTutorial* tutorial = cTutorial::getInstance())
        {
            tutorial->enable();
            // A pausing tip takes the HUD back from the player.
            if (tutorial->getCurrentTip())
                tutorial->checkGamePause();
        }
        if (cGameScroll* scroll = cGameScroll::getInstance())
            scroll->enable();
        if (hud)
            hud->restoreOpenPanels(this);
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameMenu::endTransform(tez::Bool _shown)");
    }
}

void cGameMenu::reopen()
{
    showAnimated(true);
}

void cGameMenu::onContinue(tez::cView* _sender)
{
    try
    {
        if (cGameMenu* menu = tez::ownerOf<cGameMenu>(_sender))
            menu->hideAnimated();
        // Menu mode ends at the click, while the café itself waits for the end of the slide. The
        // options and main-menu callbacks leave menu mode alone.
        if (iGameHud* hud = iGameHud::getInstance())
            hud->setMenuMode(false);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameMenu::onContinue");
    }
}

tez::Bool cGameMenu::onKeyPressed(tez::cView* _owner, const OIS::KeyEvent& _event)
{
    if (_event.key == OIS::KC_ESCAPE)
        onContinue(_owner);
    return true;
}

void cGameMenu::hideIfUnaddressed(tez::cView* _button, const tez::String& _url)
{
    if (!_url.empty())
        return;
    _button->hide();
    _button->disable();
}

void cGameMenu::openAddress(const tez::String& _url)
{
    tez::iUrlOpener* opener = tez::iUrlOpener::getInstance();
    if (!opener)
    {
        tez::log::error("No web-address opener: \"" + _url + "\" is not opened");
        return;
    }
    // The window is minimised only when the opener reports success, so a refused address leaves
    // the player in front of the game.
    if (opener->openUrl(_url))
        opener->minimiseWindow();
}

void cGameMenu::onSupport(tez::cView* _sender)
{
    try
    {
        if (cGameMenu* menu = tez::ownerOf<cGameMenu>(_sender))
            openAddress(menu->mSupportUrl);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameMenu::onSupport");
    }
}

void cGameMenu::onMoreGames(tez::cView* _sender)
{
    try
    {
        if (cGameMenu* menu = tez::ownerOf<cGameMenu>(_sender))
            openAddress(menu->mMoreGamesUrl);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameMenu::onMoreGames");
    }
}

void cGameMenu::onMainMenu(tez::cView* _sender)
{
    try
    {
        // The question is shown before the menu starts to hide, because endTransform looks for a
        // visible cExitGame to decide whether the café stays stopped.
        if (cExitGame* exitGame = cExitGame::getInstance())
            exitGame->showAnimated(true);
        if (cGameProfile* cafe = cGameProfile::getInstance())
            cafe->save();
        if (cGameMenu* menu = tez::ownerOf<cGameMenu>(_sender))
            menu->hideAnimated();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameMenu::onMainMenu");
    }
}

void cGameMenu::onOptions(tez::cView* _sender)
{
    try
    {
        cOptions* options = cOptions::getInstance();
        // Tested before the menu moves; otherwise the menu would slide away with nothing taking
        // its place.
        if (!options)
        {
            tez::log::warning("The options cannot open: the game has no options window");
            return;
        }
        if (cGameMenu* menu = tez::ownerOf<cGameMenu>(_sender))
            menu->hideAnimated();
        // Set before the show, so the window already knows its way back when the player can first
        // close it.
        options->setOnClose(&cGameMenu::showAgain);
        options->showAnimated(true);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameMenu::onOptions");
    }
}

void cGameMenu::showAgain(cOptions*)
{
    // The argument is the options window, not a view of the menu, so the menu comes from the
    // singleton; if it is gone by then, nothing happens.
    if (cGameMenu* menu = getInstance())
        menu->reopen();
}

void cGameMenu::showExitDialog()
{
    try
    {
        cExit* exit = cExit::getInstance();
        if (!exit)
            return;
        if (cExitGame* exitGame = cExitGame::getInstance())
            exitGame->hide();
        if (cOficiantTableList* tableList = cOficiantTableList::getInstance())
            tableList->hide();
        iGameHud* hud = iGameHud::getInstance();
        if (hud)
        {
            hud->setMenuMode(true);
            hud->closeOpenPanels(exit);
        }
        // The HUD and the scene are stopped after the hide, so the stop holds whatever hiding the
        // menu does to them.
        hide();
        if (hud)
        {
            hud->disableInterface();
            hud->setSceneEnabled(false, nullptr);
        }
        // The answers are set at each asking, before the question slides in. They are static
        // functions that look the menu up again, so they do not rely on this object.
        exit->setOnYes(&cGameMenu::onExitDialogYes);
        exit->setOnNo(&cGameMenu::onExitDialogNo);
        exit->showAnimated(true);
        tez::log::info("Game menu: the exit question is asked");
    }
    catch (...)
    {
        tez::rethrowTraced("cGameMenu::showExitDialog");
    }
}

void cGameMenu::onExitDialogYes(cExit*)
{
    tez::log::info("Game menu: the player leaves the game");
    if (tez::cApplication* application = tez::cApplication::getInstance())
        application->stop();
}

// The café is given back by endTransform with its usual checks. Those ask for cExitGame, not for
// cExit, so the question still sliding out does not keep the café stopped.
void cGameMenu::onExitDialogNo(cExit* _exit)
{
    try
    {
        tez::log::info("Game menu: the player stays");
        if (_exit)
            _exit->hideAnimated();
        if (iGameHud* hud = iGameHud::getInstance())
            hud->setMenuMode(false);
        // The menu is hidden already: its hide path only gives the café back.
        if (cGameMenu* menu = getInstance())
            menu->hideAnimated();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameMenu::onExitDialogNo");
    }
}
