/*
 * Builds the café's HUD controls, places them from an XML layout and turns clicks and Escape into
 * windows, quest progress or tutorial steps. The constructor creates the controls before it loads
 * the layout, because loadXML binds existing pointers, records their places and only then lays
 * them out for the screen. The button callbacks are static and find the live HUD or its panel host
 * through iGameHud, so they do nothing useful until a host is published. The frame step follows
 * the café's regime, and onHide slides the three carrier panels together with the hide button's
 * look. For the tutorial, enableOnly narrows input to one control and remembers what it switched
 * off, and releaseHeldParts gives that back.
 */
#include "Hud/cGameUI.h"

#include "Base/cExperienceDependentButton.h"
#include "Base/cGamePanel.h"
#include "Base/cGlobalShadow.h"
#include "Base/cLevelDepButton.h"
#include "Base/cTipBase.h"
#include "Base/cTipButton.h"
#include "Base/cScreenMetrics.h"
#include "Base/cWidgetKit.h"
#include "Data/cGameDb.h"
#include "Data/sTutorialTip.h"
#include "FrontEnd/cAmbientMusic.h"
#include "Game/cCafeRegime.h"
#include "Game/cCafeVisit.h"
#include "Game/cGameProfile.h"
#include "Game/cTutorial.h"
#include "Game/iQuestEvents.h"
#include "Game/sTut.h"
#include "Game/ui/cGameHand.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMenu.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameScroll.h"
#include "Hud/cPausePanel.h"
#include "Hud/loadHudLayout.h"
#include "Hud/tHidenUI.h"
#include "Quests/cQuestButtonsPanel.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <algorithm>
#include <vector>

const char* const cGameUI::LAYOUT = "game/ui/gameui.xml";
const char* const cGameUI::TIP_CLICK_SHOP = "click_shop";

namespace
{
    // The HUD view behind the published panel host; null without one.
    cGameUI* publishedHud()
    {
        // The cast yields null when the host's view is some other class, so callers must test the
        // result even when a host exists.
        iGameHud* host = iGameHud::getInstance();
        return host ? dynamic_cast<cGameUI*>(&host->getHudView()) : nullptr;
    }
}

cGameUI::cGameUI(tez::cView* _parent, cWidgetKit& _kit) : cUnion(_parent, _kit), cFlexibleUiItem(_kit)
{
    // The panels come first because the shop, personnel, depot and exterior shop controls below
    // take mRightPanel as their parent.
    mUpPanel = new tSlidingPanel(this, kit());
    mRightPanel = new tSlidingPanel(this, kit());
    mDownPanel = new tSlidingPanel(this, kit());
    // Built without a parent, so it is a root view: the HUD's destructor has to discard it and
    // enabled() has to enable it by hand.
    mMenuButton = new tez::cTextAnimButton(nullptr);
    mRecipesButton = new cLevelDepButton(this, kit());
    mShopButton = new cLevelDepButton(mRightPanel, kit());
    mPersonnelButton = new cExperienceDependentButton(mRightPanel, kit());
    mPhotoButton = new cLevelDepButton(this, kit());
    mInventoryButton = new cLevelDepButton(this, kit());
    mLotteryButton = new cLevelDepButton(this, kit());
    mDepotButtonBack = new tez::cPicture(mRightPanel);
    // A child of its backing picture. The layout binds only the picture ("DepotButtonBack"), not
    // this button by name.
    mDepotButton = new tez::cAnimButton(mDepotButtonBack);
    mHideButton = new cExpandButton(this, kit());
    mMoveButton = new cLevelDepButton(this, kit());
    mExteriorShopButton = new cExperienceDependentButton(mRightPanel, kit());
    mPausePanel = new cPausePanel(this, kit());

    // Needs every control above to exist, since it leads to loadXML, which dereferences them while
    // binding, anchoring and sliding.
    loadHudLayout(*this, LAYOUT, "HUD");

    for (tSlidingPanel* panel : {mUpPanel, mRightPanel, mDownPanel})
    {
        panel->show();
        panel->enable();
        // Only the panel's own picture turns transparent. The panel stays shown and enabled
        // because the buttons it carries answer only while the views above them do.
        panel->setAlpha(0);
    }
    mMenuButton->setOnClick(&cGameUI::onGameMenu);
    mShopButton->setOnClick(&cGameUI::onShop);
    mPhotoButton->setOnClick(&cGameUI::onPhoto);
    mDepotButton->setOnClick(&cGameUI::onDepot);
    // Without the database the two buttons keep the required level they were built with.
    if (const cGameDb* db = cGameDb::getInstance())
    {
        mPersonnelButton->setRequiredLevel(db->getMinPersonalUnlockLevel());
        mExteriorShopButton->setRequiredLevel(tez::Int(db->getExterierUnlockLevel()));
    }
    mPersonnelButton->onLockedClick = &cGameUI::onLockedButton;
    mExteriorShopButton->onLockedClick = &cGameUI::onLockedButton;
}

