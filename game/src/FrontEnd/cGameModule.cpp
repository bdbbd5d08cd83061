#include "cGameModule.h"

#include "Awards/cAwardManager.h"
#include "Awards/cAwardProgressWindow.h"
#include "FrontEnd/cAmbientMusic.h"
#include "FrontEnd/cComics.h"
#include "FrontEnd/cExit.h"
#include "Game/cTutorial.h"
#include "Game/cCafeVisit.h"
#include "Game/cQuietCafeParts.h"
#include "Game/cDailyPresents.h"
#include "Game/cRandomCafeGenerator.h"
#include "Game/cGameDeviceFactory.h"
#include "Game/cGamePersonageFactory.h"
#include "Game/cGameProfile.h"
#include "Game/cOfflineProfitCalculator.h"
#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Data/cTimeStamp.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cOrderModels.h"
#include "Game/scene/logic/cActorTaskManager.h"
#include "Game/scene/iServingTableList.h"
#include "Game/ui/cGameHand.h"
#include "Game/ui/cGrid.h"
#include "Game/ui/cOficiantTableList.h"
#include "Game/cPersonalTaskManager.h"
#include "Game/cQuestManager.h"
#include "Game/ui/cTableHandOver.h"
#include "Base/cExperienceDependentButton.h"
#include "Base/tLazyView.h"
#include "Base/tOwnedView.h"
#include "Hud/cCafeViews.h"
#include "Hud/cExitGame.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMenu.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameScroll.h"
#include "Hud/cGameUI.h"
#include "Hud/cLevelUp.h"
#include "Hud/cPhoneTip.h"
#include "Hud/cQuestViews.h"
#include "Windows/cCloseMovingRegime.h"
#include "Windows/cRecipesNew.h"
#include "Windows/cRecipesView.h"
#include "Shop/cApplyStyleConfirmation.h"
#include "Shop/cExteriorShop.h"
#include "Shop/cGameDeviceMarket.h"
#include "Shop/cLimitDevice.h"
#include "Shop/cNoCupBoard.h"
#include "Shop/cNoFlowerTable.h"
#include "Shop/cNoMountDevice.h"
#include "Shop/cNoOldStyleDevices.h"
#include "Shop/cPutDevice.h"
#include "Shop/cUpgradeDevice.h"
#include "Windows/cStaffsView.h"
#include "Quests/cQuestButtonsPanel.h"
#include "Quests/cQuestComplete.h"
#include "Quests/cQuestDlg.h"
#include "Windows/cEditorUI.h"
#include "Windows/cCafeWindows.h"
#include "Windows/cInventoryManager.h"
#include "Base/cGlobalShadow.h"
#include "Base/cScreenMetrics.h"
#include "Base/cWidgetKit.h"
#include "Game/scene/iVisitorHooks.h"
#include "core/tezEngine.h"
#include "resources/tezResourceManager.h"
#include "scene/sceneHost.h"
#include "sound/tezSoundManager.h"
#include "ui/input/uiInputManager.h"
#include "utils/tezStringManager.h"
#include "utils/tezTime.h"
#include "core/tezProfile.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneScene.h"
#include "ui/uiScavenger.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezStartupTimeline.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <string>

using namespace tez;

const char* const cGameModule::RESOURCE_GROUP = "game";
const char* const cGameModule::SCENE_FILE = "game/scene/scene1.scene";
const char* const cGameModule::POLE_FILE = "game/pole.xml";
const char* const cGameModule::PHONE_TIP_FILE = "game/tips/PhoneTip.xml";

namespace
{
    const char* const kDeviceFactory = "GameDevice";
    const char* const kPersonageFactory = "GamePersonage";
}

// What one visit makes. Members go in reverse order: the last one first.
struct cGameModule::sVisit
{
    explicit sVisit(cGameModule& _module) { seatLastingParts(_module); }
    // Every window is forgotten by the café's windows before any member goes,
    // and the grid's overlay leaves the café's scene while the visit it asks
    // for the scene still stands (the UI deletes the grid itself later).
    ~sVisit()
    {
        mWindows.forgetAll();
        if (mGrid)
            mGrid->destroyOverlay();
    }

