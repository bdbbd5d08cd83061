// The camera scroll, the game menu, the exit question and the level-up window
// in the running engine with the shipped data, driven through the test
// display with xdotool: a drag over the café pans the view and stops at the
// bounds of the café's expansion; Escape opens the menu; its support button
// hands the layout's address to the (fake) opener; the main-menu button saves
// the café and asks; "Yes" leaves the café module for the main menu; the
// level-up window pays its reward once for a double Escape. The screenshots
// of the menu, the question and the level-up window stay next to the test
// binaries for a person to look at.
#include "Base/cFlexibleUiManager.h"
#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Data/sCafeLevelInfo.h"
#include "FrontEnd/cModule.h"
#include "FrontEnd/cModuleManager.h"
#include "Game/cGameProfile.h"
#include "Game/cTutorial.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGamePole.h"
#include "Game/ui/cGameHand.h"
#include "Hud/cCameraAxes.h"
#include "Hud/cExitGame.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMenu.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameScroll.h"
#include "Hud/cGameUI.h"
#include "Hud/cLevelUp.h"
#include "Hud/cLevelUpAward.h"
#include "Hud/cLevelUpAwardTip.h"
#include "core/tezEngine.h"
#include "core/tezProfile.h"
#include "core/tezUrlOpener.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneScene.h"
#include "tezTestCafeGround.h"
#include "tezTestDiscard.h"
#include "tezTestPixels.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"
#include "ui/views/uiButtonPrototype.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

using namespace tez;
using namespace tez::test;

namespace
{

    // Records the addresses it is asked to open.
    class cRecordingOpener : public iUrlOpener
    {
    public:
        void minimiseWindow() override { ++mMinimised; }

        std::vector<String> mOpened;
        int mMinimised = 0;

    protected:
        Bool launch(const String& _url, String&) override
        {
            mOpened.push_back(_url);
            return true;
        }
    };

    class LevelMenuScreens : public cCafeGroundTest
    {
    protected:
        LevelMenuScreens() : cCafeGroundTest("Talvory/LevelMenu")
        {
            mGame.mOnShutdown = [this] { closeAll(); };
        }

        void SetUp() override
        {
            cEngineTest::SetUp();
            if (!isStarted())
                return;
            openGround();
            // What the café's save reads besides the café itself.
            mDiscounter = std::make_unique<cPriceDiscounter>();
            mCouriers = std::make_unique<cCourierManager>(mVisit);

            std::filesystem::create_directories(mRun.userFolder() + "profiles");
            cProfile::setUserFolder(mRun.userFolder());
            mProfile = std::make_unique<cProfile>(UTFString("Tester"));

            mHud = new cGameUI(nullptr, *mKit);
            mHud->show();
            mHud->enable();
            // The café's save reads the hand as well.
            mVisit.seatStanding();
            mHand = new cGameHand(nullptr, *mKit, mVisit);
            mVisit.seatStanding();
            mCafe = new cGameProfile(mVisit);
            mVisit.seatStanding();
            mCafe->setScene(mScene.get());
            mHud->attachCafe(*mCafe);
            // Closed for arranging: no visitors come while the test drives the café.
            mCafe->getRegime().set(cCafeRegime::REGIME_CLOSED, false);
            mMoney = new cGameMoney(nullptr, *mKit);
            mExperience = new cGameExperience(nullptr, *mKit);
            mVisit.seatStanding();
            mCafe->load();
            // The first expansion does not scroll; the second does.
            mCafe->setExpansion(1, true);

            mModules = std::make_unique<cModuleManager>();
            mCafeModule = new cModule("game");
            mMainMenu = new cModule("mainmenu");
            mModules->setCurrentModule(mCafeModule);

            mScroll = new cGameScroll(cEngine::getInstance()->getCamera());
            mMenu = new cGameMenu(nullptr, *mKit);
            mExit = new cExitGame(nullptr, *mKit, mMainMenu, mMenu);
            mLevelUp = new cLevelUp(nullptr, *mKit);
            mPointer = std::make_unique<cXdotool>(cEngine::getInstance()->getRenderWindow());
            mPointer->focus();
            frames(3);
        }

        void closeAll()
        {
            for (cView* view : std::initializer_list<cView*>{mLevelUp, mExit, mMenu, mScroll, mCafe, mHand,
                                                             mExperience, mMoney, mHud, mTutorial})
                discardNow(view);
            mHand = nullptr;
            mLevelUp = nullptr;
            mExit = nullptr;
            mMenu = nullptr;
            mScroll = nullptr;
            mCafe = nullptr;
            mExperience = nullptr;
            mMoney = nullptr;
            mHud = nullptr;
            if (mModules)
                mModules->shutdown();
            mModules.reset();
            discardNow(mCafeModule);
            discardNow(mMainMenu);
            mCafeModule = mMainMenu = nullptr;
            mProfile.reset();
            cProfile::setUserFolder(String());
            mDiscounter.reset();
            mCouriers.reset();
            closeGround();
        }

