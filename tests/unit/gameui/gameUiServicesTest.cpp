// The HUD's services to the game's windows: the open panels and the menu
// mode, the modal shadow, the interface switched off and on, the mouse test.
#include "gameUiFixture.h"

#include "Base/cExpandButton.h"
#include "Base/cExperienceDependentButton.h"
#include "Base/cGlobalShadow.h"
#include "Base/cLevelDepButton.h"
#include "Base/cTipBase.h"
#include "Base/cTipButton.h"
#include "Game/cCafeRegime.h"
#include "Game/scene/cGameDevice.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMenu.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "Hud/tHidenUI.h"
#include "tezTestDiscard.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextAnimButton.h"

namespace gameui::test
{
    // The HUD and the kit must hand out the same two host objects. The addresses are compared, so
    // a second host of the same type plugged into the kit would fail here.
    TEST_F(cGameUITest, TheHudIsThePanelHost)
    {
        EXPECT_EQ(&mHud->getPanelHost(), &mKit.get<iPanelHost>());
        // The cast brings both sides to the interface type before the comparison, because the
        // address of a base part can differ from the address of the whole object.
        EXPECT_EQ(static_cast<iHudButtonHost*>(&mHud->getButtonHost()), &mKit.get<iHudButtonHost>());
    }

    // A panel host that is not the HUD's (the main menu's, a window test's).
    class cPlainPanelHost : public iPanelHost
    {
    public:
        // Empty bodies are enough, since the test compares only this host's address and asks
        // whether a game HUD is published beside it.
        void addOpenPanel(cGamePanel*) override {}
        void removeOpenPanel(cGamePanel*) override {}
        tez::Bool isMenuMode() const override { return false; }
        void disableInterface() override {}
        void enableInterface() override {}
        void setSceneEnabled(tez::Bool, cGamePanel*) override {}
    };

    // Walks through three states in order: the HUD plugged in, the HUD gone, and a foreign host in
    // its place. The last two must both give a null iGameHud, so code that calls getInstance() has
    // to cope with null even when the kit does have a panel host.
    TEST_F(cGameUITest, TheGameHudIsThePublishedPanelHostOnlyWhileItIsTheHuds)
    {
        EXPECT_EQ(&mHud->getPanelHost(), iGameHud::getInstance());
        // The HUD has to go before the other host is plugged in, otherwise the null result below
        // would not show the effect of the foreign host alone.
        dropHud();
        EXPECT_EQ(nullptr, iGameHud::getInstance()) << "the HUD's parts go with it";
        EXPECT_EQ(nullptr, mKit.get<iHudButtonHost>().getHideButton()) << "the kit's buttons are none again";
        {
            // Declared before its plug, so that the plug is destroyed first and does not outlive
            // the host it refers to.
            cPlainPanelHost other;
            tWidgetKitPlug<iPanelHost> otherPlug(mKit, other);
            mVisit.seatStanding();
            EXPECT_EQ(&other, &mKit.get<iPanelHost>());
            EXPECT_EQ(nullptr, iGameHud::getInstance()) << "windows skip their HUD steps under another host";
        }
    }

