// The award tiles and the progress window: what a tile shows for each stage
// in each mode, reward icons hidden when there is nothing to show, the
// total percentage, the list filled once per refresh, closing by a press
// outside the window, and the menu the window was opened from coming back.
#include "awardsFixture.h"

#include "Awards/cAward.h"
#include "Awards/cAwardManager.h"
#include "Awards/cAwardProgressWindow.h"
#include "Awards/iAwardsMainMenu.h"
#include "Base/cScrollableList.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiProgressFloat.h"
#include "ui/views/uiTextLine.h"

namespace awards::test
{
    namespace
    {
        // Expected values for this award come from the A1 element of the test database: thresholds
        // 3, 5 and 8, and texts ending in 1.
        const cAwardManager::eAwardType kTileAward = iAwardCounter::AWARD_HAPPY_VISITORS;

        // Converts to UTF-8 so that a line can be compared with the narrow literals of the tests.
        tez::String textOf(const tez::cTextLine* _line)
        {
            return _line->getString().asUTF8();
        }
    }

    TEST_F(cAwardsTest, ATileShowsTheStageOfItsMode)
    {
        // First award: thresholds 3/5/8; bronze has three rewards (exp,
        // monet, real), silver one (monet), gold one unknown to the database.
        const struct
        {
            // 0 is no stage yet, then 1 bronze, 2 silver, 3 gold.
            tez::Int stage;
            tez::Int counter;
            // A screen tile looks ahead to the next stage and a window tile shows the stage just
            // reached. At stage 1 with 4 counted, the screen tile gives "4/5" and the silver text
            // "ss1", while the window tile gives the bronze text "wb1". At gold there is no next
            // stage, so both show gold.
            bool screen;
            // Counter over the threshold of the stage shown. The count is capped at that
            // threshold: 20 counted at gold reads "8/8".
            const char* progress;  // "" when the bar is hidden
            // Size of the tile's reward list, not the number of icons on view. Bronze lists three
            // rewards but the tile has two slots, and gold lists one reward that fills no slot.
            size_t rewards;
            bool reward1, reward2;
            const char* description;
            const char* name;
        } cases[] = {
            {0, 2, true, "2/3", 3, true, true, "sb1", "screen1"},
            {1, 4, false, "", 3, true, true, "wb1", "window1"},
            {1, 4, true, "4/5", 1, true, false, "ss1", "screen1"},
            {2, 6, false, "", 1, true, false, "ws1", "window1"},
            {2, 6, true, "6/8", 1, false, false, "sg1", "screen1"},
            {3, 20, false, "", 1, false, false, "wg1", "window1"},
            {3, 20, true, "8/8", 1, false, false, "sg1", "screen1"},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE("stage " + std::to_string(c.stage) + (c.screen ? " screen" : " window"));
            // The manager is shared by all the cases, so without this reset the counters of
            // earlier cases would add up.
            mAwards->resetProgress();
            mAwards->addCounter(kTileAward, c.counter);
            // Sets the stage explicitly after counting. The counter survives this call, as "4/5"
            // at stage 1 shows.
            mAwards->setStage(cAwardManager::getAwardName(kTileAward), c.stage);
            cAward* tile = new cAward(nullptr, mKit, kTileAward, c.screen, mAwards);
            tile->show();
            tile->init();
            EXPECT_EQ(tile->getRewards().size(), c.rewards);
            EXPECT_EQ(tile->getProgress()->isOwnVisible(), c.screen);
            EXPECT_EQ(tile->getProgressText()->isOwnVisible(), c.screen);
            if (c.screen)
            {
                EXPECT_EQ(textOf(tile->getProgressText()), c.progress);
            }
            EXPECT_EQ(tile->getReward1Icon()->isOwnVisible(), c.reward1);
            EXPECT_EQ(tile->getReward1Text()->isOwnVisible(), c.reward1);
            EXPECT_EQ(tile->getReward2Icon()->isOwnVisible(), c.reward2);
            EXPECT_EQ(tile->getReward2Text()->isOwnVisible(), c.reward2);
            EXPECT_EQ(tile->getInfoText()->getString().asUTF8(), c.description);
            EXPECT_EQ(textOf(tile->getAwardName()), c.name);
            // The medal shows once a stage is reached.
            EXPECT_EQ(tile->getStageIcon()->isOwnVisible(), c.stage > 0);
            // No UI frame runs inside the loop, so the discarded tile is freed by hand before the
            // next case builds its own.
            tez::discard(tile);
            tez::cScavenger::freeAll();
        }
    }

    TEST_F(cAwardsTest, AGoldProgressTileSaysAllIsReachedWhereTheRewardsWere)
    {
        // 2 is below the bronze threshold of 3, so the tile still looks ahead to bronze and shows
        // its first two amounts, 10 and 20.
        mAwards->addCounter(kTileAward, 2);
        cAward* next = new cAward(nullptr, mKit, kTileAward, true, mAwards);
        next->init();
        EXPECT_EQ(textOf(next->getReward1Text()), "10");
        EXPECT_EQ(textOf(next->getReward2Text()), "20");

        mAwards->setStage(cAwardManager::getAwardName(kTileAward), cAwardManager::STAGE_GOLD);
        cAward* gold = new cAward(nullptr, mKit, kTileAward, true, mAwards);
        // Read before init(), because init() is what moves the text by getMaxTextOffset().
        const tez::cVector2 before = gold->getRewardText()->getPosition();
        gold->init();
        // Keeps the next comparison from passing on two empty strings.
        EXPECT_FALSE(gold->getMaxString().empty());
        EXPECT_EQ(textOf(gold->getRewardText()), gold->getMaxString());
        EXPECT_FLOAT_EQ(gold->getRewardText()->getPosition().x, before.x + gold->getMaxTextOffset().x);
        EXPECT_FLOAT_EQ(gold->getRewardText()->getPosition().y, before.y + gold->getMaxTextOffset().y);
        // The bar is full at gold although the counter stands at 2 of 8.
        EXPECT_FLOAT_EQ(gold->getProgress()->getCurrentValue(), gold->getProgress()->getMaxValue());
    }

