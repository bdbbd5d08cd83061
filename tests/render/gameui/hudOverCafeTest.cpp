// The HUD over the café room in the running engine with the shipped data:
// scene1 and a new café built from the database and the floor's default
// layer, the counters, the modal shadow, the game menu and the HUD. The café
// opens and the side panels slide away; Escape, pressed on the window,
// brings the game menu up over a stopped scene; the menu's continue gives
// the café back; closing the café for arranging slides the right panel in
// (its frames are recorded) and the pause banner down. Screenshots of each
// step stay next to the test binaries for a person to look at.
#include "Base/cFlexibleUiManager.h"
#include "Base/cGlobalShadow.h"
#include "Base/cLevelDepButton.h"
#include "Game/cTutorial.h"
#include "Data/cGameDb.h"
#include "Game/cGameProfile.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/logic/cActorTaskManager.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMenu.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "Hud/cPausePanel.h"
#include "Hud/tHidenUI.h"
#include "core/tezEngine.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneScene.h"
#include "ui/views/uiTextAnimButton.h"
#include "tezTestCafeGround.h"
#include "tezTestDiscard.h"
#include "tezTestPixels.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreRenderWindow.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

using namespace tez;
using namespace tez::test;

namespace
{
    class HudOverCafe : public cCafeGroundTest
    {
    protected:
        HudOverCafe() : cCafeGroundTest("Talvory/HudOverCafe")
        {
            mGame.mOnShutdown = [this] { closeAll(); };
        }

        void SetUp() override
        {
            cEngineTest::SetUp();
            if (!isStarted())
                return;
            openGround();
            mShadow = new cGlobalShadow(*mKit);
            mMenu = new cGameMenu(nullptr, *mKit);
            // The people's own tasks belong to later work: here they stand still.
            openCafe({{"moving_action_point", nullptr},
                      {"out", nullptr},
                      {"move_to_table", nullptr},
                      {"wait_friend", nullptr},
                      {"free_action_point", nullptr},
                      {"personal_idle", nullptr}},
                     cCafeRegime::REGIME_INITIAL);
        }

        void closeAll()
        {
            closeCafe();
            discardNow(mMenu);
            mMenu = nullptr;
            discardNow(mShadow);
            mShadow = nullptr;
            closeGround();
        }

        cGlobalShadow* mShadow = nullptr;
        cGameMenu* mMenu = nullptr;
    };
}

TEST_F(HudOverCafe, EscapeOpensTheMenuAndClosingTheCafeSlidesThePanelsIn)
{
    if (!isStarted())
        return;
    typedef cGameUI::tSlidingPanel tPanel;
    tPanel* right = mHud->getRightPanel();
    cLevelDepButton* shop = mHud->getShopButton();

    // The café opens: the panels slide out of view, the HUD's own buttons stay.
    mHud->getRegime().setGameRegime(cCafeRegime::REGIME_OPEN, false);
    ASSERT_TRUE(runUntil([&] { return right->getSlideState() == tPanel::SLIDE_HIDDEN; }));
    const cVector2 shopOpen = shop->getPosition();
    EXPECT_GT(shopOpen.x, 1024.0f) << "the shop button went off the right edge with its panel";
    const cWindowPixels open = screenshot("hud_open.png");

    // Escape on the window: the game menu over a stopped scene.
    const cXdotool xdotool(cEngine::getInstance()->getRenderWindow());
    xdotool.focus();
    xdotool.key("Escape");
    ASSERT_TRUE(runUntil([&] { return mMenu->isVisible() && mHud->getPanelHost().isMenuMode(); }));
    EXPECT_FALSE(mScene->isProcessing());
    EXPECT_FALSE(mHud->isEnabledInChain());
    ASSERT_TRUE(runUntil([&] { return mMenu->getTransformState() == cUnion::TRANSFORM_IDLE; }));
    screenshot("hud_menu.png");

    // Continue: the café comes back.
    cGameMenu::onContinue(mMenu->getContinueButton());
    ASSERT_TRUE(runUntil([&] { return !mMenu->isVisible() && mHud->isEnabledInChain(); }));
    EXPECT_FALSE(mHud->getPanelHost().isMenuMode());
    EXPECT_TRUE(mScene->isProcessing());

    // Closed for arranging: the right panel slides in, eased, and stops at
    // its place; the banner comes down.
    mHud->getRegime().setGameRegime(cCafeRegime::REGIME_CLOSED, false);
    std::vector<Float> xs{right->getPosition().x};
    bool midShot = false;
    ASSERT_TRUE(runUntil([&] {
        xs.push_back(right->getPosition().x);
        if (!midShot && right->getPosition().x < right->getHiddenPos().x / 4)
        {
            screenshot("hud_sliding.png");
            midShot = true;
        }
        return right->getSlideState() == tPanel::SLIDE_SHOWN && !mHud->getPausePanel()->isMoving();
    }));
    ASSERT_GE(xs.size(), 5u) << "the slide took several frames";
    for (size_t i = 1; i < xs.size(); ++i)
        EXPECT_LE(xs[i], xs[i - 1]) << "frame " << i;
    EXPECT_EQ(right->getShownPos(), right->getPosition());
    EXPECT_EQ(mHud->getPausePanel()->getDestinationPoint(), mHud->getPausePanel()->getPosition());
    const cWindowPixels closed = screenshot("hud_closed.png");

    // The shop button now shows where, while the café was open, the room was.
    const cVector2 shopClosed = shop->getPosition();
    ASSERT_LT(shopClosed.x, 1024.0f);
    EXPECT_NE(pixelAt(open, shopClosed), pixelAt(closed, shopClosed));

    // Every file the HUD names was found and read.
    mRun.shutdown();
    std::ifstream log(mRun.userFolder() + "tez.log");
    for (std::string line; std::getline(log, line);)
        EXPECT_EQ(std::string::npos, line.find("Error")) << line;
}
