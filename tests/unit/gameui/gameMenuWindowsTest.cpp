// The windows the game menu leads to over the HUD: the options, which take
// the menu's place and give it back, and the application's exit question
// that closing the window asks over the stopped café, whose No gives the
// café back.
#include "gameUiFixture.h"

#include "Base/cGlobalShadow.h"
#include "FrontEnd/cApplicationDelegate.h"
#include "FrontEnd/cExit.h"
#include "FrontEnd/cOptions.h"
#include "Hud/cExitGame.h"
#include "Hud/cGameMenu.h"
#include "Hud/cGameUI.h"
#include "tezTestDiscard.h"
#include "ui/views/uiTextAnimButton.h"

namespace gameui::test
{
    namespace
    {
        // Long enough for any show or hide of the menu, the options and the question.
        const int kSettleFrames = 40;
    }

    TEST_F(cGameUITest, TheOptionsTakeTheMenusPlaceAndGiveItBackOverTheStillStoppedCafe)
    {
        cGameMenu* menu = new cGameMenu(mRoot, mKit);
        cOptions* options = new cOptions(mKit);
        mHud->getPanelHost().showGameMenu();
        // 40 frames of 1/64 s each give 0.625 s of UI time.
        frames(kSettleFrames);
        ASSERT_TRUE(menu->isEnabledInChain());

        // The callback is static and takes the button as its sender, so calling it stands for a
        // click without going through the mouse router.
        cGameMenu::onOptions(menu->getOptionsButton());
        frames(kSettleFrames);
        EXPECT_FALSE(menu->isVisible());
        EXPECT_TRUE(options->isVisible());
        EXPECT_TRUE(options->isEnabledInChain());
        EXPECT_FALSE(mHud->isEnabledInChain()) << "the café stays stopped behind the options";
        EXPECT_TRUE(mShadow->isOwnVisible());
        // The shadow needs a smaller depth than the window it is up for, or it would cover that
        // window too.
        EXPECT_LT(mShadow->getDeep(), options->getDeep());

        // Escape closes the options: the menu is back, the café still stopped.
        pressKey(OIS::KC_ESCAPE);
        frames(kSettleFrames);
        EXPECT_FALSE(options->isVisible());
        EXPECT_TRUE(menu->isVisible());
        EXPECT_TRUE(menu->isEnabledInChain());
        EXPECT_FALSE(mHud->isEnabledInChain());
        // Menu mode spans the menu and the options opened from it. Closing the options must not
        // end it; the menu's own Escape does that.
        EXPECT_TRUE(mHud->getPanelHost().isMenuMode());

        // The menu's own Escape gives the café back.
        pressKey(OIS::KC_ESCAPE);
        frames(kSettleFrames);
        EXPECT_FALSE(menu->isVisible());
        EXPECT_TRUE(mHud->isEnabledInChain());
        EXPECT_FALSE(mShadow->isOwnVisible());
        tez::test::discardNow(menu);
    }

    TEST_F(cGameUITest, WithoutAnOptionsWindowTheOptionsButtonLeavesTheMenuUp)
    {
        // No cOptions is made in this test, so the callback has nothing to open. It must find that
        // out before it hides the menu, or the player would be left with a stopped café and no
        // window.
        cGameMenu* menu = new cGameMenu(mRoot, mKit);
        mHud->getPanelHost().showGameMenu();
        frames(kSettleFrames);
        cGameMenu::onOptions(menu->getOptionsButton());
        frames(kSettleFrames);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_TRUE(menu->isEnabledInChain());
        EXPECT_TRUE(mLog.contains("Warning: The options cannot open: the game has no options window"));
        tez::test::discardNow(menu);
    }

    TEST_F(cGameUITest, ClosingTheWindowAsksOverTheStoppedCafeAndNoGivesItBack)
    {
        // Asked from the playing café and from the café under its menu.
        for (const bool menuUp : {false, true})
        {
            SCOPED_TRACE(menuUp ? "menu up" : "playing");
            cGameMenu* menu = new cGameMenu(mRoot, mKit);
            cExit* exit = new cExit(mRoot, mKit);
            // The probe, shown at depth 700, stands for whatever other game window may be open
            // when the question is asked.
            cProbePanel* shop = panel(700);
            shop->show();
            if (menuUp)
            {
                mHud->getPanelHost().showGameMenu();
                frames(kSettleFrames);
                ASSERT_TRUE(menu->isVisible());
            }

            // No frame runs between this call and the next seven checks, so the menu mode, the
            // hidden windows, the stopped HUD and the shadow must be set by the call itself. The
            // question's own appearance is checked after the frames.
            menu->showExitDialog();
            EXPECT_TRUE(mLog.contains("Game menu: the exit question is asked"));
            EXPECT_TRUE(mHud->getPanelHost().isMenuMode());
            EXPECT_FALSE(shop->isVisible()) << "the other windows close";
            EXPECT_FALSE(menu->isVisible()) << "the menu goes at once";
            EXPECT_FALSE(mHud->isEnabledInChain());
            EXPECT_TRUE(mShadow->isOwnVisible());
            EXPECT_LT(mShadow->getDeep(), exit->getDeep());
            frames(kSettleFrames);
            ASSERT_TRUE(exit->isVisible());
            ASSERT_TRUE(exit->isEnabledInChain());

            // Escape answers No.
            pressKey(OIS::KC_ESCAPE);
            frames(kSettleFrames);
            EXPECT_TRUE(mLog.contains("Game menu: the player stays"));
            EXPECT_FALSE(exit->isVisible());
            // The menu does not come back even in the pass where it was up when the question was
            // asked: No leads straight to the playing café.
            EXPECT_FALSE(menu->isVisible());
            EXPECT_FALSE(mHud->getPanelHost().isMenuMode());
            EXPECT_TRUE(mHud->isEnabledInChain()) << "the café plays on";
            EXPECT_FALSE(mShadow->isOwnVisible());
            // Every window is discarded at the end of a pass, so the second pass starts from a
            // playing café with a new menu and a new question.
            tez::test::discardNow(shop);
            tez::test::discardNow(exit);
            tez::test::discardNow(menu);
        }
    }

