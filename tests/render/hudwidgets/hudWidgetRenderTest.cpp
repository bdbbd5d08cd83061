// The HUD widgets drawn by the real UI component on the test display and
// driven through the X server: a locked button explains its lock in a tip
// while the pointer rests on it; a list of cards scrolls by the mouse wheel
// (120 units a notch) and by a drag; the pause banner and a side panel slide
// in and out (frames captured on the way); the HUD's counters explain
// themselves in tips. Screenshots stay next to the test binaries.
#include "Base/cExperienceDependentButton.h"
#include "Base/cScrollableList.h"
#include "Base/cTipBase.h"
#include "Base/cTipButton.h"
#include "Data/cGameDb.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "Hud/cPausePanel.h"
#include "Hud/tHidenUI.h"
#include "tezTestUiRender.h"
#include "tezTestWidgetKit.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiButton.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiScrollBox.h"
#include "ui/views/uiTextLine.h"

using namespace tez;

namespace
{
    // The warm wall colour behind the widgets.
    const char* const kBackground =
        "<Wall Visible='1' Enable='1' Position='512 384' Size='1024 768' Color='FF6B4A35'/>";

    // A cream or latte tip or card face.
    bool isCreamy(const Color& _pixel)
    {
        return _pixel.r > 0.78f && _pixel.g > 0.66f && _pixel.b > 0.5f && _pixel.r >= _pixel.b;
    }

    // The dark roasted wood of the banner's face.
    bool isRoastWood(const Color& _pixel)
    {
        return _pixel.r < 0.45f && _pixel.r > _pixel.b && _pixel.g < 0.3f;
    }

    bool isWall(const Color& _pixel)
    {
        return std::fabs(_pixel.r - 0x6B / 255.f) < 0.03f && std::fabs(_pixel.g - 0x4A / 255.f) < 0.03f &&
               std::fabs(_pixel.b - 0x35 / 255.f) < 0.03f;
    }

    class HudWidgetRender : public test::cUiRenderTest
    {
    protected:
        // The experience counter's level-up effect needs the particle kit.
        HudWidgetRender() { mGame.mWithPyro = true; }

        void SetUp() override
        {
            cUiRenderTest::SetUp();
            if (!mRoot)
                return;
            mKit = test::cTestWidgetKit::overRunningEngine();
            // The sliding panels and the tips tick in the absolute step.
            mRoot->absoluteEnable();
            load<cPicture>(kBackground);
        }

        // The widgets go with the engine, then the kit.
        void TearDown() override
        {
            cUiRenderTest::TearDown();
            mKit.reset();
        }

        // A widget of class T under the root, made with the kit.
        template <typename T>
        T* loadWidget(const std::string& _xml)
        {
            return test::loadWidget<T>(mRoot, *mKit, _xml);
        }

        std::unique_ptr<test::cTestWidgetKit> mKit;
    };
}

TEST_F(HudWidgetRender, ALockedButtonShowsItsTipWhileThePointerRestsOnIt)
{
    cExperienceDependentButton* staff = loadWidget<cExperienceDependentButton>(
        "<Personnel Visible='1' Enable='1' Picture='game/ui/button_frames.png' AnimRows='4' AnimColumns='1' "
        "FramesCount='4' FrameNormal='0' FrameHover='1' FramePressed='2' FrameDisabled='3' Position='300 200' "
        "Size='180 56' Deep='100'><Text Visible='1' Enable='1' Font='main_16' String='Staff' Localized='0' Color='FF4A2C1D'/>"
        "</Personnel>");
    cPicture* lock = tez::test::loadView<cPicture>(
        staff, "<Lock Visible='1' Picture='game/ui/badge_lock.png' Position='380 184' Size='40 40' Deep='102'/>");
    ASSERT_NE(nullptr, lock);
    staff->setRequiredLevel(6);
    cTipBase* tip = staff->getLevelTip();
    ASSERT_TRUE(settle());
    renderAndRead();
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(isCreamy(pixel(300, 296))) << "no tip before the pointer comes";

    moveTo(300, 200);
    ASSERT_TRUE(runUntil([&] { return tip->isVisible() && tip->getTransformState() == cUnion::TRANSFORM_IDLE; }))
        << "the level tip never finished showing";
    EXPECT_EQ("6", tip->getSubText("level")->getString().asUTF8());
    ASSERT_TRUE(settle());
    renderAndRead();
    saveScreenshot("hudwidgets_locked_tip.png");
    // The tip hangs below the button, its bubble cream around the level.
    EXPECT_TRUE(isCreamy(pixel(250, 300)));
    EXPECT_TRUE(isCreamy(pixel(350, 300)));

    moveTo(700, 600);
    EXPECT_TRUE(runUntil([&] { return !tip->isVisible(); })) << "the tip stays after the pointer left";
}