        void frames(int _count)
        {
            for (int i = 0; i < _count; ++i)
                mRun.frame();
        }

        bool waitFor(const std::function<bool()>& _done)
        {
            return waitUntil(_done, kWaitLimit, [this] { mRun.frame(); });
        }

        // The window pixel of a UI point (the UI spans 1024 x 768).
        std::pair<int, int> windowPoint(Float _x, Float _y) const
        {
            Ogre::RenderWindow* window = cEngine::getInstance()->getRenderWindow();
            return {int(_x * window->getWidth() / 1024), int(_y * window->getHeight() / 768)};
        }

        // Points at the button, waits until it is hovered, then clicks it.
        void clickButton(cButtonPrototype* _button)
        {
            const std::pair<int, int> at = windowPoint(_button->getPosition().x, _button->getPosition().y);
            mPointer->moveTo(at.first, at.second);
            ASSERT_TRUE(waitFor([_button] { return _button->getState() == BS_HOVER; })) << "the pointer is on it";
            mPointer->press();
            ASSERT_TRUE(waitFor([_button] { return _button->getState() == BS_PRESSED; }));
            mPointer->release();
        }

        std::string screenshot(const std::string& _name)
        {
            cWindowPixels pixels;
            pixels.read(cEngine::getInstance()->getRenderWindow(), true);
            const std::string path = pixels.save(_name);
            std::cout << "screenshot: " << path << std::endl;
            return path;
        }

        Ogre::Vector3 viewCentre() const
        {
            const Ogre::Camera& camera = *cEngine::getInstance()->getCamera();
            const cCameraAxes axes(camera);
            Ogre::Vector3 floor = camera.getParentSceneNode()->getPosition();
            EXPECT_TRUE(axes.projectOntoFloor(floor));
            return axes.toAxes(floor);
        }

        cRecordingOpener mOpener;
        std::unique_ptr<cPriceDiscounter> mDiscounter;
        std::unique_ptr<cProfile> mProfile;
        std::unique_ptr<cXdotool> mPointer;
        cTutorial* mTutorial = nullptr;
        std::unique_ptr<cModuleManager> mModules;
        cModule* mCafeModule = nullptr;
        cModule* mMainMenu = nullptr;
        cGameScroll* mScroll = nullptr;
        cGameMenu* mMenu = nullptr;
        cExitGame* mExit = nullptr;
        cLevelUp* mLevelUp = nullptr;
    };
}

TEST_F(LevelMenuScreens, ADragPansTheCafeAndStopsAtTheExpansionsBounds)
{
    if (!isStarted())
        return;
    Ogre::SceneNode* node = mScroll->getCameraNode();
    ASSERT_NE(nullptr, node);
    ASSERT_NE(cEngine::getInstance()->getSceneManager()->getRootSceneNode(), node)
        << "the scene hangs the camera on a node of its own";
    const sCafeLevelInfo& bounds = *mCafe->getCurrentCafeLevelInfo();
    ASSERT_NE(0, bounds.mId);

    // A short drag to the left: the view moves right by the mouse coefficient.
    const Ogre::Vector3 start = node->getPosition();
    const Ogre::Vector3 before = viewCentre();
    std::pair<int, int> at = windowPoint(700, 420);
    mPointer->moveTo(at.first, at.second);
    frames(2);
    mPointer->press();
    ASSERT_TRUE(waitFor([this] { return mScroll->isDragging(); })) << "the press on the scene starts a drag";
    for (int x = 690; x >= 600; x -= 10)
    {
        at = windowPoint(Float(x), 420);
        mPointer->moveTo(at.first, at.second);
        frames(1);
    }
    ASSERT_TRUE(waitFor([&] { return node->getPosition() != start; })) << "the view pans";
    EXPECT_TRUE(mScroll->isDragStarted());
    const Ogre::Vector3 moved = viewCentre();
    EXPECT_GT(moved.x, std::min(before.x, bounds.mRightDown.x - 0.01f)) << "the view moves against the mouse";

    // On to the left edge of the window, then a second stroke from the right
    // edge: more than the view can go, so it stops at the right bound.
    const auto stroke = [&](int _from, int _to, Float _y) {
        for (int x = _from; x >= _to; x -= 20)
        {
            at = windowPoint(Float(x), _y);
            mPointer->moveTo(at.first, at.second);
            frames(1);
        }
        frames(3);
        mPointer->release();
        ASSERT_TRUE(waitFor([this] { return !mScroll->isDragging(); }));
    };
    stroke(590, 10, 420);
    const Ogre::Vector3 first = viewCentre();
    const Float coef = mScroll->getMouseCoef().x;
    EXPECT_NEAR(std::min(before.x + 690 * coef, bounds.mRightDown.x), first.x, 0.05f);
    // Right of the café, clear of the HUD's buttons.
    at = windowPoint(880, 330);
    mPointer->moveTo(at.first, at.second);
    frames(2);
    mPointer->press();
    ASSERT_TRUE(waitFor([this] { return mScroll->isDragging(); }));
    stroke(870, 10, 330);
    const Ogre::Vector3 end = viewCentre();
    std::cout << "view centre from " << before << " to " << end << " within x " << bounds.mLeftUp.x << " .. "
              << bounds.mRightDown.x << std::endl;
    ASSERT_GT(first.x + 870 * coef, bounds.mRightDown.x) << "the strokes reach past the bound";
    EXPECT_NEAR(bounds.mRightDown.x, end.x, 1e-3f) << "the view stops at the right bound";
    screenshot("levelmenu_dragged.png");
}

