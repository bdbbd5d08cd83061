// The visitor's mood, service and payment: the mood clock through the six
// moods (and faster in the expert mode), bonuses moving the mood one level
// at most, an upset, a received recipe reaching the quests, the awards and
// the group's mood, the tip and its hand bonus, and the payment reaching
// the HUD's money and experience once.
#include "actorWorld.h"
#include "fakeCafe.h"
#include "garbageWorld.h"

#include "Data/cGameDb.h"
#include "Data/sCustomerConfig.h"
#include "Data/sCustomerGroupConfig.h"
#include "Data/sCustomerMoodConfig.h"
#include "Data/sProductConfig.h"
#include "Game/iCafeHud.h"
#include "Game/iSaveSection.h"
#include "Game/scene/cGameVisitor.h"
#include "tezTestAwards.h"

#include <OgreMath.h>
#include <OgreResourceGroupManager.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace actor_test;

using ::testing::ElementsAre;
using tez::Float;
using tez::Int;
using tez::UInt;

namespace visitor_mood_test
{
    // Every stage drawn in the middle of its range.
    class cMiddleRandom : public Ogre::Math::RandomValueProvider
    {
    public:
        // A range from 10 to 20 thus gives 10 + 0.5 x 10 = 15, and the timers the tests expect
        // rest on that.
        Ogre::Real getRandomUnit() override { return 0.5f; }
    };

    // What the visitors give the HUD, in order.
    const char* const kDescription =
        "<node name='%s'><entity meshFile='rigged.mesh'/><MoveAnimations><a s='Wave'/></MoveAnimations>"
        "<Sounds><BadMood><s path='bad.wav'/></BadMood><LeavingBadMood><s path='bye.wav'/></LeavingBadMood>"
        "</Sounds></node>";

    // Shared by the whole suite: made in SetUpTestSuite and deleted in TearDownTestSuite. Both are
    // static, so it can't be a member of the fixture.
    cGameDataFolder* gData = nullptr;

    // Each test gets a new café, HUD, quests, awards and database, while the data folder stays the
    // same for the suite. The kind's numbers and the moods' amounts are chosen together, so
    // changing one shifts the worked sums in several tests at once.
    class cVisitorMoodTest : public cActorTest
    {
    protected:
        static void SetUpTestSuite()
        {
            cActorTest::SetUpTestSuite();
            gData = new cGameDataFolder();
            // Level n has index n - 1, a tip amount of n x 20 per cent and an experience amount of
            // n.9. So mood4 scales a tip by 0.8 and mood6 by 1.2, and the .9 shows that experience
            // is cut down to a whole number: 6.9 pays 6.
            std::string moods;
            for (int level = 1; level <= 6; ++level)
                moods += "<Mood Id='mood" + std::to_string(level) + "' Index='" + std::to_string(level - 1) +
                         "' TipAmount='" + std::to_string(level * 20) + "' ExpAmount='" +
                         std::to_string(level) + ".9'/>";
            gData->write("Game/Sounds.xml",
                         "<Sounds><Sound name='give3_products_bonus' path='sounds/bonus.wav'/></Sounds>");
            // These factors come back in the sums below: 0.5 and 0.25 for two and three products
            // in hand, 0.5 for a substitute, 3 for the speed of the expert mode's clock and 0.8
            // for an upset.
            gData->write("game/gamedb.xml", "<GameDb HandBonus2x='0.5' HandBonus3x='0.25' SameProductRewardCoef='0.5'"
                                            " ExpertModeMoodReductionFactor='3'><LevelList><Level Id='0'/></LevelList>"
                                            "<CustomerMoodList UpsetCoef='0.8'>" +
                                                moods + "</CustomerMoodList></GameDb>");
            gData->publish();
        }

        static void TearDownTestSuite()
        {
            // The folder goes before the base class takes down its own set-up, the reverse of the
            // order in SetUpTestSuite.
            delete gData;
            gData = nullptr;
            cActorTest::TearDownTestSuite();
        }

