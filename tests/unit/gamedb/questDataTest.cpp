// Rewards, task types, quest items, tutorial tips and the money market.
#include "tezTestGameDb.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace gamedb::test
{
    namespace
    {
        // The tests compare the addresses of these functions and do not call them. The second
        // condition is there to tell a repeated registration from the first.
        void hint(tez::cView*) {}
        tez::Bool progress(sQuestTask&, const sQuestEvent&, const sQuestSight&, tez::Int, tez::Bool) { return true; }
        tez::Bool condition(const sQuestSight&) { return false; }
        tez::Bool otherCondition(const sQuestSight&) { return true; }
    }

    TEST_F(cGameDbTest, TaskTypesBindTheHandlersRegisteredForTheirIds)
    {
        // Handlers are registered through free functions and not through the database, so each
        // test here uses ids of its own. They are in place before the load, when the task record
        // takes its handlers.
        addQuestTaskHandlers("bound_task_for_test", hint, progress, condition);
        // A second registration keeps the first entry.
        addQuestTaskHandlers("bound_task_for_test", hint, progress, otherCondition);
        const cGameDb& db = load(document(R"(<TaskList><T Id="bound_task_for_test"/></TaskList>)"));
        const sTaskConfig& task = db.getTasks().at("bound_task_for_test");
        EXPECT_EQ(&hint, task.mHint);
        EXPECT_EQ(&progress, task.mProgress);
        // Finding otherCondition here would mean that the second registration had replaced the
        // first.
        EXPECT_EQ(&condition, task.mCondition);
        // The id differs from the registered one in its first letter's case alone and is not
        // found.
        EXPECT_EQ(nullptr, findTaskHintHandler("Bound_task_for_test")) << "ids compare case-sensitively";
    }

    TEST_F(cGameDbTest, AHintSetApartReachesItsTypeWhetherSetBeforeOrAfterTheTypesRegistration)
    {
        // Set first, as the windows do before the database reads its task
        // list: the type's registration without a hint keeps it.
        setQuestTaskHint("early_hinted_task_for_test", hint);
        // The null hint means that this call brings none; it must not erase the one set above.
        addQuestTaskHandlers("early_hinted_task_for_test", nullptr, progress, condition);
        // Set later: it replaces the null hint of the registration.
        addQuestTaskHandlers("late_hinted_task_for_test", nullptr, progress, condition);
        setQuestTaskHint("late_hinted_task_for_test", hint);
        // Both types are loaded together once both orders have been played through, and the loop
        // expects the same three handlers for each.
        const cGameDb& db = load(document(
            R"(<TaskList><T Id="early_hinted_task_for_test"/><T Id="late_hinted_task_for_test"/></TaskList>)"));
        for (const char* id : {"early_hinted_task_for_test", "late_hinted_task_for_test"})
        {
            const sTaskConfig& task = db.getTasks().at(id);
            EXPECT_EQ(&hint, task.mHint) << id;
            EXPECT_EQ(&progress, task.mProgress) << id;
            EXPECT_EQ(&condition, task.mCondition) << id;
        }
    }

    // The two kinds are reached differently: a reward through a find call that gives a pointer, a
    // quest item through the container keyed by id. The item is kept although its entry has
    // nothing but an Id.
    TEST_F(cGameDbTest, RewardsAndQuestItemsAreFoundByTheirIds)
    {
        const cGameDb& db = load(document(R"(
            <RewardList><R Id="monet" Desc="Money" Picture="icons/money.png"/></RewardList>
            <QuestItems><I Id="golden_spoon"/></QuestItems>)"));
        EXPECT_EQ("icons/money.png", db.findReward("monet")->mPicture);
        EXPECT_EQ("Money", db.findReward("monet")->mDesc);
        EXPECT_EQ(1u, db.getQuestItems().count("golden_spoon"));
    }

    TEST_F(cGameDbTest, TipsResolveTheirRequiredTipsAfterTheWholeList)
    {
        // The first tip requires click_shop, which is listed after it, and also itself. Neither
        // link could be resolved reliably while the list is still being read, so the links are
        // made once all the tips are in.
        const cGameDb& db = load(document(R"(<TutorialItems>
            <T Id="buy_element" Text="Buy it" Xml="game/tutorial/tip.xml" Point="300 200" HasArrow="true"
               ArrowPoint="310 180" TipDeep="5" Delay="1.5" FinOnAction="true">
              <RequiredTips><R Tip="click_shop"/><R Tip="buy_element"/></RequiredTips>
            </T>
            <T Id="click_shop" Pause="false" ShowShadow="false" FinOnAnyClick="true" FinOnOk="true"/>
        </TutorialItems>)"));
        const sTutorialTip& buy = *db.findTutorialItem("buy_element");
        const sTutorialTip& shop = *db.findTutorialItem("click_shop");
        // The links are pointers to the stored tips, in the order of the R children. A tip that
        // requires itself is not filtered out, so code that follows these links needs a way to
        // stop.
        EXPECT_THAT(buy.mRequiredTips, ElementsAre(&shop, &buy)) << "a later tip and the tip itself";
        // The first tip gives neither Pause nor ShowShadow and shows the default of true for both;
        // the second sets both to false.
        EXPECT_TRUE(buy.mPause) << "a tip pauses unless it says otherwise";
        EXPECT_TRUE(buy.mShowShadow);
        EXPECT_TRUE(buy.mHasArrow);
        EXPECT_TRUE(buy.mFinOnAction);
        EXPECT_FLOAT_EQ(180.0f, buy.mArrowPoint.y);
        EXPECT_FLOAT_EQ(1.5f, buy.mDelay);
        EXPECT_EQ("game/tutorial/tip.xml", buy.mXml);
        EXPECT_EQ("Buy it", buy.mText.asUTF8());
        EXPECT_FALSE(shop.mPause);
        EXPECT_FALSE(shop.mShowShadow);
        EXPECT_TRUE(shop.mRequiredTips.empty());
    }

    TEST_F(cGameDbTest, MoneyMarketOffersTakeTheKindOfTheirList)
    {
        // The offers have the same element name in each list, so the kind can come just from the
        // parent element. The offer in FreeMoney has no attributes at all and shows the defaults.
        const cGameDb& db = load(document(R"(<MoneyMarketConfig>
            <FreeMoney><O/></FreeMoney>
            <MoneyForCrystal>
              <O id="small" crystal="5" money="500" oneoff="false" isPopular="true" name="Handful"/>
              <O id="big" crystal="40" money="5000" isBestBuy="true"/>
            </MoneyForCrystal>
            <CrystalForReal><O id="gems" crystal="10" price="199"/></CrystalForReal>
        </MoneyMarketConfig>)"));
        const auto& free = db.getMoneyMarket(sMoneyMarketOffer::KIND_FREE_MONEY);
        ASSERT_EQ(1u, free.size());
        EXPECT_EQ(sMoneyMarketOffer::KIND_FREE_MONEY, free[0].mKind);
        // An offer is one-off unless it says otherwise, as the first MoneyForCrystal offer does.
        EXPECT_TRUE(free[0].mOneOff);
        // One sum checks three defaults at once: no money, no crystals and no price.
        EXPECT_EQ(0u, free[0].mMoney + free[0].mCrystals + free[0].mPrice);
        const auto& exchange = db.getMoneyMarket(sMoneyMarketOffer::KIND_MONEY_FOR_CRYSTAL);
        ASSERT_EQ(2u, exchange.size());
        EXPECT_EQ("small", exchange[0].mId);
        EXPECT_FALSE(exchange[0].mOneOff);
        EXPECT_TRUE(exchange[0].mIsPopular);
        EXPECT_EQ("Handful", exchange[0].mName);
        EXPECT_TRUE(exchange[1].mIsBestBuy);
        EXPECT_EQ(5000u, exchange[1].mMoney);
        EXPECT_EQ(199u, db.getMoneyMarket(sMoneyMarketOffer::KIND_CRYSTAL_FOR_REAL)[0].mPrice);
        // The document has no list for this kind, and asking for it gives an empty list.
        EXPECT_TRUE(db.getMoneyMarket(sMoneyMarketOffer::KIND_MONEY_FOR_REAL).empty());
    }
}
