/*
 * Checks cPriceDiscounter: how item discounts add up to a price cut, when they expire, and how the
 * list is saved and loaded. The fixture owns the one discounter that may exist and gives it a
 * clock that reads mNow, so a test moves time by assigning that field. Items get their stamp when
 * they are made, and expired ones leave the list on updateDiscountCounters() or on saving. Saving
 * goes through a cDataWriter and loading through a cDataReader, whose failure state tells whether
 * the section was sound.
 */
#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"
#include "Data/cPriceDiscounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <vector>

namespace
{
    typedef std::vector<uint8_t> Bytes;

    // Seconds since 1970 of a UTC calendar time; _month counts from 1.
    int64_t utc(int _year, int _month, int _day, int _hour, int _minute, int _second)
    {
        struct tm t = {};
        t.tm_year = _year - 1900;
        t.tm_mon = _month - 1;
        t.tm_mday = _day;
        t.tm_hour = _hour;
        t.tm_min = _minute;
        t.tm_sec = _second;
        // timegm takes the fields as UTC, so the time zone and daylight saving of the machine do
        // not shift the expected seconds.
        return static_cast<int64_t>(timegm(&t));
    }

    // A discounter whose wall clock the test sets.
    class PriceDiscounter : public ::testing::Test
    {
    protected:
        int64_t mNow = utc(2026, 12, 14, 10, 0, 0);
        // The lambda reads mNow at each call rather than keeping a value, so assigning mNow is
        // enough to move the discounter's clock.
        cPriceDiscounter mDiscounter{[this] { return mNow; }};

        // The stamp is taken from mNow at this moment, so a test must set the clock before it
        // adds.
        void add(const tez::String& _itemId, tez::Int _amount, tez::Float _time = 3600)
        {
            mDiscounter.addDiscountItem(mDiscounter.makeDiscountItem(_itemId, _amount, _time));
        }

        // Not a pure read of the list: saving drops items that have expired by mNow.
        Bytes save()
        {
            cDataWriter writer;
            mDiscounter.saveItems(writer);
            return Bytes(writer.getData(), writer.getData() + writer.getSize());
        }

        // Loads _blob and answers whether the reader kept going.
        bool load(const Bytes& _blob)
        {
            cDataReader reader;
            reader.setData(_blob.data(), static_cast<tez::UInt>(_blob.size()));
            mDiscounter.loadItems(reader);
            // Both conditions matter: bytes left over would mean that loading and saving disagree
            // about the format, even though no read failed.
            return !reader.hasFailed() && reader.atEnd();
        }
    };
}

TEST_F(PriceDiscounter, IsASingleton)
{
    EXPECT_EQ(&mDiscounter, cPriceDiscounter::getInstance());
    try
    {
        cPriceDiscounter second;
        FAIL() << "a second discounter was built";
    }
    catch (const Ogre::Exception& e)
    {
        EXPECT_EQ("Object already exist.", e.getDescription());
    }
    // The failed construction must not clear or replace the registered instance.
    EXPECT_EQ(&mDiscounter, cPriceDiscounter::getInstance());
}

TEST_F(PriceDiscounter, ARewardBecomesAnItemStampedWithTheWallClock)
{
    sDiscountItem item = mDiscounter.makeDiscountItem("coffee_machine_2", 15, 7200.0f);
    EXPECT_EQ("coffee_machine_2", item.itemId);
    EXPECT_EQ(15, item.amount);
    EXPECT_EQ(7200.0f, item.duration);
    EXPECT_EQ(mNow, item.stamp);
    EXPECT_TRUE(mDiscounter.getDiscountItems().empty()) << "making an item does not add it";
}

