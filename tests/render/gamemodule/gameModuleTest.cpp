// The café module inside the game's own delegate under the test display:
// entered, left for the profile screen and entered again; its loading bar
// and the frame it starts in; a start without the window's focus; a new café
// that opens at once with the floor's default furniture; and a café left
// through the in-game exit that comes back as it was; the first frame that
// draws the café, already complete, its ready-on-start devices full and
// the markers over empty outputs shown.
#include "Awards/cAwardManager.h"
#include "Data/cGameDb.h"
#include "FrontEnd/cLogoModule.h"
#include "FrontEnd/cMainMenu.h"
#include "FrontEnd/cMainMenuModule.h"
#include "FrontEnd/cPreload.h"
#include "FrontEnd/cShowLogo.h"
#include "FrontEnd/cSuggestionManager.h"
#include "FrontEnd/cYesNoPanel.h"
#include "ui/views/uiNewProfile.h"
#include "ui/views/uiProgressFloat.h"
#include "FrontEnd/cApplicationDelegate.h"
#include "FrontEnd/cComics.h"
#include "FrontEnd/cGameModule.h"
#include "Game/cGameProfile.h"
#include "Game/cTutorial.h"
#include "Game/ui/cGrid.h"
#include "Windows/cEditorUI.h"
#include "FrontEnd/cModuleManager.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cOpenClosedPlate.h"
#include "Game/scene/cStreetLight.h"
#include "Data/sDeviceConfig.h"
#include "Hud/cDeviceDisplays.h"
#include "FrontEnd/cExit.h"
#include "Hud/cExitGame.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMenu.h"
#include "Hud/cGameMoney.h"
#include "Base/cExpandButton.h"
#include "Base/cLevelDepButton.h"
#include "Hud/cGameUI.h"
#include "Hud/cNoProductTip.h"
#include "TestAids/cTestAids.h"
#include "core/tezEngine.h"
#include "core/tezPlayerProfile.h"
#include "core/tezProfile.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneScene.h"
#include "tezTestDisplay.h"
#include "tezTestEngine.h"
#include "tezTestPixels.h"
#include "tezTestProcess.h"
#include "tezTestWindow.h"
#include "ui/views/uiSelectProfile.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextInput.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <filesystem>
#include <set>
#include <sstream>
#include <vector>

namespace
{
    // The HUD view of the running visit, behind its published panel host;
    // null while there is none.
    cGameUI* visitHud()
    {
        iGameHud* host = iGameHud::getInstance();
        return host ? dynamic_cast<cGameUI*>(&host->getHudView()) : nullptr;
    }
}

using namespace tez;

namespace
{
    // What the loading screen showed after each frame: its bar, the café
    // module's state and the frame.
    struct sBarValue
    {
        Float mShare;
        Int mState;
        int mFrame;
    };

    // What a visit leaves in the rendering library's scene.
    struct sSceneCount
    {
        size_t mEntities = 0;
        size_t mNodes = 0;
        bool operator==(const sSceneCount& _other) const
        {
            return mEntities == _other.mEntities && mNodes == _other.mNodes;
        }
    };

    size_t countNodes(const Ogre::Node* _node)
    {
        size_t count = 1;
        for (const Ogre::Node* child : _node->getChildren())
            count += countNodes(child);
        return count;
    }

    sSceneCount sceneCount()
    {
        Ogre::SceneManager* scene = cEngine::getInstance()->getSceneManager();
        return {scene->getMovableObjects(Ogre::EntityFactory::FACTORY_TYPE_NAME).size(),
                countNodes(scene->getRootSceneNode())};
    }

    // Where the camera looks from, and how far.
    struct sCameraView
    {
        Ogre::Vector3 mPosition;
        Ogre::Quaternion mOrientation;
        Float mFarClip = 0.0f;
    };

    sCameraView cameraView()
    {
        const Ogre::Camera* camera = cEngine::getInstance()->getCamera();
        return {camera->getDerivedPosition(), camera->getDerivedOrientation(), camera->getFarClipDistance()};
    }

    Float attribute(iXml* _xml, const char* _child, const char* _name)
    {
        iXml* child = nullptr;
        EXPECT_TRUE(_xml->getChild(_child, child)) << _child;
        return child ? Float(std::atof(child->getAttribute(_name).c_str())) : 0.0f;
    }

    // The view the scene file gives its camera node, 100 further back along
    // the view, with a far clip of the file's far value (in hundreds) + 100.
    sCameraView expectedView()
    {
        XmlResourcePtr file = cXmlManager::getXmlResource(cGameModule::SCENE_FILE);
        iXml* nodes = nullptr;
        iXml* node = nullptr;
        EXPECT_TRUE(file->getXml()->getChild("nodes", nodes));
        for (UInt i = 0; nodes && nodes->getChild(i, node); ++i)
            if (node->getAttribute("name") == "Camera")
                break;
        sCameraView view;
        if (!node || node->getAttribute("name") != "Camera")
        {
            ADD_FAILURE() << "no camera node in the scene file";
            return view;
        }
        const Ogre::Vector3 position(attribute(node, "position", "x"), attribute(node, "position", "y"),
                                     attribute(node, "position", "z"));
        Ogre::Quaternion rotation(attribute(node, "rotation", "qw"), attribute(node, "rotation", "qx"),
                                  attribute(node, "rotation", "qy"), attribute(node, "rotation", "qz"));
        rotation.normalise();
        iXml* camera = nullptr;
        EXPECT_TRUE(node->getChild("camera", camera));
        view.mPosition = position + rotation * Ogre::Vector3(0, 0, cGameModule::CAMERA_BACK_OFF);
        view.mOrientation = rotation;
        view.mFarClip = (camera ? attribute(camera, "clipping", "far") : 0.0f) * 100 + cGameModule::CAMERA_BACK_OFF;
        return view;
    }

