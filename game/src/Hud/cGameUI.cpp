#include "Hud/cGameUI.h"

#include "Base/cExpandButton.h"
#include "Base/cExperienceDependentButton.h"
#include "Base/cGamePanel.h"
#include "Base/cGlobalShadow.h"
#include "Base/cLevelDepButton.h"
#include "Base/cTipBase.h"
#include "Base/cTipButton.h"
#include "Base/screenMetrics.h"
#include "FrontEnd/cAmbientMusic.h"
#include "Game/cTutorial.h"
#include "Game/sTut.h"
#include "Data/cGameDb.h"
#include "Game/cGameProfile.h"
#include "Game/iQuestEvents.h"
#include "Data/iArch.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cUpgradeButtons.h"
#include "Game/scene/cOpenClosedPlate.h"
#include "Game/scene/iDevicePoints.h"
#include "Game/scene/sActionPoint.h"
#include "Game/ui/cGameHand.h"
#include "Game/ui/cGrid.h"
#include "Game/ui/iApplyStylePanel.h"
#include "Game/ui/iGameDepot.h"
#include "Game/ui/iPutDevicePanel.h"
#include "Data/sDeviceConfig.h"
#include "Data/sTutorialTip.h"
#include "Effects/cFlyMoney.h"
#include "Hud/cGameExperience.h"
#include "Hud/cExitGame.h"
#include "Hud/cGameMenu.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameScroll.h"
#include "Hud/cPausePanel.h"
#include "Hud/loadHudLayout.h"
#include "Hud/tHidenUI.h"
#include "Base/tLazyAccess.h"
#include "Game/ui/iDeviceMarket.h"
#include "Quests/cQuestButtonsPanel.h"
#include "scene/sceneScene.h"
#include "sound/tezSoundManager.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <algorithm>
#include <string>
#include <vector>

const char* const cGameUI::LAYOUT = "game/ui/gameui.xml";
const char* const cGameUI::TIP_CLICK_SHOP = "click_shop";
const char* const cGameUI::TIP_BUY_ELEMENT = "buy_element";
const char* const cGameUI::SOUND_DAY_END = "day_end";

namespace
{
    cGameUI* hud()
    {
        return cGameUI::getInstance();
    }

    void enableView(tez::cView* _view, tez::Bool _enable)
    {
        if (!_view)
            return;
        if (_enable)
            _view->enable();
        else
            _view->disable();
    }

    // The counter the café save needs; raises an error naming it when there
    // is none.
    template <typename T>
    T& counter(const char* _name)
    {
        T* instance = T::getInstance();
        if (!instance)
            throw tez::String("The café save needs the ") + _name;
        return *instance;
    }

    tez::cScene* cafeScene()
    {
        const cGameProfile* cafe = cGameProfile::getInstance();
        return cafe ? cafe->getScene() : nullptr;
    }

    cGameUI::tOpenPanels::key_type openPanelKey(const cGamePanel* _panel)
    {
        return {_panel->getPlace(), _panel->getSerial()};
    }
}

cGameUI::cGameUI(tez::cView* _parent) : cUnion(_parent)
{
    mUpPanel = new tSlidingPanel(this);
    mRightPanel = new tSlidingPanel(this);
    mDownPanel = new tSlidingPanel(this);
    mMenuButton = new tez::cTextAnimButton(nullptr);
    mRecipesButton = new cLevelDepButton(this);
    mShopButton = new cLevelDepButton(mRightPanel);
    mPersonnelButton = new cExperienceDependentButton(mRightPanel);
    mPhotoButton = new cLevelDepButton(this);
    mInventoryButton = new cLevelDepButton(this);
    mLotteryButton = new cLevelDepButton(this);
    mDepotButtonBack = new tez::cPicture(mRightPanel);
    mDepotButton = new tez::cAnimButton(mDepotButtonBack);
    mHideButton = new cExpandButton(this);
    mMoveButton = new cLevelDepButton(this);
    mExteriorShopButton = new cExperienceDependentButton(mRightPanel);
    mPausePanel = new cPausePanel(this);

    loadHudLayout(*this, LAYOUT, "HUD");

    for (tSlidingPanel* panel : {mUpPanel, mRightPanel, mDownPanel})
    {
        panel->show();
        panel->enable();
        panel->setAlpha(0);
    }
    mMenuButton->setOnClick(&cGameUI::onGameMenu);
    mShopButton->setOnClick(&cGameUI::onShop);
    mPhotoButton->setOnClick(&cGameUI::onPhoto);
    mDepotButton->setOnClick(&cGameUI::onDepot);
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
        if (cafe->getRegime().hasListener(this))
            cafe->getRegime().removeListener(this);
        if (cafe->getHud() == this)
            cafe->setHud(nullptr);
    }
    if (tez::cInputManagerUI* input = tez::cInputManagerUI::getInstance())
        input->unbindKeyPress(this, &cGameUI::onKeyPressed);
    tez::discard(mMenuButton);
    if (mDayEndSound)
        mDayEndSound->stop();
    mDayEndSound.reset();
    mOpenPanels.clear();
}

