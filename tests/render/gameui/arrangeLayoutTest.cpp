// The café being arranged at the window sizes the game opens at: the
// arranging bar with its mode buttons and its "Move" tip, the put-device
// panel by each piece the player picks up, and the "Closed for arranging"
// banner are never drawn over each other, and all of them lie inside the
// window. The banner is gone at once when the arranging starts, as it is
// while a bought device waits to be placed; the panel keeps clear of the
// bar also where the camera has brought a piece under it. A screenshot per
// size stays next to the test binaries.
#include "Data/sDeviceConfig.h"
#include "Game/cCafeRegime.h"
#include "Game/cGameProfile.h"
#include "Game/scene/cGameDevice.h"
#include "Hud/cGameUI.h"
#include "Hud/cPausePanel.h"
#include "Shop/cPutDevice.h"
#include "Windows/cCafeWindows.h"
#include "Windows/cCloseMovingRegime.h"
#include "core/tezEngine.h"
#include "tezTestCafeGround.h"
#include "tezTestDiscard.h"
#include "tezTestPixels.h"
#include "ui/uiSpriteManager.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using namespace tez;
using namespace tez::test;

namespace
{
    struct sArrangeSize
    {
        UInt width;
        UInt height;
    };

    bool arrangeOverlap(const cRect& _a, const cRect& _b)
    {
        return _a.left < _b.right && _b.left < _a.right && _a.top < _b.bottom && _b.top < _a.bottom;
    }

    std::string text(const cRect& _r)
    {
        return "(" + std::to_string(_r.left) + " " + std::to_string(_r.top) + " " + std::to_string(_r.right) + " " +
               std::to_string(_r.bottom) + ")";
    }

    class ArrangeLayout : public cCafeGroundTest, public ::testing::WithParamInterface<sArrangeSize>
    {
    protected:
        ArrangeLayout() : cCafeGroundTest("Talvory/ArrangeLayout")
        {
            mGame.mOnShutdown = [this] {
                mPanels.forgetAll();
                discardNow(mPut);
                mPut = nullptr;
                closeCafe();
                closeGround();
            };
            std::filesystem::create_directories(mRun.userFolder() + "common");
            std::ofstream(mRun.userFolder() + "common/settings.xml")
                << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><main><graph full_screen=\"0\" fsaa=\"0\" resolution=\""
                << GetParam().width << " " << GetParam().height << "\" vsync=\"0\"/></main>";
        }

        void SetUp() override
        {
            cEngineTest::SetUp();
            if (!isStarted())
                return;
            openGround();
            openCafe({}, cCafeRegime::REGIME_CLOSED);
            mPut = new cPutDevice(nullptr, *mKit);
            mPanels.attach(*mPut);
            mCafe->setWindows(mPanels);
            mHud->setWindows(mPanels);
        }

        // The window in UI units.
        static cRect screen()
        {
            const cSpriteManager* sprites = cSpriteManager::getInstance();
            const cVector2 size = cEngine::getInstance()->getViewportSize();
            const cVector2& scale = sprites->getScale();
            const cVector2& offset = sprites->getOffset();
            return cRect(cVector2(-offset.x / scale.x, -offset.y / scale.y),
                         cVector2((size.x - offset.x) / scale.x, (size.y - offset.y) / scale.y));
        }

        // The panel lies on the screen, off the bar, its buttons and its tip
        // and off the banner.
        void expectClear(const std::string& _what)
        {
            SCOPED_TRACE(_what);
            const cRect panel = mPut->getRect();
            const cRect window = screen();
            EXPECT_GE(panel.left, window.left - 0.5f) << text(panel);
            EXPECT_GE(panel.top, window.top - 0.5f) << text(panel);
            EXPECT_LE(panel.right, window.right + 0.5f) << text(panel);
            EXPECT_LE(panel.bottom, window.bottom + 0.5f) << text(panel);
            for (const cRect& area : mBar->getCoveredRects())
                EXPECT_FALSE(arrangeOverlap(panel, area)) << "panel " << text(panel) << " over " << text(area);
            EXPECT_FALSE(arrangeOverlap(panel, mHud->getPausePanel()->getRect())) << "the banner";
        }

        cPutDevice* mPut = nullptr;
        // The café's and the HUD's windows: the put-device panel.
        cCafeWindows mPanels;
        cCloseMovingRegime* mBar = nullptr;
    };
}