    // The parts of the engine and of the game that outlive the visit,
    // reached through their access points.
    void seatLastingParts(cGameModule& _module)
    {
        cCafeVisit& visit = mCafeVisit;
        mQuietParts.seatIn(visit);
        seatIfAny(visit, iTime::getInstance());
        seatIfAny(visit, iSoundManager::getInstance());
        seatIfAny(visit, cActorManager::getInstance());
        seatIfAny(visit, cProfile::getInstance());
        seatIfAny(visit, iResourceManager::getInstance());
        seatIfAny(visit, iSceneHost::getInstance());
        seatIfAny(visit, cInputManagerUI::getInstance());
        seatIfAny(visit, iStringManager::getInstance());
        seatIfAny(visit, cGameDb::getInstance());
        seatIfAny(visit, cQuestManager::getInstance());
        seatIfAny(visit, static_cast<iQuestEvents*>(cQuestManager::getInstance()));
        seatIfAny(visit, static_cast<iAwardCounter*>(cAwardManager::getInstance()));
        visit.seat(_module.mKit);
        visit.seat(_module.mKit.get<iFlexibleUiRegistry>());
        seatIfAny(visit, cGlobalShadow::getInstance());
        seatIfAny(visit, static_cast<iSavedMusicVolume*>(cAmbientMusic::getInstance()));
        visit.seat<iComicsPlayer>(_module);
    }

    template <typename tPart>
    static void seatIfAny(cCafeVisit& _visit, tPart* _part)
    {
        if (_part)
            _visit.seat(*_part);
    }

    // What the visit answers with for a face of the café whose real part is
    // not made yet or not made at all (the serving-table list before its
    // first opening, the visitor hooks without a plug-in's); it goes after
    // the visit.
    cQuietCafeParts mQuietParts;
    // What the visit hands what it makes; it goes last.
    cCafeVisit mCafeVisit;
    // The actors the scene gave to the actor manager's deferred destruction
    // go before the visit they were made in.
    struct sActorsGone
    {
        ~sActorsGone()
        {
            if (cActorManager* actors = cActorManager::getInstance())
                actors->processDestroyQueue();
        }
    } mActorsGone;

    // The café's windows, routed to the windows below; made before them and
    // the café and handed to the café, the HUD and the windows that use it.
    cCafeWindows mWindows;

    // The café's two actor factories, registered while a visit lasts.
    struct sActorFactories
    {
        explicit sActorFactories(cCafeVisit& _visit)
        {
            cActorManager* actors = cActorManager::getInstance();
            actors->registerActorFactory(std::make_unique<cGamePersonageFactory>(_visit));
            actors->registerActorFactory(std::make_unique<cGameDeviceFactory>(_visit));
        }

        ~sActorFactories()
        {
            cActorManager* actors = cActorManager::getInstance();
            if (!actors)
                return;
            for (const char* name : {kDeviceFactory, kPersonageFactory})
                if (actors->hasActorFactory(name))
                    actors->unregisterActorFactory(name);
        }

        sActorFactories(const sActorFactories&) = delete;
        sActorFactories& operator=(const sActorFactories&) = delete;
    };

    // The quest catalogue of this visit, read from the game database's task
    // types when the visit loads and forgotten when it ends, and the visit
    // the quests' rewards go to meanwhile; the quest manager lives on.
    struct sQuestSession
    {
        explicit sQuestSession(const cCafeVisit& _visit) : mQuests(cQuestManager::getInstance())
        {
            if (!mQuests)
                return;
            mQuests->seeRecords(cGameDb::getInstance());
            mQuests->loadContent();
            mQuests->runIn(&_visit);
        }
        ~sQuestSession()
        {
            if (!mQuests)
                return;
            mQuests->clearSession();
            mQuests->seeRecords(nullptr);
            mQuests->runIn(nullptr);
        }

        cQuestManager* const mQuests;

        sQuestSession(const sQuestSession&) = delete;
        sQuestSession& operator=(const sQuestSession&) = delete;
    };

    // The café the quests' rules look at while it stands.
    struct sCafeInQuests
    {
        explicit sCafeInQuests(const cGameProfile& _cafe) : mQuests(cQuestManager::getInstance())
        {
            if (mQuests)
                mQuests->seeCafe(&_cafe.getQuestWorld());
        }
        ~sCafeInQuests()
        {
            if (mQuests)
                mQuests->seeCafe(nullptr);
        }

        cQuestManager* const mQuests;