void cGameUI::attachCafe(cGameProfile& _cafe)
{
    _cafe.setHud(this);
    if (!_cafe.getRegime().hasListener(this))
        _cafe.getRegime().addListener(this);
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
        if (!mMusic.empty())
            if (cAmbientMusic* music = cAmbientMusic::getInstance())
                music->play(mMusic);
        createDayEndSound(_xml->getAttribute("DayEndSound"));

        anchorButtons();
        mRightPanel->captureLayout();
        updateLayout(screenMetrics::getViewportSize());
        onHide(false);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::loadXML");
    }
}

void cGameUI::createDayEndSound(const tez::String& _name)
{
    tez::iSoundManager* sound = tez::iSoundManager::getInstance();
    if (_name.empty() || !sound)
        return;
    mDayEndSound = sound->createSound(_name, false, true);
    sound->setMusicVolume(sound->getMusicVolume());
    sound->setSoundVolume(sound->getSoundVolume());
}

void cGameUI::anchorButtons()
{
    const uint8_t topRight = tez::cControl::SA_RIGHT | tez::cControl::SA_TOP;
    const uint8_t bottomRight = tez::cControl::SA_RIGHT | tez::cControl::SA_BOTTOM;
    mAnchoredButtons.clear();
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
    for (const sAnchoredButton& anchored : mAnchoredButtons)
        anchored.button->setPosition(screenMetrics::anchor(anchored.layoutPos, anchored.align, _screenSize));
    mHideButton->update();
    mRightPanel->updateLayout();
    mPausePanel->updateLayout(_screenSize);
}

