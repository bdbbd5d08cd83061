// Customers, customer groups, moods: per-level shares, group links and
// compositions.
#include "tezTestGameDb.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;

namespace gamedb::test
{
    namespace
    {
        // Five levels, 0 to 4. Their number sets the length of every customer's weight list,
        // whatever lvl attributes the customer has.
        const std::string kFiveLevels =
            R"(<LevelList><L Id="0"/><L Id="1"/><L Id="2"/><L Id="3"/><L Id="4"/></LevelList>)";
    }

    // A share is the customer's number divided by the sum over all customers at that level.
    TEST_F(cGameDbTest, SharesAreNormalisedPerLevelAndSizedByTheLevelTable)
    {
        // At level 0 the sum is 40, so a gets 30/40 = 0.75 and b gets 10/40 = 0.25; at level 4
        // both get 50/100. Level 1 sums to 0 and its shares stay 0 instead of being divided by it.
        // The numbers for lvl5 and lvl7 have no level in the table.
        const cGameDb& db = load(document(R"(<CustomerList>
            <C Id="a" lvl0="30" lvl1="0" lvl4="50" lvl5="99" lvl7="1"/>
            <C Id="b" lvl0="10" lvl4="50"/>
            <C Id="c"/>
        </CustomerList>)", kFiveLevels));
        struct sCase
        {
            const char* customer;
            std::vector<float> weights;
        };
        for (const sCase& c : {sCase{"a", {0.75f, 0, 0, 0, 0.5f}}, sCase{"b", {0.25f, 0, 0, 0, 0.5f}},
                               sCase{"c", {0, 0, 0, 0, 0}}})
        {
            const sCustomerConfig* customer = db.findCustomer(c.customer);
            ASSERT_NE(nullptr, customer);
            // Customer c names no level at all and still has five entries, all 0. The size is
            // asserted because the loop below indexes the list.
            ASSERT_EQ(5u, customer->mLevelWeights.size()) << "lvl5 and above are ignored";
            for (size_t level = 0; level < 5; ++level)
                EXPECT_THAT(customer->mLevelWeights[level], FloatNear(c.weights[level], 1e-6f))
                    << c.customer << " level " << level;
        }
    }

    TEST_F(cGameDbTest, CustomerAttributesAreConvertedAsTheFileCountsThem)
    {
        // The first customer sets nearly everything, with one unknown wish and a mood rated twice;
        // the second sets only an unknown group and so shows the defaults.
        const cGameDb& db = load(document(R"(
            <CustomerList>
              <C Id="studentka" Geometry="game/visitors/studentka.xml" Dificulty="1" Exp="4" StageWaitTime="15 30"
                 Speed="0.8" RotSpeed="180" IsCelebrity="0" TipAmount="15" MoodBonus="1.2" GroupName="students">
                <WishList><W name="sweet"/><W name="nothing"/></WishList>
                <MoodRatingList><M Id="mood1" score="-2"/><M Id="mood6" score="3"/><M Id="mood1" score="-1"/></MoodRatingList>
              </C>
              <C Id="loner" GroupName="hermits"/>
            </CustomerList>
            <WishList><W Id="sweet"/></WishList>
            <CustomerGroupList><G Id="students" Count="2" MoodBonus="1.1"/></CustomerGroupList>)"));
        const sCustomerConfig& student = *db.findCustomer("studentka");
        // The file counts difficulties from 1 and the config from 0, so 1 becomes 0.
        EXPECT_EQ(0, student.mDifficulty);
        EXPECT_EQ(4u, student.mExp);
        EXPECT_FLOAT_EQ(30.0f, student.mStageWaitTime.y);
        // The tip is written in percent: 15 becomes 0.15. The mood bonus below is a plain factor
        // and stays as written, untouched by the 1.1 of the group.
        EXPECT_FLOAT_EQ(0.15f, student.mTipAmount);
        EXPECT_FLOAT_EQ(1.2f, student.mMoodBonus);
        EXPECT_EQ("game/visitors/studentka.xml", student.mGeometry);
        // An unknown wish is not dropped but keeps its place as a null pointer, so code that walks
        // the wishes has to expect null.
        EXPECT_THAT(student.mWishes, ElementsAre(db.findWish("sweet"), nullptr));
        // mood1 is listed with -2 and later with -1; the later rating replaces the earlier one.
        EXPECT_EQ(-1, student.mMoodRatings.at("mood1"));
        EXPECT_EQ(3, student.mMoodRatings.at("mood6"));
        EXPECT_EQ(db.findCustomerGroup("students"), student.mGroup);
        const sCustomerConfig& loner = *db.findCustomer("loner");
        EXPECT_EQ(nullptr, loner.mGroup) << "an unknown group is no error";
        EXPECT_FLOAT_EQ(20.0f, loner.mStageWaitTime.x);
        EXPECT_FLOAT_EQ(0.1f, loner.mSpeed);
        EXPECT_FLOAT_EQ(1.0f, loner.mMoodBonus);
        EXPECT_EQ(0, loner.mDifficulty) << "no Dificulty counts as the first";
    }

    TEST_F(cGameDbTest, GroupsKeepCompositionsOfExactlyCountKnownCustomers)
    {
        // The couple's third composition has three members for a Count of 2, and its second names
        // the same customer twice; both are kept. In the family, only the first composition has
        // three known members: the second names a ghost and the third is one member short.
        const cGameDb& db = load(document(R"(
            <CustomerList><C Id="man"/><C Id="woman"/><C Id="kid"/></CustomerList>
            <CustomerGroupList>
              <G Id="couple" Count="2" StageWaitTime="10 25">
                <Cutomers>
                  <K><M Customer="man"/><M Customer="woman"/></K>
                  <K><M Customer="woman"/><M Customer="woman"/></K>
                  <K><M Customer="man"/><M Customer="man"/><M Customer="kid"/></K>
                </Cutomers>
              </G>
              <G Id="family" Count="3">
                <Cutomers>
                  <K><M Customer="man"/><M Customer="woman"/><M Customer="kid"/></K>
                  <K><M Customer="man"/><M Customer="ghost"/><M Customer="kid"/></K>
                  <K><M Customer="woman"/><M Customer="kid"/></K>
                </Cutomers>
              </G>
            </CustomerGroupList>)"));
        const sCustomerGroupConfig& couple = *db.findCustomerGroup("couple");
        ASSERT_EQ(3u, couple.mCompositions.size()) << "extra members beyond Count are not read";
        // Only the first two members are read, so the kid is missing here.
        EXPECT_THAT(couple.mCompositions[2], ElementsAre(db.findCustomer("man"), db.findCustomer("man")));
        EXPECT_FLOAT_EQ(25.0f, couple.mStageWaitTime.y);

        const sCustomerGroupConfig& family = *db.findCustomerGroup("family");
        // One bad member drops the whole composition; it is not kept with a gap, unlike an unknown
        // wish. Users of a group can thus rely on Count valid pointers in each composition.
        ASSERT_EQ(1u, family.mCompositions.size());
        EXPECT_THAT(family.mCompositions[0],
                    ElementsAre(db.findCustomer("man"), db.findCustomer("woman"), db.findCustomer("kid")));
        // The couple's surplus member gives no warning; both lines come from the family.
        const auto warnings = linesStartingWith("Warning: ");
        ASSERT_EQ(2u, warnings.size()) << "an unknown member and a short composition";
        for (const std::string& warning : warnings)
        {
            EXPECT_THAT(warning, HasSubstr("CustomerGroupList"));
            EXPECT_THAT(warning, HasSubstr("\"family\""));
        }
        // The numbers are positions in the file counted from 0, with dropped compositions
        // included: 1 is the one with the ghost, 2 the short one.
        EXPECT_THAT(warnings[0], HasSubstr("composition 1"));
        EXPECT_THAT(warnings[1], HasSubstr("composition 2"));
    }

    TEST_F(cGameDbTest, MoodsReadTheirShareAndTheUpsetCoefficient)
    {
        // The upset coefficient is an attribute of the list itself, not of a single mood.
        const cGameDb& db = load(document(R"(<CustomerMoodList UpsetCoef="0.6">
            <M Id="mood1" Index="0" TipAmount="0" ExpAmount="0.5"/>
            <M Id="mood6" Index="5" TipAmount="15" ExpAmount="2"/>
        </CustomerMoodList>)"));
        EXPECT_FLOAT_EQ(0.6f, db.getUpsetCoef());
        const sCustomerMoodConfig& happy = *db.findCustomerMood("mood6");
        EXPECT_EQ(5u, happy.mIndex);
        // The tip is a percentage and is divided by 100, while the experience amount is a factor
        // taken as it stands: 15 becomes 0.15, but 2 stays 2.
        EXPECT_FLOAT_EQ(0.15f, happy.mTipAmount);
        EXPECT_FLOAT_EQ(2.0f, happy.mExpAmount);
        // Moods are found by Id, and one that the file does not list gives null, so callers have
        // to check the result.
        EXPECT_EQ(nullptr, db.findCustomerMood("mood3"));
    }
}