        sCafeInQuests(const sCafeInQuests&) = delete;
        sCafeInQuests& operator=(const sCafeInQuests&) = delete;
    };

    // The quests shown in what they see of the HUD, while the café runs.
    struct sQuestsShown
    {
        explicit sQuestsShown(cWidgetKit& _kit) : mQuests(cQuestManager::getInstance()), mViews(_kit)
        {
            if (mQuests)
                mQuests->showIn(&mViews);
        }
        ~sQuestsShown()
        {
            if (mQuests)
                mQuests->showIn(nullptr);
        }

        cQuestManager* const mQuests;
        cQuestViews mViews;

        sQuestsShown(const sQuestsShown&) = delete;
        sQuestsShown& operator=(const sQuestsShown&) = delete;
    };

    std::unique_ptr<sQuestsShown> mQuestsShown;
    // The shops. Like every tLazyView here, a window the first café frame
    // does not show: made on its first use, not at load.
    tLazyView<cGameDeviceMarket> mDeviceMarket;
    tLazyView<cExteriorShop> mExteriorShop;
    std::unique_ptr<sQuestSession> mQuestSession;
    // The quest windows of the visit (the quest column is the HUD's).
    tLazyView<cQuestDlg> mQuestDlg;
    tLazyView<cQuestComplete> mQuestComplete;
    // The application's exit question, asked when the window is to close.
    tOwnedView<cExit> mExitDialog;
    tOwnedView<cTutorial> mTutorial;
    tCafeVisitSeat<cTutorial> mTutorialSeat;
    tCafeVisitSeat<iTutorialGate> mTutorialGateSeat;
    std::unique_ptr<cCafeViews> mViews;
    tCafeVisitSeat<iCafeViews> mViewsSeat;
    // Goes after the café, which saves it with itself.
    tOwnedView<cGameHand> mHand;
    tCafeVisitSeat<cGameHand> mHandSeat;
    tCafeVisitSeat<iPlayerHand> mPlayerHandSeat;
    // What the hand puts on a clicked serving table; goes before the hand.
    std::unique_ptr<cTableHandOver> mTableHandOver;
    tCafeVisitSeat<iTableHandOver> mTableHandOverSeat;
    tOwnedView<cGameProfile> mCafe;
    tCafeVisitSeat<iCafe> mCafeSeat;
    // Goes before the café.
    std::unique_ptr<sCafeInQuests> mCafeInQuests;
    std::unique_ptr<sActorFactories> mFactories;
    tOwnedView<cLevelUp> mLevelUp;
    tOwnedView<cRecipesNew> mRecipesNew;
    tLazyView<cRecipesView> mRecipesView;
    tLazyView<cStaffsView> mStaffs;
    // What the plug-in joined the visit with; goes before the café.
    std::unique_ptr<cVisitCompanion> mCompanion;
    tCafeVisitSeat<iVisitorHooks> mHooksSeat;
    tLazyView<cOficiantTableList, iServingTableList> mTableList;
    tCafeVisitSeat<iServingTableList> mTableListSeat;
    std::unique_ptr<cTimeStamp> mTimeStamp;
    // What orders show, per product and per recipe.
    std::unique_ptr<cOrderModels> mOrderModels;
    tCafeVisitSeat<cOrderModels> mOrderModelsSeat;
    std::unique_ptr<cCourierManager> mCouriers;
    tCafeVisitSeat<cCourierManager> mCouriersSeat;
    std::unique_ptr<cPriceDiscounter> mDiscounter;
    tCafeVisitSeat<cPriceDiscounter> mDiscounterSeat;
    std::unique_ptr<cDailyPresents> mDailyPresents;
    std::unique_ptr<cRandomCafeGenerator> mRandomCafe;
    tCafeVisitSeat<cRandomCafeGenerator> mRandomCafeSeat;
    std::unique_ptr<cOfflineProfitCalculator> mOfflineProfit;
    std::unique_ptr<cActorTaskManager> mActorTasks;
    tCafeVisitSeat<iActorTasks> mActorTasksSeat;
    std::unique_ptr<cPersonalTaskManager> mPersonalTasks;
    tCafeVisitSeat<cPersonalTaskManager> mPersonalTasksSeat;
    // Its actors go to the actor manager's deferred destruction.
    std::unique_ptr<cScene> mScene;
    std::unique_ptr<cGamePole> mPole;
    tCafeVisitSeat<cGamePole> mPoleSeat;
    tCafeVisitSeat<cActionPointMap> mActionPointsSeat;
    tCafeVisitSeat<iDevicePoints> mDevicePointsSeat;
    tCafeVisitSeat<cVisitorQueue> mQueueSeat;
    tOwnedView<cGrid> mGrid;
    tCafeVisitSeat<cGrid> mGridSeat;
    // The purchase's confirmations and rule panels.
    tOwnedView<cPutDevice> mPutDevice;
    tOwnedView<cUpgradeDevice> mUpgradeDevice;
    tOwnedView<cApplyStyleConfirmation> mApplyStyle;
    tOwnedView<cNoMountDevice> mNoMountDevice;
    tOwnedView<cNoFlowerTable> mNoFlowerTable;
    tOwnedView<cNoCupBoard> mNoCupBoard;
    tOwnedView<cNoOldStyleDevices> mNoOldStyleDevices;
    tOwnedView<cLimitDevice> mLimitDevice;
    // Goes before the grid and the café it edits.
    tOwnedView<cEditorUI> mEditor;
    tOwnedView<cGameScroll> mScroll;
    tOwnedView<cPhoneTip> mPhoneTip;
    tCafeVisitSeat<iPhoneDialog> mPhoneTipSeat;
    tOwnedView<cExitGame> mExit;
    tOwnedView<cGameMenu> mMenu;
    tOwnedView<cGameUI> mHud;
    tCafeVisitSeat<iPanelHost> mPanelHostSeat;
    tCafeVisitSeat<iHudButtonHost> mButtonHostSeat;
    tCafeVisitSeat<iTutorialHud> mTutorialHudSeat;
    tOwnedView<cGameExperience> mExperience;
    tCafeVisitSeat<iLevelCounter> mLevelSeat;
    tOwnedView<cGameMoney> mMoney;
    tCafeVisitSeat<iMoneyCounter> mMoneySeat;
};