TEST_F(HudWidgetRender, AListScrollsByTheWheelAndByADrag)
{
    cScrollableList* list = new cScrollableList(mRoot, *mKit, nullptr);
    list->loadXML(parse("<List Visible='1' Enable='1' Position='512 384' Size='380 300' Alpha='0' Deep='100' Delta='12' "
                        "RowCount='3' RowDistance='12'>"
                        "<VerticalScroll Visible='1' Enable='1' Picture='game/ui/scroll_track.png' "
                        "Position='730 384' Size='16 300' Layout='1' Max='100' Deep='103'>"
                        "<Slider Visible='1' Enable='1' Picture='game/ui/scroll_knob.png' Size='32 48' Deep='104'/>"
                        "</VerticalScroll>"
                        "<ScrollBack Visible='1' Picture='game/ui/scroll_back.png' Position='730 384' Size='32 320' "
                        "Deep='102'/>"
                        "<Mask Position='512 384' Size='380 300'/></List>")
                      .get());
    for (int i = 0; i < 12; ++i)
    {
        cPicture* card = load<cPicture>("<Card Visible='1' Picture='game/ui/panel_frame.png' Size='110 100' "
                                        "Deep='101'/>");
        tez::test::loadView<cPicture>(card, std::string("<Icon Visible='1' Picture='game/ui/") +
                                                (i % 2 ? "crystal" : "coin") +
                                                ".png' AnimColumns='2' FramesCount='2' Size='48 48' Deep='102'/>");
        list->addItem(card);
    }
    ASSERT_TRUE(list->isOverflow());
    const auto top = [list] { return list->getContainer()->getRect().top; };
    const Float start = top();
    EXPECT_FLOAT_EQ(234, start) << "the cards start at the list's top";
    ASSERT_TRUE(settle());
    renderAndRead();
    saveScreenshot("hudwidgets_list_start.png");
    EXPECT_TRUE(isCreamy(pixel(478, 312))) << "the first row's middle card";
    EXPECT_TRUE(isWall(pixel(512, 600))) << "cards below the window are hidden";

    moveTo(512, 384);
    keyboard().click(5);   // one notch down
    ASSERT_TRUE(runUntil([&] { return top() != start; })) << "the wheel never scrolled";
    EXPECT_FLOAT_EQ(start - 120, top()) << "one notch is 120 units";
    EXPECT_GT(list->getScrollBox()->getValue(), 0);

    keyboard().click(4);   // and back up
    ASSERT_TRUE(runUntil([&] { return top() == start; }));

    // A drag of 100 units upward moves the cards with the pointer.
    moveTo(512, 420);
    press();
    moveTo(512, 380);
    moveTo(512, 320);
    ASSERT_TRUE(runUntil([&] { return top() == start - 100; })) << "the drag moved the cards by " << start - top();
    release();
    ASSERT_TRUE(settle());
    renderAndRead();
    saveScreenshot("hudwidgets_list_dragged.png");
    EXPECT_FALSE(list->isDragging());
    EXPECT_TRUE(isWall(pixel(512, 200))) << "above the window nothing shows";
}