        cVisitorMoodTest()
        {
            mDb = std::make_unique<cGameDb>();
            // Ogre keeps this plain pointer in a static, so it outlives the test unless the
            // destructor clears it. It must be set before a test starts a mood, as the length of
            // the stage is drawn then.
            Ogre::Math::SetRandomValueProvider(&mRandom);
            mCafe.mScene = mScene.get();
            mCafe.mHud = &mHud;
            // Stages of 15 seconds, the minimum 10.
            mKind.mId = "student";
            mKind.mStageWaitTime = tez::cVector2(10, 20);
            // Seconds put on the mood timer when a wished recipe is received, and taken off it for
            // a substitute.
            mKind.mMoodBonus = 4.0f;
            mKind.mTipAmount = 0.5f;
            milk.mId = "milk";
            dough.mId = "dough";
            // The latte and the cappuccino share milk as their main product, which lets one stand
            // in for the other; the cake has dough and can't. The prices differ, so a test can
            // tell whose price was paid. Only the latte has a component beside its main product,
            // which makes it the drink the awards count.
            recipe(latte, "latte", &milk, 10, 1);
            recipe(cappuccino, "cappuccino", &milk, 12, 0);
            recipe(cake, "cake", &dough, 6, 0);
            cake.mType = sRecipeConfig::KIND_CAKE;
            mPair.mId = "pair";
        }
        // The provider is a member of this fixture, so Ogre must drop its pointer before the
        // members are destroyed. With null, Ogre goes back to its own random numbers.
        ~cVisitorMoodTest() override { Ogre::Math::SetRandomValueProvider(nullptr); }

        static void recipe(sRecipeConfig& _recipe, const char* _id, const sProductConfig* _main, UInt _cost,
                           UInt _components)
        {
            _recipe.mId = _id;
            _recipe.mMainProduct = _main;
            _recipe.mCost = _cost;
            _recipe.mComponentCount = _components;
        }

        // A visitor of the café of the kind mKind, in group _group (0: alone).
        cGameVisitor* visitor(const std::string& _name, UInt _group = cGameVisitor::kNoGroup)
        {
            // The description takes a little over 200 characters, so the short names used here
            // fit. A much longer name would be cut off by snprintf and leave the XML unclosed.
            char xml[512];
            std::snprintf(xml, sizeof xml, kDescription, _name.c_str());
            cGameVisitor* guest = new cGameVisitor("", mVisit);
            guest->loadXML(tez::test::layout(xml, "game/visitors/test.xml").get());
            mScene->addActor(guest);
            guest->setCustomer(&mKind);
            guest->setGroupNumber(_group);
            guest->setGroup(_group == cGameVisitor::kNoGroup ? nullptr : &mPair);
            // This is asked before the visitor joins the list, so the first one made in a test is
            // the master and the later ones are not. Tests with a group must therefore make their
            // master first.
            guest->setMaster(mCafe.mVisitors.empty());
            mCafe.mVisitors.push_back(guest);
            return guest;
        }

        // _visitor's mood started and lowered to "mood<_level>", _left
        // seconds of its stage left.
        static void moodAt(cGameVisitor& _visitor, int _level, Float _left)
        {
            // Starting gives mood6 with a full stage. Running the clock by just what is left ends
            // one stage and drops one level, so mood3 takes three runs. The last run leaves _left
            // seconds: for 5 it runs 15 - 5 = 10. _left must lie above 0 and not exceed 15, and
            // the café must not be in the expert mode, where the clock would run further than
            // asked.
            _visitor.startMood();
            for (int level = 6; level > _level; --level)
                _visitor.runMoodClock(_visitor.getMoodTimer());
            _visitor.runMoodClock(_visitor.getMoodTimer() - _left);
        }

        static std::string moodOf(const cGameVisitor& _visitor)
        {
            return _visitor.getMood() ? _visitor.getMood()->mId : "none";
        }

        cMiddleRandom mRandom;
        cFakeCafe mCafe;
        // Each seat is declared after the object it refers to. Members are destroyed in reverse
        // order, so the seat goes while that object still exists.
        tCafeVisitSeat<iCafe> mCafeSeat{mVisit, mCafe};
        cRecordingHud mHud;
        actor_test::cRecordingQuests mQuests;
        tCafeVisitSeat<iQuestEvents> mQuestsSeat{mVisit, mQuests};
        tez::test::cRecordingAwards mAwards;
        tCafeVisitSeat<iAwardCounter> mAwardsSeat{mVisit, mAwards};
        std::unique_ptr<cGameDb> mDb;
        sCustomerConfig mKind;
        sCustomerGroupConfig mPair;
        sProductConfig milk, dough;
        sRecipeConfig latte, cappuccino, cake;
    };
}