cGameModule::cGameModule(cWidgetKit& _kit) : cModule(RESOURCE_GROUP), mKit(_kit)
{
    mShowLoadingScreen = true;
    mStepWiseLoading = true;
}

cGameModule::~cGameModule() = default;

cScene* cGameModule::getScene() const
{
    return mVisit ? mVisit->mScene.get() : nullptr;
}

UInt cGameModule::getLoadSteps()
{
    return LOAD_STEPS;
}

void cGameModule::activate()
{
    mShowLoadingScreen = getLoadingScreen() != nullptr;
    cModule::activate();
}

const std::array<cGameModule::sLoadStep, cGameModule::LOAD_STEPS>& cGameModule::loadSteps()
{
    static const std::array<sLoadStep, LOAD_STEPS> steps = {{
        {"tutorial and HUD",
         [](cGameModule& _module, sVisit& _visit) {
             _visit.mTutorial.reset(new cTutorial(_module.mKit, _visit.mCafeVisit));
             _visit.mTutorialSeat.take(_visit.mCafeVisit, *_visit.mTutorial);
             _visit.mTutorialGateSeat.take(_visit.mCafeVisit, *_visit.mTutorial);
             _visit.mCompanion = _module.mPlugIn->joinVisit(_module, *_visit.mTutorial);
             if (iVisitorHooks* hooks = _visit.mCompanion->hooks())
                 _visit.mHooksSeat.take(_visit.mCafeVisit, *hooks);
             _visit.mViews = std::make_unique<cCafeViews>(_module.mKit);
             _visit.mViewsSeat.take(_visit.mCafeVisit, *_visit.mViews);
             _visit.mHud.reset(new cGameUI(&_module, _module.mKit));
             _visit.mPanelHostSeat.take(_visit.mCafeVisit, _visit.mHud->getPanelHost());
             _visit.mButtonHostSeat.take(_visit.mCafeVisit, _visit.mHud->getButtonHost());
             _visit.mTutorialHudSeat.take(_visit.mCafeVisit, _visit.mHud->getTutorialHud());
             _visit.mHud->setWindows(_visit.mWindows);
             _visit.mHud->setTutorial(*_visit.mTutorial);
             // The HUD owns its quest column and shows, hides, enables and
             // disables it with itself.
             new cQuestButtonsPanel(_visit.mHud.get(), _module.mKit);
             // Its menu button is a root view: the whole interface waits
             // hidden for the café to run.
             _visit.mHud->getPanelHost().hideInterface();
         }},
        {"game menu",
         [](cGameModule& _module, sVisit& _visit) {
             _visit.mMenu.reset(new cGameMenu(&_module, _module.mKit));
             _visit.mMenu->getAwardsButton()->setOnClick(&cAwardProgressWindow::onGameMenuAwards);
             _visit.mMenu->setAwards(cAwardManager::getInstance());
         }},
        {"nothing", nullptr},
        {"exit question",
         [](cGameModule& _module, sVisit& _visit) {
             _visit.mExit.reset(new cExitGame(&_module, _module.mKit, _module.mExitModule, _visit.mMenu.get()));
         }},
        {"floor", [](cGameModule& _module, sVisit&) { _module.createFloor(); }},
        {"hand",
         [](cGameModule& _module, sVisit& _visit) {
             _visit.mHand.reset(new cGameHand(&_module, _module.mKit, _visit.mCafeVisit));
             _visit.mHandSeat.take(_visit.mCafeVisit, *_visit.mHand);
             _visit.mPlayerHandSeat.take(_visit.mCafeVisit, *_visit.mHand);
             _visit.mTableHandOver = std::make_unique<cTableHandOver>(_visit.mCafeVisit);
             _visit.mTableHandOverSeat.take(_visit.mCafeVisit, *_visit.mTableHandOver);
         }},
        {"money",
         [](cGameModule& _module, sVisit& _visit) {
             if (!cGameMoney::getInstance())
             {
                 _visit.mMoney.reset(new cGameMoney(&_module, _module.mKit));
                 _visit.mMoney->setWindows(_visit.mWindows);
                 _visit.mMoney->setTutorial(*_visit.mTutorial);
                 _visit.mMoney->setAwards(&_visit.mCafeVisit.get<iAwardCounter>());
             }
             _visit.mMoneySeat.take(_visit.mCafeVisit, *cGameMoney::getInstance());
         }},
        {"nothing", nullptr},
        {"couriers and phone tip",
         [](cGameModule& _module, sVisit& _visit) {
             _visit.mCouriers = std::make_unique<cCourierManager>(_visit.mCafeVisit);
             _visit.mCouriersSeat.take(_visit.mCafeVisit, *_visit.mCouriers);
             _visit.mPhoneTip.reset(new cPhoneTip(_module.mKit));
             _visit.mPhoneTipSeat.take(_visit.mCafeVisit, *_visit.mPhoneTip);
             XmlResourcePtr layout(cXmlManager::getXmlResource(PHONE_TIP_FILE));
             _visit.mPhoneTip->loadXML(layout->getXml());
         }},
        {"scene",
         [](cGameModule& _module, sVisit& _visit) {
             if (!_visit.mScene)
                 _module.createScene();
         }},
        {"factories and records", [](cGameModule& _module, sVisit&) { _module.createFactoriesAndRecords(); }},
        {"café", [](cGameModule& _module, sVisit&) { _module.createCafe(); }},
        {"experience",
         [](cGameModule& _module, sVisit& _visit) {
             if (!cGameExperience::getInstance())
             {
                 _visit.mExperience.reset(new cGameExperience(&_module, _module.mKit));
                 _visit.mExperience->setTutorial(*_visit.mTutorial);
             }
             _visit.mLevelSeat.take(_visit.mCafeVisit, *cGameExperience::getInstance());
         }},
        {"shops",
         [](cGameModule& _module, sVisit& _visit) {
             _visit.mDiscounter = std::make_unique<cPriceDiscounter>();
             _visit.mDiscounterSeat.take(_visit.mCafeVisit, *_visit.mDiscounter);
             _visit.mDeviceMarket.setMaker([&_module] { return new cGameDeviceMarket(&_module, _module.mKit); });
             _visit.mExteriorShop.setMaker([&_module] { return new cExteriorShop(&_module, _module.mKit); });
             _visit.mWindows.attach(_visit.mDeviceMarket);
             _visit.mWindows.attach(_visit.mExteriorShop);
             _visit.mHud->getExteriorShopButton()->setOnClick(&cExteriorShop::onExteriorShopButton);
         }},
        {"quest dialogs",
         [](cGameModule& _module, sVisit& _visit) {
             _visit.mQuestSession = std::make_unique<sVisit::sQuestSession>(_visit.mCafeVisit);
             _visit.mQuestDlg.setMaker([&_module, &_visit] {
                 cQuestDlg* dialog = new cQuestDlg(_module.mKit);
                 dialog->setWindows(_visit.mWindows);
                 return dialog;
             });
             _visit.mQuestComplete.setMaker([&_module] { return new cQuestComplete(&_module, _module.mKit); });
         }},
        // Hidden unless its layout shows it.
        {"layout editor",
         [](cGameModule& _module, sVisit& _visit) { _visit.mEditor.reset(new cEditorUI(_module.mKit)); }},
        // Drawn only for the layout editor.
        {"placement grid",
         [](cGameModule&, sVisit& _visit) {
             _visit.mGrid.reset(new cGrid(_visit.mCafeVisit));
             _visit.mGridSeat.take(_visit.mCafeVisit, *_visit.mGrid);
             _visit.mGrid->hide();
         }},
        {"placing panels",
         [](cGameModule& _module, sVisit& _visit) {
             _visit.mPutDevice.reset(new cPutDevice(&_module, _module.mKit));
             _visit.mUpgradeDevice.reset(new cUpgradeDevice(&_module, _module.mKit));
             _visit.mApplyStyle.reset(new cApplyStyleConfirmation(&_module, _module.mKit));
             _visit.mNoMountDevice.reset(new cNoMountDevice(&_module, _module.mKit));
             _visit.mNoFlowerTable.reset(new cNoFlowerTable(&_module, _module.mKit));
             _visit.mNoCupBoard.reset(new cNoCupBoard(&_module, _module.mKit));
             _visit.mNoOldStyleDevices.reset(new cNoOldStyleDevices(&_module, _module.mKit));
             _visit.mLimitDevice.reset(new cLimitDevice(&_module, _module.mKit));
             _visit.mWindows.attach(*_visit.mPutDevice);
             _visit.mWindows.attach(*_visit.mUpgradeDevice);
             _visit.mWindows.attach(*_visit.mApplyStyle);
         }},
        {"camera scroll",
         [](cGameModule&, sVisit& _visit) {
             _visit.mScroll.reset(new cGameScroll(cEngine::getInstance()->getCamera()));
         }},
        {"nothing", nullptr},
        {"recipe book",
         [](cGameModule& _module, sVisit& _visit) {
             _visit.mRecipesView.setMaker([&_module] { return new cRecipesView(&_module, _module.mKit); });
             _visit.mRecipesNew.reset(new cRecipesNew(&_module, _module.mKit));
             _visit.mWindows.attach(_visit.mRecipesView);
             _visit.mWindows.attach(*_visit.mRecipesNew);
             _visit.mHud->getRecipesButton()->setOnClick(&cRecipesView::onRecipesButton);
             _visit.mHud->getMoveButton()->setOnClick(&cCloseMovingRegime::onArrangeButton);
         }},
        {"staff window",
         [](cGameModule& _module, sVisit& _visit) {
             _visit.mStaffs.setMaker([&_module] {
                 cStaffsView* window = new cStaffsView(&_module, _module.mKit);
                 window->hide();
                 window->disable();
                 return window;
             });
             _visit.mWindows.attach(_visit.mStaffs);
             _visit.mHud->getPersonnelButton()->setOnClick(&cStaffsView::onPersonnelButton);
         }},
        {"inventory",
         [](cGameModule& _module, sVisit& _visit) {
             _visit.mHud->getInventoryButton()->setOnClick(&cInventoryManager::onInventoryButton);
             _visit.mCompanion->onWindowsWired(_module, _module.mKit, _visit.mWindows);
         }},
        {"serving-table list",
         [](cGameModule& _module, sVisit& _visit) {
             _visit.mTableList.setMaker([&_module, &_visit] {
                 cOficiantTableList* list = new cOficiantTableList(&_module, _module.mKit, _visit.mCafeVisit);
                 _visit.mTableListSeat.take(_visit.mCafeVisit, *list);
                 return list;
             });
         }},
        {"nothing", nullptr},
        {"nothing", nullptr},
        {"level-up window",
         [](cGameModule& _module, sVisit& _visit) { _visit.mLevelUp.reset(new cLevelUp(&_module, _module.mKit)); }},
        {"exit dialog",
         [](cGameModule& _module, sVisit& _visit) { _visit.mExitDialog.reset(new cExit(&_module, _module.mKit)); }},
    }};
    return steps;
}