    void expectView(const sCameraView& _expected, const sCameraView& _actual, const std::string& _when)
    {
        EXPECT_TRUE(_expected.mPosition.positionEquals(_actual.mPosition, 0.01f))
            << _when << ": " << _actual.mPosition << " instead of " << _expected.mPosition;
        EXPECT_TRUE(_expected.mOrientation.equals(_actual.mOrientation, Ogre::Radian(0.001f)))
            << _when << ": " << _actual.mOrientation << " instead of " << _expected.mOrientation;
        EXPECT_FLOAT_EQ(_expected.mFarClip, _actual.mFarClip) << _when;
    }

    // What the player sees of the café in one frame: whether anything of it
    // is drawn, the counters' texts and where the HUD's buttons stand.
    struct sCafeFrame
    {
        struct sButton
        {
            bool mVisible;
            cVector2 mPosition;
            Int mStatus;
            bool operator==(const sButton& _other) const
            {
                return mVisible == _other.mVisible && mStatus == _other.mStatus &&
                       mPosition.x == _other.mPosition.x && mPosition.y == _other.mPosition.y;
            }
        };

        Int mState = cModule::MS_INACTIVE;
        bool mDrawn = false;
        std::string mMoney;
        std::string mCrystals;
        std::vector<sButton> mButtons;
    };

    std::ostream& operator<<(std::ostream& _out, const sCafeFrame::sButton& _button)
    {
        return _out << "[" << (_button.mVisible ? "shown " : "hidden ") << _button.mPosition.x << ","
                    << _button.mPosition.y << " status " << _button.mStatus << "]";
    }

    std::ostream& operator<<(std::ostream& _out, const sCafeFrame& _frame)
    {
        _out << "state " << _frame.mState << (_frame.mDrawn ? ", drawn" : "") << ", money \"" << _frame.mMoney
             << "\", crystals \"" << _frame.mCrystals << "\", buttons";
        for (const sCafeFrame::sButton& button : _frame.mButtons)
            _out << " " << button;
        return _out;
    }

    sCafeFrame::sButton buttonSeen(const cLevelDepButton* _button)
    {
        cVector2 position;
        _button->getAlignedPosition(position);
        return {_button->isVisible(), position, _button->getStatus()};
    }

    sCafeFrame cafeFrame()
    {
        sCafeFrame frame;
        frame.mState = cGameModule::getInstance()->getState();
        const cScene* scene = cGameModule::getInstance()->getScene();
        const cGameUI* hud = visitHud();
        const cGameMoney* money = cGameMoney::getInstance();
        const cGameExperience* experience = cGameExperience::getInstance();
        frame.mDrawn = (scene && scene->isVisible()) || (hud && (hud->isVisible() || hud->getMenuButton()->isVisible())) ||
                       (money && money->isVisible()) || (experience && experience->isVisible());
        if (money)
        {
            frame.mMoney = money->getMoneyText()->getString().asUTF8();
            frame.mCrystals = money->getCrystalText()->getString().asUTF8();
        }
        if (hud)
            for (const cLevelDepButton* button : std::initializer_list<const cLevelDepButton*>{hud->getRecipesButton(), hud->getPhotoButton(),
                                                  hud->getInventoryButton(), hud->getLotteryButton(),
                                                  static_cast<const cLevelDepButton*>(hud->getHideButton()),
                                                  hud->getMoveButton()})
                frame.mButtons.push_back(buttonSeen(button));
        return frame;
    }

    sTestAids comicsSeen()
    {
        sTestAids aids;
        aids.mComicsSeen = true;
        return aids;
    }

