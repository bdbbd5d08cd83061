// The HUD over the café at the window sizes the game opens at, 4:3, 5:4 and
// 16:10 or 16:9: every button of the HUD lies wholly inside the window at its
// corner (the menu group along the top right, the recipe book at the bottom
// right, the counters at the top left), and every tip the HUD shows on a
// hover stays whole in the window. A screenshot per size stays next to the
// test binaries.
#include "Base/cExperienceDependentButton.h"
#include "Base/cFlexibleUiManager.h"
#include "Base/cTipBase.h"
#include "Base/cTipButton.h"
#include "Game/cCafeRegime.h"
#include "Game/cGameProfile.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "core/tezEngine.h"
#include "tezTestCafeGround.h"
#include "tezTestPixels.h"
#include "tezTestWait.h"
#include "ui/uiSpriteManager.h"
#include "ui/views/uiTextAnimButton.h"

#include <OgreRenderWindow.h>

#include <filesystem>
#include <fstream>
#include <iostream>

using namespace tez;
using namespace tez::test;

namespace
{
    // How far a button's edge may stand from its corner's edges.
    const Float kCornerReach = 140;

    struct sSize
    {
        UInt width;
        UInt height;
    };

    class HudSizes : public cCafeGroundTest, public ::testing::WithParamInterface<sSize>
    {
    protected:
        HudSizes() : cCafeGroundTest("Talvory/HudSizes")
        {
            mGame.mOnShutdown = [this] {
                closeCafe();
                closeGround();
            };
            writeSettings(GetParam());
        }

        void SetUp() override
        {
            cEngineTest::SetUp();
            if (!isStarted())
                return;
            openGround();
            openCafe({}, cCafeRegime::REGIME_INITIAL);
        }

        // The window opens at _size: the player's saved resolution.
        void writeSettings(const sSize& _size)
        {
            std::filesystem::create_directories(mRun.userFolder() + "common");
            std::ofstream(mRun.userFolder() + "common/settings.xml")
                << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><main><graph full_screen=\"0\" fsaa=\"0\" resolution=\""
                << _size.width << " " << _size.height << "\" vsync=\"0\"/></main>";
        }

        static cVector2 viewport() { return cEngine::getInstance()->getViewportSize(); }

        // A rectangle of UI units in window pixels.
        static cRect onScreen(const cRect& _ui)
        {
            const cSpriteManager* sprites = cSpriteManager::getInstance();
            const cVector2& scale = sprites->getScale();
            const cVector2& offset = sprites->getOffset();
            return cRect(cVector2(offset.x + _ui.left * scale.x, offset.y + _ui.top * scale.y),
                         cVector2(offset.x + _ui.right * scale.x, offset.y + _ui.bottom * scale.y));
        }

        // Every button inside the window, near the corner it keeps to.
        void expectAnchored(const std::string& _name)
        {
            const cVector2 size = viewport();
            SCOPED_TRACE(_name);
            const auto inside = [&](const cControl* _button, const char* _what) {
                const cRect rect = onScreen(_button->getRect());
                EXPECT_GE(rect.left, 0.0f) << _what;
                EXPECT_GE(rect.top, 0.0f) << _what;
                EXPECT_LE(rect.right, size.x) << _what;
                EXPECT_LE(rect.bottom, size.y) << _what;
                return rect;
            };
            for (const auto& topRight : {std::make_pair<const cControl*, const char*>(mHud->getMenuButton(), "menu"),
                                         {mHud->getPhotoButton(), "photo"},
                                         {mHud->getInventoryButton(), "inventory"},
                                         {mHud->getHideButton(), "hide"}})
            {
                const cRect rect = inside(topRight.first, topRight.second);
                EXPECT_LT(size.x - rect.right, kCornerReach * 3) << topRight.second << " keeps to the right";
                EXPECT_LT(rect.top, kCornerReach) << topRight.second << " keeps to the top";
            }
            const cRect menu = inside(mHud->getMenuButton(), "menu");
            EXPECT_LT(size.x - menu.right, 40.0f) << "the menu button in the top-right corner";
            const cRect recipes = inside(mHud->getRecipesButton(), "recipes");
            EXPECT_LT(size.x - recipes.right, 40.0f) << "the recipe book in the bottom-right corner";
            EXPECT_LT(size.y - recipes.bottom, 40.0f) << "the recipe book in the bottom-right corner";
            const cRect counters = onScreen(cRect(mMoney->getPosition(), mMoney->getPosition()));
            EXPECT_NEAR(0, counters.left, 1) << "the counters at the top left";
            EXPECT_NEAR(0, counters.top, 1) << "the counters at the top left";

            cWindowPixels pixels;
            pixels.read(cEngine::getInstance()->getRenderWindow(), true);
            std::cout << "screenshot: " << pixels.save(_name) << std::endl;
        }

