#include "cGameModule.h"

#include "FrontEnd/cPreload.h"
#include "FrontEnd/cProfileModule.h"
#include "Game/cTutorial.h"
#include "Game/cDailyPresents.h"
#include "Game/cGameDeviceFactory.h"
#include "Game/cGamePersonageFactory.h"
#include "Game/cGameProfile.h"
#include "Game/cOfflineProfitCalculator.h"
#include "Data/cPriceDiscounter.h"
#include "Data/cTimeStamp.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cVisitorQueue.h"
#include "Game/scene/logic/cActorTaskManager.h"
#include "Hud/cExitGame.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMenu.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameScroll.h"
#include "Hud/cGameUI.h"
#include "Hud/cLevelUp.h"
#include "Hud/cPhoneTip.h"
#include "Base/cGlobalShadow.h"
#include "core/tezEngine.h"
#include "core/tezProfile.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneScene.h"
#include "ui/uiScavenger.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

using namespace tez;

const char* const cGameModule::RESOURCE_GROUP = "game";
const char* const cGameModule::SCENE_FILE = "game/scene/scene1.scene";
const char* const cGameModule::POLE_FILE = "game/pole.xml";
const char* const cGameModule::PHONE_TIP_FILE = "game/tips/PhoneTip.xml";

namespace
{
    const char* const kDeviceFactory = "GameDevice";
    const char* const kPersonageFactory = "GamePersonage";

    // The number of places of the entrance queue: the points under
    // "VisitorQueue"/"Points" of the floor's file.
    UInt queuePlaceCount()
    {
        XmlResourcePtr pole = cXmlManager::getXmlResource(cGameModule::POLE_FILE);
        iXml* queue = nullptr;
        iXml* points = nullptr;
        if (!pole->getXml()->getChild("VisitorQueue", queue) || !queue->getChild("Points", points))
        {
            log::warning("\"" + String(cGameModule::POLE_FILE) + "\" has no \"VisitorQueue\"/\"Points\": visitors "
                         "don't queue at the entrance");
            return 0;
        }
        UInt count = 0;
        iXml* point = nullptr;
        while (points->getChild(count, point))
            ++count;
        return count;
    }

    template <typename tView>
    void discardSingleton()
    {
        if (tView* view = tView::getInstance())
            discard(static_cast<cView*>(view));
    }

    template <typename tView>
    void disableAndDiscard()
    {
        if (tView* view = tView::getInstance())
        {
            view->disable();
            discard(static_cast<cView*>(view));
        }
    }
}

cGameModule::cGameModule() : cModule(RESOURCE_GROUP)
{
    mShowLoadingScreen = true;
    mStepWiseLoading = true;
}

cGameModule::~cGameModule() = default;

UInt cGameModule::getLoadSteps()
{
    return LOAD_STEPS;
}

void cGameModule::activate()
{
    mShowLoadingScreen = cPreload::getInstance() != nullptr;
    cModule::activate();
}

