/*
 * Asks whether to leave the café and passes the answer on. The constructor creates the buttons,
 * reads the layout and attaches the static callbacks, which find their panel again through the
 * sender. The key handler is bound only between enabled and disabled, and Escape takes the same
 * path as the "No" button.
 */
#include "cExitGame.h"

#include "FrontEnd/cModuleManager.h"
#include "Hud/iGameMenu.h"
#include "Hud/uiInputBinding.h"
#include "ui/views/uiOwnerOf.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

const char* const cExitGame::LAYOUT = "game/ui/exitgame.xml";

cExitGame::cExitGame(tez::cView* _parent, cWidgetKit& _kit, cModule* _mainMenu, iGameMenu* _gameMenu)
    : cGamePanel(_parent, _kit),
      mYesButton(new tez::cTextAnimButton(this)),
      mNoButton(new tez::cTextAnimButton(this)),
      mMainMenu(_mainMenu),
      mGameMenu(_gameMenu)
{
    try
    {
        // loadXML binds both buttons by pointer, so they are created in the initialiser list,
        // before the layout is read.
        loadLayout(LAYOUT);
        mYesButton->setOnClick(onYes);
        mNoButton->setOnClick(onNo);
    }
    catch (...)
    {
        tez::rethrowTraced("cExitGame::cExitGame(tez::cView* _parent, cModule* _mainMenu, iGameMenu* _gameMenu)");
    }
}

cExitGame::~cExitGame()
{
    // Unbinds the key handler even if the panel is destroyed while still enabled; otherwise the
    // binding would keep pointing at a dead panel.
    uiInputBinding::setKeyPress(this, &cExitGame::onKeyPressed, false);
}

void cExitGame::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"YesButton", mYesButton, REQUIRED}, {"NoButton", mNoButton, REQUIRED}});
    }
    catch (...)
    {
        tez::rethrowTraced("void cExitGame::loadXML(tez::iXml* _xml)");
    }
}

void cExitGame::enabled()
{
    cGamePanel::enabled();
    uiInputBinding::setKeyPress(this, &cExitGame::onKeyPressed, true);
}

void cExitGame::disabled()
{
    cGamePanel::disabled();
    uiInputBinding::setKeyPress(this, &cExitGame::onKeyPressed, false);
}

void cExitGame::endTransform(tez::Bool _shown)
{
    try
    {
        cGamePanel::endTransform(_shown);
        if (_shown)
            tez::log::info("Leave question stands");
    }
    catch (...)
    {
        tez::rethrowTraced("void cExitGame::endTransform(tez::Bool _shown)");
    }
}

void cExitGame::onYes(tez::cView* _sender)
{
    try
    {
        cExitGame* panel = tez::ownerOf<cExitGame>(_sender);
        cModuleManager* modules = cModuleManager::getInstance();
        // The module changes only when the panel, its main menu and the module manager are all
        // there.
        if (panel && panel->mMainMenu && modules)
            modules->setCurrentModule(panel->mMainMenu);
    }
    catch (...)
    {
        tez::rethrowTraced("cExitGame::onYes");
    }
}

void cExitGame::onNo(tez::cView* _sender)
{
    try
    {
        if (cExitGame* panel = tez::ownerOf<cExitGame>(_sender))
        {
            // The game menu is optional; the panel hides itself with or without one.
            if (panel->mGameMenu)
                panel->mGameMenu->reopen();
            panel->hideAnimated();
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cExitGame::onNo");
    }
}

tez::Bool cExitGame::onKeyPressed(tez::cView* _owner, const OIS::KeyEvent& _event)
{
    // The key handler receives the panel itself rather than a button, and ownerOf in onNo accepts
    // that too.
    if (_event.key == OIS::KC_ESCAPE)
        onNo(_owner);
    return true;
}
