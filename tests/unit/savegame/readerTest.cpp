/*
 * Checks how cDataReader behaves at the limits of its bytes and with damaged input. A read that
 * cannot be satisfied leaves the target value alone and puts the reader into a failed state, which
 * keeps its first reason and makes later reads and count checks do nothing. Only a new setData()
 * clears it. Callers can therefore read a whole section and ask hasFailed() once at the end.
 */
#include "Data/cDataReader.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    typedef std::vector<uint8_t> Bytes;

    // A reader over its own copy of the bytes.
    struct sReader
    {
        // Kept beside the reader so that the memory given to setData() lives as long as the reader
        // does.
        Bytes bytes;
        cDataReader reader;
        // Must hand over the member, since the parameter has been moved from by the time the body
        // runs.
        explicit sReader(Bytes _bytes) : bytes(std::move(_bytes))
        {
            reader.setData(bytes.data(), static_cast<tez::UInt>(bytes.size()));
        }
    };
}

TEST(ArchiveReader, StartsEmptyAndReading)
{
    cDataReader reader;
    EXPECT_TRUE(reader.isReading());
    EXPECT_FALSE(reader.isFlag4());
    EXPECT_EQ(0u, reader.getPosition());
    EXPECT_EQ(0u, reader.getSize());
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.hasFailed());
    EXPECT_EQ("", reader.getFailure());
}

TEST(ArchiveReader, AValueStraddlingTheEndIsNotReadAndFailsTheReader)
{
    // Six bytes hold one uint32_t and half of another, so the second read needs 4 bytes and finds
    // 2.
    sReader r({1, 2, 3, 4, 5, 6});
    uint32_t first = 0;
    r.reader << first;
    ASSERT_EQ(0x04030201u, first);

    uint32_t second = 0xAABBCCDD;
    r.reader << second;
    EXPECT_EQ(0xAABBCCDDu, second) << "no garbage: the value keeps what it held";
    EXPECT_TRUE(r.reader.hasFailed());
    EXPECT_EQ(4u, r.reader.getPosition()) << "nothing consumed";
    // Looks only for the position, which lets the rest of the message change.
    EXPECT_NE(tez::String::npos, r.reader.getFailure().find("at byte 4")) << r.reader.getFailure();

    // Sticky: a value that would fit is not read after the failure either.
    bool flag = false;
    r.reader << flag;
    EXPECT_FALSE(flag);
    EXPECT_EQ(4u, r.reader.getPosition());
}