using namespace visitor_mood_test;

TEST_F(cVisitorMoodTest, TheMoodFallsStageByStageFromTheBestAndAtTheWorstTheVisitorLeaves)
{
    cGameVisitor* guest = visitor("Guest");
    guest->startMood();
    EXPECT_EQ("mood6", moodOf(*guest));
    EXPECT_TRUE(guest->isMoodStarted());
    EXPECT_FLOAT_EQ(15.0f, guest->getMoodTimer()) << "the middle of 10 to 20 seconds";
    EXPECT_FLOAT_EQ(15.0f, guest->getMoodTime());

    // A second short of the stage's end, the mood must still hold.
    guest->runMoodClock(14.0f);
    EXPECT_EQ("mood6", moodOf(*guest));
    EXPECT_FLOAT_EQ(1.0f, guest->getMoodTimer());
    for (const char* next : {"mood5", "mood4", "mood3", "mood2"})
    {
        guest->runMoodClock(guest->getMoodTimer());
        EXPECT_EQ(next, moodOf(*guest));
        EXPECT_FLOAT_EQ(15.0f, guest->getMoodTimer()) << next << ": a new stage";
        EXPECT_NE("out", guest->getTask().mName);
    }
    // The last step down, from mood2 to mood1, is the one that sends the visitor out and plays
    // both sounds, the bad mood first and the leaving one after it.
    guest->runMoodClock(15.0f);
    EXPECT_EQ("mood1", moodOf(*guest));
    EXPECT_EQ("out", guest->getTask().mName) << "it declines";
    EXPECT_THAT(mSound.mPlayed, ElementsAre("bad.wav", "bye.wav"));
    EXPECT_FLOAT_EQ(0.0f, guest->getMoodTimer()) << "no new stage: the clock stops at its end";

    guest->runMoodClock(1.0f);
    EXPECT_EQ("mood1", moodOf(*guest));
    EXPECT_FLOAT_EQ(15.0f, guest->getMoodTimer()) << "at the worst the stage only starts again";
}

TEST_F(cVisitorMoodTest, TheExpertModeRunsTheStagesFactorTimesFaster)
{
    const struct
    {
        Int mode;
        const char* mood;
        // Six seconds leave 15 - 6 = 9 in the ordinary modes. In the expert mode they count as 6 x
        // 3 = 18, which ends the stage; the 3 seconds too many are dropped, so mood5 starts with a
        // full 15.
        Float left;
    } cases[] = {{0, "mood6", 9.0f}, {1, "mood6", 9.0f}, {cGameVisitor::kExpertGameMode, "mood5", 15.0f}};
    for (const auto& test : cases)
    {
        mCafe.mGameMode = test.mode;
        cGameVisitor* guest = visitor("Guest" + std::to_string(test.mode));
        guest->startMood();
        guest->runMoodClock(6.0f);
        EXPECT_EQ(test.mood, moodOf(*guest)) << "mode " << test.mode;
        EXPECT_FLOAT_EQ(test.left, guest->getMoodTimer()) << "mode " << test.mode;
    }
}

TEST_F(cVisitorMoodTest, ABonusMovesTheMoodOneLevelAtMostAndTheStageMinimumBoundsIt)
{
    // The bonus is added to the time left and the sum is compared with the minimum of 10. 5 + 7 =
    // 12 reaches it, so the mood rises and 12 - 10 = 2 stay; 5 - 7 = -2 is below 0, so the mood
    // falls and -2 + 10 = 8 stay. At either end of the scale there is no level to move to, and the
    // timer is set to 10.
    const struct
    {
        int level;
        Float left, bonus;
        const char* mood;
        Float timer;
    } cases[] = {
        {3, 5.0f, 2.0f, "mood3", 7.0f},    // within the stage
        {3, 5.0f, 7.0f, "mood4", 2.0f},    // the minimum reached: one up, the minimum spent
        {3, 5.0f, 30.0f, "mood4", 25.0f},  // never more than one level
        {6, 5.0f, 8.0f, "mood6", 10.0f},   // the best keeps the minimum, not the stage
        {3, 5.0f, -7.0f, "mood2", 8.0f},   // below 0: one down, the minimum added
        {1, 5.0f, -7.0f, "mood1", 10.0f},  // the worst keeps the minimum
    };
    for (const auto& test : cases)
    {
        cGameVisitor* guest = visitor("Guest");
        moodAt(*guest, test.level, test.left);
        ASSERT_EQ("mood" + std::to_string(test.level), moodOf(*guest));
        guest->addMoodBonus(test.bonus);
        EXPECT_EQ(test.mood, moodOf(*guest)) << test.level << " " << test.bonus;
        EXPECT_FLOAT_EQ(test.timer, guest->getMoodTimer()) << test.level << " " << test.bonus;
        EXPECT_FLOAT_EQ(15.0f, guest->getMoodTime()) << "the stage's length stays";
    }

    // This visitor's mood was never started, so a bonus must neither give it a mood nor wind its
    // timer.
    cGameVisitor* moodless = visitor("Moodless");
    moodless->addMoodBonus(30.0f);
    EXPECT_EQ("none", moodOf(*moodless));
    EXPECT_FLOAT_EQ(0.0f, moodless->getMoodTimer()) << "nothing without a mood";
}

