/*
 * Switches the café between being played and being covered by a modal window. Windows register in
 * an ordered map of open panels, which can be closed or restored together, while the scene, the
 * modal shadow and the enabled state of the HUD have calls of their own. Opening the game menu
 * combines these: it sets menu mode, which blocks further registration, then disables the
 * interface and stops the scene. Requests about the regime, the shop button and device moving are
 * passed on to the HUD's other parts.
 */
#include "Hud/cHudPanelHost.h"

#include "Base/cGamePanel.h"
#include "Base/cGlobalShadow.h"
#include "Data/sDeviceConfig.h"
#include "Data/sTutorialTip.h"
#include "Game/cGameProfile.h"
#include "Game/cTutorial.h"
#include "Game/scene/cGameDevice.h"
#include "Game/ui/cGameHand.h"
#include "Hud/cExitGame.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMenu.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameScroll.h"
#include "Hud/cHudButtonHost.h"
#include "Hud/cHudDeviceMover.h"
#include "Hud/cHudRegimeFollower.h"
#include "Hud/iHudView.h"
#include "scene/sceneScene.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

const char* const cHudPanelHost::TIP_BUY_ELEMENT = "buy_element";

namespace
{
    void enableHudPart(tez::cView* _view, tez::Bool _enable)
    {
        if (!_view)
            return;
        if (_enable)
            _view->enable();
        else
            _view->disable();
    }

    tez::cScene* hostedCafeScene()
    {
        const cGameProfile* cafe = cGameProfile::getInstance();
        return cafe ? cafe->getScene() : nullptr;
    }

    // Both parts must stay the same while a panel is registered, since removal rebuilds the key
    // from the panel. The pair compares the place first, so {5, 9} comes before {6, 1}, and the
    // serial decides between equal places.
    cHudPanelHost::tOpenPanels::key_type openPanelKey(const cGamePanel* _panel)
    {
        return {_panel->getPlace(), _panel->getSerial()};
    }
}

cHudPanelHost::cHudPanelHost(iHudView& _hud, cHudButtonHost& _buttons, cHudRegimeFollower& _regime,
                             cHudDeviceMover& _mover)
    : mHud(_hud), mButtons(_buttons), mRegime(_regime), mMover(_mover)
{
}

cHudPanelHost::~cHudPanelHost()
{
    // The map holds plain pointers, so clearing it neither closes nor deletes a panel.
    mOpenPanels.clear();
}

// ---- Open panels ------------------------------------------------------------

void cHudPanelHost::addOpenPanel(cGamePanel* _panel)
{
    if (!_panel || mMenuMode)
        return;
    const cGameMenu* menu = cGameMenu::getInstance();
    if (menu && menu->isVisible() && _panel == cExitGame::getInstance())
        return;
    // emplace keeps an existing entry, so adding the same panel twice has no further effect.
    mOpenPanels.emplace(openPanelKey(_panel), _panel);
}

// Unlike adding, removal also works in menu mode, so a panel that goes away under the game menu
// does not leave its pointer in the map.
void cHudPanelHost::removeOpenPanel(cGamePanel* _panel)
{
    if (_panel)
        mOpenPanels.erase(openPanelKey(_panel));
}

void cHudPanelHost::closeOpenPanels(cGamePanel* _except)
{
    // The loop walks a copy because closing a panel can remove entries from mOpenPanels. The count
    // check looks in the live map and skips a panel that has left it, whose pointer may no longer
    // be valid.
    const tOpenPanels panels = mOpenPanels;
    for (const auto& [key, panel] : panels)
        if (panel != _except && mOpenPanels.count(key))
            panel->close();
}

void cHudPanelHost::restoreOpenPanels(cGamePanel* _except)
{
    // A copy is walked for the same reason as in closeOpenPanels: onModal may change the set
    // during the loop.
    const tOpenPanels panels = mOpenPanels;
    for (const auto& [key, panel] : panels)
        if (panel != _except && mOpenPanels.count(key))
            panel->onModal();
}

// ---- Scene and interface ----------------------------------------------------

tez::Float cHudPanelHost::shadowDepth(cGamePanel* _panel)
{
    if (_panel)
        return _panel->getDeep();
    const cGlobalShadow* shadow = cGlobalShadow::getInstance();
    return shadow ? tez::Float(shadow->getOwnDepth()) : 0;
}

void cHudPanelHost::showEmptyOutputs()
{
    const cGameProfile* cafe = cGameProfile::getInstance();
    if (!cafe)
        return;
    // An output set again with its own count shows the marker when it is
    // empty and its device does not reload it.
    for (cGameDevice* device : cafe->getDevices())
    {
        const sDeviceConfig* config = device->getConfig();
        if (!config || device->isLoading())
            continue;
        for (tez::UInt output = 0; output < sDeviceConfig::kMaxOutputs; ++output)
            if (config->mOutputs[output])
                device->setReadyCount(tez::Int(output), device->getReadyCount(tez::Int(output)), false);
    }
}