void cGameModule::loadStep()
{
    try
    {
        if (!mVisit)
            mVisit = std::make_unique<sVisit>(*this);
        if (getStep() < LOAD_STEPS)
        {
            const sLoadStep& step = loadSteps()[getStep()];
            if (step.mRun)
            {
                step.mRun(*this, *mVisit);
                startup::mark("café step " + std::to_string(getStep()) + " (" + step.mName + ") done");
            }
        }
        cModule::loadStep();
    }
    catch (...)
    {
        rethrowTraced("void cGameModule::loadStep()");
    }
}

void cGameModule::createFloor()
{
    // With its queue and its action points.
    sVisit& visit = *mVisit;
    cGamePole& pole = *(visit.mPole = std::make_unique<cGamePole>(visit.mCafeVisit));
    visit.mPoleSeat.take(visit.mCafeVisit, pole);
    visit.mActionPointsSeat.take(visit.mCafeVisit, pole.getActionPoints());
    visit.mDevicePointsSeat.take(visit.mCafeVisit, pole.getActionPoints());
    visit.mQueueSeat.take(visit.mCafeVisit, pole.getVisitorQueue());
}

void cGameModule::createScene()
{
    Ogre::Camera* camera = cEngine::getInstance()->getCamera();
    // Every visit starts from the camera as the engine made it: a scene file
    // without clipping keeps the far clip distance it finds.
    if (mCameraFarClip <= 0.0f)
        mCameraFarClip = camera->getFarClipDistance();
    camera->setFarClipDistance(mCameraFarClip);

    XmlResourcePtr file = cXmlManager::getXmlResource(SCENE_FILE);
    cScene& scene = *(mVisit->mScene = std::make_unique<cScene>("Cafe"));
    scene.loadXML(file->getXml());
    placeCamera();
    scene.setVisible(false);
    scene.setProcessing(false);
}