TEST_P(ArrangeLayout, TheBarItsTipThePanelAndTheBannerAreNeverDrawnOverEachOther)
{
    if (!isStarted())
        return;
    ASSERT_TRUE(mRun.frame());
    const cRect window = screen();
    ASSERT_TRUE(arrangeOverlap(mHud->getPausePanel()->getRect(), window)) << "closed: the banner hangs in sight";

    // The arrange button: the bar opens, the café is arranged (regime 1).
    cCloseMovingRegime::onArrangeButton(nullptr);
    mBar = cCloseMovingRegime::getInstance();
    ASSERT_NE(nullptr, mBar);
    ASSERT_EQ(Int(cCafeRegime::REGIME_MOVING), mHud->getRegime().getGameRegime());
    ASSERT_TRUE(mRun.frame());
    EXPECT_FALSE(arrangeOverlap(mHud->getPausePanel()->getRect(), window)) << "the banner is gone at once";

    // The bar's parts lie in the window, none over another.
    const std::vector<cRect> parts = mBar->getCoveredRects();
    ASSERT_EQ(5u, parts.size()) << "the bar, three mode buttons and the tip";
    for (size_t i = 0; i < parts.size(); ++i)
    {
        EXPECT_TRUE(arrangeOverlap(parts[i], window)) << text(parts[i]);
        EXPECT_GE(parts[i].left, window.left) << text(parts[i]);
        EXPECT_LE(parts[i].right, window.right) << text(parts[i]);
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(arrangeOverlap(parts[i], parts[j])) << text(parts[i]) << " and " << text(parts[j]);
    }

    // Every piece that can be moved, picked up where it stands.
    size_t picked = 0;
    for (cGameDevice* device : std::vector<cGameDevice*>(mCafe->getDevices()))
    {
        if (!device->getConfig() || !device->getConfig()->mCanBeMoved)
            continue;
        mHud->getDeviceMover().setMovingActor(device);
        ASSERT_TRUE(mPut->isVisible());
        expectClear(device->getConfigId());
        const cRect body = device->getBodyOnScreen();
        EXPECT_FALSE(arrangeOverlap(mPut->getRect(), body))
            << device->getConfigId() << ": the panel " << text(mPut->getRect()) << " covers the body " << text(body);
        mHud->getDeviceMover().setMovingActor(nullptr);
        ++picked;
    }
    EXPECT_GT(picked, 5u);

    // The camera may bring a piece under the bar or to an edge: the panel
    // still keeps clear and in sight.
    std::vector<cVector2> wanted = {cVector2(window.left, window.top), cVector2(window.right, window.bottom)};
    for (const cRect& area : parts)
        wanted.push_back(area.getCenter());
    mPut->show();
    for (const cVector2& at : wanted)
    {
        mPut->placeAt(at, cRect());
        expectClear("wanted at " + std::to_string(int(at.x)) + " " + std::to_string(int(at.y)));
    }

    // A bought device waits to be placed: the banner stays away.
    mHud->getRegime().setGameRegime(cCafeRegime::REGIME_PLACING, false);
    ASSERT_TRUE(mRun.frame());
    EXPECT_FALSE(arrangeOverlap(mHud->getPausePanel()->getRect(), window)) << "placing: the banner is away";

    mHud->getRegime().setGameRegime(cCafeRegime::REGIME_MOVING, false);
    if (cGameDevice* first = mCafe->getDevices().empty() ? nullptr : mCafe->getDevices().front())
        mHud->getDeviceMover().setMovingActor(first->getConfig() && first->getConfig()->mCanBeMoved ? first : nullptr);
    ASSERT_TRUE(mRun.frame());
    cWindowPixels pixels;
    pixels.read(cEngine::getInstance()->getRenderWindow(), true);
    std::cout << "screenshot: "
              << pixels.save("arrange_layout_" + std::to_string(GetParam().width) + "x" +
                             std::to_string(GetParam().height) + ".png")
              << std::endl;
    mHud->getDeviceMover().setMovingActor(nullptr);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ArrangeLayout,
                         ::testing::Values(sArrangeSize{1024, 768}, sArrangeSize{1280, 800}, sArrangeSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<sArrangeSize>& _info) {
                             return std::to_string(_info.param.width) + "x" + std::to_string(_info.param.height);
                         });
