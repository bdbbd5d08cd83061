// The progress rules and conditions of the quest task types, over a small
// database (an upgrade chain of machines, style items of a table and of the
// sofas, two staff records) and a café the test sets up by hand.
#include "Data/cEmptyQuestWorld.h"
#include "Data/questTaskConditions.h"
#include "Data/questTaskProgress.h"
#include "Data/sQuestEvent.h"
#include "Data/sQuestSight.h"
#include "Data/sQuestTask.h"
#include "Data/sRecipeConfig.h"
#include "tezTestGameDb.h"
#include "handMadeCafe.h"

#include <map>
#include <set>
#include <vector>

namespace gamedb::test
{
    namespace
    {
        // Parent links form two upgrade chains: mixer, mixer2, mixer3, and the three table styles
        // of StyleType 1. The sofa style stands alone with StyleType 5. The lowest UnlockLevel
        // among the staff, 3, is the limit the staff hint is tested against. All devices share
        // g.xml, which has to be written before the load.
        const char* const kRulesDatabase = R"(
            <DeviceList><Automat>
              <D Id="mixer" Geometry="g.xml"/>
              <D Id="mixer2" Parent="mixer" Geometry="g.xml"/>
              <D Id="mixer3" Parent="mixer2" Geometry="g.xml"/>
              <D Id="table_style_0" StyleType="1" Geometry="g.xml"/>
              <D Id="table_style_1" StyleType="1" Parent="table_style_0" Geometry="g.xml"/>
              <D Id="table_style_2" StyleType="1" Parent="table_style_1" Geometry="g.xml"/>
              <D Id="sofa_style_0" StyleType="5" Geometry="g.xml"/>
            </Automat></DeviceList>
            <PersonalList>
              <S Id="barista1" Type="0" UnlockLevel="3"/>
              <S Id="waiter1" Type="1" UnlockLevel="5"/>
            </PersonalList>)";

        // The default Count of 10 keeps a task unfinished after one event, so a test that does not
        // care about completion can leave it out. The targets are taken by value and moved into
        // the task.
        sQuestTask taskOf(std::vector<sQuestTarget> _targets, tez::UInt _count = 10, tez::UInt _counter = 0)
        {
            sQuestTask task;
            task.mTargets = std::move(_targets);
            task.mCount = _count;
            task.mCounter = _counter;
            return task;
        }

        // Picked for braced ids and also for a plain taskOf({}); braced targets, or an empty list
        // followed by a count, go to the overload above. The other two numbers of each target are
        // 0. The final call passes a vector, which selects the other overload, so this does not
        // call itself.
        sQuestTask taskOf(std::initializer_list<const char*> _ids)
        {
            std::vector<sQuestTarget> targets;
            for (const char* id : _ids)
                targets.push_back({id, 0, 0});
            return taskOf(targets);
        }

        // Sets just the id and the kind, which is what the drink rules are tested on; the rest
        // keeps its defaults.
        sRecipeConfig recipe(const char* _id, tez::UInt _type)
        {
            sRecipeConfig made;
            made.mId = _id;
            made.mType = _type;
            return made;
        }

        // One event for a rule, and what it must do to a task at counter 0.
        struct sRuleCase
        {
            const char* name;
            sQuestTask task;
            sQuestEvent event;
            // Passed as the rule's fourth argument. What it carries depends on the rule: a number
            // of components for progressBaristaCook, an amount for progressAddValue.
            tez::Int value;
            // What the rule returns. True need not mean that the counter moved: a matching target
            // with a negative amount gives true and adds nothing.
            tez::Bool result;
            tez::UInt counter;
        };

        // Runs each case on its own task, so no counter carries over to the next one. The cases
        // are taken by value because a rule changes the task it is given. The café behind the
        // sight is shared by all the cases.
        void expectRule(const sQuestSight& _sight, tTaskProgressFunc _rule, std::vector<sRuleCase> _cases)
        {
            for (sRuleCase& c : _cases)
            {
                // Kept from before the call, since the rule gets the task by reference and could
                // change it. Of the targets, just their number is compared afterwards.
                const std::vector<sQuestTarget> targets = c.task.mTargets;
                const tez::UInt count = c.task.mCount;
                EXPECT_EQ(c.result, _rule(c.task, c.event, _sight, c.value, false)) << c.name;
                EXPECT_EQ(c.counter, c.task.mCounter) << c.name;
                EXPECT_EQ(count, c.task.mCount) << c.name << ": the Count stays";
                EXPECT_EQ(targets.size(), c.task.mTargets.size()) << c.name << ": the targets stay";
            }
        }