void cGameModule::placeCamera()
{
    Ogre::Camera* camera = cEngine::getInstance()->getCamera();
    camera->setAutoAspectRatio(false);
    Ogre::SceneNode* node = camera->getParentSceneNode();
    if (!node || node == cEngine::getInstance()->getSceneManager()->getRootSceneNode())
    {
        log::warning("\"" + String(SCENE_FILE) + "\" has no camera node: the café is seen from where the camera is");
        return;
    }
    // The node is the scene's own and new on every visit, so the step back
    // never adds up.
    node->translate(Ogre::Vector3(0.0f, 0.0f, CAMERA_BACK_OFF), Ogre::Node::TS_LOCAL);
    camera->setFarClipDistance(camera->getFarClipDistance() + CAMERA_BACK_OFF);
}

void cGameModule::createFactoriesAndRecords()
{
    sVisit& visit = *mVisit;
    visit.mFactories = std::make_unique<sVisit::sActorFactories>(visit.mCafeVisit);
    // A task not registered is not started.
    visit.mActorTasks = std::make_unique<cActorTaskManager>();
    visit.mActorTasks->registerTasks();
    visit.mActorTasksSeat.take(visit.mCafeVisit, *visit.mActorTasks);
    visit.mPersonalTasks = std::make_unique<cPersonalTaskManager>();
    visit.mPersonalTasksSeat.take(visit.mCafeVisit, *visit.mPersonalTasks);
    visit.mTimeStamp = std::make_unique<cTimeStamp>(*iTime::getInstance());
    visit.mOfflineProfit = std::make_unique<cOfflineProfitCalculator>();
    visit.mDailyPresents = std::make_unique<cDailyPresents>();
    visit.mRandomCafe = std::make_unique<cRandomCafeGenerator>();
    visit.mRandomCafeSeat.take(visit.mCafeVisit, *visit.mRandomCafe);
    visit.mOrderModels = std::make_unique<cOrderModels>();
    visit.mOrderModelsSeat.take(visit.mCafeVisit, *visit.mOrderModels);
    visit.mOrderModels->load();
}