cGameUI::~cGameUI()
{
    if (cGameProfile* cafe = cGameProfile::getInstance())
    {
        if (cafe->getRegime().hasListener(&mRegime))
            cafe->getRegime().removeListener(&mRegime);
        // The café's HUD link is cleared only while it still points at this HUD's part, so a link
        // set by someone else since then survives.
        if (cafe->getHud() == &mCafeHud)
            cafe->setHud(nullptr);
    }
    if (tez::cInputManagerUI* input = tez::cInputManagerUI::getInstance())
        input->unbindKeyPress(this, &cGameUI::onKeyPressed);
    tez::discard(mMenuButton);
}

void cGameUI::attachCafe(cGameProfile& _cafe)
{
    // Replaces whatever HUD link the café had, while the listener is added only once, so attaching
    // the same café again is harmless.
    _cafe.setHud(&mCafeHud);
    if (!_cafe.getRegime().hasListener(&mRegime))
        _cafe.getRegime().addListener(&mRegime);
}

void cGameUI::setWindows(iCafeWindows& _windows)
{
    // The device mover keeps its own reference, so both must be switched together. _windows is
    // held by address and must outlive its use here.
    mWindows = &_windows;
    mMover.setWindows(_windows);
}

void cGameUI::loadXML(tez::iXml* _xml)
{
    try
    {
        cUnion::loadXML(_xml);
        bindChildren(_xml, {{"GameMenu", mMenuButton, REQUIRED},
                            {"Recipes", mRecipesButton, REQUIRED},
                            {"Shop", mShopButton, REQUIRED},
                            {"Personnel", mPersonnelButton, REQUIRED},
                            {"Photo", mPhotoButton, OPTIONAL},
                            {"Inventory", mInventoryButton, OPTIONAL},
                            {"Lotery", mLotteryButton, OPTIONAL},
                            {"Move", mMoveButton, OPTIONAL},
                            {"DepotButtonBack", mDepotButtonBack, OPTIONAL},
                            {"HideBtn", mHideButton, REQUIRED},
                            {"UpPanel", mUpPanel, REQUIRED},
                            {"RightPanel", mRightPanel, REQUIRED},
                            {"DownPanel", mDownPanel, REQUIRED},
                            {"ExteriorShop", mExteriorShopButton, OPTIONAL}});

        mMusic = _xml->getAttribute("Music");
        // An empty name starts nothing, and whatever is playing is left alone.
        if (!mMusic.empty())
            if (cAmbientMusic* music = cAmbientMusic::getInstance())
                music->play(mMusic);
        mRegime.createDayEndSound(_xml->getAttribute("DayEndSound"));

        // The order matters: the layout places are recorded here and on the next line before
        // updateLayout moves anything. Recording afterwards would take already shifted positions
        // for the layout's own.
        anchorButtons();
        mRightPanel->captureLayout();
        updateLayout(kit().getScreen().getViewportSize());
        onHide(false);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::loadXML");
    }
}

void cGameUI::anchorButtons()
{
    const uint8_t topRight = tez::cControl::SA_RIGHT | tez::cControl::SA_TOP;
    const uint8_t bottomRight = tez::cControl::SA_RIGHT | tez::cControl::SA_BOTTOM;
    // Cleared first, so reading a layout again does not leave two entries for a button.
    mAnchoredButtons.clear();
    // The hide button, the right panel and the pause banner are missing here because updateLayout
    // asks each of them to place itself.
    for (const auto& anchored : std::initializer_list<std::pair<tez::cControl*, uint8_t>>{
             {mMenuButton, topRight},
             {mPhotoButton, topRight},
             {mInventoryButton, topRight},
             {mMoveButton, topRight},
             {mLotteryButton, topRight},
             {mRecipesButton, bottomRight}})
        mAnchoredButtons.push_back({anchored.first, anchored.first->getPosition(), anchored.second});
}

void cGameUI::updateLayout(const tez::cVector2& _screenSize)
{
    const cScreenMetrics& screen = kit().getScreen();
    // Always computed from the recorded layout place, not from the current position, so repeated
    // screen changes do not add up their shifts.
    for (const sAnchoredButton& anchored : mAnchoredButtons)
        anchored.button->setPosition(screen.anchor(anchored.layoutPos, anchored.align, _screenSize));
    mHideButton->update();
    mRightPanel->updateLayout();
    mPausePanel->updateLayout(_screenSize);
}