// Uses plain TEST, not the fixture, because the fixture already holds a discounter and building
// another one throws.
TEST(PriceDiscounterTable, DiscountsAddUpWithinZeroAndTheWholePriceTruncatedTowardZero)
{
    struct sCase
    {
        const char* name;
        std::vector<std::pair<tez::String, tez::Int>> items;
        tez::String itemId;
        tez::Int price;
        tez::Int discount;
    };
    const tez::Int INT_MAX_ = 2147483647;
    // The percentages are added first, the sum is held between 0 and 100, and the price is
    // multiplied before it is divided: 30 + 40 = 70, and 250 * 70 / 100 = 175. For 99 at 10
    // percent, 9.9 becomes 9, and for -99 it becomes -9, not -10. Two amounts of 2147483647, or
    // 2000000000 * 50, do not fit in 32 bits, so both the sum and the product need a wider type.
    const sCase cases[] = {
        {"no discount", {}, "device_a", 250, 0},
        {"two items add up", {{"device_a", 30}, {"device_a", 40}}, "device_a", 250, 175},
        {"another item does not count", {{"device_b", 50}, {"device_a", 10}}, "device_a", 200, 20},
        {"ids are case-sensitive", {{"Device_A", 50}}, "device_a", 200, 0},
        {"ids match whole", {{"device_a2", 50}}, "device_a", 200, 0},
        {"130 percent is the whole price", {{"device_a", 50}, {"device_a", 50}, {"device_a", 30}}, "device_a", 250, 250},
        {"truncated", {{"device_a", 10}}, "device_a", 99, 9},
        {"a negative price truncates toward zero", {{"device_a", 10}}, "device_a", -99, -9},
        {"a negative sum raises no price", {{"device_a", -20}}, "device_a", 100, 0},
        {"a negative amount lowers the sum", {{"device_a", -20}, {"device_a", 50}}, "device_a", 100, 30},
        {"amounts beyond 32 bits", {{"device_a", INT_MAX_}, {"device_a", INT_MAX_}}, "device_a", 100, 100},
        {"a price times a percent beyond 32 bits", {{"device_a", 50}}, "device_a", 2000000000, 1000000000},
        {"the largest price whole", {{"device_a", 100}}, "device_a", INT_MAX_, INT_MAX_},
    };
    for (const sCase& c : cases)
    {
        // Lives for one case only. It must be gone before the next round builds another, and the
        // clock stands still so that time plays no part.
        cPriceDiscounter discounter([] { return int64_t(0); });
        for (const auto& item : c.items)
            discounter.addDiscountItem(discounter.makeDiscountItem(item.first, item.second, 60));
        EXPECT_EQ(c.discount, discounter.calculateDiscount(c.itemId, c.price)) << c.name;
    }
}

TEST_F(PriceDiscounter, HasDiscountItemAnswersTheFirstItemsAmount)
{
    // An unknown item also answers 0, so a caller cannot tell it from an item of 0 percent.
    EXPECT_EQ(0, mDiscounter.hasDiscountItem("table"));
    add("table", 0);
    add("table", 25);
    add("chair", 10);
    // The 25 percent item behind it is not looked at. calculateDiscount() is the one that adds up
    // all matching items.
    EXPECT_EQ(0, mDiscounter.hasDiscountItem("table")) << "an item of 0 percent comes first";
    EXPECT_EQ(10, mDiscounter.hasDiscountItem("chair"));
    EXPECT_EQ(0, mDiscounter.hasDiscountItem("Chair"));
}

