/*
 * Sets up the café inside a running engine in two layers and takes it down again, with helpers
 * that run frames and read pixels. openGround makes the scene and the parts that openCafe builds
 * on; closeCafe and then closeGround undo them. Parts find each other through mVisit, so
 * seatStanding runs between steps, before the next constructor or destructor can ask for a part.
 */
#include "tezTestCafeGround.h"
#include "tezTestSceneFile.h"

#include "Base/cFlexibleUiManager.h"
#include "Game/cTutorial.h"
#include "tezTestTutorial.h"
#include "Data/cGameDb.h"
#include "Game/cGameProfile.h"
#include "Game/ui/cGameHand.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cOrderModels.h"
#include "Game/scene/cVisitorQueue.h"
#include "Game/scene/logic/cActorTaskManager.h"
#include "Hud/cCafeViews.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneScene.h"
#include "tezTestDiscard.h"
#include "tezTestWait.h"
#include "core/tezEngine.h"
#include "scene/sceneCameraActor.h"
#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <iostream>
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

namespace tez::test
{
    cCafeGroundTest::cCafeGroundTest(const String& _sharedDir) : cEngineTest(_sharedDir)
    {
        mGame.mWithComponentUI = true;
        mGame.mWithPyro = true;
        mGame.mWithComponentScene = true;
    }

    cCafeGroundTest::~cCafeGroundTest() = default;

    void cCafeGroundTest::openGround()
    {
        mKit = cTestWidgetKit::overRunningEngine();
        mScene = openSceneFile();

        mDb = std::make_unique<cGameDb>();
        mPole = std::make_unique<cGamePole>(mVisit);
        // Both are looked up once the pole stands; the fixture keeps plain pointers, which
        // closeGround nulls without deleting before it resets the pole.
        mPoints = cActionPointMap::getInstance();
        mQueue = cVisitorQueue::getInstance();
        // The tutorial is constructed with the visit, so the database, pole, action points and
        // queue are seated first.
        mVisit.seatStanding();
        mTutorial = new cTutorial(*mKit, mVisit);
        for (const auto& tip : mDb->getTutorialItems())
            tez::test::setTipDone(*mTutorial, tip.first, true);
        mFlexible = std::make_unique<cFlexibleUiManager>(*mKit);
        mViews = std::make_unique<cCafeViews>(*mKit);
        mViewsSeat.take(mVisit, *mViews);
        mOrderModels = std::make_unique<cOrderModels>();
        mOrderModels->load();
        mVisit.seatStanding();
    }

    void cCafeGroundTest::openCafe(std::initializer_list<std::pair<const char*, sActorTask::tStart>> _tasks,
                                   Int _regime)
    {
        mTasks = std::make_unique<cActorTaskManager>();
        for (const auto& entry : _tasks)
        {
            mTasks->registerTask(entry.first, sActorTask(entry.second, nullptr, nullptr));
        }
        mCouriers = std::make_unique<cCourierManager>(mVisit);
        mHud = new cGameUI(nullptr, *mKit);
        mHud->show();
        mHud->enable();
        // This face belongs to the HUD, so closeCafe must release its seat before deleting the
        // HUD.
        mTutorialHudSeat.take(mVisit, mHud->getTutorialHud());
        mVisit.seatStanding();
        mHand = new cGameHand(nullptr, *mKit, mVisit);
        mVisit.seatStanding();
        mCafe = new cGameProfile(mVisit);
        mVisit.seatStanding();
        mCafe->setScene(mScene.get());
        mHud->attachCafe(*mCafe);
        if (_regime != cCafeRegime::REGIME_INITIAL)
            mCafe->getRegime().set(_regime, false);
        mMoney = new cGameMoney(nullptr, *mKit);
        mExperience = new cGameExperience(nullptr, *mKit);
        // Asks the kit for its money and level counters again now that both widgets exist, before
        // initDefault runs.
        mVisit.seatStanding();
        mCafe->initDefault();
        mPole->createDefaultLayer();
        mCafe->show();
        mCafe->enable();
    }