    // Menu mode decides what hiding a panel means. In menu mode a hidden panel stays in the open
    // set so that it can be brought back; out of it, hiding takes the panel out. The test
    // therefore switches the mode before it closes the panels, and switches it back before it
    // restores them.
    TEST_F(cGameUITest, UnderTheMenuTheOpenPanelsAreFrozenThenMadeModalAgain)
    {
        cProbePanel* shop = panel(700);
        cProbePanel* staff = panel(710);
        shop->show();
        staff->show();
        ASSERT_EQ(2u, mHud->getPanelHost().getOpenPanels().size());

        // The game menu opens over them.
        mHud->getPanelHost().setMenuMode(true);
        // Menu mode is already on here. With the two calls swapped, the closed panels would leave
        // the set and nothing would remain to restore.
        mHud->getPanelHost().closeOpenPanels(nullptr);
        EXPECT_EQ(1, shop->mCloses);
        EXPECT_EQ(1, staff->mCloses);
        EXPECT_FALSE(shop->isVisible());
        EXPECT_EQ(2u, mHud->getPanelHost().getOpenPanels().size()) << "hidden under the menu, still open";
        cProbePanel* options = panel(900);
        // Shown during menu mode, so it never enters the set. That is why the restore below leaves
        // its mModals at 0 and why hiding the staff panel leaves one open panel, not two.
        options->show();
        EXPECT_EQ(2u, mHud->getPanelHost().getOpenPanels().size()) << "nothing joins in menu mode";

        // The menu closes: every open panel but the one named is made modal.
        mHud->getPanelHost().setMenuMode(false);
        // Restoring calls on the shop panel only, because the staff panel is the one named as the
        // exception.
        mHud->getPanelHost().restoreOpenPanels(staff);
        EXPECT_EQ(1, shop->mModals);
        EXPECT_EQ(0, staff->mModals);
        EXPECT_EQ(0, options->mModals);

        staff->hide();
        EXPECT_EQ(1u, mHud->getPanelHost().getOpenPanels().size()) << "out of menu mode a hidden panel leaves";
        // Covers the second way out of the set: the panel is destroyed without being hidden first,
        // and no pointer to it may stay behind.
        tez::test::discardNow(shop);
        EXPECT_TRUE(mHud->getPanelHost().getOpenPanels().empty()) << "a deleted panel leaves";
    }

    TEST_F(cGameUITest, ClosingAPanelThatClosesAnotherSkipsTheOneGone)
    {
        // A panel whose close() also hides another one. Out of menu mode that hide removes the
        // other panel from the open set while closeOpenPanels() is still working through it, so
        // the walk must not rely on a panel it noted earlier still being there.
        struct cClosingPanel : cProbePanel
        {
            using cProbePanel::cProbePanel;
            void close() override
            {
                // The base close() runs first, so this panel is counted and hidden before the
                // other one goes.
                cProbePanel::close();
                if (mOther)
                    mOther->hide();
            }
            cProbePanel* mOther = nullptr;
        };
        // The result depends on this panel being visited before the second one. In the opposite
        // order the second would be closed in its own right and its mCloses would be 1.
        cClosingPanel* first = new cClosingPanel(mRoot, mKit);
        cProbePanel* second = panel(700);
        first->mOther = second;
        first->show();
        second->show();
        mHud->getPanelHost().closeOpenPanels(nullptr);
        EXPECT_EQ(1, first->mCloses);
        // Zero shows that the second panel was hidden through mOther and then passed over, not
        // closed as well.
        EXPECT_EQ(0, second->mCloses);
        EXPECT_TRUE(mHud->getPanelHost().getOpenPanels().empty());
    }

    // Each setSceneEnabled(false, panel) call places the shadow one unit below that panel,
    // whatever an earlier call chose. With no panel given, the shadow's own depth less one is
    // used.
    TEST_F(cGameUITest, TheShadowStandsBehindTheLastModalPanelOrAtItsOwnDepth)
    {
        struct sCase
        {
            const char* name;
            tez::Int regime;
        };
        // The initial regime (no café yet) places the shadow like the others
        // while no main-menu exit confirmation exists.
        for (const sCase& c : {sCase{"initial", cCafeRegime::REGIME_INITIAL}, sCase{"open", cCafeRegime::REGIME_OPEN}})
        {
            SCOPED_TRACE(c.name);
            mHud->getRegime().setGameRegime(c.regime, false);
            // The fraction checks that the depth is cut to a whole number: 700.7 must give 699,
            // not 699.7.
            cProbePanel* shop = panel(700.7f);
            cProbePanel* confirm = panel(820);
            mHud->getPanelHost().setSceneEnabled(false, shop);
            EXPECT_TRUE(mShadow->isOwnVisible());
            EXPECT_FLOAT_EQ(699.0f, mShadow->getDeep());
            mHud->getPanelHost().setSceneEnabled(false, confirm);
            EXPECT_FLOAT_EQ(819.0f, mShadow->getDeep()) << "the last caller wins";
            mHud->getPanelHost().setSceneEnabled(false, nullptr);
            EXPECT_FLOAT_EQ(tez::Float(mShadow->getOwnDepth() - 1), mShadow->getDeep());
            mHud->getPanelHost().setSceneEnabled(true, nullptr);
            EXPECT_FALSE(mShadow->isOwnVisible());
            // Both panels go before the next regime is tried, so that each round starts with
            // panels of its own.
            tez::test::discardNow(shop);
            tez::test::discardNow(confirm);
        }
    }