    class cGameModuleTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            TEZ_REQUIRE_DISPLAY();
            mGame.setVisitPlugIn(mAids);
            ASSERT_NO_FATAL_FAILURE(mRun.start());
            ASSERT_NE(nullptr, cLogoModule::getInstance());
        }

        void TearDown() override
        {
            if (cModuleManager* modules = cModuleManager::getInstance())
                modules->setCurrentModule(nullptr);
            mRun.shutdown();
        }

        // Once the splash screen has built the game database, the player
        // "Tester" plays (straight into the café, as from the main menu).
        void enterCafe()
        {
            ASSERT_TRUE(framesUntil([] { return cGameDb::getInstance() != nullptr; })) << log();
            if (!cProfile::getInstance())
                cPlayerProfile::getInstance()->replace(UTFString("Tester"));
            cModuleManager::getInstance()->setCurrentModule(cGameModule::getInstance());
        }

        void leaveCafe() { cModuleManager::getInstance()->setCurrentModule(cMainMenuModule::getInstance()); }

        // The loading screen the splash module made and handed to the café.
        static const cPreload* loadingScreen()
        {
            return dynamic_cast<const cPreload*>(cGameModule::getInstance()->getLoadingScreen());
        }

        bool frame()
        {
            const bool running = mRun.frame();
            ++mFrame;
            if (mRecordBar)
                if (const cPreload* preload = loadingScreen())
                {
                    if (preload->isVisible())
                        mBar.push_back({preload->getBar()->getCurrentValue(), cGameModule::getInstance()->getState(),
                                        mFrame});
                    else if (mHideFrame < 0 && !mBar.empty())
                        mHideFrame = mFrame;
                }
            return running;
        }

        // Frames until _done holds, for at most _seconds; returns _done().
        bool framesUntil(const std::function<bool()>& _done, double _seconds = 20)
        {
            const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(_seconds);
            while (!_done() && std::chrono::steady_clock::now() < end)
                frame();
            return _done();
        }

        bool cafeRunning() { return cGameModule::getInstance()->getState() == cModule::MS_RUNNING; }

        // Menu, "main menu", "yes": the café is saved and the main menu comes.
        void leaveThroughTheInGameExit()
        {
            ASSERT_NE(nullptr, cGameMenu::getInstance());
            cGameMenu::onMainMenu(cGameMenu::getInstance()->getMainMenuButton());
            ASSERT_NE(nullptr, cExitGame::getInstance());
            cExitGame::onYes(cExitGame::getInstance()->getYesButton());
            ASSERT_TRUE(framesUntil([&] {
                return !cGameProfile::getInstance() && cMainMenuModule::getInstance()->getState() == cModule::MS_RUNNING;
            })) << log();
            EXPECT_EQ(cMainMenuModule::getInstance(), cModuleManager::getInstance()->getCurrentModule());
        }

        std::string log() const { return test::readTextFile(mRun.userFolder() + "tez.log"); }

        test::cScopedEnv mSilentAudio{"ALSOFT_DRIVERS", "null"};
        // New cafés open at once, as after their opening comics.
        const cTestAids mAids{comicsSeen()};
        cApplicationDelegate mGame;
        test::cTestEngine mRun{mGame};
        // Whether frame() writes down the loading screen's bar.
        bool mRecordBar = false;
        int mFrame = 0;
        std::vector<sBarValue> mBar;
        // The first frame after the bar was seen in which the loading screen was hidden.
        int mHideFrame = -1;
    };
}

TEST_F(cGameModuleTest, TheGameOpensOnItsLogosThenTheMainMenuAsksTheNewPlayersNameAndPlayEntersTheCafe)
{
    ASSERT_TRUE(framesUntil([&] { return cShowLogo::getInstance() && cShowLogo::getInstance()->isVisible(); }))
        << log();
    EXPECT_EQ(cLogoModule::getInstance(), cModuleManager::getInstance()->getCurrentModule());
    EXPECT_NE(nullptr, cGameDb::getInstance()) << "built behind the logos";
    // Two clicks skip both logos.
    cShowLogo::onSkip(cShowLogo::getInstance());
    EXPECT_EQ(1, cShowLogo::getInstance()->getCurrentLogo());
    cShowLogo::onSkip(cShowLogo::getInstance());
    EXPECT_EQ(cMainMenuModule::getInstance(), cModuleManager::getInstance()->getCurrentModule());

    // Nobody has played yet: the main menu asks for a name.
    ASSERT_TRUE(framesUntil([&] { return cNewProfile::getInstance() && cNewProfile::getInstance()->isVisible(); }))
        << log();
    ASSERT_NE(nullptr, cMainMenu::getInstance());
    EXPECT_FALSE(cMainMenu::getInstance()->isVisible());
    cNewProfile* screen = cNewProfile::getInstance();
    screen->getNameEdit()->setString(UTFString("Mia"));
    cNewProfile::onNameChanged(screen->getNameEdit());
    cNewProfile::onOk(screen->getOkButton());
    ASSERT_NE(nullptr, cProfile::getInstance());
    EXPECT_EQ(UTFString("Mia"), cProfile::getInstance()->mName);
    ASSERT_TRUE(framesUntil([&] { return cMainMenu::getInstance()->isGameModeDialogOpen(); })) << log();

    // The game mode is asked once; the answer is kept.
    cYesNoPanel::onYesButton(cMainMenu::getInstance()->getGameModeDialog()->getYesButton());
    EXPECT_EQ(cMainMenu::GAME_MODE_NORMAL, cProfile::getInstance()->getUInt(cMainMenu::GAME_MODE_KEY));
    EXPECT_TRUE(cMainMenu::getInstance()->isVisible());

    cMainMenu::onPlay(nullptr);
    EXPECT_EQ(cGameModule::getInstance(), cModuleManager::getInstance()->getCurrentModule());
    ASSERT_TRUE(framesUntil([&] { return cafeRunning() && !cMainMenu::getInstance(); })) << log();
    EXPECT_EQ(cModule::MS_INACTIVE, cMainMenuModule::getInstance()->getState());
    EXPECT_NE(nullptr, cGameProfile::getInstance());
    const std::string text = log();
    EXPECT_EQ(std::string::npos, text.find("Error")) << text;
}

