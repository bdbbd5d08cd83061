// Levels, expansions, café rating and daily presents.
#include "tezTestGameDb.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace gamedb::test
{
    // The index in the level list equals the Id, whatever the file order. The highest Id sets the
    // length: Ids 3, 0 and 1 give four entries, and entry 2 is the gap.
    TEST_F(cGameDbTest, LevelsLandAtTheirIdsAndGapsHoldDefaultLevels)
    {
        const cGameDb& db = load(document("", R"(<LevelList>
            <Level Id="3" Exp="900" Period="200"/>
            <Level Id="0" Exp="0" Money="10" Real="1" Period="90" RelaxPeriod="20" CustomerFrequencyMax="10 20"/>
            <Level Id="1" Exp="300"/>
        </LevelList>)"));
        ASSERT_EQ(4u, db.getLevels().size());
        // The maximum is the last index, 3, and not the number of entries, 4.
        EXPECT_EQ(3, db.getMaxLevel());
        const sLevelConfig& first = db.getLevels()[0];
        EXPECT_EQ(0u, first.mId);
        EXPECT_EQ(10, first.mMoney);
        EXPECT_EQ(1, first.mReal);
        EXPECT_FLOAT_EQ(90.0f, first.mPeriod);
        EXPECT_FLOAT_EQ(20.0f, first.mRelaxPeriod);
        // The pair "10 20" is read as x and y, so y holds the 20.
        EXPECT_FLOAT_EQ(20.0f, first.mCustomerFrequencyMax.y);
        const sLevelConfig& gap = db.getLevels()[2];
        // A gap keeps this largest UInt as its id, so it cannot be taken for the real level 0. Its
        // other values are the defaults and not copies of a neighbour.
        EXPECT_EQ(0xFFFFFFFFu, gap.mId);
        EXPECT_EQ(100u, gap.mExp);
        EXPECT_FLOAT_EQ(120.0f, gap.mPeriod);
        EXPECT_FLOAT_EQ(40.0f, gap.mRelaxPeriod);
    }

    TEST_F(cGameDbTest, TheLevelAccessorClampsToTheLastLevel)
    {
        // The children are named L here and Level in the test above; both are read as levels.
        const cGameDb& db = load(document("", R"(<LevelList><L Id="0" Exp="0"/><L Id="1" Exp="250"/></LevelList>)"));
        const sLevelConfig* last = &db.getLevels()[1];
        struct sCase
        {
            tez::UInt index;
            const sLevelConfig* expected;
        };
        // Index 2 is the first one past the end. The largest UInt would turn into -1 in a signed
        // 32-bit comparison and slip under the limit, so it is tested too.
        for (const sCase& c : {sCase{0, &db.getLevels()[0]}, sCase{1, last}, sCase{2, last}, sCase{1000, last},
                               sCase{0xFFFFFFFFu, last}})
            EXPECT_EQ(c.expected, db.getLevelConfig(c.index)) << "index " << c.index;
        EXPECT_EQ(1, db.getMaxLevel());
    }

    TEST_F(cGameDbTest, WishThresholdsAreStoredCumulatively)
    {
        // There are two separate running sums. The component pair gives 30 and 30 + 50 = 80; the
        // dessert pair starts again from 0 and gives 20 and 20 + 15 = 35.
        const cGameDb& db = load(document("", R"(<LevelList>
            <L Id="0" one_component="30" two_cmponent="50" cake_w="20" icecream_w="15"/>
        </LevelList>)"));
        const sLevelConfig& level = *db.getLevelConfig(0);
        EXPECT_FLOAT_EQ(30.0f, level.mOneComponent);
        EXPECT_FLOAT_EQ(80.0f, level.mTwoComponent);
        EXPECT_FLOAT_EQ(20.0f, level.mCake);
        EXPECT_FLOAT_EQ(35.0f, level.mIceCream);
    }

    TEST_F(cGameDbTest, ExpansionsAreIndexedByPositionNotById)
    {
        const cGameDb& db = load(document(R"(<Expansions>
            <E Id="5" Level="0" Table2x="2" Table4x="1" BarSeat="3" Sofa="0" LeftUp="0 0" RightDown="10 8"/>
            <E Id="1" Level="6" Price="2500" CrystalPrice="10" Table2x="4" LeftUp="-2 0" RightDown="14 8"/>
        </Expansions>)"));
        ASSERT_EQ(2u, db.getExpansions().size());
        // The Ids 5 and 1 stay plain data, and the entries keep their file order.
        EXPECT_EQ(5, db.getCafeLevelInfo(0)->mId);
        EXPECT_EQ(3u, db.getCafeLevelInfo(0)->mBarSeat);
        EXPECT_FLOAT_EQ(8.0f, db.getCafeLevelInfo(0)->mRightDown.y);
        EXPECT_EQ(2500, db.getCafeLevelInfo(1)->mPrice);
        EXPECT_FLOAT_EQ(-2.0f, db.getCafeLevelInfo(1)->mLeftUp.x);
        // A position past the end gives null, unlike the level accessor, which clamps, so callers
        // have to check.
        EXPECT_EQ(nullptr, db.getCafeLevelInfo(2));
    }

    TEST_F(cGameDbTest, ARatingWithoutScoreRepeatsThePreviousScore)
    {
        const cGameDb& db = load(document(R"(<CafeRating>
            <R/><R score="10"/><R/><R score="25"/>
        </CafeRating>)"));
        // The first entry has no predecessor and gets 0; the third repeats the 10 before it.
        EXPECT_THAT(db.getCafeRating(), ElementsAre(0, 10, 10, 25));
    }

    TEST_F(cGameDbTest, PresentsReadTheirDaysByNumberUpToTheirChildCount)
    {
        const cGameDb& db = load(document(R"(<DailyPresents days="5">
            <P id="1"><day1><R id="monet" amount="50"/></day1></P>
            <P id="0">
              <day3><R id="real" amount="2"/><R id="exp" amount="30"/></day3>
              <bonus/>
              <day1><R id="monet" amount="100" itemId="x" time="1.5"/></day1>
            </P>
        </DailyPresents>)"));
        // This number comes from the days attribute, not from counting the days listed.
        EXPECT_EQ(5, db.getPresentDays());
        ASSERT_EQ(2u, db.getDailyPresents().size());
        // Presents are ordered by id, so the one listed second in the file, with id 0, comes
        // first.
        const cGameDb::tPresent& first = db.getDailyPresents()[0];
        // This present has three children, so day1, day2 and day3 are looked up. The bonus child
        // is not read as a day but raises the limit to 3; with two children the search would end
        // before day3.
        ASSERT_EQ(2u, first.size()) << "day1 and day3; no day2, and k runs only to the child count";
        ASSERT_EQ(1u, first[0].size());
        EXPECT_EQ("monet", first[0][0].mId);
        EXPECT_EQ(100, first[0][0].mAmount);
        EXPECT_EQ("x", first[0][0].mItemId);
        EXPECT_FLOAT_EQ(1.5f, first[0][0].mTime);
        // The absent day2 takes no slot, so index 1 holds day3, and an index is not the day number
        // minus one.
        ASSERT_EQ(2u, first[1].size());
        EXPECT_EQ("exp", first[1][1].mId);
        EXPECT_EQ(1u, db.getDailyPresents()[1].size());
    }
}