        // Loads the rules database anew for each test and puts an empty café beside it. A test
        // sets up mWorld first and then hands sight() to the rule.
        class cQuestRulesTest : public cGameDbTest
        {
        protected:
            // The file is written first, because the devices in the database name it as their
            // Geometry.
            cQuestRulesTest()
            {
                write("g.xml", "<Device/>");
                load(document(kRulesDatabase));
            }

            // The hand-made café and the loaded records.
            sQuestSight sight() const { return {mWorld, *mDb}; }

            // A rule sees what was set here before its call; tests with several cases reset the
            // members they use.
            cHandMadeCafe mWorld;
        };
    }

    TEST_F(cQuestRulesTest, FixedRulesCountAlwaysNeverOrOnlyAskForARecheck)
    {
        struct sCase
        {
            const char* name;
            tTaskProgressFunc rule;
            tez::Bool result;
            tez::UInt counter;
        };
        // The task starts at 2 and the value passed is 4. A result of 3 shows that progressCount
        // adds one per event and ignores the value; the other two leave the 2 alone and differ
        // just in what they return.
        for (const sCase& c : {sCase{"count", progressCount, true, 3}, sCase{"never", progressNever, false, 2},
                               sCase{"recheck", progressRecheck, true, 2}})
        {
            sQuestTask task = taskOf({}, 5, 2);
            EXPECT_EQ(c.result, c.rule(task, sQuestEvent::text("x"), sight(), 4, false)) << c.name;
            EXPECT_EQ(c.counter, task.mCounter) << c.name;
        }
    }

    TEST_F(cQuestRulesTest, AMatchingTargetCountsOncePerEventWhateverMatchesAfterIt)
    {
        // Two equal targets add 1 and not 2, because the rule is done with the event at the first
        // match. An empty target does not match a missing event here, whereas
        // progressUpgradeDevice does count that pair.
        expectRule(sight(), progressMatchTarget,
                   {{"the second target", taskOf({"latte", "mocha"}), sQuestEvent::text("mocha"), 0, true, 1},
                    {"two equal targets", taskOf({"mocha", "mocha"}), sQuestEvent::text("mocha"), 0, true, 1},
                    {"another letter case", taskOf({"mocha"}), sQuestEvent::text("Mocha"), 0, false, 0},
                    {"no event matches no empty target", taskOf({""}), sQuestEvent(), 0, false, 0},
                    {"no targets", taskOf({}), sQuestEvent::text("mocha"), 0, false, 0}});
    }

    TEST_F(cQuestRulesTest, MadeDrinksCountByRecipeOrByTheirKind)
    {
        const sRecipeConfig latte = recipe("latte", sRecipeConfig::KIND_DRINK);
        const sRecipeConfig mocha = recipe("mocha", sRecipeConfig::KIND_DRINK);
        const sRecipeConfig muffin = recipe("muffin", sRecipeConfig::KIND_CAKE);
        const sRecipeConfig sundae = recipe("sundae", sRecipeConfig::KIND_ICE_CREAM);
        // The targets drinks, deserts and icecreams stand for a recipe's kind, in exactly this
        // spelling, and other targets are compared with the recipe's id. A latte that matches both
        // by kind and by id still adds 1. An event without a recipe has no kind, so even drinks
        // does not count it.
        expectRule(sight(), progressMakeDrink,
                   {{"drinks: a drink", taskOf({"drinks"}), &latte, 0, true, 1},
                    {"drinks: a dessert", taskOf({"drinks"}), &muffin, 0, false, 0},
                    {"drinks: an ice cream", taskOf({"drinks"}), &sundae, 0, false, 0},
                    {"deserts: a dessert", taskOf({"deserts"}), &muffin, 0, true, 1},
                    {"deserts: a drink", taskOf({"deserts"}), &latte, 0, false, 0},
                    {"icecreams: an ice cream", taskOf({"icecreams"}), &sundae, 0, true, 1},
                    {"a recipe: itself", taskOf({"latte"}), &latte, 0, true, 1},
                    {"a recipe: another drink", taskOf({"latte"}), &mocha, 0, false, 0},
                    {"kind and recipe both match", taskOf({"drinks", "latte"}), &latte, 0, true, 1},
                    {"no recipe", taskOf({"drinks"}), sQuestEvent(), 0, false, 0}});
    }

    TEST_F(cQuestRulesTest, AnUpgradedDeviceCountsByTheEventTheMachinesStandingOrTheStyleInPlace)
    {
        struct sCase
        {
            const char* name;
            std::vector<const char*> targets;
            sQuestEvent event;
            std::map<tez::String, tez::UInt> mounted;
            std::set<tez::String> upgraded;
            std::map<tez::UInt, tez::String> styles;
            tez::Bool counts;
        };
        // The letters name four ways to count, and one of them is enough: a, the event names the
        // target; b, the target is mounted; c, a later stage of it stands; d, it is the current
        // style or that style's direct parent. In b the target itself is asked, so two mounted
        // mixer3 do not help mixer2. In c, ghost is marked upgraded, but without a record there is
        // no device to ask about. In d the search goes one step up, so table_style_0 does not
        // count under table_style_2.
        const sCase cases[] = {
            {"a: the event's device", {"mixer2"}, sQuestEvent::text("mixer2"), {}, {}, {}, true},
            {"a: no event is the empty text", {"", "mixer"}, sQuestEvent(), {}, {}, {}, true},
            {"a: another device", {"mixer2"}, sQuestEvent::text("mixer3"), {}, {}, {}, false},
            {"b: one mounted", {"mixer2"}, sQuestEvent(), {{"mixer2", 1}}, {}, {}, true},
            {"b: none mounted", {"mixer2"}, sQuestEvent(), {{"mixer2", 0}, {"mixer3", 2}}, {}, {}, false},
            {"c: a later stage stands", {"mixer"}, sQuestEvent(), {}, {"mixer"}, {}, true},
            {"c: no record, no later stage", {"ghost"}, sQuestEvent(), {}, {"ghost"}, {}, false},
            {"d: the current style", {"table_style_1"}, sQuestEvent(), {}, {}, {{1, "table_style_1"}}, true},
            {"d: the current style's parent", {"table_style_0"}, sQuestEvent(), {}, {}, {{1, "table_style_1"}}, true},
            {"d: two stages below", {"table_style_0"}, sQuestEvent(), {}, {}, {{1, "table_style_2"}}, false},
            {"d: the style of another type", {"table_style_1"}, sQuestEvent(), {}, {}, {{2, "table_style_1"}}, false},
            {"d: style type 5 is not asked", {"sofa_style_0"}, sQuestEvent(), {}, {}, {{5, "sofa_style_0"}}, false},
            {"every test holds", {"mixer", "mixer2"}, sQuestEvent::text("mixer"), {{"mixer2", 1}}, {"mixer"}, {}, true},
            {"no targets", {}, sQuestEvent(), {{"mixer", 1}}, {}, {}, false},
        };
        for (const sCase& c : cases)
        {
            // Each case replaces all three members, so nothing from the case before it can make a
            // target count.
            mWorld.mMounted = c.mounted;
            mWorld.mUpgraded = c.upgraded;
            mWorld.mStyles = c.styles;
            sQuestTask task = taskOf({});
            // The targets are added one by one because the overload for ids takes an initializer
            // list, and a vector does not convert to one.
            for (const char* id : c.targets)
                task.mTargets.push_back({id, 0, 0});
            EXPECT_EQ(c.counts, progressUpgradeDevice(task, c.event, sight(), 0, false)) << c.name;
            // When several of the four tests hold at once, the counter still goes up by just 1.
            EXPECT_EQ(c.counts ? 1u : 0u, task.mCounter) << c.name;
        }
    }

    TEST_F(cQuestRulesTest, ExteriorsAndStaffCountByTheEventOrByWhatTheCafeHas)
    {
        mWorld.mExteriors = {"awning"};
        // The first field says whether the member is at work; the level and the salary follow. So
        // barista1 works, while waiter1 has a record but does not work.
        mWorld.mStaff["barista1"] = {true, 0, 0};
        mWorld.mStaff["waiter1"] = {false, 0, 0};
        // The second case has no event at all: the awning counts because the café already owns it,
        // so a task can be met by an earlier purchase.
        expectRule(sight(), progressBuyExterior,
                   {{"the event's exterior", taskOf({"lantern"}), sQuestEvent::text("lantern"), 0, true, 1},
                    {"bought before", taskOf({"lantern", "awning"}), sQuestEvent(), 0, true, 1},
                    {"neither", taskOf({"lantern"}), sQuestEvent::text("sign"), 0, false, 0}});
        // waiter1 counts when the event names him although the café does not show him at work, and
        // without an event he does not. courier1 has no staff record, and the event names someone
        // else.
        expectRule(sight(), progressHirePersonnel,
                   {{"the event's staff", taskOf({"waiter1"}), sQuestEvent::text("waiter1"), 0, true, 1},
                    {"at work already", taskOf({"barista1"}), sQuestEvent(), 0, true, 1},
                    {"kept but not at work", taskOf({"waiter1"}), sQuestEvent(), 0, false, 0},
                    {"no such member", taskOf({"courier1"}), sQuestEvent::text("barista1"), 0, false, 0}});
    }

    TEST_F(cQuestRulesTest, AStaffLevelCountsForItsOwnRecordByTheLevelBoughtOrReached)
    {
        // The last number of the target is the level asked for, here 2.
        const std::vector<sQuestTarget> barista2 = {{"barista1", 0, 2}};
        struct sCase
        {
            const char* name;
            sQuestEvent event;
            tez::Int value;
            tez::Bool hasMember;
            tez::UInt shopLevel;
            tez::Bool counts;
        };
        // Either the level passed with the event or the level the member already has may reach 2.
        // An event for another record ends the matter even if barista1 is at level 5. Without an
        // event the passed value is ignored, so a 5 with no member does not count. The -1 has to
        // be caught before any unsigned comparison, where it would become a huge level.
        const sCase cases[] = {
            {"bought level 2", sQuestEvent::text("barista1"), 2, true, 0, true},
            {"reached 2, reported lower", sQuestEvent::text("barista1"), 1, true, 2, true},
            {"both below", sQuestEvent::text("barista1"), 1, true, 1, false},
            {"no event, reached 2", sQuestEvent(), 0, true, 2, true},
            {"no event, below", sQuestEvent(), 0, true, 1, false},
            {"no event, no member", sQuestEvent(), 5, false, 0, false},
            {"another record's event", sQuestEvent::text("waiter1"), 5, true, 5, false},
            {"a level below 0 is no level", sQuestEvent::text("barista1"), -1, true, 0, false},
        };
        for (const sCase& c : cases)
        {
            // Cleared so that a case without a member has no staff record left over, and the
            // lookup fails as it should.
            mWorld.mStaff.clear();
            if (c.hasMember)
                mWorld.mStaff["barista1"] = {true, c.shopLevel, 0};
            sQuestTask task = taskOf(barista2);
            EXPECT_EQ(c.counts, progressPersonnelLevel(task, c.event, sight(), c.value, false)) << c.name;
            EXPECT_EQ(c.counts ? 1u : 0u, task.mCounter) << c.name;
        }
    }

    TEST_F(cQuestRulesTest, ExpansionsCompareAsNumbers)
    {
        struct sCase
        {
            tez::UInt current;
            const char* target;
            tez::UInt bought;
            tez::Bool counts;
        };
        // Compared as text, "10" would sort before "9" and the fourth case would fail. The level
        // may be equal to the target or above it, and a level just bought counts before the café
        // shows it: 11 bought at level 10 meets "11". Leading zeros are accepted. Text that is no
        // number, is empty, is negative or is too large for 32 bits does not count.
        const sCase cases[] = {
            {3, "2", 0, true},  {3, "3", 0, true},   {3, "4", 0, false},  {10, "9", 0, true},
            {10, "11", 0, false}, {10, "11", 11, true}, {0, "0", 0, true}, {3, "03", 0, true},
            {3, "x1", 0, false}, {3, "", 0, false},   {3, "-1", 0, false}, {3, "99999999999", 0, false},
        };
        for (const sCase& c : cases)
        {
            mWorld.mExpansionLevel = c.current;
            sQuestTask task = taskOf({c.target});
            // A bought value of 0 stands for no event in the table.
            const sQuestEvent event = c.bought ? sQuestEvent::number(c.bought) : sQuestEvent();
            EXPECT_EQ(c.counts, progressExpandTerritory(task, event, sight(), 0, false))
                << "target \"" << c.target << "\" at expansion level " << c.current << ", bought " << c.bought;
        }
    }

    TEST_F(cQuestRulesTest, HandedProductsBaristaCooksAndGroupsCountAtTheirTarget)
    {
        // The number asked for is the last field of the target. Three products at once add 1 even
        // with two targets listed, and two fall short of a target of 3.
        expectRule(sight(), progressOneHand,
                   {{"three at once", taskOf({{"", 0, 2}, {"", 0, 3}}), sQuestEvent::number(3), 0, true, 1},
                    {"two at once", taskOf({{"", 0, 3}}), sQuestEvent::number(2), 0, false, 0}});
        // The number of components has to be equal to the target's, so three do not meet a target
        // of two. When a barista is listed twice, the search goes on past the first entry: 3
        // misses the 2 and then meets the 3. A negative count does not meet a target of 0.
        expectRule(sight(), progressBaristaCook,
                   {{"two components", taskOf({{"barista1", 0, 2}}), sQuestEvent::text("barista1"), 2, true, 1},
                    {"three components", taskOf({{"barista1", 0, 2}}), sQuestEvent::text("barista1"), 3, false, 0},
                    {"the later entry", taskOf({{"barista1", 0, 2}, {"barista1", 0, 3}}),
                     sQuestEvent::text("barista1"), 3, true, 1},
                    {"another barista", taskOf({{"barista1", 0, 2}}), sQuestEvent::text("barista2"), 2, false, 0},
                    {"a negative count", taskOf({{"barista1", 0, 0}}), sQuestEvent::text("barista1"), -1, false, 0}});
        // The second argument of visitor is the group, and it alone decides here; the customer and
        // the mood are the same in both cases.
        expectRule(sight(), progressGroupServiced,
                   {{"the group", taskOf({"family"}), sQuestEvent::visitor("c_dad", "family", "mood3"), 0, true, 1},
                    {"another group", taskOf({"family"}), sQuestEvent::visitor("c_dad", "trio", "mood3"), 0, false, 0}});
    }

    TEST_F(cQuestRulesTest, AHappyStreakStartsAgainAfterALessHappyVisitorUntilItIsComplete)
    {
        // The mood is the third argument: mood6 extends a streak, and mood5 is already too low.
        const sQuestEvent happy = sQuestEvent::visitor("a_man", "", "mood6");
        const sQuestEvent content = sQuestEvent::visitor("a_man", "", "mood5");
        // A Count of 5 leaves room to break the streak at 3 and later to complete it.
        sQuestTask task = taskOf({}, 5);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(progressHappyStreak(task, happy, sight(), 0, false));
        EXPECT_EQ(3u, task.mCounter);
        EXPECT_TRUE(progressHappyStreak(task, content, sight(), 0, false)) << "a broken streak asks for a recheck too";
        // The break takes the counter from 3 straight back to 0, not down by one.
        EXPECT_EQ(0u, task.mCounter);
        for (int i = 0; i < 5; ++i)
            progressHappyStreak(task, happy, sight(), 0, false);
        // The same visitor who reset the counter above changes nothing now, because the counter
        // has reached the Count of 5. Without that check a finished task could be undone.
        EXPECT_TRUE(progressHappyStreak(task, content, sight(), 0, false));
        EXPECT_EQ(5u, task.mCounter) << "a complete streak stays complete";
    }

    TEST_F(cQuestRulesTest, HappyClientsCountForTheirCustomerOrAnEmptyTarget)
    {
        // Both the customer and mood6 are needed. An empty target stands for any customer, so the
        // pensioner counts in the last case although the other target is the student.
        expectRule(sight(), progressHappyClient,
                   {{"the customer, happiest", taskOf({"student"}), sQuestEvent::visitor("student", "", "mood6"), 0,
                     true, 1},
                    {"the customer, less happy", taskOf({"student"}), sQuestEvent::visitor("student", "", "mood5"), 0,
                     false, 0},
                    {"another customer", taskOf({"student"}), sQuestEvent::visitor("pensioner", "", "mood6"), 0,
                     false, 0},
                    {"any customer", taskOf({"student", ""}), sQuestEvent::visitor("pensioner", "", "mood6"), 0,
                     true, 1}});
    }

    TEST_F(cQuestRulesTest, AServedDrinkCountsWhenBothTheRecipeAndTheCustomerAreTargets)
    {
        const sRecipeConfig latte = recipe("latte", sRecipeConfig::KIND_DRINK);
        // Recipe and customer ids share one target list, and each has to be found in it. The last
        // case shows why a missing recipe is checked: the empty target would match the empty
        // customer of an event that carries nothing.
        expectRule(sight(), progressServeDrink,
                   {{"both", taskOf({"student", "latte"}), sQuestEvent(&latte).withCustomer("student"), 0, true, 1},
                    {"another customer", taskOf({"student", "latte"}), sQuestEvent(&latte).withCustomer("pensioner"),
                     0, false, 0},
                    {"the recipe alone", taskOf({"latte"}), sQuestEvent(&latte).withCustomer("student"), 0, false, 0},
                    {"no event", taskOf({"", "latte"}), sQuestEvent(), 0, false, 0}});
    }

    TEST_F(cQuestRulesTest, ItemsOnLocationRecountAndTheCounterFollowsTheCafeDownToo)
    {
        // This rule sets the counter to a fresh total instead of adding to it. For each target it
        // takes the number mounted, plus 1 if a later stage stands: mixer gives 2 + 1 and mixer2
        // gives 1, which makes 4.
        sQuestTask task = taskOf({"mixer", "mixer2"});
        mWorld.mMounted = {{"mixer", 2}, {"mixer2", 1}};
        mWorld.mUpgraded = {"mixer"};
        EXPECT_TRUE(progressItemsOnLocation(task, sQuestEvent(), sight(), 0, false));
        EXPECT_EQ(4u, task.mCounter) << "two and one mounted, and mixer's later stage";
        // The return value tells whether the total changed, so a second call on the same café
        // gives false.
        EXPECT_FALSE(progressItemsOnLocation(task, sQuestEvent(), sight(), 0, false)) << "the same total";
        EXPECT_EQ(4u, task.mCounter);
        // The upgraded mark for mixer stays, so the new total is 1 for that stage plus 1 for the
        // mounted mixer2.
        mWorld.mMounted.erase("mixer");
        EXPECT_TRUE(progressItemsOnLocation(task, sQuestEvent(), sight(), 0, false));
        EXPECT_EQ(2u, task.mCounter) << "two mixers left the café";

        // The counter starts at 2, so the total of 0 is a change and the rule returns true.
        sQuestTask empty = taskOf({}, 3, 2);
        EXPECT_TRUE(progressItemsOnLocation(empty, sQuestEvent(), sight(), 0, false));
        EXPECT_EQ(0u, empty.mCounter) << "no targets total 0";
    }

    TEST_F(cQuestRulesTest, AmountsAddToTheCounter)
    {
        expectRule(sight(), progressAddEvent, {{"seven", taskOf({}), sQuestEvent::number(7), 0, true, 7}});
        // The event has to name a target, and then the value is added as it is, 30 for 30. A
        // negative amount still gives true, because the target matched, but it must not lower the
        // counter.
        expectRule(sight(), progressAddValue,
                   {{"the target's amount", taskOf({"milk"}), sQuestEvent::text("milk"), 30, true, 30},
                    {"another product", taskOf({"milk"}), sQuestEvent::text("cream"), 30, false, 0},
                    {"a negative amount adds nothing", taskOf({"milk"}), sQuestEvent::text("milk"), -5, true, 0}});
        // The counter starts 15 below the largest 32-bit value. Adding 100 without a limit would
        // wrap around to 84 and make a nearly full counter look almost empty. The counter is also
        // far above the Count of 5 here, so this rule does not stop at the Count.
        sQuestTask nearlyFull = taskOf({}, 5, 0xFFFFFFF0u);
        progressAddEvent(nearlyFull, sQuestEvent::number(100), sight(), 0, false);
        EXPECT_EQ(0xFFFFFFFFu, nearlyFull.mCounter) << "the counter stops at its largest value";
    }

    TEST_F(cQuestRulesTest, ASalaryCountsByTheLevelSetOrTheSalaryAnyTargetMemberHas)
    {
        // The last number is the salary level asked for.
        const std::vector<sQuestTarget> barista2 = {{"barista1", 0, 2}};
        struct sCase
        {
            const char* name;
            sQuestEvent event;
            tez::Int value;
            tez::Bool hasMember;
            tez::UInt salary;
            tez::Bool counts;
        };
        // Setting the salary to 2 counts even when the café has no such member. An event for
        // another record does not end the matter here, unlike in progressPersonnelLevel: barista1
        // is already paid 2, so the target counts. A salary above the target counts as well, 3 for
        // a target of 2. Without an event the value is ignored, as the 9 in the last case shows.
        const sCase cases[] = {
            {"set to 2", sQuestEvent::text("barista1"), 2, false, 0, true},
            {"set to 1", sQuestEvent::text("barista1"), 1, true, 1, false},
            {"another record's event, salary 2 paid", sQuestEvent::text("waiter1"), 0, true, 2, true},
            {"no event, salary 3 paid", sQuestEvent(), 0, true, 3, true},
            {"no event, no member", sQuestEvent(), 9, false, 0, false},
        };
        for (const sCase& c : cases)
        {
            mWorld.mStaff.clear();
            // The salary is the third field of the staff record; the level before it stays 0, so
            // it cannot be what makes a case count.
            if (c.hasMember)
                mWorld.mStaff["barista1"] = {true, 0, c.salary};
            sQuestTask task = taskOf(barista2);
            EXPECT_EQ(c.counts, progressSalary(task, c.event, sight(), c.value, false)) << c.name;
            EXPECT_EQ(c.counts ? 1u : 0u, task.mCounter) << c.name;
        }
    }

    TEST_F(cQuestRulesTest, ConditionsFollowTheRegimeAndThePlayersLevel)
    {
        // The database: ExterierUnlockLevel 4, the lowest staff UnlockLevel 3.
        struct sCase
        {
            const char* name;
            tez::UInt regime;
            tez::UInt level;
            tez::Bool closed, open, exterior, staff;
        };
        // A closed café turns both hints on, even at level 10. In an open one they depend on the
        // level, which has to be below the limit: at level 3 the staff hint is gone and the
        // exterior hint remains, and at level 4 both are gone. Regime 2 counts as open, so there
        // too the level decides.
        const sCase cases[] = {
            {"closed, high level", 8, 10, true, false, true, true},
            {"open, level 2", 0, 2, false, true, true, true},
            {"open, level 3", 0, 3, false, true, true, false},
            {"open, level 4", 0, 4, false, true, false, false},
            {"placing a device", 2, 10, false, true, false, false},
        };
        for (const sCase& c : cases)
        {
            mWorld.mRegime = c.regime;
            mWorld.mLevel = c.level;
            EXPECT_EQ(c.closed, conditionCafeClosed(sight())) << c.name;
            EXPECT_EQ(c.open, conditionCafeOpen(sight())) << c.name;
            EXPECT_EQ(c.exterior, conditionExteriorHint(sight())) << c.name;
            EXPECT_EQ(c.staff, conditionStaffHint(sight())) << c.name;
        }
    }

    // Without a café the rules see an empty one, open, at level 0.
    TEST_F(cGameDbTest, WithoutACafeTheRulesSeeAnEmptyOneOpenAtLevelZero)
    {
        // This test uses the plain database fixture, so it writes the geometry file and loads the
        // rules database itself.
        write("g.xml", "<Device/>");
        const cEmptyQuestWorld noCafe;
        const sQuestSight sight{noCafe, load(document(kRulesDatabase))};
        EXPECT_FALSE(conditionCafeClosed(sight));
        EXPECT_TRUE(conditionCafeOpen(sight));
        EXPECT_TRUE(conditionStaffHint(sight)) << "level 0 is below 3";
        sQuestTask mixers = taskOf({"mixer"});
        // With no event, nothing mounted, no later stage and no style in place, none of the four
        // ways to count applies.
        EXPECT_FALSE(progressUpgradeDevice(mixers, sQuestEvent(), sight, 0, false));
        // The total is 0 and the counter already stands at 0, so nothing changed and the rule
        // returns false.
        EXPECT_FALSE(progressItemsOnLocation(mixers, sQuestEvent(), sight, 0, false));
        // A target equal to the current level counts, so a task for expansion 0 is met even
        // without a café.
        sQuestTask first = taskOf({"0"});
        EXPECT_TRUE(progressExpandTerritory(first, sQuestEvent(), sight, 0, false)) << "the first expansion, level 0";
    }
}