void cGameModule::loadStep()
{
    try
    {
        switch (getStep())
        {
        case 0:
            new cTutorial();
            new cGameUI(this);
            break;
        case 1:
            new cGameMenu(this);
            break;
        case 3:
            // "Yes" leads to the profile screen until the game has a main menu.
            new cExitGame(this, cProfileModule::getInstance());
            break;
        case 4:
            createFloor();
            break;
        case 6:
            if (!cGameMoney::getInstance())
                new cGameMoney(this);
            break;
        case 8:
        {
            mCouriers = std::make_unique<cCourierManager>();
            cPhoneTip* phone = new cPhoneTip();
            XmlResourcePtr layout(cXmlManager::getXmlResource(PHONE_TIP_FILE));
            phone->loadXML(layout->getXml());
            break;
        }
        case 9:
            if (!mScene)
                createScene();
            break;
        case 10:
            createFactoriesAndRecords();
            break;
        case 11:
            createCafe();
            break;
        case 12:
            if (!cGameExperience::getInstance())
                new cGameExperience(this);
            break;
        case 13:
            mDiscounter = std::make_unique<cPriceDiscounter>();
            break;
        case 18:
            new cGameScroll(cEngine::getInstance()->getCamera());
            break;
        case 26:
            new cLevelUp(this);
            break;
        default:
            break;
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
    mPole = std::make_unique<cGamePole>();
    // The floor's companions: where visitors sit and where they queue.
    mActionPoints = std::make_unique<cActionPointMap>();
    mVisitorQueue = std::make_unique<cVisitorQueue>(queuePlaceCount());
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
    mScene = std::make_unique<cScene>("Cafe");
    mScene->loadXML(file->getXml());
    placeCamera();
    mScene->setVisible(false);
    mScene->setProcessing(false);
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
    cActorManager* actors = cActorManager::getInstance();
    actors->registerActorFactory(std::make_unique<cGamePersonageFactory>());
    actors->registerActorFactory(std::make_unique<cGameDeviceFactory>());
    // The visitors' and staff's tasks join the registry with their own work;
    // a task not registered yet is not started.
    mActorTasks = std::make_unique<cActorTaskManager>();
    mTimeStamp = std::make_unique<cTimeStamp>();
    mOfflineProfit = std::make_unique<cOfflineProfitCalculator>();
    mDailyPresents = std::make_unique<cDailyPresents>();
}

void cGameModule::createCafe()
{
    cGameProfile* cafe = new cGameProfile();
    cafe->setScene(mScene.get());
    cGameUI::getInstance()->attachCafe(*cafe);
    cafe->show();
    cafe->disable();
}

void cGameModule::startRunning()
{
    try
    {
        log::info("startRunning");
        cModule::startRunning();
        cGameUI* hud = cGameUI::getInstance();
        hud->show();
        hud->enable();

        cGameProfile* cafe = cGameProfile::getInstance();
        cProfile* player = cProfile::getInstance();
        Bool newCafe = !(player && player->getBool(cGameProfile::kSavedKey));
        cafe->load();
        // A save that could not be read is replaced by a new café.
        if (!newCafe && cafe->getDevices().empty() && !player->getString(cGameProfile::kBadSaveDataKey).empty())
            newCafe = true;
        if (newCafe && mPole)
            mPole->createDefaultLayer();

        mScene->setVisible(true);
        mScene->setProcessing(true);

        // Without the opening comics a new café opens at once, as it does
        // when they end.
        if (hud->getGameRegime() == cCafeRegime::REGIME_INITIAL)
            hud->setGameRegime(cCafeRegime::REGIME_OPEN, false);
        cafe->enable();
        if (!cEngine::getInstance()->hasFocus())
            hud->showGameMenu();
    }
    catch (...)
    {
        rethrowTraced("void cGameModule::startRunning()");
    }
}

void cGameModule::onRunFinish()
{
    try
    {
        log::info("onRunFinish");
        cModule::onRunFinish();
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
        disableAndDiscard<cGameMoney>();
        disableAndDiscard<cGameExperience>();
        disableAndDiscard<cGameUI>();
        disableAndDiscard<cGameMenu>();
        disableAndDiscard<cExitGame>();
        discardSingleton<cPhoneTip>();
        discardSingleton<cGameScroll>();
        // The floor and its companions.
        mVisitorQueue.reset();
        mActionPoints.reset();
        mPole.reset();
        // The scene's actors go to the actor manager's deferred destruction.
        mScene.reset();
        mActorTasks.reset();
        mOfflineProfit.reset();
        mDailyPresents.reset();
        mDiscounter.reset();
        discardSingleton<cGlobalShadow>();
        mCouriers.reset();
        mTimeStamp.reset();
        discardSingleton<cLevelUp>();
        unregisterFactories();
        disableAndDiscard<cGameProfile>();
        discardSingleton<cTutorial>();
    }
    catch (...)
    {
        rethrowTraced("void cGameModule::discardUnions()");
    }
}

void cGameModule::unregisterFactories()
{
    cActorManager* actors = cActorManager::getInstance();
    if (!actors)
        return;
    for (const char* name : {kDeviceFactory, kPersonageFactory})
        if (actors->hasActorFactory(name))
            actors->unregisterActorFactory(name);
}
