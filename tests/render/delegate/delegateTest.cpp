// The game's delegate with the whole engine running under the test display:
// what it builds at start-up, the order in which it takes the game down, the
// sounds on focus changes, and a close of the window while no menu exists.
#include "FrontEnd/cAmbientMusic.h"
#include "FrontEnd/cApplicationDelegate.h"
#include "FrontEnd/cModule.h"
#include "FrontEnd/cModuleManager.h"
#include "Game/cQuestManager.h"
#include "core/tezEngine.h"
#include "core/tezLogic.h"
#include "core/tezProfile.h"
#include "shell/tezWindowPump.h"
#include "sound/tezSound.h"
#include "tezTestDiscard.h"
#include "tezTestDisplay.h"
#include "tezTestEngine.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"
#include "tezTestWindow.h"
#include "ui/uiComponentUI.h"
#include "ui/uiScavenger.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <regex>

using namespace tez;

namespace
{
    using namespace std::chrono_literals;

    // What the shut-down had done when one of its steps was seen.
    struct sShutdownView
    {
        bool seen = false;
        bool profileSaved = false;
        bool questManager = false;
        bool music = false;
        bool componentUI = false;
        bool moduleManager = false;
    };

    sShutdownView lookAtShutdown(const std::string& _profileFile)
    {
        sShutdownView view;
        view.seen = true;
        view.profileSaved = test::readTextFile(_profileFile).find("ShutdownProbe") != std::string::npos;
        view.questManager = cQuestManager::getInstance() != nullptr;
        view.music = cAmbientMusic::getInstance() != nullptr;
        view.componentUI = cComponentUI::getInstance() != nullptr;
        view.moduleManager = cModuleManager::getInstance() != nullptr;
        return view;
    }

    // A window of a module that runs a function when it is deleted.
    class cWatchedView : public cView
    {
    public:
        explicit cWatchedView(cView* _parent, std::function<void()> _onDelete)
            : cView(_parent), mOnDelete(std::move(_onDelete))
        {
        }

    protected:
        ~cWatchedView() override { mOnDelete(); }

    private:
        std::function<void()> mOnDelete;
    };

    // A screen without resources or steps whose window is discarded when the
    // module manager hides it, as a module's teardown would.
    class cProbeModule : public cModule
    {
    public:
        cProbeModule() : cModule("probe") { mStepWiseLoading = true; }

        std::function<void()> mOnHidden;
        cView* mWindow = nullptr;

        void hid() override
        {
            cModule::hid();
            if (mOnHidden && getState() == MS_RUNNING)
            {
                mOnHidden();
                mOnHidden = nullptr;
                discard(mWindow);
            }
        }

    protected:
        ~cProbeModule() override = default;
    };

    std::size_t position(const std::string& _log, const std::string& _line)
    {
        return _log.find(_line);
    }

    class cDelegateTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            TEZ_REQUIRE_DISPLAY();
            ASSERT_NO_FATAL_FAILURE(mRun.start());
        }

        void TearDown() override { mRun.shutdown(); }

        // Frames until _done holds, for at most _seconds; returns _done().
        bool framesUntil(const std::function<bool()>& _done, double _seconds = 10)
        {
            const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(_seconds);
            while (!_done() && std::chrono::steady_clock::now() < end)
                mRun.frame();
            return _done();
        }

        std::string log() const { return test::readTextFile(mRun.userFolder() + "tez.log"); }

        test::cScopedEnv mSilentAudio{"ALSOFT_DRIVERS", "null"};
        cApplicationDelegate mGame;
        test::cTestEngine mRun{mGame};
    };
}

