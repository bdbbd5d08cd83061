// Staff records, types, slots and the four level tables.
#include "tezTestGameDb.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace gamedb::test
{
    // Checks how staff records, type names, slots and the level tables are read, and how they are
    // looked up afterwards. Salary steps and level prices take their index from their position in
    // the document, while the level tables go by the written id. The lookup by level and kind
    // answers null for anything it cannot find, but logs an error just for an unknown kind. A test
    // that loads more than once has to drop the old database first.
    TEST_F(cGameDbTest, TheLowestStaffUnlockLevelStartsAt100AndComparesUnsigned)
    {
        struct sCase
        {
            // Just the inner elements; the loop wraps them in the list element.
            std::string staff;
            tez::Int expected;
        };
        // The search starts at 100 and can only go down, so levels 150 and 120 still give 100. A
        // level of -1 is compared as unsigned and becomes a huge number, so 7 wins in the third
        // case; a signed comparison would give -1.
        const sCase cases[] = {
            {R"(<S Id="a" Type="0" UnlockLevel="5"/><S Id="b" Type="1" UnlockLevel="3"/>)", 3},
            {R"(<S Id="a" Type="0" UnlockLevel="150"/><S Id="b" Type="1" UnlockLevel="120"/>)", 100},
            {R"(<S Id="a" Type="0" UnlockLevel="-1"/><S Id="b" Type="1" UnlockLevel="7"/>)", 7},
            {"", 100},
        };
        for (const sCase& c : cases)
        {
            const cGameDb& db = load(document("<PersonalList>" + c.staff + "</PersonalList>"));
            EXPECT_EQ(c.expected, db.getMinPersonalUnlockLevel()) << c.staff;
            // A second database throws while one exists, so the next round could not load without
            // this. It also ends the life of the object db refers to, so it must stay the last
            // step.
            mDb.reset();
        }
    }

    TEST_F(cGameDbTest, StaffRecordsReadSalaryStepsByPositionAndLevelPrices)
    {
        const cGameDb& db = load(document(R"(
            <PersonalList>
              <S Id="courier1" Name="Tom" Type="2" Geometry="game/personal/courier1.xml" StartLevel="0"
                 UnlockLevel="6" UnlockPrice="300" desired_salary="20" hire_price="150" CreateOnStart="false"
                 CanCleanTable="true" bookmark_id="2" salary_time="120" FiredTime="30" FiredText="Bye!"
                 PreferCellX="4" PreferCellY="1" PreferWaitCellX="5" PreferWaitCellY="2" PreferEndCellX="6" PreferEndCellY="3">
                <SalaryLevels><L salary="10" order_time="30" SpeedCoef="1" RotSpeedCoef="1"/>
                              <L salary="20" order_time="20" SpeedCoef="1.2" RotSpeedCoef="1.1"/></SalaryLevels>
                <LevelPrices><P price="0"/><P price="400"/></LevelPrices>
              </S>
            </PersonalList>
            <PersonalTypesList><T name="barista"/><T name="waiter"/></PersonalTypesList>
            <PersonalSlotList><S Id="0" Type="1" UnlockStar="2" UnlockMoney="500"/></PersonalSlotList>)"));
        const sPersonalConfig& courier = *db.findPersonal("courier1");
        EXPECT_EQ(sPersonalConfig::KIND_COURIER, courier.mType);
        EXPECT_EQ(6, courier.mUnlockLevel);
        EXPECT_EQ(150, courier.mHirePrice);
        EXPECT_EQ(20, courier.mDesiredSalary);
        EXPECT_TRUE(courier.mCanCleanTable);
        EXPECT_EQ(2, courier.mBookmarkId);
        EXPECT_FLOAT_EQ(120.0f, courier.mSalaryTime);
        EXPECT_EQ(6, courier.mPreferEndCellX);
        EXPECT_EQ("Bye!", courier.mFiredText.asUTF8());
        ASSERT_EQ(2u, courier.mSalaryLevels.size());
        // The index is not in the document: the second step gets 1 from its place in the list, so
        // reordering the elements would renumber the levels.
        EXPECT_EQ(1u, courier.mSalaryLevels[1].mIndex);
        EXPECT_EQ(20u, courier.mSalaryLevels[1].mSalary);
        EXPECT_FLOAT_EQ(1.1f, courier.mSalaryLevels[1].mRotSpeedCoef);
        // Prices go by position too: entry 0 is 0 and entry 1 is 400.
        EXPECT_THAT(courier.mLevelPrices, ElementsAre(0u, 400u));
        EXPECT_THAT(db.getPersonalTypes(), ElementsAre("barista", "waiter"));
        ASSERT_EQ(1u, db.getPersonalSlots().size());
        EXPECT_EQ(500u, db.getPersonalSlots()[0].mUnlockMoney);
    }

    TEST_F(cGameDbTest, LevelTablesAreIndexedByIdAndThePerKindAccessorChecksItsArguments)
    {
        // Level 1 is written before level 0 on purpose, to tell indexing by id from indexing by
        // document order.
        const cGameDb& db = load(document(R"(
            <ProductList><P Id="tea"/></ProductList>
            <RecipeList><R Id="tea1" MainProduct="tea"/></RecipeList>
            <BaristaLevelList>
              <L Id="1" SpeedCoef="1.5" Pay="3"><RecipePrize><P recipe="tea1"/><P recipe="none"/></RecipePrize></L>
              <L Id="0" SpeedCoef="1" Pay="1"/>
            </BaristaLevelList>
            <OficiantLevelList><L Id="0" CleanCoef="0.5" TeachPrice="200" TeachExp="10" HirePrice="90"/></OficiantLevelList>
            <MusicianLevelList><L Id="0" MoodBonus="1.3" QuestEarn="4"/></MusicianLevelList>)"));
        EXPECT_FLOAT_EQ(1.0f, db.getPersonalLevelConfig(0, sPersonalConfig::KIND_BARISTA)->mSpeedCoef);
        const sPersonalLevelConfig* second = db.getPersonalLevelConfig(1, sPersonalConfig::KIND_BARISTA);
        ASSERT_NE(nullptr, second);
        EXPECT_EQ(3u, second->mPay);
        // The unknown recipe "none" keeps its place as a null entry, so code that walks the prizes
        // must check each pointer.
        EXPECT_THAT(second->mRecipePrizes, ElementsAre(db.findRecipe("tea1"), nullptr));
        EXPECT_EQ(200, db.getPersonalLevelConfig(0, sPersonalConfig::KIND_WAITER)->mTeachPrice);
        EXPECT_FLOAT_EQ(1.3f, db.getPersonalLevelConfig(0, sPersonalConfig::KIND_MUSICIAN)->mMoodBonus);

        // Drops whatever the load logged, so the checks below see just the lines written by the
        // lookups.
        mLog.clear();
        // The waiter table has one level, so index 1 is the first one past its end.
        EXPECT_EQ(nullptr, db.getPersonalLevelConfig(1, sPersonalConfig::KIND_WAITER)) << "index = size";
        EXPECT_EQ(nullptr, db.getPersonalLevelConfig(0, sPersonalConfig::KIND_COURIER)) << "an empty table";
        // A level outside the table is an ordinary miss and stays silent, unlike the unknown kinds
        // below.
        EXPECT_TRUE(mLog.lines().empty());
        // 4 and -1 test the kind on both sides of the valid range; the negative one must not be
        // used as an index.
        EXPECT_EQ(nullptr, db.getPersonalLevelConfig(0, 4));
        EXPECT_EQ(nullptr, db.getPersonalLevelConfig(0, -1));
        // Exactly one line for each of the two bad calls; a further line would fail the match.
        EXPECT_THAT(mLog.lines(), ElementsAre("Error: Unknown personal type", "Error: Unknown personal type"));
    }
}