TEST_F(cGameModuleTest, EnteringLeavingAndEnteringAgainRebuildsTheCafeWithoutLeaksOrDrift)
{
    cActorManager* actors = cActorManager::getInstance();
    const sSceneCount before = sceneCount();
    const sCameraView expected = expectedView();
    size_t devices = 0;
    for (int visit = 1; visit <= 3; ++visit)
    {
        const std::string when = "visit " + std::to_string(visit);
        enterCafe();
        ASSERT_TRUE(framesUntil([&] { return cafeRunning(); })) << when << "\n" << log();
        ASSERT_NE(nullptr, cGameProfile::getInstance()) << when;
        // The café's own exit question, for the window's close.
        ASSERT_NE(nullptr, cExit::getInstance()) << when;
        EXPECT_EQ(cGameModule::getInstance(), cExit::getInstance()->getParent()) << when;
        EXPECT_TRUE(actors->hasActorFactory("GameDevice")) << when;
        EXPECT_TRUE(actors->hasActorFactory("GamePersonage")) << when;
        ASSERT_NE(nullptr, cGameModule::getInstance()->getScene()) << when;
        EXPECT_TRUE(cGameModule::getInstance()->getScene()->isVisible()) << when;
        EXPECT_TRUE(cGameModule::getInstance()->getScene()->isProcessing()) << when;
        expectView(expected, cameraView(), when);
        // Every visit builds the same new café (nothing was saved).
        if (visit == 1)
            devices = cGameProfile::getInstance()->getDevices().size();
        EXPECT_EQ(devices, cGameProfile::getInstance()->getDevices().size()) << when;
        EXPECT_GT(sceneCount().mEntities, before.mEntities) << when;

        leaveCafe();
        ASSERT_TRUE(framesUntil([&] { return !cGameProfile::getInstance() && !iGameHud::getInstance(); }))
            << when;
        EXPECT_EQ(nullptr, cExit::getInstance()) << when;
        EXPECT_EQ(cModule::MS_INACTIVE, cGameModule::getInstance()->getState()) << when;
        EXPECT_EQ(nullptr, cGameModule::getInstance()->getScene()) << when;
        EXPECT_FALSE(actors->hasActorFactory("GameDevice")) << when;
        EXPECT_FALSE(actors->hasActorFactory("GamePersonage")) << when;
        // Every entity and node of the visit is gone again.
        const sSceneCount after = sceneCount();
        EXPECT_EQ(before.mEntities, after.mEntities) << when;
        EXPECT_EQ(before.mNodes, after.mNodes) << when;
    }
    EXPECT_EQ(12u, devices) << "the floor's default layer";
    const std::string text = log();
    EXPECT_EQ(std::string::npos, text.find("Object already exist.")) << text;
    EXPECT_EQ(std::string::npos, text.find("Error")) << text;
}

TEST_F(cGameModuleTest, TheBarRunsUpInBatchesOfStepsAndTheCafeRunsInTheFrameOfTheLast)
{
    enterCafe();
    mRecordBar = true;
    ASSERT_TRUE(loadingScreen());
    EXPECT_TRUE(loadingScreen()->isVisible()) << "the loading screen comes up";
    EXPECT_NE(nullptr, cSuggestionManager::getInstance()) << "with its hints";
    ASSERT_TRUE(framesUntil([&] { return cafeRunning(); })) << log();
    const int runningFrame = mFrame;
    frame();

    // The group "game" lists no resources: the 28 steps alone move the bar,
    // as many in a frame as its budget allows. Each frame drawn behind the
    // loading screen shows the steps done so far.
    ASSERT_FALSE(mBar.empty());
    Float before = 0.0f;
    for (const sBarValue& value : mBar)
    {
        const Float steps = value.mShare * Float(cGameModule::LOAD_STEPS);
        EXPECT_NEAR(std::round(steps), steps, 1e-3f) << "frame " << value.mFrame << ": a whole number of steps";
        EXPECT_GE(value.mShare, before) << "frame " << value.mFrame;
        EXPECT_NE(cModule::MS_RUNNING, value.mState);
        before = value.mShare;
    }
    EXPECT_LE(mBar.size(), size_t(cGameModule::LOAD_STEPS) + 1) << "never more than a frame a step";
    // The frame of the last step starts the café and hides the loading screen.
    EXPECT_EQ(runningFrame, mHideFrame);
    EXPECT_EQ(nullptr, cSuggestionManager::getInstance()) << "the hints went with it";
}