void cGameModule::createCafe()
{
    cGameProfile* cafe = new cGameProfile(mVisit->mCafeVisit);
    mVisit->mCafe.reset(cafe);
    mVisit->mCafeSeat.take(mVisit->mCafeVisit, *cafe);
    cafe->setWindows(mVisit->mWindows);
    mVisit->mCafeInQuests = std::make_unique<sVisit::sCafeInQuests>(*cafe);
    cafe->setScene(mVisit->mScene.get());
    mVisit->mHud->attachCafe(*cafe);
    cafe->show();
    cafe->disable();
}

void cGameModule::startRunning()
{
    try
    {
        log::info("startRunning");
        cModule::startRunning();
        cGameUI& hud = *mVisit->mHud;
        cHudPanelHost& panels = hud.getPanelHost();
        cHudRegimeFollower& regime = hud.getRegime();
        // The HUD shows before the café loads: the buttons' statuses
        // apply to shown buttons.
        hud.show();
        hud.enable();

        // The quests' side of the HUD is there before the café loads: the
        // quests restored with it fill the quest column at once.
        mVisit->mQuestsShown = std::make_unique<sVisit::sQuestsShown>(mKit);
        cGameProfile* cafe = cGameProfile::getInstance();
        cProfile* player = cProfile::getInstance();
        Bool newCafe = !(player && player->getBool(cGameProfile::kSavedKey));
        cafe->load();
        // A save that could not be read is replaced by a new café.
        if (!newCafe && cafe->getDevices().empty() && !player->getString(cGameProfile::kBadSaveDataKey).empty())
            newCafe = true;
        cVisitCompanion& companion = *mVisit->mCompanion;
        companion.onCafeLoaded(*cafe);
        if (newCafe && mVisit->mPole)
        {
            mVisit->mPole->createDefaultLayer();
            companion.onNewCafeFurnished(*cafe);
            // The default furniture that is ready on start starts full.
            for (cGameDevice* device : cafe->getDevices())
                if (device->isReadyOnStart())
                    for (UInt output = 0; output < cGameDevice::kOutputCount; ++output)
                        device->fastReload(Int(output));
        }

        companion.onCafeOpening(*cafe);
        panels.showInterface();
        companion.onInterfaceShown(*cafe);

        if (cafe->getComicsEpisode() == 0)
        {
            // The story comes first; its end opens the café and lets it run.
            panels.hideInterface();
            if (cTutorial* tutorial = cTutorial::getInstance())
                tutorial->disable();
            playComics(1);
            cafe->setComicsEpisode(1);
            return;
        }
        // A café whose opening comics were seen opens at once, as it does
        // when they end.
        if (regime.getGameRegime() == cCafeRegime::REGIME_INITIAL)
            regime.setGameRegime(cCafeRegime::REGIME_OPEN, false);
        cafe->enable();
        // The awards grant their stages while the café runs.
        if (cAwardManager* awards = cAwardManager::getInstance())
        {
            awards->show();
            awards->enable();
            companion.onAwardsCounting(*awards);
        }
        if (!cEngine::getInstance()->hasFocus())
            panels.showGameMenu();
    }
    catch (...)
    {
        rethrowTraced("void cGameModule::startRunning()");
    }
}

