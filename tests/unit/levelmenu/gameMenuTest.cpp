// The game menu and the exit question: which web addresses are opened (only
// plain https ones, through the opener, never a shell), the support and
// more-games buttons, Escape on the menu and on the question, and "Yes"
// switching the screen modules to the main menu.
#include "levelMenuFixture.h"

#include "FrontEnd/cModule.h"
#include "FrontEnd/cModuleManager.h"
#include "Hud/cExitGame.h"
#include "Hud/cGameMenu.h"
#include "Hud/cGameScroll.h"
#include "core/tezUrlOpener.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiTextAnimButton.h"

#include <vector>

namespace levelmenu::test
{
    namespace
    {
        // Records what it is asked to open and how often it minimises.
        class cFakeUrlOpener : public tez::iUrlOpener
        {
        public:
            // Only counts, so the tests can tell whether a refused address still minimised the
            // window.
            void minimiseWindow() override { ++mMinimised; }

            // Filled by launch, so it holds the addresses that got past the check in openUrl. A
            // refused one never appears here.
            std::vector<tez::String> mOpened;
            int mMinimised = 0;
            // Set to make launch report a failure. The address is recorded either way.
            tez::Bool mFails = false;

        protected:
            tez::Bool launch(const tez::String& _url, tez::String& _error) override
            {
                mOpened.push_back(_url);
                // Filled in on success too. The text matters only when launch returns false, where
                // it must end up in the log.
                _error = "no browser";
                return !mFails;
            }
        };
    }

    TEST(UrlOpener, OnlyPlainHttpsAddressesAreOpened)
    {
        // The scheme is matched in lower case only, and something has to follow it. Letters
        // outside ASCII, blanks, control characters and shell characters are refused. "?", "=" and
        // "#" pass but "&" does not, so an address with two query parameters joined by "&" is
        // refused.
        const struct
        {
            const char* url;
            bool accepted;
        } cases[] = {
            {"https://support.example.com/cafe", true},
            {"https://example.com/path?q=1#top", true},
            {"https://", false},
            {"http://example.com/", false},
            {"HTTPS://example.com/", false},
            {"file:///etc/passwd", false},
            {"ftp://example.com/", false},
            {"/usr/bin/xterm", false},
            {"https://exa mple.com/", false},
            {"https://example.com/\tx", false},
            {"https://example.com/\nx", false},
            {"https://example.com/\x7f", false},
            {"https://example.com/`id`", false},
            {"https://example.com/$(id)", false},
            {"https://example.com/;rm", false},
            {"https://example.com/a|b", false},
            {"https://example.com/a&b", false},
            {"https://example.com/'x'", false},
            {"https://example.com/\"x\"", false},
            {"https://example.com/<x>", false},
            {"https://example.com/\\x", false},
            {"https://ex\xc3\xa4mple.com/", false},
            {"", false},
        };
        tez::test::cCapturedLog log;
        for (const auto& c : cases)
        {
            // A new opener for each address, so the count below is 0 or 1 for that address alone.
            cFakeUrlOpener opener;
            EXPECT_EQ(c.accepted, opener.openUrl(c.url)) << c.url;
            EXPECT_EQ(c.accepted ? 1u : 0u, opener.mOpened.size()) << c.url;
            // The static check has to give the same answer as openUrl, for a caller that only
            // wants to ask.
            EXPECT_EQ(c.accepted, tez::iUrlOpener::isAcceptedUrl(c.url)) << c.url;
        }
        EXPECT_TRUE(log.contains("Error: Refused to open the address \"http://example.com/\""));
    }

    TEST(UrlOpener, AFailedStartIsLogged)
    {
        tez::test::cCapturedLog log;
        cFakeUrlOpener opener;
        opener.mFails = true;
        EXPECT_FALSE(opener.openUrl("https://example.com/"));
        // The text that launch put into _error must follow the address in the message.
        EXPECT_TRUE(log.contains("Error: Can't open the address \"https://example.com/\": no browser"));
    }