TEST_F(PriceDiscounter, ItemsExpireAfterTheirWallClockTimeAcrossMonthsAndYears)
{
    struct sCase
    {
        const char* name;
        int64_t stamp;
        int64_t now;
        tez::Float duration;
        bool stays;
    };
    // An item stays while now minus stamp is less than its duration: stamped at 10:59:50 with 600
    // s, it stays at 11:09:49 and goes at 11:09:50. Negative elapsed time keeps an item, except
    // one of duration 0, which goes even with the clock an hour back. NaN compares false with
    // everything, so it needs an expression that ends up as expired. With the smallest 64-bit
    // stamp, a plain subtraction from now would overflow.
    const sCase cases[] = {
        {"15 s across the hour", utc(2026, 6, 10, 10, 59, 50), utc(2026, 6, 10, 11, 0, 5), 600, true},
        {"one second before the end", utc(2026, 6, 10, 10, 59, 50), utc(2026, 6, 10, 11, 9, 49), 600, true},
        {"at the end", utc(2026, 6, 10, 10, 59, 50), utc(2026, 6, 10, 11, 9, 50), 600, false},
        {"one day across the year, still running", utc(2026, 12, 31, 18, 0, 0), utc(2027, 1, 1, 18, 0, 0), 86401, true},
        {"one day across the year, ended", utc(2026, 12, 31, 18, 0, 0), utc(2027, 1, 1, 18, 0, 0), 86400, false},
        {"February 28 to March 1 is one day", utc(2027, 2, 28, 9, 0, 0), utc(2027, 3, 1, 9, 0, 0), 2 * 86400, true},
        {"February 28 to March 1 ends a one-day discount", utc(2027, 2, 28, 9, 0, 0), utc(2027, 3, 1, 9, 0, 0), 86400, false},
        {"February 28 to March 1 of a leap year is two days", utc(2028, 2, 28, 9, 0, 0), utc(2028, 3, 1, 9, 0, 0), 2 * 86400, false},
        {"January 31 to March 2 is 30 days", utc(2027, 1, 31, 9, 0, 0), utc(2027, 3, 2, 9, 0, 0), 30 * 86400 + 1, true},
        {"the same date a year later", utc(2026, 1, 5, 12, 0, 0), utc(2027, 1, 5, 12, 0, 0), 30 * 86400, false},
        {"a clock set back before the stamp", utc(2026, 6, 10, 12, 0, 0), utc(2026, 6, 10, 11, 0, 0), 10, true},
        {"a clock set back a year", utc(2027, 6, 10, 12, 0, 0), utc(2026, 6, 10, 12, 0, 0), 10, true},
        {"a discount of no time is over at once", utc(2026, 6, 10, 12, 0, 0), utc(2026, 6, 10, 11, 0, 0), 0, false},
        {"a duration that is not a number is over", utc(2026, 6, 10, 12, 0, 0), utc(2026, 6, 10, 12, 0, 1), std::nanf(""), false},
        {"a stamp at the start of 64-bit time is over", std::numeric_limits<int64_t>::min(), utc(2026, 6, 10, 12, 0, 0), 600, false},
    };
    for (const sCase& c : cases)
    {
        // The clock is put at the stamp while the item is made, then moved to the moment under
        // test.
        mNow = c.stamp;
        add("counter", 20, c.duration);
        mNow = c.now;
        mDiscounter.updateDiscountCounters();
        EXPECT_EQ(c.stays ? 1u : 0u, mDiscounter.getDiscountItems().size()) << c.name;
        // 400 days is longer than the longest duration in the table, 30 days and a second, so this
        // empties the list for the next case.
        mNow = c.stamp + 400LL * 86400;
        mDiscounter.updateDiscountCounters();
        // Stops the test, because an item left behind would falsify the counts of the cases after
        // it.
        ASSERT_TRUE(mDiscounter.getDiscountItems().empty()) << c.name;
    }
}

TEST_F(PriceDiscounter, OnlyExpiredItemsAreRemovedAndTheOthersKeepTheirOrder)
{
    add("a", 10, 100);
    add("b", 20, 50);
    add("c", 30, 200);
    add("b", 40, 300);
    // Item a ends exactly now and the first b ended 50 s ago, while c and the second b still run.
    mNow += 100;
    // Both b items still count: 20 + 40 = 60 percent of 50 is 30.
    EXPECT_EQ(30, mDiscounter.calculateDiscount("b", 50)) << "expired items count until the update";
    mDiscounter.updateDiscountCounters();
    ASSERT_EQ(2u, mDiscounter.getDiscountItems().size());
    EXPECT_EQ("c", mDiscounter.getDiscountItems()[0].itemId);
    // The answer is that of the first match, so 40 shows that the 20 percent item ahead of it is
    // gone.
    EXPECT_EQ(40, mDiscounter.hasDiscountItem("b"));
}

