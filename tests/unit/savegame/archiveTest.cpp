/*
 * Checks the bytes that cDataWriter produces and that cDataReader takes them back through the same
 * iArch operators. The table test and the record test send values through a writer, copy the blob
 * out with written(), and hand it to a reader, which must end without failure and with no byte
 * left over. A compile-time test fixes which types the operators accept. The writer tests then
 * cover its buffer: position and size are separate, the buffer grows on demand, gaps read as zero,
 * and a reset starts again from nothing.
 */
#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <vector>

namespace
{
    typedef std::vector<uint8_t> Bytes;

    // Copies getSize() bytes, whatever the position is, so a blob is complete even after a seek
    // back. The copy stays valid when the writer is reset or destroyed.
    Bytes written(cDataWriter& _writer)
    {
        return Bytes(_writer.getData(), _writer.getData() + _writer.getSize());
    }

    // Whether `arch << value` compiles for a value of type T.
    template <typename T, typename = void>
    struct tStreamable : std::false_type
    {
    };
    // Chosen when the expression compiles for an lvalue of T. Since the operators fill their
    // argument when reading, they bind to a non-const reference, and no implicit conversion to a
    // wider type can help a T that has no operator of its own.
    template <typename T>
    struct tStreamable<T, std::void_t<decltype(std::declval<iArch&>() << std::declval<T&>())>>
        : std::true_type
    {
    };

    // One value: how it is written, its bytes, and a check that reading the
    // bytes back gives it again.
    struct sVector
    {
        const char* name;
        // Works on a captured copy. The lambda has to be mutable because the operator needs a
        // value it could change, even when the archive is a writer.
        std::function<void(iArch&)> write;
        Bytes bytes;
        std::function<void(iArch&)> readAndCheck;
    };

    // T is named explicitly at each call, so that a plain 0 or a literal converts to the type
    // under test. _other must differ from _value: if both were equal, a reader that did nothing
    // would pass.
    template <typename T>
    sVector vector(const char* _name, T _value, Bytes _bytes, T _other)
    {
        return {_name,
                [=](iArch& _arch) mutable { _arch << _value; },
                _bytes,
                [=](iArch& _arch) mutable {
                    T res = _other;
                    _arch << res;
                    EXPECT_EQ(_value, res) << _name;
                }};
    }
}

TEST(Archive, EveryValueTypeHasItsLittleEndianBytesAndReadsBack)
{
    // Low byte first: 1000 is 0x3E8 and gives E8 03 00 00, and -2.5f is 0xC0200000 and gives 00 00
    // 20 C0. A string is a 4-byte length and then its characters without a terminator, so a zero
    // byte inside it is ordinary data.
    const std::vector<sVector> vectors = {
        vector<bool>("bool true", true, {0x01}, false),
        vector<bool>("bool false", false, {0x00}, true),
        vector<uint32_t>("uint32", 0x12345678u, {0x78, 0x56, 0x34, 0x12}, 0),
        vector<int32_t>("Int -2", -2, {0xFE, 0xFF, 0xFF, 0xFF}, 0),
        vector<int32_t>("Int 1000", 1000, {0xE8, 0x03, 0x00, 0x00}, 0),
        vector<float>("float 1", 1.0f, {0x00, 0x00, 0x80, 0x3F}, 0),
        vector<float>("float -2.5", -2.5f, {0x00, 0x00, 0x20, 0xC0}, 0),
        vector<double>("double 1", 1.0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F}, 0),
        vector<uint64_t>("uint64", 0x0102030405060708ull, {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}, 0),
        vector<tez::String>("string abc", "abc", {0x03, 0x00, 0x00, 0x00, 'a', 'b', 'c'}, "old text"),
        vector<tez::String>("empty string", "", {0x00, 0x00, 0x00, 0x00}, "old text"),
        vector<tez::String>("string with a zero byte", tez::String("a\0b", 3),
                            {0x03, 0x00, 0x00, 0x00, 'a', 0x00, 'b'}, ""),
    };
    for (const sVector& v : vectors)
    {
        cDataWriter writer;
        v.write(writer);
        EXPECT_EQ(v.bytes, written(writer)) << v.name;

        cDataReader reader;
        reader.setData(v.bytes.data(), static_cast<tez::UInt>(v.bytes.size()));
        v.readAndCheck(reader);
        EXPECT_FALSE(reader.hasFailed()) << v.name;
        // Together with the check above, this proves that reading consumes exactly what writing
        // produced. A reader that stops early has not failed, but it would leave bytes for the
        // next value to misread.
        EXPECT_TRUE(reader.atEnd()) << v.name;
    }
}

TEST(Archive, OneSerializeFunctionWritesAndRestoresARecord)
{
    struct sRecord
    {
        uint32_t count = 0;
        float speed = 0;
        tez::String name;
        bool open = false;
        // The order of this chain is the format, for both directions. Moving a field changes the
        // blob and makes older blobs read into the wrong fields.
        void serialize(iArch& _arch) { _arch << count << speed << name << open; }
    };
    sRecord saved{7, 0.5f, "cafe", true};
    cDataWriter writer;
    saved.serialize(writer);
    // 4 bytes of count, 4 of speed (0.5f is 0x3F000000), 4 of length, 4 characters and 1 bool make
    // 17. The extra parentheses keep the macro from splitting its arguments at the commas in the
    // braces.
    EXPECT_EQ((Bytes{0x07, 0, 0, 0, 0x00, 0x00, 0x00, 0x3F, 0x04, 0, 0, 0, 'c', 'a', 'f', 'e', 0x01}),
              written(writer));

    // Kept in a named variable because the reader is given a pointer into it, and a temporary
    // would be gone before the first read.
    Bytes blob = written(writer);
    cDataReader reader;
    reader.setData(blob.data(), static_cast<tez::UInt>(blob.size()));
    sRecord restored;
    restored.serialize(reader);
    EXPECT_EQ(saved.count, restored.count);
    EXPECT_EQ(saved.speed, restored.speed);
    EXPECT_EQ(saved.name, restored.name);
    EXPECT_EQ(saved.open, restored.open);
    EXPECT_TRUE(reader.atEnd());
}