TEST(ArchiveReader, StringsWithImpossibleLengthsAreRefusedUnchanged)
{
    struct sCase
    {
        const char* name;
        Bytes bytes;
    };
    // The length is judged as a signed number: FF FF FF FF is -1 and 00 00 00 80 is -2147483648.
    // The largest positive one, 2147483647, must be refused before any memory is set aside for it.
    const sCase cases[] = {
        {"negative length", {0xFF, 0xFF, 0xFF, 0xFF, 'x', 'y'}},
        {"most negative length", {0x00, 0x00, 0x00, 0x80, 'x'}},
        {"length beyond the bytes left", {0x05, 0x00, 0x00, 0x00, 'a', 'b'}},
        {"huge length", {0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b', 'c'}},
        {"length cut short", {0x02, 0x00}},
    };
    for (const sCase& c : cases)
    {
        sReader r(c.bytes);
        tez::String text = "kept";
        r.reader << text;
        EXPECT_EQ("kept", text) << c.name;
        EXPECT_TRUE(r.reader.hasFailed()) << c.name;
        // After the first refusal the next string must not start reading in the middle of the
        // damaged one.
        tez::String next = "also kept";
        r.reader << next;
        EXPECT_EQ("also kept", next) << c.name;
    }
}

TEST(ArchiveReader, AStringThatFillsTheRestExactlyIsRead)
{
    // The length equals the bytes left, the largest that is allowed, so a comparison that is off
    // by one shows here.
    sReader r({0x02, 0x00, 0x00, 0x00, 'o', 'k'});
    tez::String text = "a longer old text";
    r.reader << text;
    EXPECT_EQ("ok", text);
    EXPECT_FALSE(r.reader.hasFailed());
    EXPECT_TRUE(r.reader.atEnd());
}

TEST(ArchiveReader, SeekingStaysWithinTheBytes)
{
    struct sCase
    {
        tez::UInt size;
        tez::UInt target;
        tez::UInt position;
        bool failed;
        bool atEnd;
    };
    // A target past the end fails the reader and leaves it at the end: seeking to 7 of 6 gives
    // position 6. 0xFFFFFFFF guards against arithmetic that wraps around.
    const sCase cases[] = {
        {6, 3, 3, false, false},
        {6, 6, 6, false, true},  // the end itself is a valid place
        {6, 7, 6, true, true},
        {6, 0xFFFFFFFF, 6, true, true},
        {0, 0, 0, false, true},
        {0, 1, 0, true, true},
    };
    for (const sCase& c : cases)
    {
        sReader r(Bytes(c.size, 0x5A));
        r.reader.seek(c.target);
        EXPECT_EQ(c.position, r.reader.getPosition()) << c.size << " seek " << c.target;
        EXPECT_EQ(c.failed, r.reader.hasFailed()) << c.size << " seek " << c.target;
        EXPECT_EQ(c.atEnd, r.reader.atEnd()) << c.size << " seek " << c.target;
        // Starts as 0 and the bytes are 0x5A, so the probe tells whether a byte was really read.
        // Only the seek to 3 of 6 leaves one to read.
        uint8_t probe = 0;
        r.reader.serialize(&probe, 1);
        EXPECT_EQ(!c.failed && !c.atEnd ? 0x5A : 0, probe) << c.size << " seek " << c.target;
    }
}

TEST(ArchiveReader, CountsAreCheckedAgainstTheBytesLeftBeforeAnythingIsResized)
{
    struct sCase
    {
        const char* name;
        tez::UInt count;
        // Count times this is compared with the bytes left: 5 * 4 = 20 fits and 7 * 3 = 21 does
        // not. 0xFFFFFFFF squared would be 1 in 32-bit arithmetic and pass, so the product needs
        // more bits. With 0 bytes per entry, only the cap limits the count.
        tez::UInt entryBytes;
        tez::UInt cap;
        bool fits;
    };
    // The reader below holds 20 bytes after the 4 it has read.
    const sCase cases[] = {
        {"no entries", 0, 8, UINT32_MAX, true},
        {"exactly the bytes left", 5, 4, UINT32_MAX, true},
        {"one byte too many", 7, 3, UINT32_MAX, false},
        {"a product beyond 32 bits", 0xFFFFFFFF, 0xFFFFFFFF, UINT32_MAX, false},
        {"at the cap", 512, 0, 512, true},
        {"above the cap", 513, 0, 512, false},
    };
    for (const sCase& c : cases)
    {
        sReader r(Bytes(24, 0));
        uint32_t skipped;
        // Moves the reader to byte 4 of 24. The 21 bytes of the failing case would fit in the
        // whole blob, so this shows that the bytes left are what counts.
        r.reader << skipped;
        EXPECT_EQ(c.fits, r.reader.checkCount(c.count, c.entryBytes, c.cap)) << c.name;
        // A refused count also fails the reader, so a caller that ignores the answer still gets no
        // more data.
        EXPECT_EQ(!c.fits, r.reader.hasFailed()) << c.name;
    }
}

TEST(ArchiveReader, AFailedReaderRefusesEveryCountAndANewBlobStartsClean)
{
    sReader r({1});
    r.reader.seek(2);
    ASSERT_TRUE(r.reader.hasFailed());
    // A count of 0 fits in any blob, so the refusal comes from the earlier failure alone.
    EXPECT_FALSE(r.reader.checkCount(0, 1));
    EXPECT_NE(tez::String::npos, r.reader.getFailure().find("seeking to byte 2 of 1"))
        << r.reader.getFailure();

    Bytes other = {0x01};
    // Clears the failure with its message and starts reading at the first byte of the new blob.
    r.reader.setData(other.data(), 1);
    EXPECT_FALSE(r.reader.hasFailed());
    EXPECT_EQ("", r.reader.getFailure());
    bool flag = false;
    r.reader << flag;
    EXPECT_TRUE(flag);
}

TEST(ArchiveReader, ASectionCanFailTheReaderForAValueOutOfRange)
{
    sReader r({3, 0, 0, 0, 9});
    uint32_t index = 0;
    r.reader << index;
    // For a value that was read correctly but makes no sense to the caller. From here on it counts
    // like a failure of the reader's own.
    r.reader.fail("group index 3 out of range");
    r.reader.fail("a later reason");
    EXPECT_EQ("group index 3 out of range", r.reader.getFailure()) << "the first reason is kept";
    bool flag = false;
    r.reader << flag;
    EXPECT_FALSE(flag);
}

// A bool is written as 0 or 1: any other byte would read as a value that
// saves back as other bytes, so it is damage and fails the reader, the value
// left as it was.
TEST(ArchiveReader, ABoolByteOtherThanZeroOrOneFailsTheReader)
{
    for (uint8_t byte : {uint8_t(0x02), uint8_t(0x80), uint8_t(0xFF)})
    {
        // Cast to int because a uint8_t would be printed as a character.
        SCOPED_TRACE(int(byte));
        sReader r({0x01, byte, 0x00});
        // Each start value is the opposite of what its byte might be taken for: third is true
        // while its byte is 0, so an unwanted read would show.
        bool first = false, second = false, third = true;
        r.reader << first << second << third;
        EXPECT_TRUE(first);
        EXPECT_FALSE(second);
        EXPECT_TRUE(third) << "a failed reader reads nothing more";
        // The bad byte has index 1, just before byte 2. The message gives it in decimal, for
        // example 128 for 0x80.
        EXPECT_EQ("bool byte " + std::to_string(byte) + " before byte 2", r.reader.getFailure());
    }
}