TEST_F(PriceDiscounter, SavesItsItemsInFixedWidthLittleEndianBytes)
{
    mNow = 0x0000000123456789LL;
    add("bar", 25, 600.0f);
    // Pins the saved format: duration, id, amount and stamp for each item, 4 + 4 + 7 + 4 + 8 = 27
    // bytes here with the count. Existing saves depend on this order and these widths.
    EXPECT_EQ((Bytes{0x01, 0x00, 0x00, 0x00,                           // count
                     0x00, 0x00, 0x16, 0x44,                           // 600.0f
                     0x03, 0x00, 0x00, 0x00, 'b', 'a', 'r',            // item id
                     0x19, 0x00, 0x00, 0x00,                           // 25
                     0x89, 0x67, 0x45, 0x23, 0x01, 0x00, 0x00, 0x00}), // stamp
              save());

    mNow += 600;
    // An empty list still writes its 4-byte count, so loading always finds one.
    EXPECT_EQ((Bytes{0, 0, 0, 0}), save()) << "an expired item is dropped before saving";
}

TEST_F(PriceDiscounter, ARoundTripRestoresTheItemsAndTheirClocksKeepRunning)
{
    add("espresso", 30, 3600);
    mNow += 1000;
    add("table_round", 50, 86400 * 3);
    add("espresso", 15, 86400);
    Bytes blob = save();
    // A copy, since loading below replaces the discounter's own list.
    std::vector<sDiscountItem> saved = mDiscounter.getDiscountItems();

    // Loading replaces what the list held, so loading twice doubles nothing.
    add("old", 99);
    ASSERT_TRUE(load(blob));
    ASSERT_TRUE(load(blob));
    const std::vector<sDiscountItem>& loaded = mDiscounter.getDiscountItems();
    ASSERT_EQ(saved.size(), loaded.size());
    for (size_t i = 0; i < saved.size(); ++i)
    {
        EXPECT_EQ(saved[i].itemId, loaded[i].itemId);
        EXPECT_EQ(saved[i].amount, loaded[i].amount);
        EXPECT_EQ(saved[i].duration, loaded[i].duration);
        // The original stamp must come back. A stamp renewed on loading would restart the discount
        // with each load.
        EXPECT_EQ(saved[i].stamp, loaded[i].stamp);
    }
    EXPECT_EQ(0, mDiscounter.hasDiscountItem("old"));
    // 30 + 15 percent of 100, so both espresso items survived as separate entries.
    EXPECT_EQ(45, mDiscounter.calculateDiscount("espresso", 100));

    // Closed for a while: the first espresso discount ran out meanwhile.
    mNow += 2600;
    mDiscounter.updateDiscountCounters();
    // 1000 s before the save and 2600 s after it make 3600, the whole duration of the 30 percent
    // item. The other espresso item is only 2600 s old.
    EXPECT_EQ(15, mDiscounter.calculateDiscount("espresso", 100));
    EXPECT_EQ(50, mDiscounter.calculateDiscount("table_round", 100));
}

TEST_F(PriceDiscounter, ADamagedSectionLeavesNoDiscounts)
{
    add("espresso", 30);
    add("bar", 20);
    // 55 bytes: the count, 28 for espresso and 23 for bar. The damaged blobs below are made from
    // this one.
    const Bytes good = save();
    struct sCase
    {
        const char* name;
        Bytes blob;
    };
    Bytes hugeCount = good;
    hugeCount[0] = 0xFF, hugeCount[1] = 0xFF, hugeCount[2] = 0xFF, hugeCount[3] = 0xFF;
    // Two sound items can be read before the third is found missing, so this case catches a loader
    // that keeps what it had so far.
    Bytes oneMore = good;
    oneMore[0] = 3;
    Bytes badLength = good;
    // Byte 8 is the low byte of the first id's length, after 4 bytes of count and 4 of duration. 8
    // becomes 240, more than the whole blob holds.
    badLength[8] = 0xF0;
    const sCase cases[] = {
        {"a count of four billion items", hugeCount},
        {"a count one above the items", oneMore},
        {"an item id longer than the blob", badLength},
        {"cut inside the second item", Bytes(good.begin(), good.end() - 3)},
        {"cut inside the count", Bytes(good.begin(), good.begin() + 2)},
    };
    for (const sCase& c : cases)
    {
        // Gives the list something to lose: a failed load must clear the earlier items as well as
        // those it read.
        add("stale", 10);
        EXPECT_FALSE(load(c.blob)) << c.name;
        EXPECT_TRUE(mDiscounter.getDiscountItems().empty()) << c.name;
    }
}