void cGameModule::playComics(Int _episode)
{
    try
    {
        // It deletes itself when it ends (cComics::finish), or goes with the visit.
        cComics* comics = new cComics(mKit.getScreen(), _episode);
        comics->showComics();
    }
    catch (...)
    {
        rethrowTraced("void cGameModule::playComics(Int _episode)");
    }
}

Bool cGameModule::isComicsVisible() const
{
    const cComics* comics = cComics::getInstance();
    return comics && comics->isVisible();
}

void cGameModule::onRunFinish()
{
    try
    {
        log::info("onRunFinish");
        cModule::onRunFinish();
        if (mVisit)
            mVisit->mQuestsShown.reset();
        if (cAwardManager* awards = cAwardManager::getInstance())
            awards->hide();
        if (cTutorial* tutorial = cTutorial::getInstance())
            tutorial->stopTip(false);
    }
    catch (...)
    {
        rethrowTraced("void cGameModule::onRunFinish()");
    }
}

void cGameModule::discardUnions()
{
    try
    {
        log::info("discardUnions");
        // A comics left unfinished goes with the café it played over.
        if (cComics* comics = cComics::getInstance())
        {
            comics->disable();
            discard(comics);
        }
        mVisit.reset();
    }
    catch (...)
    {
        rethrowTraced("void cGameModule::discardUnions()");
    }
}
