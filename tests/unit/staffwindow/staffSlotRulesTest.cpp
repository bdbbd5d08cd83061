// The staff window's rules without views: the device a kind needs before it
// is hired, the next level's price and the level buttons' looks (short price
// lists included), the salary a released slider snaps to, the page a tab
// shows and the tab of a staff record's bookmark.
#include "Data/sSalaryLevel.h"
#include "Windows/staffSlotRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    std::vector<sSalaryLevel> salarySteps(const std::vector<tez::UInt>& _salaries)
    {
        std::vector<sSalaryLevel> steps;
        for (tez::UInt salary : _salaries)
        {
            sSalaryLevel step;
            step.mIndex = tez::UInt(steps.size());
            step.mSalary = salary;
            steps.push_back(step);
        }
        return steps;
    }
}

TEST(StaffSlotRules, OnlyCourierAndMusicianNeedADeviceBeforeHiring)
{
    const struct
    {
        tez::Int kind;
        const char* device;
    } cases[] = {{0, ""}, {1, ""}, {2, "phone"}, {3, "scener"}, {4, ""}, {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(c.device, staffSlotRules::neededDevice(c.kind)) << "kind " << c.kind;
}

TEST(StaffSlotRules, TheNextLevelCostsTheLevelsOwnPriceAndShortListsPriceNothing)
{
    const std::vector<tez::UInt> prices = {150, 300, 700};
    const struct
    {
        tez::Int level;
        bool priced;
        tez::Int price;
    } cases[] = {{0, true, 150}, {1, true, 300}, {2, true, 700}, {3, false, -5}, {-1, false, -5}};
    for (const auto& c : cases)
    {
        tez::Int price = -5;
        EXPECT_EQ(c.priced, staffSlotRules::nextLevelPrice(prices, c.level, price)) << "level " << c.level;
        EXPECT_EQ(c.price, price) << "level " << c.level;
    }
    tez::Int price = -5;
    EXPECT_FALSE(staffSlotRules::nextLevelPrice({}, 0, price)) << "a record without prices";
}

TEST(StaffSlotRules, OnlyTheNextLevelsButtonWorksAndBoughtLevelsLeaveTheRow)
{
    // Three buttons, every level priced: "v" visible, "e" enabled, "-" hidden.
    const struct
    {
        tez::Int level;
        const char* looks;
    } cases[] = {
        {0, "ve v- v-"},  // level 0: button 0 works, 1 and 2 stand disabled
        {1, "-- ve v-"},
        {2, "-- -- ve"},
        {3, "-- -- --"},  // every level bought: no button
    };
    for (const auto& c : cases)
    {
        std::string looks;
        for (tez::UInt button = 0; button < 3; ++button)
        {
            const staffSlotRules::sLevelButton look = staffSlotRules::levelButton(button, c.level, 3);
            looks += look.mVisible ? "v" : "-";
            looks += look.mEnabled ? "e" : "-";
            if (button < 2)
                looks += " ";
            EXPECT_FALSE(look.mEnabled && !look.mVisible) << "a hidden button never works";
        }
        EXPECT_EQ(c.looks, looks) << "level " << c.level;
    }
    // Two prices for three buttons: the third level cannot be bought.
    EXPECT_TRUE(staffSlotRules::levelButton(1, 1, 2).mEnabled);
    EXPECT_FALSE(staffSlotRules::levelButton(2, 2, 2).mEnabled);
    EXPECT_TRUE(staffSlotRules::levelButton(2, 2, 2).mVisible);
}

TEST(StaffSlotRules, AReleasedSliderSnapsToTheNearestSalaryTheEarliestOnATie)
{
    const std::vector<sSalaryLevel> steps = salarySteps({20, 30, 40, 50});
    const struct
    {
        tez::Float value;
        tez::UInt salary;
    } cases[] = {
        {20.0f, 20}, {24.9f, 20}, {25.0f, 20},  // halfway: the earlier step
        {25.1f, 30}, {44.0f, 40}, {50.0f, 50}, {61.0f, 50},
        {0.0f, 20},  {-3.0f, 20},
        {1049.0f, 50},   // 999 away from 50: still the nearest
        {1050.0f, 20},   // 1000 or more from every step: the first
        {5000.0f, 20},
    };
    for (const auto& c : cases)
    {
        tez::UInt salary = 0;
        ASSERT_TRUE(staffSlotRules::snapSalary(steps, c.value, salary));
        EXPECT_EQ(c.salary, salary) << "released at " << c.value;
    }
    // Equal salaries: the first of them wins.
    tez::UInt salary = 0;
    ASSERT_TRUE(staffSlotRules::snapSalary(salarySteps({15, 15, 35}), 16.0f, salary));
    EXPECT_EQ(15u, salary);
    salary = 77;
    EXPECT_FALSE(staffSlotRules::snapSalary({}, 30.0f, salary)) << "no steps: nothing to snap to";
    EXPECT_EQ(77u, salary);
}

TEST(StaffSlotRules, ATabShowsTheLastPageOfItsBookmarkElseThePageAtItsPlace)
{
    const struct
    {
        std::vector<tez::Int> pages;
        tez::UInt tab;
        tez::Int bookmark;
        tez::Int page;
    } cases[] = {
        {{0, 1, 2, 3}, 2, 2, 2},
        {{3, 2, 1, 0}, 0, 0, 3},      // pages in another order: found by bookmark
        {{0, 1, 1, 3}, 1, 1, 2},      // two pages of the bookmark: the later one
        {{0, 5, 6}, 1, 1, 1},         // no page of the bookmark: the page at the tab's place
        {{0, 5}, 3, 9, -1},           // neither: nothing to show
        {{}, 0, 0, -1},
        {{0, 1}, 7, 1, 1},            // a tab beyond the pages still finds its bookmark's page
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.page, staffSlotRules::chooseSlot(c.pages, c.tab, c.bookmark))
            << "tab " << c.tab << " bookmark " << c.bookmark;
}

TEST(StaffSlotRules, AStaffBookmarkLeadsToTheTabThatCarriesIt)
{
    const std::vector<tez::Int> tabs = {0, 1, 3, 2};
    EXPECT_EQ(0, staffSlotRules::tabOfBookmark(tabs, 0));
    EXPECT_EQ(2, staffSlotRules::tabOfBookmark(tabs, 3)) << "bookmarks need not equal positions";
    EXPECT_EQ(3, staffSlotRules::tabOfBookmark(tabs, 2));
    EXPECT_EQ(-1, staffSlotRules::tabOfBookmark(tabs, -1)) << "a record without bookmark";
    EXPECT_EQ(-1, staffSlotRules::tabOfBookmark(tabs, 4));
    EXPECT_EQ(-1, staffSlotRules::tabOfBookmark({}, 0));
}