    // While the menu is up, a window that enables the scene must not take the shadow away from
    // under it. The same call has its normal effect once menu mode is off.
    TEST_F(cGameUITest, InMenuModeTheShadowStaysWhenTheSceneIsEnabled)
    {
        mHud->getPanelHost().setSceneEnabled(false, panel(700));
        mHud->getPanelHost().setMenuMode(true);
        mHud->getPanelHost().setSceneEnabled(true, nullptr);
        EXPECT_TRUE(mShadow->isOwnVisible());
        mHud->getPanelHost().setMenuMode(false);
        // The request is made again, because the one made in menu mode did not hide the shadow and
        // the test does not count on its being remembered.
        mHud->getPanelHost().setSceneEnabled(true, nullptr);
        EXPECT_FALSE(mShadow->isOwnVisible());
    }

    // The HUD listens by binding a static handler with itself as the user object. Disabling the
    // interface removes that binding and enabling it puts the binding back, so the binding itself
    // is what the test asks the router about.
    TEST_F(cGameUITest, EscapeIsHeardOnlyWhileTheHudIsEnabled)
    {
        EXPECT_TRUE(mRouter.isKeyPressBinded(mHud, &cGameUI::onKeyPressed));
        mHud->getPanelHost().disableInterface();
        EXPECT_FALSE(mRouter.isKeyPressBinded(mHud, &cGameUI::onKeyPressed));
        // The button has no parent view, so disabling the HUD does not reach it through the view
        // chain.
        EXPECT_TRUE(mHud->getMenuButton()->isOwnEnabled()) << "the menu button stays usable";
        mHud->getPanelHost().enableInterface();
        EXPECT_TRUE(mRouter.isKeyPressBinded(mHud, &cGameUI::onKeyPressed));
        // The handler is called directly, not through the router. It returns true for the A key as
        // well, so a true result does not mean that the menu was opened.
        EXPECT_TRUE(cGameUI::onKeyPressed(mHud, OIS::KeyEvent(nullptr, OIS::KC_A, 0))) << "every key is taken";
        EXPECT_FALSE(mHud->getPanelHost().isMenuMode()) << "only Escape opens the menu";
    }

    // Opening the menu does several things together: menu mode goes on, the HUD is disabled, the
    // shadow shows and the key binding is dropped. The shop panel stays in the open set, ready for
    // a later restore.
    TEST_F(cGameUITest, EscapeOpensTheGameMenuOnceInMenuMode)
    {
        // The menu has to exist before the key is pressed, as Escape without one only logs a
        // warning.
        cGameMenu* menu = new cGameMenu(mRoot, mKit);
        cProbePanel* shop = panel(700);
        shop->show();
        pressKey(OIS::KC_ESCAPE);
        EXPECT_TRUE(mHud->getPanelHost().isMenuMode());
        EXPECT_TRUE(menu->isVisible());
        EXPECT_FALSE(mHud->isEnabledInChain());
        EXPECT_TRUE(mShadow->isOwnVisible());
        EXPECT_FALSE(mRouter.isKeyPressBinded(mHud, &cGameUI::onKeyPressed)) << "a second Escape is the menu's";
        // The open set is keyed by place and serial number, so the lookup builds the same pair
        // from the panel.
        EXPECT_EQ(1u, mHud->getPanelHost().getOpenPanels().count({shop->getPlace(), shop->getSerial()}));
        // The menu button while the menu is up does nothing.
        mHud->getPanelHost().setMenuMode(false);
        // Menu mode was switched off by hand while the menu is still visible. If the click opened
        // the menu again the mode would turn on, so a false result proves that the click was
        // ignored.
        cGameUI::onGameMenu(mHud->getMenuButton());
        EXPECT_FALSE(mHud->getPanelHost().isMenuMode());
        tez::test::discardNow(menu);
    }