        // _tip, shown by a hover, lies wholly inside the window.
        void expectWhole(const cTipBase& _tip, const char* _what)
        {
            ASSERT_TRUE(runUntil([&] { return _tip.isVisible(); })) << _what << ": no tip";
            mRun.frame();
            const cVector2 size = viewport();
            const cRect rect = onScreen(_tip.getRect());
            EXPECT_GE(rect.left, -0.5f) << _what;
            EXPECT_GE(rect.top, -0.5f) << _what;
            EXPECT_LE(rect.right, size.x + 0.5f) << _what;
            EXPECT_LE(rect.bottom, size.y + 0.5f) << _what;
        }

        static std::string shotName(const cVector2& _size)
        {
            return "hud_size_" + std::to_string(int(_size.x)) + "x" + std::to_string(int(_size.y)) + ".png";
        }
    };
}

TEST_P(HudSizes, EveryButtonKeepsToItsCorner)
{
    if (!isStarted())
        return;
    // A window that does not fit the desktop opens on the full screen.
    mRun.frame();
    expectAnchored(shotName(viewport()));
}

TEST_P(HudSizes, EveryTipOfTheHudStaysWholeInTheWindow)
{
    if (!isStarted())
        return;
    // The closed café: the right-hand buttons slide in and come to rest.
    mHud->getRegime().setGameRegime(cCafeRegime::REGIME_CLOSED, false);
    cControl* const settling = mHud->getPersonnelButton();
    cVector2 before(-1, -1);
    ASSERT_TRUE(runUntil([&] {
        const cVector2 now = settling->getPosition();
        const bool still = settling->isVisible() && now.x == before.x && now.y == before.y;
        before = now;
        return still;
    })) << "the buttons never came to rest";
    // The right-hand buttons a player meets locked, then short of money.
    for (const auto& locked : {std::make_pair(mHud->getExteriorShopButton(), "exterior shop"),
                               std::make_pair(mHud->getPersonnelButton(), "staff")})
    {
        cExperienceDependentButton* button = locked.first;
        ASSERT_NE(nullptr, button) << locked.second;
        ASSERT_TRUE(button->isVisible()) << locked.second;
        button->setRequiredLevel(99);
        button->hovered();
        expectWhole(*button->getLevelTip(), locked.second);
        button->unhovered();
        button->setRequiredLevel(0);
        button->setRequiredMoney(1 << 30);
        button->hovered();
        expectWhole(*button->getNoMoneyTip(), locked.second);
        button->unhovered();
    }
    // The counters' tips.
    for (const auto& counter : {std::make_pair(mMoney->getMoneyTip(), "money"),
                                std::make_pair(mMoney->getCrystalTip(), "crystals"),
                                std::make_pair(mExperience->getLevelTip(), "level"),
                                std::make_pair(mExperience->getExpTip(), "experience")})
    {
        ASSERT_NE(nullptr, counter.first) << counter.second;
        counter.first->hovered();
        expectWhole(*counter.first->getTip(), counter.second);
        counter.first->unhovered();
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, HudSizes,
                         ::testing::Values(sSize{1024, 768}, sSize{1280, 800}, sSize{1280, 1024}, sSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<sSize>& _info) {
                             return std::to_string(_info.param.width) + "x" + std::to_string(_info.param.height);
                         });