TEST(Archive, OnlyFixedWidthValuesHaveOperators)
{
    // These checks run in the compiler, so adding or losing an operator stops the build instead of
    // failing a test run.
    static_assert(tStreamable<bool>::value && tStreamable<int32_t>::value &&
                      tStreamable<uint32_t>::value && tStreamable<float>::value &&
                      tStreamable<double>::value && tStreamable<uint64_t>::value &&
                      tStreamable<tez::String>::value,
                  "the archive's value types");
    // long is 8 bytes here and 4 on other platforms; time_t is a long.
    static_assert(!tStreamable<long>::value && !tStreamable<long long>::value,
                  "signed 64-bit values have no operator");
    static_assert(!tStreamable<time_t>::value, "time_t has no operator");
    static_assert(!tStreamable<char>::value && !tStreamable<int16_t>::value &&
                      !tStreamable<uint8_t>::value,
                  "narrow values have no operator");
    // A pointer converts to bool implicitly, so an operator taking bool by value would accept one
    // and store a single byte.
    static_assert(!tStreamable<void*>::value && !tStreamable<const char*>::value,
                  "pointers have no operator");
    static_assert(!tStreamable<const uint32_t>::value, "a constant cannot be filled by a reader");
    SUCCEED();
}

TEST(ArchiveWriter, StartsEmptyOverZeroBytes)
{
    cDataWriter writer;
    EXPECT_EQ(0u, writer.getSize());
    EXPECT_EQ(0u, writer.getPosition());
    EXPECT_TRUE(writer.atEnd());
    EXPECT_FALSE(writer.isReading());
    EXPECT_FALSE(writer.isFlag4());
    // Reads beyond getSize() on purpose: a new writer already owns 1024 zeroed bytes.
    EXPECT_EQ(Bytes(1024, 0), Bytes(writer.getData(), writer.getData() + 1024));
}

TEST(ArchiveWriter, WritingNothingChangesNothing)
{
    cDataWriter writer;
    uint32_t value = 0xAABBCCDD;
    writer.serialize(&value, 0);
    EXPECT_EQ(0u, writer.getSize());
    EXPECT_EQ(0u, writer.getPosition());
    // With a length that was not honoured, the low byte 0xDD would stand here.
    EXPECT_EQ(0, writer.getData()[0]);
}

TEST(ArchiveWriter, GrowsPastItsFirstKilobyte)
{
    cDataWriter writer;
    // Two of the five bytes fit below 1024 and three land above it, so one write straddles the
    // point where the buffer has to grow.
    writer.seek(1022);
    uint8_t bytes[5] = {1, 2, 3, 4, 5};
    writer.serialize(bytes, 5);
    EXPECT_EQ(1027u, writer.getSize());
    EXPECT_EQ(1027u, writer.getPosition());
    // Growing must keep the skipped bytes zero, and the new bytes must follow without a break.
    EXPECT_EQ(Bytes(1022, 0), Bytes(writer.getData(), writer.getData() + 1022));
    EXPECT_EQ((Bytes{1, 2, 3, 4, 5}), Bytes(writer.getData() + 1022, writer.getData() + 1027));
}

TEST(ArchiveWriter, SizeIsTheFurthestEndWrittenNotThePosition)
{
    cDataWriter writer;
    uint64_t big = 0x1111111111111111ull;
    writer << big;
    writer.seek(0);
    uint32_t small = 0x22222222;
    // Overwrites the first half of the 8 bytes. The position goes to 4, but the size stays 8, so
    // going back to patch a value does not cut off what follows it.
    writer << small;
    EXPECT_EQ(4u, writer.getPosition());
    EXPECT_EQ(8u, writer.getSize());
    EXPECT_FALSE(writer.atEnd());
    EXPECT_EQ((Bytes{0x22, 0x22, 0x22, 0x22, 0x11, 0x11, 0x11, 0x11}), written(writer));
}

TEST(ArchiveWriter, SeekingPastTheBufferKeepsTheSizeAndLeavesAZeroGap)
{
    cDataWriter writer;
    bool flag = true;
    writer << flag;
    // A seek alone only moves the position. The size changes with the next write, to 5000 + 1.
    writer.seek(5000);
    EXPECT_EQ(5000u, writer.getPosition());
    EXPECT_EQ(1u, writer.getSize());
    writer << flag;
    EXPECT_EQ(5001u, writer.getSize());
    Bytes blob = written(writer);
    EXPECT_EQ(1, blob.front());
    EXPECT_EQ(1, blob.back());
    // The gap runs from byte 1 to byte 4999 and must not expose leftover memory in the blob.
    EXPECT_EQ(Bytes(4999, 0), Bytes(blob.begin() + 1, blob.end() - 1));
}

TEST(ArchiveWriter, ResetStartsANewBlobInTheSameWriter)
{
    cDataWriter writer;
    tez::String name = "a long first save";
    writer << name;
    // The first blob was 4 + 17 = 21 bytes. If the size survived the reset, the 4 bytes written
    // next would be followed by 17 old ones.
    writer.reset();
    EXPECT_EQ(0u, writer.getSize());
    EXPECT_EQ(0u, writer.getPosition());
    uint32_t value = 9;
    writer << value;
    EXPECT_EQ((Bytes{9, 0, 0, 0}), written(writer)) << "nothing of the first blob is left";
}