TEST_F(cGameModuleTest, ANewCafeOpensAtOnceWithTheFloorsFurnitureAndItsFirstGuest)
{
    enterCafe();
    ASSERT_TRUE(framesUntil([&] { return cafeRunning(); })) << log();
    cGameUI* hud = visitHud();
    cGameProfile* cafe = cGameProfile::getInstance();
    ASSERT_TRUE(hud && cafe);
    // Its opening comics seen (the test aid): the café is open and playing, the HUD up.
    EXPECT_EQ(cCafeRegime::REGIME_OPEN, hud->getRegime().getGameRegime());
    EXPECT_TRUE(hud->isVisible());
    EXPECT_TRUE(cafe->isOwnEnabled());
    EXPECT_FALSE(hud->getPanelHost().isMenuMode());
    EXPECT_EQ(nullptr, cComics::getInstance());
    EXPECT_EQ(1u, cafe->getComicsEpisode());
    // The HUD's buttons as a new café has them, the hide button left of the
    // photo and inventory buttons it shows.
    for (cLevelDepButton* button :
         {hud->getPhotoButton(), hud->getInventoryButton(), static_cast<cLevelDepButton*>(hud->getHideButton())})
        EXPECT_EQ(button->getInitStatus(), button->getStatus());
    EXPECT_LT(hud->getHideButton()->getPosition().x, hud->getInventoryButton()->getPosition().x);
    for (const cGameDevice* device : cafe->getDevices())
    {
        EXPECT_TRUE(device->isMounted());
        // The open café's sign is put away and the street lamp's glow is
        // out by day.
        const bool byDay = device == cOpenClosedPlate::getInstance() || device == cStreetLight::getInstance();
        EXPECT_EQ(!byDay, device->isVisible()) << device->getConfigId();
    }
    ASSERT_TRUE(framesUntil([&] { return !cafe->getVisitors().empty(); }, 5)) << "the first guest comes at once";
    EXPECT_TRUE(cafe->getVisitors().front()->isVisible());
    const std::string text = log();
    EXPECT_EQ(std::string::npos, text.find("Error")) << text;
}

TEST_F(cGameModuleTest, ASaveThatCannotBeReadGivesAFurnishedNewCafe)
{
    cProfile* player = cPlayerProfile::getInstance()->replace(UTFString("Tester"));
    player->setBool(cGameProfile::kSavedKey, true);
    player->setString(cGameProfile::kSaveDataKey, "not a café");
    enterCafe();
    ASSERT_TRUE(framesUntil([&] { return cafeRunning(); })) << log();
    EXPECT_EQ(12u, cGameProfile::getInstance()->getDevices().size()) << "the floor's default layer";
    EXPECT_EQ(cCafeRegime::REGIME_OPEN, visitHud()->getRegime().getGameRegime());
    EXPECT_NE(std::string::npos, log().find("The saved café cannot be loaded"));
}

TEST_F(cGameModuleTest, ACafeStartedWithoutTheFocusStartsPausedUnderTheGameMenu)
{
    Ogre::RenderWindow* window = cEngine::getInstance()->getRenderWindow();
    ASSERT_TRUE(framesUntil([&] { return window->isVisible() && test::holdsInputFocus(window); }));
    test::sendFocusChange(window, false);
    ASSERT_TRUE(framesUntil([&] { return !cEngine::getInstance()->hasFocus(); }));

    enterCafe();
    ASSERT_TRUE(framesUntil([&] { return cafeRunning(); })) << log();
    cGameUI* hud = visitHud();
    ASSERT_NE(nullptr, hud);
    EXPECT_TRUE(hud->getPanelHost().isMenuMode());
    EXPECT_FALSE(hud->isOwnEnabled()) << "the HUD is taken from the player";
    ASSERT_NE(nullptr, cGameMenu::getInstance());
    EXPECT_TRUE(framesUntil([&] { return cGameMenu::getInstance()->isVisible(); }, 5));
    EXPECT_FALSE(cGameModule::getInstance()->getScene()->isProcessing()) << "the café stands still";

    test::sendFocusChange(window, true);
    ASSERT_TRUE(framesUntil([&] { return cEngine::getInstance()->hasFocus(); }));
    EXPECT_TRUE(cGameMenu::getInstance()->isVisible()) << "the menu stays until the player closes it";
}

namespace
{
    // A plug-in whose companions write down what the module tells them, in
    // order; they open a new café at once, as after its opening comics.
    class cRecordingPlugIn : public cVisitPlugIn
    {
    public:
        std::unique_ptr<cVisitCompanion> joinVisit(cModule& _module, cTutorial& _tutorial) const override
        {
            const bool asTheVisitBegins = &_module == cGameModule::getInstance() &&
                                          &_tutorial == cTutorial::getInstance() && !iGameHud::getInstance();
            mHeard.push_back(asTheVisitBegins ? "joined" : "joined too late");
            return std::make_unique<cCompanion>(mHeard);
        }

        mutable std::vector<std::string> mHeard;

    private:
        class cCompanion : public cVisitCompanion
        {
        public:
            explicit cCompanion(std::vector<std::string>& _heard) : mHeard(_heard) {}
            ~cCompanion() override { mHeard.push_back("gone"); }