void cGameUI::process()
{
    try
    {
        cUnion::process();
        const tez::Int regime = getGameRegime();
        if (regime == cCafeRegime::REGIME_DAY_END)
        {
            cGameProfile* cafe = cGameProfile::getInstance();
            if (cafe && cafe->isCafeEmpty())
            {
                setGameRegime(cCafeRegime::REGIME_CLOSED, false);
                cafe->save();
            }
        }
        else if (regime == cCafeRegime::REGIME_CLOSED)
        {
            const sTut clickShop(TIP_CLICK_SHOP);
            if (clickShop.canShow())
                clickShop.showOnButton(mShopButton);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::process");
    }
}

// ---- Regime ----------------------------------------------------------------

tez::Int cGameUI::getGameRegime() const
{
    const cGameProfile* cafe = cGameProfile::getInstance();
    return cafe ? cafe->getRegime().get() : tez::Int(cCafeRegime::REGIME_INITIAL);
}

void cGameUI::setGameRegime(tez::Int _regime, tez::Bool _restoring)
{
    if (cGameProfile* cafe = cGameProfile::getInstance())
        cafe->getRegime().set(_regime, _restoring);
    else
        tez::log::warning("Game regime " + std::to_string(_regime) + " is not set: there is no café");
}

void cGameUI::onRegimeChanged(tez::Int _regime, tez::Bool _restoring)
{
    try
    {
        resetPlacementGrid(_regime);
        applyRegimeToCafeDay(_regime, _restoring);
        switch (_regime)
        {
        case cCafeRegime::REGIME_OPEN:
            mArrangeBar.reset();
            openCafe();
            break;
        case cCafeRegime::REGIME_MOVING:
            startMovingDevices();
            mPausePanel->jumpTo(false);
            break;
        case cCafeRegime::REGIME_PLACING:
        case cCafeRegime::REGIME_SELLING:
        case cCafeRegime::REGIME_WAREHOUSE:
            // The banner hangs over the back of the café, where the arranging
            // bar and a bought device show: it is gone at once, not drawn
            // over them while it slides, while devices are placed, moved,
            // sold or stored.
            mPausePanel->jumpTo(false);
            break;
        case cCafeRegime::REGIME_DAY_END:
            if (tez::iSoundManager* sound = tez::iSoundManager::getInstance())
                if (const cGameDb* db = cGameDb::getInstance())
                    sound->playSound(db->getSoundPath(SOUND_DAY_END));
            break;
        case cCafeRegime::REGIME_CLOSED:
            closeCafe();
            break;
        default:
            break;
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::onRegimeChanged");
    }
}

void cGameUI::applyRegimeToCafeDay(tez::Int _regime, tez::Bool _restoring)
{
    if (cUpgradeButtons* spots = cUpgradeButtons::getInstance())
    {
        spots->updateUpgradeButtons();
        if (_regime == cCafeRegime::REGIME_OPEN || _regime == cCafeRegime::REGIME_CLOSED)
            spots->showUpgradeButtons(true);
        else if (_regime == cCafeRegime::REGIME_MOVING || _regime == cCafeRegime::REGIME_PLACING)
            spots->showUpgradeButtons(false);
    }
    if (cOpenClosedPlate* sign = cOpenClosedPlate::getInstance())
        sign->setCafeOpen(!_restoring);
}

void cGameUI::resetPlacementGrid(tez::Int _regime)
{
    cGrid* grid = cGrid::getInstance();
    if (!grid)
        return;
    grid->setAllCells(cGrid::kNoPlace);
    if (_regime == cCafeRegime::REGIME_OPEN || _regime == cCafeRegime::REGIME_CLOSED)
        grid->hide();
}

void cGameUI::openCafe()
{
    if (cGameProfile* cafe = cGameProfile::getInstance())
    {
        cafe->setVisitorsVisible(true);
        cafe->enableVisitors(true);
    }
    putMovingActorBack();
    enableInterface();
    if (cGameHand* hand = cGameHand::getInstance())
        hand->show();
    onHide(false);
    slidePauseBanner(false);
}

void cGameUI::startMovingDevices()
{
    if (cGameProfile* cafe = cGameProfile::getInstance())
    {
        cafe->enableVisitors(false);
        cafe->setVisitorsVisible(false);
    }
    enableWindowButtons(false);
    if (cGameHand* hand = cGameHand::getInstance())
        hand->hide();
}

void cGameUI::closeCafe()
{
    if (mDayEndSound)
        mDayEndSound->stop();
    if (cGlobalShadow* shadow = cGlobalShadow::getInstance())
        shadow->hide();
    putMovingActorBack();
    onHide(true);
    slidePauseBanner(true);
}

void cGameUI::putMovingActorBack()
{
    if (mMovingActor)
        setMovingActor(nullptr);
}

void cGameUI::enableWindowButtons(tez::Bool _enable)
{
    enableView(mRecipesButton, _enable);
    enableView(mExteriorShopButton, _enable);
    enableView(mPersonnelButton, _enable);
}

void cGameUI::slidePauseBanner(tez::Bool _towardDestination)
{
    mPausePanel->startMoving(_towardDestination);
}

void cGameUI::onHide(tez::Bool _show)
{
    try
    {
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

// ---- Save ------------------------------------------------------------------

std::array<cLevelDepButton*, cGameUI::STATUS_BUTTON_COUNT> cGameUI::statusButtons() const
{
    return {mRecipesButton, mShopButton, mPhotoButton, mInventoryButton, mLotteryButton, mHideButton, mMoveButton};
}

tez::Int cGameUI::getButtonStatus(eStatusButton _button) const
{
    const cLevelDepButton* button = statusButtons()[_button];
    return button ? button->getStatus() : 0;
}

void cGameUI::serialize(iArch& _arch)
{
    try
    {
        for (cLevelDepButton* button : statusButtons())
            button->serialize(_arch);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::serialize");
    }
}

void cGameUI::initDefault()
{
    try
    {
        for (cLevelDepButton* button : statusButtons())
            button->initDefault();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::initDefault");
    }
}

// ---- The café's HUD ---------------------------------------------------------

tez::UInt cGameUI::getPlayerLevel() const
{
    const cGameExperience* experience = cGameExperience::getInstance();
    return experience ? experience->getLevel() : 0;
}

void cGameUI::setStartMoney(tez::Int _money, tez::Int _crystals)
{
    if (cGameMoney* money = cGameMoney::getInstance())
    {
        money->setMoney(_money, true);
        money->setCrystals(_crystals);
    }
}

void cGameUI::addMoney(tez::Int _delta)
{
    if (cGameMoney* money = cGameMoney::getInstance())
        money->addMoney(_delta, true);
}

void cGameUI::addExperience(tez::UInt _amount)
{
    if (cGameExperience* experience = cGameExperience::getInstance())
        experience->addExperience(_amount, false);
}

void cGameUI::showPayment(const cGameActor& _payer, const tez::cVector2& _offset, tez::Int _money, tez::Int _tip)
{
    try
    {
        const tez::cVector2 screen = _payer.getScreenPos();
        const tez::cVector2 point(screen.x + _offset.x, screen.y + _offset.y);
        if (!mFlyMoney)
            mFlyMoney.reset(new cFlyMoney(cFlyMoney::LAYOUT, nullptr));
        cFlyMoney* popUp = new cFlyMoney(*mFlyMoney);
        popUp->setParent(this);
        if (_tip != 0)
            popUp->startWithTip(_money, _tip, point, kPaymentDelay);
        else
            popUp->start(point, _money, kPaymentDelay);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::showPayment");
    }
}

void cGameUI::resetPlayerLevel()
{
    if (cGameExperience* experience = cGameExperience::getInstance())
    {
        experience->setLevel(0);
        experience->setExperience(0);
    }
}

iSaveSection& cGameUI::getSaveSection(eSection _section)
{
    switch (_section)
    {
    case SECTION_EXPERIENCE:
        return counter<cGameExperience>("experience");
    case SECTION_MONEY:
        return counter<cGameMoney>("money");
    case SECTION_BUTTONS:
        break;
    }
    return *this;
}

void cGameUI::markNew(cLevelDepButton* _button, tez::Bool _hasNew)
{
    if (_hasNew)
        _button->setStatus(2);
    else if (_button->isVisible())
        _button->setStatus(1);
}

void cGameUI::updateRecipeButton()
{
    if (const cGameProfile* cafe = cGameProfile::getInstance())
        markNew(mRecipesButton, !cafe->getNewRecipes().empty());
}

void cGameUI::updateShopButton()
{
    if (const cGameProfile* cafe = cGameProfile::getInstance())
        markNew(mShopButton, cafe->hasNewDevices());
}

void cGameUI::enableShopButton()
{
    enableOnly(mShopButton);
}

void cGameUI::enableQuestColumn()
{
    enableOnly(cQuestButtonsPanel::getInstance());
}

void cGameUI::enableOnly(tez::cView* _part)
{
    // A part answers only while every view above it does: the views on the
    // way down from the HUD stay enabled and their other children (but the
    // menu button) are disabled one by one instead.
    std::vector<tez::cView*> path;
    for (tez::cView* view = _part; view && view != this; view = view->getParent())
        path.push_back(view);
    const auto onPath = [&path](const tez::cView* _view) {
        return std::find(path.begin(), path.end(), _view) != path.end();
    };
    std::vector<tez::cView*> parents(path.begin() + (path.empty() ? 0 : 1), path.end());
    parents.push_back(this);
    for (tez::cView* parent : parents)
        for (tez::cView* child : parent->getChildren())
            if (!onPath(child) && child != mMenuButton && child->isOwnEnabled())
            {
                child->disable();
                mHeldForTutorial.push_back(child);
            }
    for (tez::cView* view : path)
        view->enable();
    enable();
}

// ---- Scene and modal services --------------------------------------------

tez::Float cGameUI::shadowDepth(cGamePanel* _panel)
{
    if (_panel)
        return _panel->getDeep();
    const cGlobalShadow* shadow = cGlobalShadow::getInstance();
    return shadow ? tez::Float(shadow->getOwnDepth()) : 0;
}

void cGameUI::showEmptyOutputs()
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

void cGameUI::setSceneEnabled(tez::Bool _enabled, cGamePanel* _panel)
{
    try
    {
        if (tez::cScene* scene = cafeScene())
            scene->setProcessing(_enabled);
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
        tez::rethrowTraced("cGameUI::setSceneEnabled");
    }
}

void cGameUI::disableInterface()
{
    disable();
    enableView(cGameExperience::getInstance(), false);
    enableView(cGameMoney::getInstance(), false);
    enableView(cGameHand::getInstance(), false);
}

void cGameUI::enableInterface()
{
    for (tez::cView* child : mHeldForTutorial)
        child->enable();
    mHeldForTutorial.clear();
    enable();
    enableWindowButtons(true);
    enableView(cGameExperience::getInstance(), true);
    enableView(cGameMoney::getInstance(), true);
    enableView(cGameHand::getInstance(), true);
}

void cGameUI::enabled()
{
    try
    {
        cUnion::enabled();
        tez::cInputManagerUI* input = tez::cInputManagerUI::getInstance();
        if (input && !input->isKeyPressBinded(this, &cGameUI::onKeyPressed))
            input->bindKeyPress(this, &cGameUI::onKeyPressed);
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

void cGameUI::hideInterface()
{
    hide();
    mMenuButton->hide();
    if (tez::cScene* scene = cafeScene())
    {
        scene->setProcessing(false);
        scene->setVisible(false);
    }
}

void cGameUI::showInterface()
{
    show();
    enable();
    mMenuButton->show();
    mMenuButton->enable();
    setSceneEnabled(true, nullptr);
    if (tez::cScene* scene = cafeScene())
        scene->setVisible(true);
}

void cGameUI::addOpenPanel(cGamePanel* _panel)
{
    if (!_panel || mMenuMode)
        return;
    const cGameMenu* menu = cGameMenu::getInstance();
    if (menu && menu->isVisible() && _panel == cExitGame::getInstance())
        return;
    mOpenPanels.emplace(openPanelKey(_panel), _panel);
}

void cGameUI::removeOpenPanel(cGamePanel* _panel)
{
    if (_panel)
        mOpenPanels.erase(openPanelKey(_panel));
}

void cGameUI::closeOpenPanels(cGamePanel* _except)
{
    const tOpenPanels panels = mOpenPanels;
    for (const auto& [key, panel] : panels)
        if (panel != _except && mOpenPanels.count(key))
            panel->close();
}

void cGameUI::restoreOpenPanels(cGamePanel* _except)
{
    const tOpenPanels panels = mOpenPanels;
    for (const auto& [key, panel] : panels)
        if (panel != _except && mOpenPanels.count(key))
            panel->onModal();
}

void cGameUI::showGameMenu()
{
    try
    {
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
        mMenuMode = true;
        disableInterface();
        setSceneEnabled(false, nullptr);
        menu->showAnimated(true);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::showGameMenu");
    }
}

std::vector<tez::cButtonPrototype*> cGameUI::hoverButtons() const
{
    std::vector<tez::cButtonPrototype*> buttons{mMenuButton,  mRecipesButton, mPersonnelButton,   mPhotoButton,
                                                mInventoryButton, mDepotButton, mHideButton, mMoveButton,
                                                mShopButton,  mExteriorShopButton};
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

void cGameUI::offerMountPoints(const cGameDevice& _device)
{
    cGrid* grid = cGrid::getInstance();
    if (!grid)
        return;
    grid->setAllCells(cGrid::kNoPlace);
    const sDeviceConfig* config = _device.getConfig();
    const iDevicePoints* points = iDevicePoints::getInstance();
    const tez::UInt role = !config            ? 0u
                           : config->mIsFlowers ? tez::UInt(sActionPoint::ROLE_FLOWERS)
                           : config->mIsHinged  ? tez::UInt(sActionPoint::ROLE_HINGED)
                           : config->mIsEmbed   ? tez::UInt(sActionPoint::ROLE_EMBED)
                                                : 0u;
    if (role == 0 || !points)
        return;
    for (const sActionPoint& point : points->getActionPoints())
        if ((point.role & role) != 0 && point.occupied == sActionPoint::FREE)
            grid->setCell(grid->getCellIndex(point.column, point.row), cGrid::kFree);
}

void cGameUI::setMovingActor(cGameDevice* _device)
{
    try
    {
        if (_device)
        {
            offerMountPoints(*_device);
            mMovingActor = _device;
            _device->setMoving(true);
            return;
        }
        if (!mMovingActor)
            return;
        cGameDevice* device = mMovingActor;
        mMovingActor = nullptr;
        device->setMoving(false);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::setMovingActor");
    }
}

void cGameUI::cancelPlacement()
{
    try
    {
        cGamePanel* panel = dynamic_cast<cGamePanel*>(iPutDevicePanel::getInstance());
        if (panel && panel->isVisible())
            panel->close();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::cancelPlacement");
    }
}

// ---- Button callbacks ----------------------------------------------------

void cGameUI::onGameMenu(tez::cView* /*_sender*/)
{
    try
    {
        const cGameMenu* menu = cGameMenu::getInstance();
        cGameUI* self = hud();
        if (self && !(menu && menu->isVisible()))
            self->showGameMenu();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::onGameMenu");
    }
}

tez::Bool cGameUI::onKeyPressed(tez::cView* /*_owner*/, const OIS::KeyEvent& _event)
{
    if (_event.key == OIS::KC_ESCAPE)
        onGameMenu(nullptr);
    return true;
}

void cGameUI::onShop(tez::cView* /*_sender*/)
{
    const sTut clickShop(TIP_CLICK_SHOP);
    cTutorial* tutorial = cTutorial::getInstance();
    const sTutorialTip* current = tutorial ? tutorial->getCurrentTip() : nullptr;
    if (current && current != clickShop.mTip)
        return;
    if (current)
        tutorial->finishStep(clickShop.mTip);
    if (cGlobalShadow* shadow = cGlobalShadow::getInstance())
        shadow->hide();
    // A restyle still waiting for its answer is given up.
    if (iApplyStylePanel* style = iApplyStylePanel::getInstance())
    {
        cGamePanel* panel = dynamic_cast<cGamePanel*>(style);
        if (panel && panel->isVisible())
            panel->close();
    }
    cGamePanel* market = dynamic_cast<cGamePanel*>(tLazyAccess<iDeviceMarket>::obtain());
    if (!market)
        return;
    if (cGameScroll* scroll = cGameScroll::getInstance())
        scroll->disable();
    market->showAnimated(true);
}

void cGameUI::onPhoto(tez::cView* /*_sender*/)
{
    const cTutorial* tutorial = cTutorial::getInstance();
    if (tutorial && tutorial->getCurrentTip())
        return;
    iQuestEvents::report("make_photo", nullptr, 0);
}

void cGameUI::onDepot(tez::cView* /*_sender*/)
{
    const cTutorial* tutorial = cTutorial::getInstance();
    if (tutorial && tutorial->getCurrentTip())
        return;
    if (cGameUI* self = hud())
        self->showDepot();
}

void cGameUI::showDepot()
{
    try
    {
        iGameDepot* depot = iGameDepot::getInstance();
        if (!depot)
        {
            tez::log::info("cGameUI::showDepot: the café has no depot window to show");
            return;
        }
        disableInterface();
        setSceneEnabled(false, dynamic_cast<cGamePanel*>(depot));
        depot->showNoTips();
        depot->showDepot();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::showDepot");
    }
}

void cGameUI::onLockedButton(tez::cView* /*_sender*/)
{
    if (cGameExperience* experience = cGameExperience::getInstance())
        experience->startLevelPulse();
}