    // Builds the menu and the exit question over the level menu fixture. The opener is handed to
    // neither of them, yet the menu's handlers must reach it, as the address tests show.
    class GameMenu : public cLevelMenuTest
    {
    protected:
        GameMenu()
        {
            // The menu has to exist before the question, which takes it as an argument. mMainMenu
            // is already set, because member initialisers run before this body.
            mMenu = new cGameMenu(nullptr, mKit);
            mExit = new cExitGame(nullptr, mKit, mMainMenu, mMenu);
        }

        cFakeUrlOpener mOpener;
        cModule* mMainMenu = new cModule("mainmenu");
        cGameMenu* mMenu = nullptr;
        cExitGame* mExit = nullptr;
    };

    TEST_F(GameMenu, ReadsItsLayout)
    {
        EXPECT_FALSE(mMenu->isVisible());
        EXPECT_EQ(nullptr, mMenu->getRestartButton()) << "the café has no restart";
        // The list type is spelled out because the getters return pointers to different button
        // classes, from which no common type can be deduced.
        for (tez::cView* button : std::initializer_list<tez::cView*>{
                 mMenu->getContinueButton(), mMenu->getOptionsButton(), mMenu->getAwardsButton(),
                 mMenu->getMainMenuButton(), mMenu->getCloseButton(), mExit->getYesButton(), mExit->getNoButton()})
            EXPECT_TRUE(button->isOwnVisible() && button->isOwnEnabled()) << "every button is in the layout";
        // The café has no support or more-games page: nothing to open, no button.
        EXPECT_TRUE(mMenu->getSupportUrl().empty());
        EXPECT_TRUE(mMenu->getMoreGamesUrl().empty());
        for (tez::cView* button : {mMenu->getSupportButton(), mMenu->getMoreGamesButton()})
            EXPECT_FALSE(button->isOwnVisible() || button->isOwnEnabled()) << "a button without an address hides";
        EXPECT_FALSE(mMenu->getSocialButton()->isOwnVisible()) << "the café has no social network";
        // A larger depth lies in front, so the question covers the menu.
        EXPECT_GT(mExit->getDeep(), mMenu->getDeep()) << "the question stands over the menu";
    }

    TEST_F(GameMenu, ALayoutWithARestartButtonMakesOneThatDoesNothing)
    {
        const std::unique_ptr<tez::cXml> layout = tez::test::layout(
            "<GameMenu Position='512 384' Size='384 512' SupportUrl='http://example.com/'>"
            "<RestartButton Visible='1' Enable='1' Position='512 600' Size='200 50'/></GameMenu>");
        // Loads a second layout into the menu the fixture already built, which adds the restart
        // button the café's own layout lacks.
        mMenu->loadXML(layout.get());
        // Fatal on purpose of the lines below, which dereference the button.
        ASSERT_NE(nullptr, mMenu->getRestartButton());
        EXPECT_TRUE(mMenu->getRestartButton()->isOwnVisible());
        EXPECT_EQ(nullptr, mMenu->getRestartButton()->getOnClick());
        EXPECT_EQ(nullptr, mMenu->getSocialButton()->getOnClick());

        tez::test::cCapturedLog log;
        // The handler is called directly, so the refusal is tested whether or not the button can
        // be clicked.
        cGameMenu::onSupport(mMenu->getSupportButton());
        EXPECT_TRUE(mOpener.mOpened.empty()) << "a plain http address from a layout is never opened";
        EXPECT_EQ(0, mOpener.mMinimised) << "nor is the window minimised for it";
        EXPECT_TRUE(log.contains("Error: Refused to open the address \"http://example.com/\""));
    }