            void onWindowsWired(cModule&, cWidgetKit&, cCafeWindows&) override { mHeard.push_back("windows wired"); }
            void onCafeLoaded(cGameProfile& _cafe) override { heard("loaded", _cafe); }
            void onNewCafeFurnished(cGameProfile& _cafe) override
            {
                heard("furnished with " + std::to_string(_cafe.getDevices().size()) + " devices", _cafe);
            }
            void onCafeOpening(cGameProfile& _cafe) override { heard("opening", _cafe); }
            void onInterfaceShown(cGameProfile& _cafe) override
            {
                heard("interface shown", _cafe);
                _cafe.setComicsEpisode(1);
            }
            void onAwardsCounting(cAwardManager& _awards) override
            {
                mHeard.push_back(&_awards == cAwardManager::getInstance() ? "awards counting" : "other awards");
            }

        private:
            void heard(const std::string& _what, const cGameProfile& _cafe)
            {
                mHeard.push_back(&_cafe == cGameProfile::getInstance() ? _what : _what + " of another café");
            }

            std::vector<std::string>& mHeard;
        };
    };
}

// A plug-in joins every visit as it begins and hears its opening in order; a
// saved café is not furnished again, and the companion goes with its visit.
TEST_F(cGameModuleTest, AVisitPlugInsCompanionHearsTheOpeningInOrderAndGoesWithTheVisit)
{
    const cRecordingPlugIn plugIn;
    cGameModule::getInstance()->setVisitPlugIn(plugIn);
    enterCafe();
    ASSERT_TRUE(framesUntil([&] { return cafeRunning(); })) << log();
    const std::vector<std::string> newCafe = {"joined",         "windows wired",   "loaded",
                                              "furnished with 12 devices", "opening", "interface shown",
                                              "awards counting"};
    EXPECT_EQ(newCafe, plugIn.mHeard);
    ASSERT_NO_FATAL_FAILURE(leaveThroughTheInGameExit());
    EXPECT_EQ("gone", plugIn.mHeard.back());

    plugIn.mHeard.clear();
    enterCafe();
    ASSERT_TRUE(framesUntil([&] { return cafeRunning(); })) << log();
    const std::vector<std::string> savedCafe = {"joined",          "windows wired",  "loaded", "opening",
                                                "interface shown", "awards counting"};
    EXPECT_EQ(savedCafe, plugIn.mHeard);
    leaveCafe();
    ASSERT_TRUE(framesUntil([&] { return !cGameProfile::getInstance(); })) << log();
    EXPECT_EQ("gone", plugIn.mHeard.back());
    // The plug-in goes before the game: none joins the fixture's teardown.
    cGameModule::getInstance()->setVisitPlugIn(cVisitPlugIn::none());
}

TEST_F(cGameModuleTest, ACafeLeftThroughTheInGameExitIsSavedAndComesBackAsItWas)
{
    enterCafe();
    ASSERT_TRUE(framesUntil([&] { return cafeRunning(); })) << log();
    cGameProfile* cafe = cGameProfile::getInstance();
    // The player has earned, risen a level and sold the ice-cream case.
    cGameMoney::getInstance()->setMoney(1234, true);
    cGameExperience::getInstance()->setLevel(2);
    cGameDevice* sold = cafe->findDeviceByConfigName("icecream_case1");
    ASSERT_NE(nullptr, sold);
    sold->mount(false, false);
    cafe->removeDevice(sold);
    std::multiset<std::string> furniture;
    for (const cGameDevice* device : cafe->getDevices())
        furniture.insert(device->getConfig()->mId);
    ASSERT_EQ(11u, furniture.size());

    ASSERT_NO_FATAL_FAILURE(leaveThroughTheInGameExit());

    // The player goes on with the same profile.
    enterCafe();
    ASSERT_TRUE(framesUntil([&] { return cafeRunning(); })) << log();
    EXPECT_EQ(1234, cGameMoney::getInstance()->getMoney());
    EXPECT_EQ(2u, cGameExperience::getInstance()->getLevel());
    std::multiset<std::string> restored;
    for (const cGameDevice* device : cGameProfile::getInstance()->getDevices())
        restored.insert(device->getConfig()->mId);
    EXPECT_EQ(furniture, restored);
    const std::string text = log();
    EXPECT_EQ(std::string::npos, text.find("Error")) << text;
}

TEST_F(cGameModuleTest, TheCafeIsFirstDrawnWhenItIsCompleteWithItsSavedCounters)
{
    enterCafe();
    ASSERT_TRUE(framesUntil([&] { return cafeRunning(); })) << log();
    cGameMoney::getInstance()->setMoney(1234, true);
    cGameMoney::getInstance()->setCrystals(17);
    ASSERT_NO_FATAL_FAILURE(leaveThroughTheInGameExit());

    // Entering the saved café, frame by frame: what the player sees.
    cModuleManager::getInstance()->setCurrentModule(cGameModule::getInstance());
    std::vector<sCafeFrame> frames{cafeFrame()};
    test::cWindowPixels firstDrawn;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!(cafeRunning() && frames.back().mDrawn) && std::chrono::steady_clock::now() < end)
    {
        ASSERT_TRUE(frame());
        frames.push_back(cafeFrame());
        if (frames.back().mDrawn && !frames[frames.size() - 2].mDrawn)
            firstDrawn.read(cEngine::getInstance()->getRenderWindow(), true);
    }
    ASSERT_TRUE(cafeRunning()) << log();
    std::cout << "screenshot: " << firstDrawn.save("cafe_first_frame.png") << std::endl;
    // The café as it stands once everything has settled.
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(frame());
    const sCafeFrame settled = cafeFrame();
    EXPECT_EQ("1234", settled.mMoney);
    EXPECT_EQ("17", settled.mCrystals);

    const auto first = std::find_if(frames.begin(), frames.end(), [](const sCafeFrame& _frame) { return _frame.mDrawn; });
    ASSERT_NE(frames.end(), first);
    std::ostringstream seen;
    for (size_t i = 0; i < frames.size(); ++i)
        seen << "frame " << i << ": " << frames[i] << "\n";
    EXPECT_EQ(cModule::MS_RUNNING, first->mState) << "drawn while it still loads\n" << seen.str();
    EXPECT_EQ(settled.mMoney, first->mMoney) << seen.str();
    EXPECT_EQ(settled.mCrystals, first->mCrystals) << seen.str();
    EXPECT_EQ(settled.mButtons, first->mButtons) << "settled: " << settled << "\n" << seen.str();
}

