// The debug overlay's keys without a window: the F2 display cycle, the text
// colours and the time speed, on overlays made in code the way the engine's
// overlay script defines them.
#include "core/tezEngineDebug.h"
#include "input/tezInputManager.h"
#include "tezFakeKeyboard.h"
#include "tezTestLog.h"
#include "utils/tezTime.h"

#include <OgreOverlay.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <OgreOverlaySystem.h>
#include <OgreRoot.h>
#include <gtest/gtest.h>
#include <set>

using namespace tez;

namespace
{
    // Which overlays start() creates. With FULL_ONLY mSmall stays null, so such a test must not
    // use it.
    enum eOverlays
    {
        BOTH,
        FULL_ONLY
    };

    // The log, the Ogre root and the overlay system are shared by the suite, while the managers,
    // the keyboard and the debug object are new for each test. mDebug is declared after the
    // managers and the keyboard, so it is destroyed before them.
    class EngineDebugTest : public testing::Test
    {
    protected:
        // The order counts: the overlay system brings the OverlayManager the tests use and a font
        // manager that registers with the resource groups owned by Root.
        static void SetUpTestSuite()
        {
            msLog = new test::cCapturedLog();
            msRoot = new Ogre::Root("", "", "");
            msOverlaySystem = new Ogre::OverlaySystem();
        }

        // Takes the three down in reverse, so the overlay system goes while Root still stands.
        static void TearDownTestSuite()
        {
            delete msOverlaySystem;
            delete msRoot;
            delete msLog;
        }

        // Overlay names are unique in the manager, which outlives the test, so the next start()
        // could not create its overlays if these were left.
        void TearDown() override { Ogre::OverlayManager::getSingleton().destroyAll(); }

        void start(eOverlays _overlays = BOTH)
        {
            Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
            mFull = overlays.create("Core/DebugOverlay");
            if (_overlays == BOTH)
                mSmall = overlays.create("Core/DebugOverlayMin");
            // The text element belongs to no overlay and so survives destroyAll. Creating it a
            // second time under the same name would throw.
            if (!overlays.hasOverlayElement("Core/MinFpsDebugText"))
                overlays.createOverlayElement("TextArea", "Core/MinFpsDebugText");
            mDebug.initialize();
        }

        // _held replaces the whole set of keys that are down, so a press without it also lets go
        // of an Alt held for the press before. The event goes straight to mDebug, not through
        // mInput.
        bool press(OIS::KeyCode _key, std::set<OIS::KeyCode> _held = {})
        {
            mKeyboard.mDown = std::move(_held);
            return mDebug.keyPressed(OIS::KeyEvent(&mKeyboard, _key, 0));
        }

        static Color textColour()
        {
            return Ogre::OverlayManager::getSingleton().getOverlayElement("Core/MinFpsDebugText")->getColour();
        }

        static inline test::cCapturedLog* msLog = nullptr;
        static inline Ogre::Root* msRoot = nullptr;
        static inline Ogre::OverlaySystem* msOverlaySystem = nullptr;

        cInputManager mInput;
        cTime mTime;
        test::cFakeKeyboard mKeyboard;
        cEngineDebug mDebug;
        Ogre::Overlay* mFull = nullptr;
        Ogre::Overlay* mSmall = nullptr;
    };
}

TEST_F(EngineDebugTest, StartsListeningWithBothPanelsHiddenAndTheTextBlue)
{
    start();
    EXPECT_TRUE(mInput.hasKeyListener(&mDebug));
    EXPECT_TRUE(mInput.hasMouseListener(&mDebug));
    EXPECT_FALSE(mFull->isVisible());
    EXPECT_FALSE(mSmall->isVisible());
    EXPECT_EQ(Color(0, 0, 1, 1), textColour());

    // The second argument picks the panel, true for the small one. Hiding the small panel further
    // down must leave the full one showing.
    mDebug.setOverlayVisible(true, true);
    EXPECT_TRUE(mSmall->isVisible());
    EXPECT_FALSE(mFull->isVisible());
    mDebug.setOverlayVisible(true, false);
    mDebug.setOverlayVisible(false, true);
    EXPECT_FALSE(mSmall->isVisible());
    EXPECT_TRUE(mFull->isVisible());
}

TEST_F(EngineDebugTest, F2CyclesNothingSmallSmallWithSeparatorFullNothing)
{
    start();
    struct sStep
    {
        bool small;
        bool full;
    };
    // The second press keeps the small panel and adds its separator line.
    const sStep steps[] = {{true, false}, {true, false}, {false, true}, {false, false}, {true, false}};
    // The first two steps expect the same visibility, so the number in the message is what tells
    // them apart. The fifth press checks that the cycle starts over.
    int presses = 0;
    for (const sStep& step : steps)
    {
        ++presses;
        EXPECT_TRUE(press(OIS::KC_F2));
        EXPECT_EQ(step.small, mSmall->isVisible()) << "after F2 number " << presses;
        EXPECT_EQ(step.full, mFull->isVisible()) << "after F2 number " << presses;
    }
}

TEST_F(EngineDebugTest, F2FromTheFullPanelShownAtStartHidesIt)
{
    start();
    // No F2 has been pressed yet, so the cycle has to go on from the panel that is showing.
    // Counted from nothing shown, the first press would bring up the small panel instead.
    mDebug.setOverlayVisible(true, false);
    press(OIS::KC_F2);
    EXPECT_FALSE(mFull->isVisible());
    EXPECT_FALSE(mSmall->isVisible());
}

