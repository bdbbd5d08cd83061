// The rows the café's parts write into the café save themselves: what comes
// back into fresh parts, the order of the bytes stored saves hold, and rows
// a damaged save cannot fill.
#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"
#include "Game/cCafeDevices.h"
#include "Game/cCafeHudHandle.h"
#include "Game/cCafeProgress.h"
#include "Game/cCafeStaff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace cafe::test
{
    namespace
    {
        sPersonalSlotConfig slot(tez::UInt _id, tez::UInt _type, tez::UInt _star, tez::UInt _money)
        {
            sPersonalSlotConfig made;
            made.mId = _id;
            made.mType = _type;
            made.mUnlockStar = _star;
            made.mUnlockMoney = _money;
            return made;
        }

        // Order counts: the same slots in another sequence compare as different. The size check
        // comes first because the loop indexes both lists by the length of the first.
        bool sameSlots(const std::vector<sPersonalSlotConfig>& _a, const std::vector<sPersonalSlotConfig>& _b)
        {
            if (_a.size() != _b.size())
                return false;
            for (size_t i = 0; i < _a.size(); ++i)
                if (_a[i].mId != _b[i].mId || _a[i].mType != _b[i].mType || _a[i].mUnlockStar != _b[i].mUnlockStar ||
                    _a[i].mUnlockMoney != _b[i].mUnlockMoney)
                    return false;
            return true;
        }

        // The parts whose rows need no game database, with a reader over
        // bytes a test writes.
        class cCafePartsSave : public ::testing::Test
        {
        protected:
            // Declared ahead of mProgress, which is built from it; members are constructed in
            // declaration order, so swapping the two would hand over a hud that does not exist
            // yet.
            cCafeHudHandle mHud;
            cCafeProgress mProgress{mHud};
            cCafeStaff mStaff;
            cCafeDevices mDevices;
            cDataWriter mWriter;
            cDataReader mReader;

            // Call it after the last write of a round: the size is taken at this moment, so bytes
            // written later would lie outside what the reader sees.
            void readWritten()
            {
                mReader.setData(mWriter.getData(), mWriter.getSize());
            }
        };
    }

    TEST_F(cCafePartsSave, EachPartsRowsComeBackIntoFreshParts)
    {
        cCafeProgress progress(mHud);
        // 0.75 + 0.5 = 1.25, so the clock has to roll over once, to 1 whole second and a fraction
        // of 0.25. Both numbers are exact in binary.
        progress.addPlayTime(0.75f);
        progress.addPlayTime(0.5f);
        cDataReader load;
        {
            // Exteriors and offers as a new café makes them, changed since.
            cDataWriter seed;
            // Each list is a count followed by an id and a flag per row. The two lists share the
            // count of 2 but carry their flags in opposite order, so neither can pass for the
            // other.
            uint32_t count = 2;
            tez::String gate = "gate", fence = "fence";
            bool bought = true, notBought = false;
            seed << count << gate << bought << fence << notBought;
            tez::String first = "offer_a", second = "offer_b";
            seed << count << first << notBought << second << bought;
            load.setData(seed.getData(), seed.getSize());
            // The serialize methods work both ways: given a reader they fill the part, given a
            // writer they store it. Here they load the seeded rows; further down the same calls
            // write them out.
            progress.serializeExteriors(load);
            progress.serializeFreeMoneyOffers(load);
            ASSERT_FALSE(load.hasFailed()) << load.getFailure();
        }
        cCafeStaff staff;
        // The second slot has a different value in each of its four fields, so a value that lands
        // in the wrong field shows up in sameSlots.
        staff.setSlots({slot(1, 0, 0, 0), slot(2, 1, 3, 500)});
        cCafeDevices devices;
        devices.setStyle(cCafeDevices::STYLE_TABLE2, "t2");
        devices.setStyle(cCafeDevices::STYLE_TABLE4, "t4");
        devices.setStyle(cCafeDevices::STYLE_BAR, "bar");
        devices.setStyle(cCafeDevices::STYLE_BAR_CHAIR, "chair");
        devices.setStyle(cCafeDevices::STYLE_SOFA, "sofa");

        // The rows follow each other in one stream, so the reads below must repeat this exact
        // order. The slot limit of 16 is the same on both sides and well above the two slots
        // stored.
        progress.serializePlayTime(mWriter);
        progress.serializeExteriors(mWriter);
        progress.serializeFreeMoneyOffers(mWriter);
        staff.serializeSlots(mWriter, 16);
        devices.serializeStyles(mWriter);

        readWritten();
        mProgress.serializePlayTime(mReader);
        mProgress.serializeExteriors(mReader);
        mProgress.serializeFreeMoneyOffers(mReader);
        mStaff.serializeSlots(mReader, 16);
        mDevices.serializeStyles(mReader);
        ASSERT_FALSE(mReader.hasFailed()) << mReader.getFailure();
        // Reading fewer bytes than were written raises no failure by itself; only reaching the end
        // proves that each part took exactly its own rows.
        EXPECT_TRUE(mReader.atEnd());

        EXPECT_EQ(1u, mProgress.getPlayTime());
        EXPECT_FLOAT_EQ(0.25f, mProgress.getPlayTimeFraction());
        EXPECT_EQ(progress.getExteriors(), mProgress.getExteriors());
        EXPECT_TRUE(mProgress.isExteriorBought("gate"));
        EXPECT_FALSE(mProgress.isExteriorBought("fence"));
        EXPECT_EQ(progress.getFreeMoneyOffers(), mProgress.getFreeMoneyOffers());
        EXPECT_TRUE(sameSlots(staff.getSlots(), mStaff.getSlots()));
        for (cCafeDevices::eStyle style : {cCafeDevices::STYLE_TABLE2, cCafeDevices::STYLE_TABLE4,
                                           cCafeDevices::STYLE_BAR, cCafeDevices::STYLE_BAR_CHAIR,
                                           cCafeDevices::STYLE_SOFA})
            EXPECT_EQ(devices.getStyle(style), mDevices.getStyle(style)) << "style " << style;
    }

    TEST_F(cCafePartsSave, TheStylesKeepTheOrderStoredSavesHold)
    {
        // Set in a different order from the stored one: "t4" goes in second here but is expected
        // fourth in the bytes.
        mDevices.setStyle(cCafeDevices::STYLE_TABLE2, "t2");
        mDevices.setStyle(cCafeDevices::STYLE_TABLE4, "t4");
        mDevices.setStyle(cCafeDevices::STYLE_BAR, "bar");
        mDevices.setStyle(cCafeDevices::STYLE_BAR_CHAIR, "chair");
        mDevices.setStyle(cCafeDevices::STYLE_SOFA, "sofa");
        mDevices.serializeStyles(mWriter);

        readWritten();
        // The strings are read one by one, without serializeStyles. A round trip through it would
        // still pass if its order changed, since writing and reading would change together, while
        // existing saves would load styles into the wrong places.
        std::vector<tez::String> stored(5);
        for (tez::String& style : stored)
            mReader << style;
        ASSERT_FALSE(mReader.hasFailed());
        EXPECT_TRUE(mReader.atEnd());
        EXPECT_EQ((std::vector<tez::String>{"t2", "bar", "chair", "t4", "sofa"}), stored);
    }

    TEST_F(cCafePartsSave, ADamagedRowFailsTheReaderAndLeavesTheListsAsTheyWere)
    {
        // A slot is put in beforehand so that a failed read which empties the list is noticed as
        // well as one which adds to it.
        mStaff.setSlots({slot(7, 0, 0, 0)});
        const cCafeProgress::tExteriorList exteriors = mProgress.getExteriors();
        const cCafeProgress::tFreeMoneyOffers offers = mProgress.getFreeMoneyOffers();

        struct sCase
        {
            // Names the case in the failure messages, as all cases run through the same checks.
            const char* mWhat;
            std::function<void(cDataWriter&)> mWrite;
            std::function<void(cCafeProgress&, cCafeStaff&, iArch&)> mRead;
        };
        const uint32_t many = 1000;
        const std::vector<sCase> cases = {
            {"a play time fraction of a whole second",
             [](cDataWriter& _w) {
                 // A stored fraction has to stay below 1; exactly 1.0 is the first value past the
                 // upper bound.
                 uint32_t seconds = 3;
                 float fraction = 1.0f;
                 _w << seconds << fraction;
             },
             [](cCafeProgress& _p, cCafeStaff&, iArch& _a) { _p.serializePlayTime(_a); }},
            {"a negative play time fraction",
             [](cDataWriter& _w) {
                 uint32_t seconds = 3;
                 float fraction = -0.5f;
                 _w << seconds << fraction;
             },
             [](cCafeProgress& _p, cCafeStaff&, iArch& _a) { _p.serializePlayTime(_a); }},
            {"a play time fraction that is no number",
             [](cDataWriter& _w) {
                 uint32_t seconds = 3;
                 // Every ordered comparison with NaN is false, so a check that only asks whether
                 // the value is below 0 or at least 1 would let it through.
                 float fraction = std::nanf("");
                 _w << seconds << fraction;
             },
             [](cCafeProgress& _p, cCafeStaff&, iArch& _a) { _p.serializePlayTime(_a); }},
            {"more exteriors than bytes",
             [many](cDataWriter& _w) {
                 // The count promises 1000 rows, but the bytes end after one.
                 uint32_t count = many;
                 tez::String id = "gate";
                 bool bought = true;
                 _w << count << id << bought;
             },
             [](cCafeProgress& _p, cCafeStaff&, iArch& _a) { _p.serializeExteriors(_a); }},
            {"an exterior cut short",
             [](cDataWriter& _w) {
                 // The first row is whole and the second stops after its id. The list must stay as
                 // it was, so the good first row may not be kept either.
                 uint32_t count = 2;
                 tez::String id = "gate";
                 bool bought = true;
                 _w << count << id << bought << id;
             },
             [](cCafeProgress& _p, cCafeStaff&, iArch& _a) { _p.serializeExteriors(_a); }},
            {"a free-money offer cut short",
             [](cDataWriter& _w) {
                 uint32_t count = 2;
                 tez::String id = "offer";
                 bool taken = true;
                 _w << count << id << taken << id;
             },
             [](cCafeProgress& _p, cCafeStaff&, iArch& _a) { _p.serializeFreeMoneyOffers(_a); }},
            {"more staff slots than a café holds",
             [](cDataWriter& _w) {
                 // All 3 * 4 = 12 slot values are present, so the bytes do not run out; it is the
                 // limit of 2 passed to serializeSlots that the count of 3 breaks.
                 uint32_t count = 3;
                 _w << count;
                 for (uint32_t value = 0; value < 3 * 4; ++value)
                     _w << value;
             },
             [](cCafeProgress&, cCafeStaff& _s, iArch& _a) { _s.serializeSlots(_a, 2); }},
        };
        // The parts are shared by all cases and never restored in between, so each case also
        // checks that the ones before it left no trace. The writer is emptied first, or the
        // previous case's bytes would be read again.
        for (const sCase& c : cases)
        {
            mWriter.reset();
            c.mWrite(mWriter);
            readWritten();
            c.mRead(mProgress, mStaff, mReader);
            EXPECT_TRUE(mReader.hasFailed()) << c.mWhat;
            EXPECT_EQ(exteriors, mProgress.getExteriors()) << c.mWhat;
            EXPECT_EQ(offers, mProgress.getFreeMoneyOffers()) << c.mWhat;
            EXPECT_TRUE(sameSlots({slot(7, 0, 0, 0)}, mStaff.getSlots())) << c.mWhat;
        }
    }
}
