// One reward record read from its element: each attribute into its field,
// and a record read again from an element that lacks some of them.
#include "Data/sRewardInfo.h"
#include "tezTestUi.h"

#include <gtest/gtest.h>

namespace gamedb::test
{
    TEST(RewardInfo, ReadsItsFourAttributes)
    {
        sRewardInfo reward;
        reward.loadXML(*tez::test::layout(R"(<Reward id="discount_xxx" amount="25" itemId="espresso" time="3.5"/>)"));
        EXPECT_EQ("discount_xxx", reward.mId);
        EXPECT_EQ(25, reward.mAmount);
        EXPECT_EQ("espresso", reward.mItemId);
        EXPECT_FLOAT_EQ(3.5f, reward.mTime);
    }

    // A record used again: an absent kind or item is none, an absent number
    // keeps what the record held.
    TEST(RewardInfo, AnAbsentKindOrItemIsEmptyAndAnAbsentNumberIsKept)
    {
        struct sCase
        {
            const char* name;
            const char* element;
            const char* id;
            tez::Int amount;
            const char* itemId;
            tez::Float time;
        };
        const sCase cases[] = {
            {"no attribute", "<Reward/>", "", 40, "", 2.0f},
            {"no item", R"(<Reward id="real" amount="3"/>)", "real", 3, "", 2.0f},
            {"no kind", R"(<Reward itemId="sofa0" time="1"/>)", "", 40, "sofa0", 1.0f},
            {"empty kind and item", R"(<Reward id="" itemId=""/>)", "", 40, "", 2.0f},
        };
        for (const sCase& c : cases)
        {
            SCOPED_TRACE(c.name);
            sRewardInfo reward;
            reward.loadXML(*tez::test::layout(R"(<Reward id="unlock_device_xxx" amount="40" itemId="juicer1" time="2"/>)"));
            reward.loadXML(*tez::test::layout(c.element));
            EXPECT_EQ(c.id, reward.mId);
            EXPECT_EQ(c.amount, reward.mAmount);
            EXPECT_EQ(c.itemId, reward.mItemId);
            EXPECT_FLOAT_EQ(c.time, reward.mTime);
        }
    }
}