void cGameUI::process()
{
    try
    {
        cUnion::process();
        // Runs before the regime is read, so a day that turns to closed in this frame raises the
        // shop tip in the same frame.
        mRegime.followDayEnd();
        if (mRegime.getGameRegime() == cCafeRegime::REGIME_CLOSED)
        {
            sTut(cTutorial::getInstance(), TIP_CLICK_SHOP).showOnButton(mShopButton);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::process");
    }
}

void cGameUI::onHide(tez::Bool _show)
{
    try
    {
        // Also called by the regime's changes, not just the hide button. With the button
        // collapsed, onHide(true) slides the panels in and expands it; a second onHide(true) finds
        // it expanded and leaves it alone.
        for (tSlidingPanel* panel : {mUpPanel, mRightPanel, mDownPanel})
        {
            if (_show)
                panel->showInterface();
            else
                panel->hideInterface();
        }
        // The café's opening and closing slide the panels too: the hide
        // button follows, or its next click would slide them nowhere.
        if (mHideButton && mHideButton->isExpanded() != _show)
            mHideButton->setExpanded(_show);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::onHide");
    }
}

void cGameUI::enableOnly(tez::cView* _part)
{
    // A part answers only while every view above it does: the views on the
    // way down from the HUD stay enabled and their other children (but the
    // menu button) are disabled one by one instead.
    std::vector<tez::cView*> path;
    // Collects the chain from _part upwards, without the HUD itself. For the shop button the path
    // is {shop button, right panel}. A null _part gives an empty path, so the HUD's enabled
    // children are all held.
    for (tez::cView* view = _part; view && view != this; view = view->getParent())
        path.push_back(view);
    const auto onPath = [&path](const tez::cView* _view) {
        return std::find(path.begin(), path.end(), _view) != path.end();
    };
    // The views whose children are filtered: the path without _part, plus the HUD. For the shop
    // button these are {right panel, HUD}, so the personnel button and the up panel are both held.
    // _part's own children are not touched. The empty test keeps the iterator from stepping past
    // the end.
    std::vector<tez::cView*> parents(path.begin() + (path.empty() ? 0 : 1), path.end());
    parents.push_back(this);
    for (tez::cView* parent : parents)
        for (tez::cView* child : parent->getChildren())
            if (!onPath(child) && child != mMenuButton && child->isOwnEnabled())
            {
                // Only children that were enabled themselves get here, so the later release does
                // not switch on a view that was already off. A second call before the release
                // appends to the list, and the release then enables both sets.
                child->disable();
                mHeldForTutorial.push_back(child);
            }
    for (tez::cView* view : path)
        view->enable();
    enable();
}

void cGameUI::releaseHeldParts()
{
    // The list holds plain pointers, so a held view must stay alive until this runs. With nothing
    // held the call does nothing.
    for (tez::cView* child : mHeldForTutorial)
        child->enable();
    mHeldForTutorial.clear();
}

void cGameUI::enabled()
{
    try
    {
        cUnion::enabled();
        tez::cInputManagerUI* input = tez::cInputManagerUI::getInstance();
        // The test keeps the key handler bound once, however often the HUD is enabled.
        if (input && !input->isKeyPressBinded(this, &cGameUI::onKeyPressed))
            input->bindKeyPress(this, &cGameUI::onKeyPressed);
        // As a root view the menu button does not follow the HUD's state. disabled() has no
        // counterpart to this line, so the button stays usable while the HUD is off.
        mMenuButton->enable();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::enabled");
    }
}

void cGameUI::disabled()
{
    try
    {
        cUnion::disabled();
        tez::cInputManagerUI* input = tez::cInputManagerUI::getInstance();
        if (input && input->isKeyPressBinded(this, &cGameUI::onKeyPressed))
            input->unbindKeyPress(this, &cGameUI::onKeyPressed);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::disabled");
    }
}

std::vector<tez::cButtonPrototype*> cGameUI::hoverButtons() const
{
    std::vector<tez::cButtonPrototype*> buttons{mMenuButton,  mRecipesButton, mPersonnelButton,   mPhotoButton,
                                                mInventoryButton, mDepotButton, mHideButton, mMoveButton,
                                                mShopButton,  mExteriorShopButton};
    // The counters are views outside this class and may not exist yet, so they are looked up anew
    // on each call.
    if (const cGameExperience* experience = cGameExperience::getInstance())
    {
        buttons.push_back(experience->getLevelTip());
        buttons.push_back(experience->getExpTip());
    }
    if (const cGameMoney* money = cGameMoney::getInstance())
        buttons.push_back(money->getMoneyTip());
    return buttons;
}

tez::Bool cGameUI::isMouseOn() const
{
    try
    {
        // Pressed counts as well as hover, because a button held down has left the hover state
        // while the pointer is still on it. Null entries are skipped.
        for (const tez::cButtonPrototype* button : hoverButtons())
            if (button && (button->getState() == tez::BS_HOVER || button->getState() == tez::BS_PRESSED))
                return true;
        const cQuestButtonsPanel* quests = cQuestButtonsPanel::getInstance();
        if (quests && quests->isMouseOn())
            return true;
        const cGameHand* hand = cGameHand::getInstance();
        return hand && hand->hasMovingFinger();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::isMouseOn");
    }
}

// ---- Button callbacks ----------------------------------------------------

void cGameUI::onGameMenu(tez::cView* /*_sender*/)
{
    try
    {
        const cGameMenu* menu = cGameMenu::getInstance();
        iGameHud* host = iGameHud::getInstance();
        // A menu that was never created counts as not up, so the host is asked to show it.
        if (host && !(menu && menu->isVisible()))
            host->showGameMenu();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::onGameMenu");
    }
}

tez::Bool cGameUI::onKeyPressed(tez::cView* /*_owner*/, const OIS::KeyEvent& _event)
{
    // The handler passes null because onGameMenu ignores its sender.
    if (_event.key == OIS::KC_ESCAPE)
        onGameMenu(nullptr);
    return true;
}

void cGameUI::onShop(tez::cView* /*_sender*/)
{
    cTutorial* tutorial = cTutorial::getInstance();
    const sTut clickShop(tutorial, TIP_CLICK_SHOP);
    const sTutorialTip* current = tutorial ? tutorial->getCurrentTip() : nullptr;
    // Another tip blocks the click before anything changes. With no tip, current is null and the
    // click goes on; with the shop's own tip both pointers match and the step is finished below.
    if (current && current != clickShop.mTip)
        return;
    if (current)
        tutorial->finishStep(clickShop.mTip);
    if (cGlobalShadow* shadow = cGlobalShadow::getInstance())
        shadow->hide();
    cGameUI* self = publishedHud();
    if (!self)
        return;
    iCafeWindows& windows = *self->mWindows;
    // A restyle still waiting for its answer is given up.
    windows.close(iCafeWindows::eWindow::ApplyStyle);
    // Checked before the scroll is disabled, so a café without a device shop does not lose its
    // camera dragging to a window that never opens.
    if (!windows.has(iCafeWindows::eWindow::DeviceShop))
        return;
    if (cGameScroll* scroll = cGameScroll::getInstance())
        scroll->disable();
    windows.open(iCafeWindows::eWindow::DeviceShop);
}

void cGameUI::onPhoto(tez::cView* /*_sender*/)
{
    // Any current tip swallows the click, so a photo taken during a tutorial step does not count
    // for a quest.
    const cTutorial* tutorial = cTutorial::getInstance();
    if (tutorial && tutorial->getCurrentTip())
        return;
    if (const cGameProfile* cafe = cGameProfile::getInstance())
        cafe->visit().get<iQuestEvents>().incrementTask("make_photo", nullptr, 0);
}

void cGameUI::onDepot(tez::cView* /*_sender*/)
{
    const cTutorial* tutorial = cTutorial::getInstance();
    if (tutorial && tutorial->getCurrentTip())
        return;
    if (cGameUI* self = publishedHud())
        self->showDepot();
}

void cGameUI::showDepot()
{
    try
    {
        // Must come before the interface is disabled: with no window to close again, nothing here
        // would hand the HUD back to the player.
        if (!mWindows->has(iCafeWindows::eWindow::Depot))
        {
            tez::log::info("cGameUI::showDepot: the café has no depot window to show");
            return;
        }
        mPanelHost.disableInterface();
        // The depot goes along as the panel concerned while the scene is switched off. The cast
        // gives null if the window's view is not a cGamePanel.
        mPanelHost.setSceneEnabled(false, dynamic_cast<cGamePanel*>(mWindows->view(iCafeWindows::eWindow::Depot)));
        mWindows->open(iCafeWindows::eWindow::Depot);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::showDepot");
    }
}

void cGameUI::onLockedButton(tez::cView* /*_sender*/)
{
    // The click opens nothing. It only draws the eye to the level, and without an experience
    // counter it has no effect.
    if (cGameExperience* experience = cGameExperience::getInstance())
        experience->startLevelPulse();
}