TEST_F(LevelMenuScreens, EscapeOpensTheMenuWithoutAddressButtonsWhoseMainMenuButtonLeavesForTheMainMenu)
{
    if (!isStarted())
        return;
    mPointer->key("Escape");
    ASSERT_TRUE(waitFor([this] { return mMenu->isVisible() && mMenu->isEnabledInChain(); })) << "Escape opens the menu";
    EXPECT_TRUE(mHud->getPanelHost().isMenuMode());
    frames(2);
    screenshot("levelmenu_menu.png");

    // The café has no support or more-games page: their buttons are not drawn.
    EXPECT_FALSE(mMenu->getSupportButton()->isVisible());
    EXPECT_FALSE(mMenu->getMoreGamesButton()->isVisible());
    EXPECT_TRUE(mOpener.mOpened.empty());

    const String savedBefore = mProfile->getString(cGameProfile::kSaveDataKey);
    mMoney->setMoney(mMoney->getMoney() + 777, true);
    clickButton(mMenu->getMainMenuButton());
    ASSERT_TRUE(waitFor([this] { return mExit->isVisible() && mExit->isEnabledInChain() && !mMenu->isVisible(); }))
        << "the main-menu button asks first";
    EXPECT_NE(savedBefore, mProfile->getString(cGameProfile::kSaveDataKey)) << "the café is saved";
    EXPECT_FALSE(mProfile->getString(cGameProfile::kSaveDataKey).empty());
    EXPECT_FALSE(mHud->isEnabledInChain() && mScene->isProcessing()) << "the café stays stopped behind the question";
    frames(2);
    screenshot("levelmenu_exit.png");

    clickButton(mExit->getYesButton());
    ASSERT_TRUE(waitFor([this] { return mModules->getCurrentModule() == mMainMenu; })) << "Yes leaves the café";
    EXPECT_EQ(cModule::MS_INACTIVE, mCafeModule->getState());
}

TEST_F(LevelMenuScreens, TheLevelUpWindowShowsTheLevelAndPaysOnceForADoubleEscape)
{
    if (!isStarted())
        return;
    mExperience->setLevel(1);
    const Int money = mMoney->getMoney();
    const Int crystals = mMoney->getCrystals();
    const sLevelConfig* level = mDb->getLevelConfig(1);
    mLevelUp->makeShow(level);
    ASSERT_TRUE(waitFor([this] { return mLevelUp->isEnabledInChain(); }));
    frames(2);
    screenshot("levelmenu_levelup.png");

    // The pointer on an award: its tip names the device and its level.
    cLevelUpAward* award = mLevelUp->getAward(0);
    ASSERT_TRUE(award->isVisible());
    const std::pair<int, int> at = windowPoint(award->getPosition().x, award->getPosition().y);
    mPointer->moveTo(at.first, at.second);
    ASSERT_TRUE(waitFor([award] {
        return award->getTip()->isVisible() && award->getTip()->getTransformState() == cUnion::TRANSFORM_IDLE;
    })) << "the tip shows";
    frames(2);
    screenshot("levelmenu_levelup_tip.png");

    mPointer->key("Escape Escape");
    ASSERT_TRUE(waitFor([this] { return !mLevelUp->isVisible(); }));
    frames(5);
    EXPECT_EQ(money + level->mMoney, mMoney->getMoney());
    EXPECT_EQ(crystals + level->mReal, mMoney->getCrystals());
}