    // Three windows are involved here: the menu opens the options, and the exit question comes
    // over them. No may undo just what the question did, so the café has to stay stopped until the
    // options and then the menu are closed.
    TEST_F(cGameUITest, NoLeavesTheCafeStoppedWhileTheOptionsOpenedFromTheMenuAreUp)
    {
        cGameMenu* menu = new cGameMenu(mRoot, mKit);
        cExit* exit = new cExit(mRoot, mKit);
        cOptions* options = new cOptions(mKit);
        mHud->getPanelHost().showGameMenu();
        frames(kSettleFrames);
        cGameMenu::onOptions(menu->getOptionsButton());
        frames(kSettleFrames);

        menu->showExitDialog();
        frames(kSettleFrames);
        // The answer is given through the callback and not with Escape, so the test does not
        // depend on which of the open windows the router would hand the key to.
        cGameMenu::onExitDialogNo(exit);
        frames(kSettleFrames);
        EXPECT_FALSE(exit->isVisible());
        EXPECT_TRUE(options->isVisible());
        EXPECT_FALSE(mHud->isEnabledInChain());

        // The options close to the menu, whose Escape gives the café back.
        cOptions::onClose(options);
        frames(kSettleFrames);
        EXPECT_TRUE(menu->isVisible());
        pressKey(OIS::KC_ESCAPE);
        frames(kSettleFrames);
        EXPECT_TRUE(mHud->isEnabledInChain());
        tez::test::discardNow(exit);
        tez::test::discardNow(menu);
    }

    TEST_F(cGameUITest, TheQuestionHidesTheInGameExitQuestionAndAsksOnceMore)
    {
        cGameMenu* menu = new cGameMenu(mRoot, mKit);
        cExitGame* leave = new cExitGame(mRoot, mKit, nullptr, menu);
        cExit* exit = new cExit(mRoot, mKit);
        mHud->getPanelHost().showGameMenu();
        frames(kSettleFrames);
        // Brings up cExitGame, the in-game question, which the application's question has to
        // replace.
        cGameMenu::onMainMenu(menu->getMainMenuButton());
        frames(kSettleFrames);
        ASSERT_TRUE(leave->isVisible());

        menu->showExitDialog();
        // Checked before any frame runs: the older question must be gone at once, so that two
        // questions are not up together.
        EXPECT_FALSE(leave->isVisible());
        frames(kSettleFrames);
        // A second close while the question is up asks it again, no more.
        menu->showExitDialog();
        frames(kSettleFrames);
        EXPECT_TRUE(exit->isVisible());
        EXPECT_TRUE(exit->isEnabledInChain());
        cGameMenu::onExitDialogNo(exit);
        frames(kSettleFrames);
        // One No is enough after two requests. If the second request had stopped the café a second
        // time, the HUD would still be disabled here.
        EXPECT_TRUE(mHud->isEnabledInChain());
        tez::test::discardNow(exit);
        tez::test::discardNow(leave);
        tez::test::discardNow(menu);
    }

    TEST_F(cGameUITest, TheWindowClosesAtOnceUnlessTheCafeCanAskItsQuestion)
    {
        cApplicationDelegate delegate;
        cGameMenu* menu = new cGameMenu(mRoot, mKit);
        // A true result lets the window close. The menu exists but no cExit does, so there is
        // nothing to ask with and the close must not be held back.
        EXPECT_TRUE(delegate.onWindowClosing()) << "a café still loading has no question yet";

        cExit* exit = new cExit(mRoot, mKit);
        // With a cExit present the same call returns false, which keeps the window open, and
        // starts the question that the next checks find on screen.
        EXPECT_FALSE(delegate.onWindowClosing());
        frames(kSettleFrames);
        EXPECT_TRUE(exit->isVisible());
        EXPECT_FALSE(mHud->isEnabledInChain());
        cGameMenu::onExitDialogNo(exit);
        frames(kSettleFrames);
        tez::test::discardNow(exit);
        tez::test::discardNow(menu);
    }
}