TEST_F(cVisitorMoodTest, AnUpsetShortensTheStageAndRaisesAMoodStillAboveTheMinimum)
{
    cGameVisitor* fresh = visitor("Fresh");
    // A full stage is needed here: the upset multiplies the time left by 0.8, and only a result of
    // at least 10 raises the mood. 12 - 10 leaves 2, the same rule as for a bonus.
    moodAt(*fresh, 4, 15.0f);
    fresh->upset();
    EXPECT_EQ("mood5", moodOf(*fresh)) << "15 x 0.8 = 12 is still above the minimum";
    EXPECT_FLOAT_EQ(2.0f, fresh->getMoodTimer());

    // 5 x 0.8 = 4 is below the minimum but not below 0, so the level stays and only the time
    // shrinks.
    cGameVisitor* waiting = visitor("Waiting");
    moodAt(*waiting, 4, 5.0f);
    waiting->upset();
    EXPECT_EQ("mood4", moodOf(*waiting));
    EXPECT_FLOAT_EQ(4.0f, waiting->getMoodTimer());
}

TEST_F(cVisitorMoodTest, TheTipRoundsUpAboveAHundredthAndTwoOrThreeProductsAtOnceAddABonus)
{
    // A fraction up to about a hundredth is dropped and a larger one costs a whole coin, so a
    // product that lands a hair above a whole number through float error doesn't raise the tip.
    const std::pair<Float, Int> rounding[] = {{4.0f, 4}, {4.005f, 4}, {4.02f, 5}, {0.5f, 1}, {0.0f, 0}};
    for (const auto& [product, tip] : rounding)
        EXPECT_EQ(tip, cGameVisitor::roundTip(product)) << product;

    // Money and tip are added, multiplied by the factor and cut down, then the tip and 1 are
    // added. For two hands 13 x 0.5 = 6.5 gives 6, and 6 + 3 + 1 = 10. With 0, 1 or 4 hands the
    // tip comes back as it was.
    const struct
    {
        Int money, tip, hands, result;
    } bonuses[] = {
        {10, 3, 0, 3}, {10, 3, 1, 3}, {10, 3, 2, 10},  // trunc(13 x 0.5) + 3 + 1
        {10, 3, 3, 7},                                 // trunc(13 x 0.25) + 3 + 1
        {10, 3, 4, 3},
    };
    for (const auto& test : bonuses)
        EXPECT_EQ(test.result, cGameVisitor::handBonus(mDb.get(), test.money, test.tip, test.hands))
            << test.hands << " hands";
    EXPECT_EQ(3, cGameVisitor::handBonus(nullptr, 10, 3, 3)) << "without a database the tip stays";
}