TEST_F(HudWidgetRender, ThePauseBannerAndASidePanelSlideInAndOut)
{
    cPausePanel* banner = new cPausePanel(mRoot, *mKit);
    tHidenUI<cPicture>* panel = loadWidget<tHidenUI<cPicture>>(
        "<RightPanel Visible='1' Enable='1' Position='960 420' Size='10 10' Alpha='0' HiddenPos='1120 420' "
        "ShowTime='0.6' HideTime='0.6'/>");
    panel->captureLayout();
    cPicture* shelf = tez::test::loadView<cPicture>(
        panel, "<Shelf Visible='1' Picture='game/ui/panel_frame.png' Position='960 420' Size='110 300' Deep='100'/>");
    ASSERT_NE(nullptr, shelf);
    ASSERT_TRUE(settle());
    renderAndRead();
    saveScreenshot("hudwidgets_slide_0_open.png");
    EXPECT_TRUE(isWall(pixel(512, 150))) << "the banner waits above the screen";
    EXPECT_TRUE(isCreamy(pixel(960, 420))) << "the panel's shelf shows";

    // The café closes: the banner comes down, the panel slides out.
    banner->startMoving(true);
    panel->hideInterface();
    ASSERT_TRUE(runUntil([&] { return banner->getPosition().y > 30; }));
    renderAndRead();
    saveScreenshot("hudwidgets_slide_1_closing.png");
    EXPECT_LT(banner->getPosition().y, banner->getDestinationPoint().y) << "caught on its way";
    ASSERT_TRUE(runUntil([&] { return !banner->isMoving() && panel->getSlideState() == tHidenUI<cPicture>::SLIDE_HIDDEN; }));
    EXPECT_EQ(banner->getDestinationPoint(), banner->getPosition());
    EXPECT_EQ(cVector2(1120, 420), panel->getPosition());
    ASSERT_TRUE(settle());
    renderAndRead();
    saveScreenshot("hudwidgets_slide_2_closed.png");
    EXPECT_TRUE(isRoastWood(pixel(400, 200))) << "the banner's board hangs at the top";
    EXPECT_TRUE(isWall(pixel(960, 420))) << "the shelf left the screen";

    // The café opens again: both slide back.
    banner->startMoving(false);
    panel->showInterface();
    ASSERT_TRUE(runUntil([&] { return !banner->isMoving() && panel->getSlideState() == tHidenUI<cPicture>::SLIDE_SHOWN; }));
    EXPECT_EQ(banner->getStartPoint(), banner->getPosition());
    EXPECT_EQ(cVector2(960, 420), panel->getPosition());
    ASSERT_TRUE(settle());
    renderAndRead();
    saveScreenshot("hudwidgets_slide_3_open.png");
    EXPECT_TRUE(isWall(pixel(512, 150)));
    EXPECT_TRUE(isCreamy(pixel(960, 420)));
}

TEST_F(HudWidgetRender, TheCountersExplainThemselvesUnderThePointer)
{
    const cGameDb db;
    cGameExperience* experience = new cGameExperience(mRoot, *mKit);
    cGameMoney* money = new cGameMoney(mRoot, *mKit);
    money->setMoney(1250, true);
    money->setCrystals(12);
    experience->setLevel(3);
    experience->setExperience(40);
    ASSERT_EQ("{0} of {1} experience\\nto the next level", experience->getTipTemplate());

    cTipBase* tip = experience->getExpTip()->getTip();
    // The pointer comes from the room below, as a player's would.
    moveTo(422, 300);
    moveTo(422, 36);
    ASSERT_TRUE(runUntil([&] { return tip->isVisible(); })) << "the experience tip never showed";
    EXPECT_EQ("40 of " + std::to_string(cGameExperience::threshold(4)) + " experience\\nto the next level",
              tip->getSubMultitext("name")->getString().asUTF8());
    ASSERT_TRUE(settle());
    renderAndRead();
    saveScreenshot("hudwidgets_counter_exp_tip.png");
    EXPECT_TRUE(isCreamy(pixel(500, 160))) << "the bubble below the bar";

    cTipBase* moneyTip = money->getMoneyTip()->getTip();
    moveTo(124, 300);
    moveTo(124, 40);
    ASSERT_TRUE(runUntil([&] { return moneyTip->isVisible() && !tip->isVisible(); }));
    ASSERT_TRUE(settle());
    renderAndRead();
    saveScreenshot("hudwidgets_counter_money_tip.png");
    EXPECT_TRUE(isCreamy(pixel(350, 165))) << "the bubble hanging from the money's corner";
    EXPECT_TRUE(isWall(pixel(70, 182))) << "nothing below the crystals";
    moveTo(700, 600);
    EXPECT_TRUE(runUntil([&] { return !moneyTip->isVisible(); }));
    discard(experience);
    discard(money);
    ASSERT_TRUE(settle());
}