TEST_F(cGameModuleTest, ANewCafesDevicesStartFullWhenReadyOnStartAndAnEmptyOutputShowsItsMarkerAtOnce)
{
    cProfile* player = cProfile::getInstance() ? cProfile::getInstance() : new cProfile(UTFString("Tester"));
    player->setBool(cGameProfile::kSavedKey, false);
    enterCafe();
    ASSERT_TRUE(framesUntil([&] { return cafeRunning(); })) << log();
    // The frame the café started in is drawn.
    const Ogre::RenderWindow* window = cEngine::getInstance()->getRenderWindow();
    for (const cGameDevice* device : cGameProfile::getInstance()->getDevices())
    {
        const sDeviceConfig& config = *device->getConfig();
        // The outputs a device has: a product and a billboard showing it.
        bool empty = false;
        for (UInt output = 0; output < cGameDevice::kOutputCount; ++output)
        {
            if (!config.mOutputs[output] || !device->getItemsAnimation(Int(output)))
                continue;
            if (config.mReadyOnStart)
            {
                EXPECT_EQ(config.mOutputCount, device->getReadyCount(Int(output))) << config.mId << " " << output;
            }
            empty = empty || device->getReadyCount(Int(output)) == 0;
        }
        const auto* displays = dynamic_cast<const cDeviceDisplays*>(device->getDisplays());
        if (!displays)
            continue;
        const cNoProductTip& marker = displays->getMarker();
        EXPECT_EQ(empty && !device->isLoading(), marker.isVisible()) << config.mId;
        if (!marker.isVisible())
            continue;
        EXPECT_TRUE(marker.isEnabledInChain()) << config.mId << ": the player can click it";
        cVector2 position;
        marker.getAlignedPosition(position);
        EXPECT_TRUE(position.x > 0 && position.x < Float(window->getWidth()) && position.y > 0 &&
                    position.y < Float(window->getHeight()))
            << config.mId << " at " << position.x << "," << position.y;
    }
}

// Without the aid a new café plays comics episode 1 first: the HUD and the
// scene hidden, the café and the tutorial held, the café not yet open; when
// the last scene is skipped the comics go and the café opens with its HUD.
TEST_F(cGameModuleTest, ANewCafePlaysItsOpeningComicsAndOpensWhenTheyEnd)
{
    ASSERT_NE(nullptr, cGameModule::getInstance());
    cGameModule::getInstance()->setVisitPlugIn(cVisitPlugIn::none());
    enterCafe();
    ASSERT_TRUE(framesUntil([&] { return cafeRunning(); })) << log();
    cGameUI* hud = visitHud();
    cGameProfile* cafe = cGameProfile::getInstance();
    ASSERT_TRUE(hud && cafe);
    cComics* comics = cComics::getInstance();
    ASSERT_NE(nullptr, comics) << log();
    EXPECT_EQ(1, comics->getEpisode());
    EXPECT_TRUE(comics->isVisible());
    EXPECT_FALSE(hud->isVisible());
    EXPECT_FALSE(cGameModule::getInstance()->getScene()->isVisible());
    EXPECT_FALSE(cafe->isOwnEnabled());
    ASSERT_NE(nullptr, cTutorial::getInstance());
    EXPECT_FALSE(cTutorial::getInstance()->isOwnEnabled());
    EXPECT_EQ(cCafeRegime::REGIME_INITIAL, hud->getRegime().getGameRegime());
    EXPECT_EQ(1u, cafe->getComicsEpisode()) << "raised as the comics start";

    // Skip every scene.
    const size_t scenes = comics->getScenes().size();
    ASSERT_GT(scenes, 1u);
    for (size_t scene = 0; scene < scenes && cComics::getInstance(); ++scene)
    {
        const tez::UInt current = cComics::getInstance()->getCurrentScene();
        cComics::onSkipButton(cComics::getInstance()->getSkipButton());
        framesUntil([&] { return !cComics::getInstance() || cComics::getInstance()->getCurrentScene() != current; });
    }
    ASSERT_TRUE(framesUntil([&] { return !cComics::getInstance(); })) << log();
    EXPECT_EQ(cCafeRegime::REGIME_OPEN, hud->getRegime().getGameRegime());
    EXPECT_TRUE(hud->isVisible());
    EXPECT_TRUE(cGameModule::getInstance()->getScene()->isVisible());
    EXPECT_TRUE(cafe->isOwnEnabled());
    EXPECT_TRUE(cTutorial::getInstance()->isOwnEnabled());
    EXPECT_EQ(1u, cafe->getComicsEpisode());
    EXPECT_EQ(std::string::npos, log().find("Error")) << log();
}