TEST_F(cVisitorMoodTest, AVisitBringsItsWishesPricesAndATipByKindMoodSubstituteAndHands)
{
    cGameVisitor* guest = visitor("Guest");
    // The second argument is the number of wishes; the places of the array after it are null.
    guest->setWishes({&latte, &cake, nullptr}, 2);
    Int money = 0;
    Int tip = 0;
    guest->rewardResolve(money, tip);
    EXPECT_EQ(16, money);
    EXPECT_EQ(8, tip) << "half of 16 without a mood";

    moodAt(*guest, 4, 2.0f);
    // The same variables are passed again and again: rewardResolve overwrites them and doesn't add
    // to them, so each result stands alone.
    guest->rewardResolve(money, tip);
    EXPECT_EQ(7, tip) << "8 x 0.8 = 6.4 rounds up";

    // The cappuccino stands in for the latte and takes 4 seconds from the 2 left, which drops
    // mood4 to mood3. The next tip thus changes for two reasons, the lower mood and the
    // substitute's own factor.
    tez::Bool substitute = false;
    ASSERT_TRUE(guest->giveRecipe(cappuccino, substitute));
    ASSERT_TRUE(substitute);
    guest->rewardResolve(money, tip);
    EXPECT_EQ(16, money) << "the wishes' prices, not the substitute's";
    EXPECT_EQ(3, tip) << "8 x 0.6 (a mood lower) x 0.5 = 2.4 rounds up";

    // The bonus is worked out from the tip already rounded to 3: 16 + 3 = 19, and 19 x 0.5 = 9.5
    // is cut to 9.
    guest->setHandCount(2);
    guest->rewardResolve(money, tip);
    EXPECT_EQ(13, tip) << "trunc(19 x 0.5) + 3 + 1";
    EXPECT_TRUE(mSound.mPlayed.empty());

    guest->setHandCount(3);
    guest->rewardResolve(money, tip);
    EXPECT_EQ(8, tip) << "trunc(19 x 0.25) + 3 + 1";
    EXPECT_THAT(mSound.mPlayed, ElementsAre("sounds/bonus.wav")) << "three at once sound their bonus";
}

TEST_F(cVisitorMoodTest, AReceivedRecipeIsToldToTheQuestsAndAwardsAndMovesTheGroupsMood)
{
    cGameVisitor* master = visitor("Master", 7);
    cGameVisitor* friendOf = visitor("Friend", 7);
    cGameVisitor* stranger = visitor("Stranger");
    master->setWishes({&latte, &cake, nullptr}, 2);
    // All three start with 5 seconds, so the 4 seconds of the kind's bonus give 9, still under the
    // minimum of 10. No level changes, and the timers alone show who received it.
    for (cGameVisitor* guest : {master, friendOf, stranger})
        moodAt(*guest, 3, 5.0f);

    tez::Bool substitute = false;
    ASSERT_TRUE(master->giveRecipe(latte, substitute));
    EXPECT_THAT(mQuests.mReported, ElementsAre("sell_xxx", "serve_drink_to_client"));
    ASSERT_EQ(2u, mQuests.mEvents.size());
    EXPECT_EQ(&latte, mQuests.mEvents[1].mRecipe);
    EXPECT_EQ(latte.mId, mQuests.mEvents[1].mId);
    EXPECT_EQ(mKind.mId, mQuests.mEvents[1].mCustomer) << "the customer record served";
    EXPECT_THAT(mAwards.mCounted, ElementsAre("4 1")) << "a drink of more than one product";
    for (cGameVisitor* guest : {master, friendOf})
        EXPECT_FLOAT_EQ(9.0f, guest->getMoodTimer()) << guest->getName() << ": the group gets the bonus";
    EXPECT_FLOAT_EQ(5.0f, stranger->getMoodTimer());

    // A wish is met once: the second latte is refused, although the cake is still wanted.
    ASSERT_FALSE(master->giveRecipe(latte, substitute)) << "received already";
    // Only the quests' list is cleared. The awards keep their one entry, so the check after the
    // cake proves that nothing was added.
    mQuests.mReported.clear();
    ASSERT_TRUE(master->giveRecipe(cake, substitute));
    EXPECT_THAT(mQuests.mReported, ElementsAre("sell_xxx", "serve_drink_to_client"));
    EXPECT_THAT(mAwards.mCounted, ElementsAre("4 1")) << "a cake is no complicated drink";
    EXPECT_TRUE(master->isSatisfied());
}

TEST_F(cVisitorMoodTest, ASubstituteLowersTheMood)
{
    cGameVisitor* guest = visitor("Guest");
    guest->setWishes({&latte, nullptr, nullptr}, 1);
    moodAt(*guest, 3, 2.0f);
    tez::Bool substitute = false;
    ASSERT_TRUE(guest->giveRecipe(cappuccino, substitute));
    EXPECT_TRUE(substitute);
    EXPECT_EQ("mood2", moodOf(*guest));
    EXPECT_FLOAT_EQ(8.0f, guest->getMoodTimer()) << "2 - 4 below 0: the minimum added";
}