    void cCafeGroundTest::closeCafe()
    {
        discardNow(mCafe);
        mCafe = nullptr;
        // Unseats the café just deleted, so the hand cannot reach it through the visit while
        // going.
        mVisit.seatStanding();
        discardNow(mHand);
        mHand = nullptr;
        discardNow(mExperience);
        mExperience = nullptr;
        discardNow(mMoney);
        mMoney = nullptr;
        mTutorialHudSeat.release();
        discardNow(mHud);
        mHud = nullptr;
        mCouriers.reset();
        mTasks.reset();
        mVisit.seatStanding();
    }

    void cCafeGroundTest::closeGround()
    {
        mOrderModels.reset();
        mViewsSeat.release();
        mViews.reset();
        mFlexible.reset();
        discardNow(mTutorial);
        mTutorial = nullptr;
        mQueue = nullptr;
        mPoints = nullptr;
        mPole.reset();
        mDb.reset();
        // Unseats the parts deleted above before the scene goes, so its actors do not meet them in
        // the visit on their way out.
        mVisit.seatStanding();
        mScene.reset();
        if (cActorManager* actors = cActorManager::getInstance())
            actors->processDestroyQueue();
        // The views the scene's actors discarded as they went (a device's
        // marker and reload bar) go before the UI does.
        cScavenger::freeAll();
        mKit.reset();
        mVisit.seatStanding();
    }

    cCafeGroundOnlyTest::cCafeGroundOnlyTest(const String& _sharedDir) : cCafeGroundTest(_sharedDir)
    {
        mGame.mOnShutdown = [this] { closeGround(); };
    }

    void cCafeGroundOnlyTest::SetUp()
    {
        cEngineTest::SetUp();
        // The base SetUp also returns here after a skip or a failed start, when there is no engine
        // to open the ground in.
        if (isStarted())
            openGround();
    }

    bool cCafeGroundTest::runUntil(const std::function<bool()>& _done)
    {
        return waitUntil(_done, kWaitLimit, [this] { mRun.frame(); });
    }

    cWindowPixels cCafeGroundTest::screenshot(const std::string& _name)
    {
        cWindowPixels pixels;
        pixels.read(cEngine::getInstance()->getRenderWindow(), true);
        std::cout << "screenshot: " << pixels.save(_name) << std::endl;
        return pixels;
    }

    Color cCafeGroundTest::pixelAt(const cWindowPixels& _pixels, const cVector2& _ui)
    {
        // Scales from the 1024 by 768 UI to the window, cutting off fractions: in a 1280 by 960
        // window, UI point (512, 384) gives pixel (640, 480).
        return _pixels.pixel(int(_ui.x * _pixels.width() / 1024), int(_ui.y * _pixels.height() / 768));
    }

    Ogre::Vector2 cCafeGroundTest::windowPixelOf(const Vector3& _at) const
    {
        // The scene must hold a cCameraActor named Camera, as the cast result is dereferenced at
        // once.
        const Ogre::Camera& camera = *dynamic_cast<cCameraActor*>(mScene->getActor("Camera"))->getCamera();
        // Multiplying a Matrix4 by a Vector3 in Ogre also divides by w, so p.x and p.y already lie
        // between -1 and 1 for a point in view.
        const Vector3 p = camera.getProjectionMatrix() * camera.getViewMatrix() * _at;
        const Ogre::RenderWindow* window = cEngine::getInstance()->getRenderWindow();
        // Window y grows downwards, so p.y is flipped: in an 800 by 600 window, p.x and p.y of 0.5
        // give (600, 150).
        return Ogre::Vector2((p.x + 1) * 0.5f * window->getWidth(), (1 - p.y) * 0.5f * window->getHeight());
    }
}