    TEST(AwardPercentage, StagesAreShownAsWholePercentOfEighteen)
    {
        // The fraction is cut off, not rounded: 1 of 18 is 5.55 and gives "5", 10 of 18 is 55.55
        // and gives "55". Eighteen is six awards of three stages.
        const struct
        {
            tez::Int stages;
            const char* text;
        } cases[] = {{0, "0"}, {1, "5"}, {9, "50"}, {10, "55"}, {17, "94"}, {18, "100"}};
        for (const auto& c : cases)
            EXPECT_EQ(cAwardProgressWindow::percentText(c.stages), c.text) << c.stages;
    }

    TEST_F(cAwardsTest, TheProgressWindowListsEveryAwardOnceAndTheTotal)
    {
        mAwards->setStage(cAwardManager::getAwardName(kTileAward), 3);
        mAwards->setStage(cAwardManager::getAwardName(iAwardCounter::AWARD_PERSONNEL), 2);
        cAwardProgressWindow* window = new cAwardProgressWindow(mKit, mAwards);
        window->showAnimated(true);
        window->refresh();
        // A second refresh must replace the tiles, not append to them; otherwise the list would
        // hold twelve.
        window->refresh();
        ASSERT_EQ(window->getList()->getItems().size(), 6u);
        tez::Int type = 0;
        for (tez::cView* item : window->getList()->getItems())
        {
            const cAward* tile = dynamic_cast<const cAward*>(item);
            ASSERT_NE(tile, nullptr);
            // The tiles must come in type order, 0 to 5, without gaps.
            EXPECT_EQ(tile->getAwardType(), type++);
            EXPECT_TRUE(tile->isScreenMode());
        }
        // Five stages of eighteen: 27.77...%.
        EXPECT_EQ(textOf(window->getProgressValueText()), "27" + window->getPercentSuffix());
        EXPECT_EQ(window->getPercentSuffix(), "%");
        // The bar keeps the fraction that the text drops: 5 * 100 / 18 is 27.78, shown as 27.
        EXPECT_NEAR(window->getProgress()->getCurrentValue(), 27.78f, 0.01f);
    }

    TEST_F(cAwardsTest, APressOutsideTheProgressWindowClosesItAndOneInsideDoesNot)
    {
        cAwardProgressWindow* window = new cAwardProgressWindow(mKit, mAwards);
        window->showAnimated(true);
        window->refresh();
        // 64 frames of 1/64 s give the opening animation one second to run.
        frames(64);
        const tez::cVector2 centre = window->getPosition();
        const tez::cVector2 size = window->getSize();
        // The position is the window's centre, so half the size leads to the corner. The edge
        // itself counts as inside.
        const tez::cVector2 corner(centre.x + size.x / 2, centre.y + size.y / 2);
        EXPECT_TRUE(window->isMouseInside(corner));

        // The handler gets the press position directly, without the input router, and has to
        // decide by itself whether the point is outside.
        cAwardProgressWindow::s_onPressOutside(centre);
        frames(64);
        ASSERT_EQ(cAwardProgressWindow::getInstance(), window);
        EXPECT_TRUE(window->isVisible());

        // One unit beyond the right edge, at middle height.
        cAwardProgressWindow::s_onPressOutside(tez::cVector2(corner.x + 1, centre.y));
        // Closing takes time as well: the instance is expected to be gone after these frames and
        // the freeing of discarded views.
        frames(64);
        tez::cScavenger::freeAll();
        EXPECT_EQ(cAwardProgressWindow::getInstance(), nullptr);
    }

    TEST_F(cAwardsTest, TheProgressWindowShowsTheAwardsItIsHandedAndBringsBackTheMenuItWasOpenedFrom)
    {
        // Counts the calls back to the menu. It is declared before the window is opened and
        // outlives it, since the window is freed before the test ends.
        struct cCountingMenu : iAwardsMainMenu
        {
            void comeBackFromAwards() override { ++mComebacks; }
            int mComebacks = 0;
        } menu;
        mAwards->setStage(cAwardManager::getAwardName(kTileAward), 2);
        cAwardProgressWindow& window = cAwardProgressWindow::open(mKit, mAwards, menu);
        // Two stages of eighteen are 11.1 percent, cut to 11.
        EXPECT_TRUE(mLog.contains("The award progress opens: 6 awards, 11%"));
        // open() has already filled the list; the test makes no refresh() call of its own.
        const cAward* tile = dynamic_cast<const cAward*>(window.getList()->getItems().front());
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(textOf(tile->getProgressText()), "0/8") << "the first tile reads the handed progress at silver";
        frames(64);
        EXPECT_EQ(menu.mComebacks, 0);

        // A full width from the centre is half a width past the right edge.
        const tez::cVector2 outside(window.getPosition().x + window.getSize().x, window.getPosition().y);
        cAwardProgressWindow::s_onPressOutside(outside);
        // The menu is called back during the press itself, before any closing frame has run.
        EXPECT_EQ(menu.mComebacks, 1);
        frames(64);
        tez::cScavenger::freeAll();
        EXPECT_EQ(cAwardProgressWindow::getInstance(), nullptr);
    }
}