TEST_F(cDelegateTest, StartsTheGameShellAndTakesItDownInOrder)
{
    // Start-up: the UI component's logic first, the quest manager after it.
    const std::string started = log();
    ASSERT_NE(std::string::npos, position(started, "Register: component 'ui'")) << started;
    EXPECT_LT(position(started, "Register: component 'ui'"), position(started, "Register: UI component sub-logic"));
    EXPECT_LT(position(started, "Register: UI component sub-logic"), position(started, "Register: QuestManager"));
    ASSERT_NE(nullptr, cModuleManager::getInstance());
    ASSERT_NE(nullptr, cQuestManager::getInstance());
    EXPECT_TRUE(iLogic::getInstance()->hasSubLogic(cQuestManager::getInstance()));
    EXPECT_NE(nullptr, cAmbientMusic::getInstance());

    // A player, a running screen with a window, and a value not saved yet.
    cProfile* player = new cProfile(UTFString("Tester"));
    const std::string profileFile = cProfile::getProfilesDir() + player->getProfileID() + ".xml";
    player->setInt("ShutdownProbe", 7);
    cProbeModule* screen = new cProbeModule();
    sShutdownView atModules;
    sShutdownView atWindowFreed;
    screen->mWindow = new cWatchedView(screen, [&] { atWindowFreed = lookAtShutdown(profileFile); });
    screen->mOnHidden = [&] {
        atModules = lookAtShutdown(profileFile);
        delete cProfile::getInstance();
    };
    cModuleManager::getInstance()->setCurrentModule(screen);
    ASSERT_TRUE(framesUntil([&] { return screen->getState() == cModule::MS_RUNNING; }));

    mRun.shutdown();

    // The profile is saved before the modules end.
    ASSERT_TRUE(atModules.seen);
    EXPECT_TRUE(atModules.profileSaved);
    EXPECT_TRUE(atModules.moduleManager) << "the manager hides its module before it goes";
    EXPECT_TRUE(atModules.questManager && atModules.music && atModules.componentUI);
    // The discarded window is freed with the modules, before anything after them goes.
    ASSERT_TRUE(atWindowFreed.seen);
    EXPECT_FALSE(atWindowFreed.moduleManager);
    EXPECT_TRUE(atWindowFreed.questManager && atWindowFreed.music && atWindowFreed.componentUI);
    EXPECT_TRUE(screen->getChildren().empty());
    // Then the quest manager and the music, then the UI component, then the engine.
    EXPECT_EQ(nullptr, cModuleManager::getInstance());
    EXPECT_EQ(nullptr, cQuestManager::getInstance());
    EXPECT_EQ(nullptr, cAmbientMusic::getInstance());
    EXPECT_EQ(nullptr, cComponentUI::getInstance());
    const std::string ended = log();
    EXPECT_LT(position(ended, "-*- Shutdown main loop -*-"), position(ended, "Unregister: QuestManager"));
    EXPECT_LT(position(ended, "Unregister: QuestManager"), position(ended, "Unregister: component 'ui'"));
    EXPECT_LT(position(ended, "Unregister: component 'ui'"), position(ended, "-*- Shutdown engine -*-"));
    EXPECT_EQ(std::string::npos, ended.find("Error")) << ended;
    test::discardNow(screen);
}

TEST_F(cDelegateTest, LosingTheFocusPausesTheSoundsAndRegainingItResumesThem)
{
    ASSERT_TRUE(cAmbientMusic::getInstance());
    // The main menu plays its music once the logos are over; here at once.
    cAmbientMusic::getInstance()->play("music/cafe_theme.ogg");
    const SoundPtr music = cAmbientMusic::getInstance()->getMusic();
    ASSERT_TRUE(music) << log();
    ASSERT_TRUE(framesUntil([&] { return music->isPlaying(); }));
    // The window takes the focus when it first appears; the test's change comes after.
    Ogre::RenderWindow* window = cEngine::getInstance()->getRenderWindow();
    ASSERT_TRUE(framesUntil([&] { return window->isVisible() && test::holdsInputFocus(window); }));

    const cWindowPump* pump = cEngine::getInstance()->getWindowPump();
    test::sendFocusChange(window, false);
    ASSERT_TRUE(framesUntil([&] { return !pump->hasFocus(); }));
    EXPECT_TRUE(framesUntil([&] { return music->isPaused(); }));
    EXPECT_FALSE(music->isPlaying());

    test::sendFocusChange(window, true);
    ASSERT_TRUE(framesUntil([&] { return pump->hasFocus(); }));
    EXPECT_TRUE(framesUntil([&] { return music->isPlaying(); }));
    EXPECT_FALSE(music->isPaused());
}

// The real program: closing its window while no menu exists (the splash
// screens) ends it at once, cleanly, with the settings saved.
TEST(cDelegateProgramTest, ClosingTheWindowWithoutAMenuEndsTheProgramCleanly)
{
    TEZ_REQUIRE_DISPLAY();
    test::cTempDir home;
    const std::string userFolder = home.path() + "/Talvory/Glimmerbrookly/";
    const std::string logFile = userFolder + "tez.log";
    test::cProcess game({std::string(test::kRuntimeDir) + "/cafe"},
                        {"XDG_DATA_HOME=" + home.path(), "ALSOFT_DRIVERS=null"});
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(test::waitForText(logFile, "-*- Initialize main loop -*-", 60s)) << test::readTextFile(logFile);

    std::smatch title;
    const std::string constants =
        test::readTextFile(std::string(test::kSourceDir) + "/data/game/common/constants.xml");
    ASSERT_TRUE(std::regex_search(constants, title, std::regex("window_title=\"([^\"]*)\"")));
    test::cProcess close({std::string(test::kTestsDir) + "/wmclose", title[1], "--timeout", "20"}, {});
    EXPECT_EQ(0, close.wait(30s));
    EXPECT_EQ(0, game.wait(30s));

    const std::string text = test::readTextFile(logFile);
    EXPECT_LT(position(text, "Unregister: QuestManager"), position(text, "-*- Shutdown engine -*-")) << text;
    EXPECT_TRUE(std::filesystem::exists(userFolder + "common/settings.xml"));
    EXPECT_EQ(std::string::npos, text.find("Error")) << text;
}