    TEST_F(GameMenu, TheAddressButtonsOpenTheLayoutsAddressesAndMinimiseTheWindow)
    {
        const std::unique_ptr<tez::cXml> layout = tez::test::layout(
            "<GameMenu Position='512 384' Size='384 512' SupportUrl='https://support.example.com/cafe'"
            " MoreGamesUrl='https://games.example.com/more'>"
            "<SupportButton Visible='1' Enable='1' Position='512 506' Size='248 62'/>"
            "<MoreGamesButton Visible='1' Enable='1' Position='512 570' Size='248 62'/></GameMenu>");
        mMenu->loadXML(layout.get());
        EXPECT_TRUE(mMenu->getSupportButton()->isOwnVisible());
        EXPECT_TRUE(mMenu->getMoreGamesButton()->isOwnVisible());
        mMenu->showAnimated(true);
        // Gives the show animation time to finish before the buttons are used.
        run(1);
        cGameMenu::onSupport(mMenu->getSupportButton());
        cGameMenu::onMoreGames(mMenu->getMoreGamesButton());
        EXPECT_EQ((std::vector<tez::String>{mMenu->getSupportUrl(), mMenu->getMoreGamesUrl()}), mOpener.mOpened);
        // Once for each address opened, so two in all.
        EXPECT_EQ(2, mOpener.mMinimised);
        EXPECT_TRUE(mMenu->isVisible()) << "the menu stays open";
    }

    TEST_F(GameMenu, EscapeHidesTheMenuAndTheScrollWorksAgain)
    {
        cGameScroll* scroll = new cGameScroll(mCamera);
        // Switched off by hand to set up the state under test: closing the menu with Escape has to
        // switch it on again.
        scroll->disable();
        mMenu->showAnimated(true);
        run(1);
        // If the menu were not enabled here, what Escape does below would say nothing about it.
        ASSERT_TRUE(mMenu->isEnabledInChain());
        pressKey(OIS::KC_ESCAPE);
        run(1);
        EXPECT_FALSE(mMenu->isVisible());
        EXPECT_TRUE(scroll->isEnabledInChain());
    }

    TEST_F(GameMenu, TheMainMenuButtonAsksAndEscapeOnTheQuestionBringsTheMenuBack)
    {
        mMenu->showAnimated(true);
        run(1);
        // Only the handler is called. It has to hide the menu and show the question, and the run
        // after it lets both changes finish.
        cGameMenu::onMainMenu(mMenu->getMainMenuButton());
        run(1);
        EXPECT_FALSE(mMenu->isVisible());
        ASSERT_TRUE(mExit->isVisible());
        ASSERT_TRUE(mExit->isEnabledInChain());

        // Created only now, after the menu has gone, so that hiding the menu cannot have touched
        // it. Its state at the end then depends on the Escape alone, which brings the menu back
        // and must leave the scroll off.
        cGameScroll* scroll = new cGameScroll(mCamera);
        scroll->disable();
        pressKey(OIS::KC_ESCAPE);
        run(1);
        EXPECT_FALSE(mExit->isVisible());
        EXPECT_TRUE(mMenu->isVisible());
        EXPECT_TRUE(mMenu->isEnabledInChain());
        EXPECT_FALSE(scroll->isEnabledInChain()) << "the café stays stopped while the menu is back";
    }

    TEST_F(GameMenu, YesSwitchesToTheMainMenuOnce)
    {
        auto modules = std::make_unique<cModuleManager>();
        cModule* cafe = new cModule("game");
        // Activates the café at once, with no frame in between, as the assertion below relies on.
        modules->setCurrentModule(cafe);
        ASSERT_EQ(cModule::MS_ACTIVATED, cafe->getState());

        // The switch is complete when the handler returns: the café is inactive and the main menu
        // active without running a frame.
        cExitGame::onYes(mExit->getYesButton());
        EXPECT_EQ(mMainMenu, modules->getCurrentModule());
        EXPECT_EQ(cModule::MS_INACTIVE, cafe->getState());
        EXPECT_EQ(cModule::MS_ACTIVATED, mMainMenu->getState());

        // The question can be answered twice before it is gone. The second "Yes" must find the
        // main menu current and leave it activated.
        cExitGame::onYes(mExit->getYesButton());
        EXPECT_EQ(mMainMenu, modules->getCurrentModule()) << "nothing when the main menu is current";
        EXPECT_EQ(cModule::MS_ACTIVATED, mMainMenu->getState());
        modules->shutdown();
    }
}