TEST_F(EngineDebugTest, WithoutTheSmallOverlayF2AndShowingItDoNothing)
{
    start(FULL_ONLY);
    mDebug.setOverlayVisible(true, true);
    press(OIS::KC_F2);
    press(OIS::KC_F2);
    EXPECT_FALSE(mFull->isVisible());
    // Alt+F2 changes no colour without the small overlay.
    press(OIS::KC_F2, {OIS::KC_LMENU});
    EXPECT_EQ(Color(0, 0, 1, 1), textColour());
}

TEST_F(EngineDebugTest, AltF2StepsThroughEightColoursBackToBlue)
{
    start();
    // Red, green, yellow, magenta, cyan, white, black and blue. The text starts blue, so the
    // eighth press closes the circle.
    const Color expected[] = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(1, 1, 0, 1), Color(1, 0, 1, 1),
                              Color(0, 1, 1, 1), Color(1, 1, 1, 1), Color(0, 0, 0, 1), Color(0, 0, 1, 1)};
    for (size_t i = 0; i < 8; ++i)
    {
        // Either Alt key; the panels stay as they are.
        press(OIS::KC_F2, {i % 2 ? OIS::KC_RMENU : OIS::KC_LMENU});
        EXPECT_EQ(expected[i], textColour()) << "after Alt+F2 number " << i + 1;
    }
    EXPECT_FALSE(mSmall->isVisible());
    EXPECT_FALSE(mFull->isVisible());
}

TEST_F(EngineDebugTest, AltCommaAndPeriodStepTheTimeSpeed)
{
    start();
    struct sStep
    {
        OIS::KeyCode key;
        std::set<OIS::KeyCode> held;
        Float speed;
    };
    // Each row starts from the speed the row before left, so their order matters. The speed goes
    // down to 0.5 and stays there on the second comma, climbs to 1 and 2, stays at 2 on the next
    // period and returns to 1. The last two rows hold no Alt and must leave it at 1.
    const sStep steps[] = {
        {OIS::KC_COMMA, {OIS::KC_LMENU}, 0.5f},  {OIS::KC_COMMA, {OIS::KC_LMENU}, 0.5f},
        {OIS::KC_PERIOD, {OIS::KC_RMENU}, 1.0f}, {OIS::KC_PERIOD, {OIS::KC_LMENU}, 2.0f},
        {OIS::KC_PERIOD, {OIS::KC_LMENU}, 2.0f}, {OIS::KC_COMMA, {OIS::KC_RMENU}, 1.0f},
        {OIS::KC_COMMA, {}, 1.0f},               {OIS::KC_PERIOD, {OIS::KC_LSHIFT}, 1.0f},
    };
    for (const sStep& step : steps)
    {
        // The key counts as handled even when the speed is at its limit or Alt is not held.
        EXPECT_TRUE(press(step.key, step.held));
        EXPECT_FLOAT_EQ(step.speed, mTime.getTimeSpeed()) << "key " << step.key;
    }
    // From any other speed: comma gives 1 above 1, else 0.5; period gives 1 below 1, else 2.
    mTime.setTimeSpeed(3);
    press(OIS::KC_COMMA, {OIS::KC_LMENU});
    EXPECT_FLOAT_EQ(1.0f, mTime.getTimeSpeed());
    mTime.setTimeSpeed(0);
    press(OIS::KC_PERIOD, {OIS::KC_LMENU});
    EXPECT_FLOAT_EQ(1.0f, mTime.getTimeSpeed());
}

TEST_F(EngineDebugTest, EveryEventCountsAsHandled)
{
    start();
    EXPECT_TRUE(press(OIS::KC_A));
    EXPECT_TRUE(press(OIS::KC_F3));
    EXPECT_TRUE(press(OIS::KC_T, {OIS::KC_LMENU}));
    EXPECT_TRUE(mDebug.keyReleased(OIS::KeyEvent(&mKeyboard, OIS::KC_F2, 0)));
    // The event carries a null device and a default state, so the handlers have to answer without
    // using the device.
    const OIS::MouseEvent mouse(nullptr, OIS::MouseState());
    EXPECT_TRUE(mDebug.mouseMoved(mouse));
    EXPECT_TRUE(mDebug.mousePressed(mouse, OIS::MB_Left));
    EXPECT_TRUE(mDebug.mouseReleased(mouse, OIS::MB_Left));
}

TEST_F(EngineDebugTest, ShutdownDestroysBothOverlaysAndStopsListening)
{
    start();
    // The overlays are destroyed here, which leaves mFull and mSmall dangling. The checks
    // therefore look the overlays up by name.
    mDebug.shutdown();
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    EXPECT_EQ(nullptr, overlays.getByName("Core/DebugOverlay"));
    EXPECT_EQ(nullptr, overlays.getByName("Core/DebugOverlayMin"));
    EXPECT_FALSE(mInput.hasKeyListener(&mDebug));
    EXPECT_FALSE(mInput.hasMouseListener(&mDebug));
    // Nothing is left to show or cycle.
    mDebug.setOverlayVisible(true, true);
    // press() calls mDebug directly, so the key still reaches it although it no longer listens to
    // mInput.
    EXPECT_TRUE(press(OIS::KC_F2));
}