    // The HUD must be left enabled when there is no menu to open. Disabling it first would leave
    // the player without an interface and with no menu whose closing could give it back.
    TEST_F(cGameUITest, WithoutAGameMenuEscapeLeavesTheHudAsItIs)
    {
        pressKey(OIS::KC_ESCAPE);
        EXPECT_FALSE(mHud->getPanelHost().isMenuMode());
        EXPECT_TRUE(mHud->isEnabledInChain());
        EXPECT_TRUE(mLog.contains("Warning: The game menu cannot open: the café has none"));
    }

    // Enabling the interface does not bring back the flag a button had before. The recipes button
    // is off in the moving regime, yet it is on after one round of disable and enable.
    TEST_F(cGameUITest, DisablingTheInterfaceKeepsEveryWindowButtonsOwnFlag)
    {
        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_MOVING, false);
        EXPECT_FALSE(mHud->getRecipesButton()->isOwnEnabled());
        mHud->getPanelHost().disableInterface();
        EXPECT_FALSE(mHud->isEnabledInChain());
        mHud->getPanelHost().enableInterface();
        EXPECT_TRUE(mHud->getRecipesButton()->isOwnEnabled()) << "enabled explicitly";
        EXPECT_TRUE(mHud->getPersonnelButton()->isOwnEnabled());
        EXPECT_TRUE(mHud->getExteriorShopButton()->isOwnEnabled());
    }

    // The menu button is a root view and does not follow the HUD's visibility, so hiding and
    // showing must handle it separately.
    TEST_F(cGameUITest, HidingTheInterfaceHidesTheHudAndTheMenuButton)
    {
        mHud->getPanelHost().hideInterface();
        EXPECT_FALSE(mHud->isVisible());
        EXPECT_FALSE(mHud->getMenuButton()->isVisible());
        mHud->getPanelHost().showInterface();
        EXPECT_TRUE(mHud->isVisible());
        EXPECT_TRUE(mHud->isEnabledInChain());
        EXPECT_TRUE(mHud->getMenuButton()->isVisible());
        EXPECT_TRUE(mHud->getMenuButton()->isOwnEnabled());
    }

    TEST_F(cGameUITest, TheMouseIsOnTheHudWhileOneOfItsButtonsIsHoveredOrPressed)
    {
        // Both views are created without a parent, so the test discards them itself at the end.
        cGameMoney* money = new cGameMoney(nullptr, mKit);
        cGameExperience* experience = new cGameExperience(nullptr, mKit);
        struct sCase
        {
            const char* name;
            tez::cButtonPrototype* button;
            bool counts;
        };
        // The last two rows are the exceptions: a hovered lottery button or crystal tip does not
        // count as the mouse being on the HUD. A new button needs a row here with its expected
        // answer.
        const sCase cases[] = {
            {"menu", mHud->getMenuButton(), true},
            {"recipes", mHud->getRecipesButton(), true},
            {"shop", mHud->getShopButton(), true},
            {"personnel", mHud->getPersonnelButton(), true},
            {"photo", mHud->getPhotoButton(), true},
            {"inventory", mHud->getInventoryButton(), true},
            {"depot", mHud->getDepotButton(), true},
            {"hide", mHud->getHideButton(), true},
            {"move", mHud->getMoveButton(), true},
            {"exterior shop", mHud->getExteriorShopButton(), true},
            {"money tip", money->getMoneyTip(), true},
            {"level tip", experience->getLevelTip(), true},
            {"experience tip", experience->getExpTip(), true},
            {"lottery", mHud->getLotteryButton(), false},
            {"crystal tip", money->getCrystalTip(), false},
        };
        for (const sCase& c : cases)
        {
            SCOPED_TRACE(c.name);
            ASSERT_NE(nullptr, c.button);
            for (tez::eButtonState state : {tez::BS_HOVER, tez::BS_PRESSED})
            {
                // The state is set directly and no mouse event is sent, so only the button's state
                // can decide the answer.
                c.button->setState(state);
                EXPECT_EQ(c.counts, mHud->isMouseOn()) << state;
            }
            // Back to normal before the next row. A button left pressed would keep isMouseOn()
            // true and spoil the rows that expect false.
            c.button->setState(tez::BS_NORMAL);
            EXPECT_FALSE(mHud->isMouseOn());
        }
        tez::test::discardNow(experience);
        tez::test::discardNow(money);
    }

    TEST_F(cGameUITest, APressOnALockedButtonOnlyPulsesTheLevelNumber)
    {
        for (cExperienceDependentButton* button : {mHud->getPersonnelButton(), mHud->getExteriorShopButton()})
        {
            // A new view for each button, so the pulse started by the first click cannot pass for
            // the second one's.
            cGameExperience* experience = new cGameExperience(nullptr, mKit);
            ASSERT_FALSE(experience->isPulseRunning());
            // The level is 0 here, so a required level of 3 locks the button.
            button->setRequiredLevel(3);
            button->clicked();
            EXPECT_TRUE(experience->isPulseRunning());
            EXPECT_EQ(0u, experience->getLevel());
            tez::test::discardNow(experience);
        }
    }

    TEST_F(cGameUITest, TheGamesLayoutConfiguresEveryControlItNames)
    {
        // Problems met while reading the layout would be logged with this text, so its absence
        // stands for a complete read.
        EXPECT_FALSE(mLog.contains("HUD's layout")) << "read whole";
        EXPECT_EQ("music/cafe_theme.ogg", mHud->getMusic());
        // The recipes button keeps its distance to the bottom-right corner,
        // the menu button its distance to the top-right one.
        const tez::cVector2 recipes = mHud->getRecipesButton()->getPosition();
        const tez::cVector2 menu = mHud->getMenuButton()->getPosition();
        // The screen grows from 1024 by 768 to 1280 by 800, that is by 256 and 32. A control tied
        // to the bottom-right corner moves by both amounts, one tied to the top-right corner by
        // 256 across only.
        mHud->updateLayout(tez::cVector2(1280, 800));
        EXPECT_FLOAT_EQ(recipes.x + 256, mHud->getRecipesButton()->getPosition().x);
        EXPECT_FLOAT_EQ(recipes.y + 32, mHud->getRecipesButton()->getPosition().y);
        EXPECT_FLOAT_EQ(menu.x + 256, mHud->getMenuButton()->getPosition().x);
        EXPECT_FLOAT_EQ(menu.y, mHud->getMenuButton()->getPosition().y);
        // The menu button is a root view of its own.
        EXPECT_EQ(nullptr, mHud->getMenuButton()->getParent());
        EXPECT_TRUE(mHud->getMenuButton()->isVisible());
        EXPECT_EQ(mHud->getRightPanel(), mHud->getShopButton()->getParent());
        EXPECT_EQ(mHud->getRightPanel(), mHud->getPersonnelButton()->getParent());
        EXPECT_EQ(mHud->getRightPanel(), mHud->getExteriorShopButton()->getParent());
    }

    TEST_F(cGameUITest, EndingAMovingThatNeverStartedChangesNothing)
    {
        // The shadow is shown by hand, so that any clean-up wrongly run for a move that never
        // began would be seen as a hidden shadow.
        mShadow->show(700);
        mHud->getDeviceMover().setMovingActor(nullptr);
        EXPECT_EQ(nullptr, mHud->getDeviceMover().getMovingActor());
        EXPECT_TRUE(mShadow->isOwnVisible());
        // A change of regime is tried as well, and must also leave the mover without an actor.
        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_CLOSED, false);
        EXPECT_EQ(nullptr, mHud->getDeviceMover().getMovingActor());
    }
}