TEST_F(cVisitorMoodTest, AVisitPaysItsMoneyTipAndExperienceOnce)
{
    // The latte's bonus makes 15 + 4 = 19 seconds, but at the best mood there is no higher level,
    // so mood6 and its 1.2 for the tip hold until the payment.
    cGameVisitor* guest = visitor("Guest");
    guest->setWishes({&latte, nullptr, nullptr}, 1);
    guest->startMood();
    tez::Bool substitute = false;
    ASSERT_TRUE(guest->giveRecipe(latte, substitute));
    ASSERT_TRUE(guest->isSatisfied());
    ASSERT_EQ("mood6", moodOf(*guest));

    guest->collectPayment();
    guest->collectPayment();
    EXPECT_THAT(mHud.mCalls, ElementsAre("money 16", "experience 6", "shown 10 + 6"))
        << "10 and a tip of 10 x 0.5 x 1.2, the best mood's 6.9 experience, once";
    EXPECT_TRUE(guest->isPaymentCollected());
    EXPECT_FALSE(guest->isMoodStarted());
}

TEST_F(cVisitorMoodTest, AGroupPaysEveryMembersVisitThroughOneAndGainsOnlyItsExperience)
{
    cGameVisitor* master = visitor("Master", 3);
    cGameVisitor* friendOf = visitor("Friend", 3);
    // The stranger has a wish with a price but no group, so its 6 must not turn up in the master's
    // payment.
    visitor("Stranger")->setWishes({&cake, nullptr, nullptr}, 1);
    master->setWishes({&latte, nullptr, nullptr}, 1);
    friendOf->setWishes({&cake, nullptr, nullptr}, 1);
    moodAt(*master, 2, 5.0f);
    moodAt(*friendOf, 6, 5.0f);
    tez::Bool substitute = false;
    ASSERT_TRUE(master->giveRecipe(latte, substitute));

    // The friend has received nothing, yet its price and tip are paid. Each tip uses its own
    // visitor's mood and is rounded by itself, so 3.6 becomes 4 and the sum is 16 + 2 + 4 = 22.
    // The friend's 6.9 experience is left out.
    master->collectPayment();
    EXPECT_THAT(mHud.mCalls, ElementsAre("money 22", "experience 2", "shown 16 + 6"))
        << "10 + 6; tips 10 x 0.5 x 0.4 = 2 and 6 x 0.5 x 1.2 = 3.6; the master's 2.9 experience";
}

TEST_F(cVisitorMoodTest, AVisitWithoutAMoodOrNotSatisfiedGivesNoExperience)
{
    cGameVisitor* guest = visitor("Guest");
    guest->setWishes({&cake, nullptr, nullptr}, 1);
    // With no mood the tip is the plain half of the price, 6 x 0.5 = 3, and the HUD gets no
    // experience call at all, not one with 0.
    guest->collectPayment();
    EXPECT_THAT(mHud.mCalls, ElementsAre("money 9", "shown 6 + 3"));
}

TEST_F(cVisitorMoodTest, SubstitutesToShowWaitTheirTurnAndLeaveAsTheirBubbleHides)
{
    cGameVisitor* guest = visitor("Guest");
    guest->setWishes({&latte, &cake, nullptr}, 2);
    guest->addWrongProduct(cappuccino);
    guest->addWrongProduct(cake);
    ASSERT_EQ(2u, guest->getWrongProducts().size());
    EXPECT_EQ("cappuccino", guest->getWrongProducts().front().mId) << "a copy, first come first shown";

    // Each hidden bubble takes one entry from the front, so the calls must match the substitutes
    // shown one for one. On an empty list the call does nothing.
    guest->onWrongWishTipHidden();
    ASSERT_EQ(1u, guest->getWrongProducts().size());
    EXPECT_EQ("cake", guest->getWrongProducts().front().mId);
    guest->onWrongWishTipHidden();
    EXPECT_TRUE(guest->getWrongProducts().empty());
    guest->onWrongWishTipHidden();
    EXPECT_TRUE(guest->getWrongProducts().empty()) << "nothing left to remove";
}