void cHudPanelHost::setSceneEnabled(tez::Bool _enabled, cGamePanel* _panel)
{
    try
    {
        if (tez::cScene* scene = hostedCafeScene())
            scene->setProcessing(_enabled);
        // This comes before the shadow lookup, so the markers are refreshed even without a shadow,
        // and on disabling as well as on enabling.
        showEmptyOutputs();
        cGlobalShadow* shadow = cGlobalShadow::getInstance();
        if (!shadow)
            return;
        if (_enabled)
            shadow->hide();
        else
            shadow->show(shadowDepth(_panel));
    }
    catch (...)
    {
        tez::rethrowTraced("cHudPanelHost::setSceneEnabled");
    }
}

void cHudPanelHost::disableInterface()
{
    // The counters and the hand are switched by calls of their own after the view, and
    // enableHudPart skips one that does not exist.
    mHud.getView().disable();
    enableHudPart(cGameExperience::getInstance(), false);
    enableHudPart(cGameMoney::getInstance(), false);
    enableHudPart(cGameHand::getInstance(), false);
}

void cHudPanelHost::enableInterface()
{
    mHud.releaseHeldParts();
    mHud.getView().enable();
    // cHudRegimeFollower::startMovingDevices disables these buttons individually, so they are
    // enabled individually here and not just through the view.
    mButtons.enableWindowButtons(true);
    enableHudPart(cGameExperience::getInstance(), true);
    enableHudPart(cGameMoney::getInstance(), true);
    enableHudPart(cGameHand::getInstance(), true);
}

// Switches the HUD view alone; the counters and the hand are not touched, unlike in
// disableInterface.
void cHudPanelHost::setHudEnabled(tez::Bool _enabled)
{
    enableHudPart(&mHud.getView(), _enabled);
}

tez::Bool cHudPanelHost::isHudOwnEnabled() const
{
    return mHud.getView().isOwnEnabled();
}

tez::Bool cHudPanelHost::isHudEnabled() const
{
    return mHud.getView().isEnabledInChain();
}

tez::cView& cHudPanelHost::getHudView()
{
    return mHud.getView();
}

void cHudPanelHost::hideInterface()
{
    mHud.getView().hide();
    mHud.getMenuButton()->hide();
    if (tez::cScene* scene = hostedCafeScene())
    {
        // The scene is stopped directly and not through setSceneEnabled, which would also show the
        // modal shadow.
        scene->setProcessing(false);
        scene->setVisible(false);
    }
}

void cHudPanelHost::showInterface()
{
    mHud.getView().show();
    mHud.getView().enable();
    mHud.getMenuButton()->show();
    mHud.getMenuButton()->enable();
    // Besides restarting the scene this refreshes the output markers and hides the shadow, so
    // hideInterface and showInterface are not exact mirrors.
    setSceneEnabled(true, nullptr);
    if (tez::cScene* scene = hostedCafeScene())
        scene->setVisible(true);
}

void cHudPanelHost::showGameMenu()
{
    try
    {
        // The menu is looked up first, so that without one the method returns before it has
        // disabled anything or entered menu mode.
        cGameMenu* menu = cGameMenu::getInstance();
        if (!menu)
        {
            tez::log::warning("The game menu cannot open: the café has none");
            return;
        }
        if (cExitGame* exit = cExitGame::getInstance())
            exit->hide();
        cTutorial* tutorial = cTutorial::getInstance();
        if (tutorial && tutorial->getCurrentTip() && tutorial->getCurrentTip()->mId == TIP_BUY_ELEMENT)
            tutorial->stopTip(true);
        if (cGameScroll* scroll = cGameScroll::getInstance())
            scroll->disable();
        // Set before the interface and the scene are switched, so that addOpenPanel refuses panels
        // from here on. The flag stays set until setMenuMode(false) is called.
        mMenuMode = true;
        disableInterface();
        setSceneEnabled(false, nullptr);
        menu->showAnimated(true);
    }
    catch (...)
    {
        tez::rethrowTraced("cHudPanelHost::showGameMenu");
    }
}

// ---- The HUD's other parts ------------------------------------------------

tez::Int cHudPanelHost::getGameRegime() const
{
    return mRegime.getGameRegime();
}

void cHudPanelHost::setGameRegime(tez::Int _regime, tez::Bool _restoring)
{
    mRegime.setGameRegime(_regime, _restoring);
}

tez::Bool cHudPanelHost::isMouseOn() const
{
    return mHud.isMouseOn();
}

void cHudPanelHost::updateShopButton()
{
    mButtons.updateShopButton();
}

void cHudPanelHost::setArrangeBar(tez::cView* _bar)
{
    mRegime.setArrangeBar(_bar);
}

iDeviceMover& cHudPanelHost::getDeviceMover()
{
    return mMover;
}