// The last level-up's comics: episode 2 over the hidden café, which stays
// open and takes its HUD back when they end; the counter then stays at 2.
TEST_F(cGameModuleTest, TheLevelComicsPlayEpisodeTwoAndLeaveTheCafeOpen)
{
    enterCafe();
    ASSERT_TRUE(framesUntil([&] { return cafeRunning(); })) << log();
    cGameUI* hud = visitHud();
    cGameProfile* cafe = cGameProfile::getInstance();
    ASSERT_TRUE(hud && cafe);
    ASSERT_EQ(cCafeRegime::REGIME_OPEN, hud->getRegime().getGameRegime());
    for (int round = 0; round < 2; ++round)
    {
        const std::string when = "round " + std::to_string(round);
        // As the level-up panel of the last level leaves it.
        hud->getPanelHost().hideInterface();
        cTutorial::getInstance()->disable();
        cafe->showLevelComics();
        ASSERT_NE(nullptr, cComics::getInstance()) << when;
        EXPECT_EQ(2, cComics::getInstance()->getEpisode()) << when;
        for (int skips = 0; skips < 10 && cComics::getInstance(); ++skips)
        {
            const tez::UInt current = cComics::getInstance()->getCurrentScene();
            cComics::onSkipButton(cComics::getInstance()->getSkipButton());
            framesUntil([&] { return !cComics::getInstance() || cComics::getInstance()->getCurrentScene() != current; });
        }
        ASSERT_EQ(nullptr, cComics::getInstance()) << when;
        EXPECT_EQ(2u, cafe->getComicsEpisode()) << when;
        EXPECT_EQ(cCafeRegime::REGIME_OPEN, hud->getRegime().getGameRegime()) << when;
        EXPECT_TRUE(hud->isVisible()) << when;
        EXPECT_TRUE(cTutorial::getInstance()->isOwnEnabled()) << when;
    }
    EXPECT_EQ(std::string::npos, log().find("Error")) << log();
}

// The layout editor, shown as its layout would show it: the placed devices
// step off the floor and the grid shows; choosing a device and its Mount
// option paints that configuration's mount area; closing without a click
// writes nothing and puts every device back.
TEST_F(cGameModuleTest, TheLayoutEditorShowsADevicesMountAreaAndPutsTheDevicesBack)
{
    enterCafe();
    ASSERT_TRUE(framesUntil([&] { return cafeRunning(); })) << log();
    cGameProfile* cafe = cGameProfile::getInstance();
    cEditorUI* editor = cEditorUI::getInstance();
    cGrid* grid = cGrid::getInstance();
    ASSERT_TRUE(cafe && editor && grid);
    EXPECT_FALSE(editor->isVisible()) << "hidden by its layout";

    editor->show();
    editor->enable();
    frame();
    EXPECT_TRUE(grid->isVisible());
    const std::vector<cGameDevice*> devices(cafe->getDevices().begin(), cafe->getDevices().end());
    size_t chosen = devices.size();
    for (size_t i = 0; i < devices.size(); ++i)
    {
        EXPECT_FALSE(devices[i]->isMounted()) << devices[i]->getConfigId();
        // One with a mount area of its own, else the first one.
        if (devices[i]->getConfig() && (chosen == devices.size() || !devices[i]->getConfig()->mMountArea.empty()))
            chosen = i;
    }
    ASSERT_LT(chosen, devices.size()) << "a placed device";
    const sDeviceConfig& config = *devices[chosen]->getConfig();

    cEditorUI::onDeviceSelect(tez::UInt(chosen + 1), nullptr);
    EXPECT_EQ(cEditorUI::REGIME_DEVICE, editor->getRegime());
    cEditorUI::onOptionSelect(1, nullptr);
    ASSERT_EQ(2, editor->getMode());
    std::set<tez::Int> area;
    for (const sCellPoint& point : config.mMountArea)
        area.insert(grid->getCellIndex(point.mX, point.mY));
    area.erase(-1);
    for (tez::Int index = 0; index < grid->getCellCountX() * grid->getCellCountY(); ++index)
        EXPECT_EQ(area.count(index) ? 1 : 2, grid->getState(index) & ~tez::Int(cGrid::kHighlighted)) << index;

    editor->hideAnimated();
    ASSERT_TRUE(framesUntil([&] { return !grid->isVisible(); })) << log();
    for (const cGameDevice* device : devices)
        EXPECT_TRUE(device->isMounted()) << device->getConfigId();
    EXPECT_FALSE(std::filesystem::exists(mRun.userFolder() + config.mGeometry)) << "nothing painted, nothing written";
    EXPECT_EQ(std::string::npos, log().find("Error")) << log();
}
