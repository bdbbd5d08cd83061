/*
 * Checks that the RAW image codec registers with Ogre, turns a short header and plain pixel bytes
 * into an image, and refuses truncated input and any encoding. Input is built in memory by
 * rawHeader() and pixelBytes(), decoded through Ogre's own image loader and compared byte for
 * byte. The fixture registers the codec before each test and unregisters it afterwards; the test
 * that unregisters it midway puts it back.
 */
#include "resources/tezRAWImageCodec.h"
#include "utils/tezGlobals.h"

#include "gameDataFolder.h"
#include "tezTestLog.h"
#include <OgreCodec.h>
#include <OgreImage.h>
#include <gtest/gtest.h>
#include <string>

namespace
{
    using namespace tez;

    // With the default magic the header is eight bytes: "RAW", the format code, then width and
    // height as two bytes each, low byte first. Code 5 at 2x2 gives "RAW" and then 05 02 00 02 00.
    std::string rawHeader(uint8_t _code, UInt _width, UInt _height, const std::string& _magic = "RAW")
    {
        std::string bytes = _magic;
        bytes += char(_code);
        for (UInt value : {_width, _height})
        {
            bytes += char(value & 0xff);
            bytes += char(value >> 8);
        }
        return bytes;
    }

    // _count bytes that differ from their neighbours, so a shifted copy shows.
    std::string pixelBytes(size_t _count)
    {
        std::string bytes;
        // The values start 1, 8, 15, 22. As 7 is odd, none repeats within 256 bytes.
        for (size_t i = 0; i < _count; ++i)
            bytes += char(i * 7 + 1);
        return bytes;
    }

    std::string imageBytes(const Ogre::Image& _image)
    {
        return std::string(reinterpret_cast<const char*>(_image.getData()), _image.getSize());
    }

    class RawImageCodec : public testing::Test
    {
    protected:
        test::cGameDataFolder mData;
        test::cCapturedLog mLog;

        void SetUp() override { cRAWImageCodec::registerRawImageCodec(); }
        void TearDown() override { cRAWImageCodec::unregisterRawImageCodec(); }

        // Decodes the bytes through the image loader, by type or by their first bytes.
        Ogre::Image decode(const std::string& _bytes, const std::string& _type = "rawimage")
        {
            // The stream reads the string's memory in place: false leaves the memory to the
            // string, and true makes the stream read-only, so nothing is written through the
            // const_cast. The string only has to live until load() returns.
            Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(
                const_cast<char*>(_bytes.data()), _bytes.size(), false, true));
            Ogre::Image image;
            // With an empty _type the loader has to find the codec from the first bytes of the
            // data.
            image.load(stream, _type);
            return image;
        }

        // The description of the exception decoding throws, or "" when it succeeds.
        std::string decodeError(const std::string& _bytes)
        {
            // Only InternalErrorException is caught, so any other kind of exception escapes and
            // fails the test. The source is checked here on behalf of every caller.
            try
            {
                decode(_bytes);
            }
            catch (const Ogre::InternalErrorException& e)
            {
                EXPECT_EQ(e.getSource(), "cRAWImageCodec::decode");
                return e.getDescription();
            }
            return "";
        }
    };

    TEST_F(RawImageCodec, RegistersAsRawimageAndUnregisters)
    {
        // The log is captured from the fixture's construction, before SetUp() runs, so the message
        // of that first registration is in it.
        EXPECT_TRUE(mLog.contains("RAWImage codec registering"));
        ASSERT_TRUE(Ogre::Codec::isCodecRegistered("rawimage"));
        EXPECT_EQ(Ogre::Codec::getCodec("rawimage")->getType(), "rawimage");

        cRAWImageCodec::unregisterRawImageCodec();
        EXPECT_FALSE(Ogre::Codec::isCodecRegistered("rawimage"));
        cRAWImageCodec::registerRawImageCodec();
        EXPECT_TRUE(Ogre::Codec::isCodecRegistered("rawimage"));
    }

    // Every code decodes to its pixel format, taking exactly width * height *
    // bytes-per-pixel bytes; one byte fewer is a corrupted file.
    TEST_F(RawImageCodec, FormatCodesAndPixelCounts)
    {
        // Some codes share a format: 2 and 6, 3 and 7, 5 and 8. The codes 9, 200 and 255 expect
        // the same format as 0 and 4.
        const std::pair<uint8_t, Ogre::PixelFormat> codes[] = {
            {1, Ogre::PF_R5G6B5},   {2, Ogre::PF_A4R4G4B4}, {6, Ogre::PF_A4R4G4B4},   {3, Ogre::PF_A1R5G5B5},
            {7, Ogre::PF_A1R5G5B5}, {5, Ogre::PF_R8G8B8A8}, {8, Ogre::PF_R8G8B8A8},   {0, Ogre::PF_A8R8G8B8},
            {4, Ogre::PF_A8R8G8B8}, {9, Ogre::PF_A8R8G8B8}, {200, Ogre::PF_A8R8G8B8}, {255, Ogre::PF_A8R8G8B8},
        };
        for (auto [code, format] : codes)
        {
            SCOPED_TRACE(testing::Message() << "code " << int(code));
            // 3x2 is six pixels, so 12 bytes for the 16-bit formats and 24 for the 32-bit ones.
            // The unequal sides would reveal a swapped width and height.
            size_t size = Ogre::PixelUtil::getNumElemBytes(format) * 3 * 2;
            Ogre::Image image = decode(rawHeader(code, 3, 2) + pixelBytes(size));
            EXPECT_EQ(image.getFormat(), format);
            EXPECT_EQ(image.getWidth(), 3u);
            EXPECT_EQ(image.getHeight(), 2u);
            EXPECT_EQ(image.getDepth(), 1u);
            EXPECT_EQ(image.getNumMipmaps(), 0u);
            EXPECT_EQ(imageBytes(image), pixelBytes(size));

            EXPECT_EQ(decodeError(rawHeader(code, 3, 2) + pixelBytes(size - 1)), "Corrupted RAW image file");
        }
    }

    TEST_F(RawImageCodec, TwoByTwoCodeFiveNeedsSixteenPixelBytes)
    {
        EXPECT_EQ(decodeError(rawHeader(5, 2, 2) + pixelBytes(15)), "Corrupted RAW image file");
        Ogre::Image image = decode(rawHeader(5, 2, 2) + pixelBytes(16));
        // The first pixel is 1, 8, 15, 22 in memory. On a little-endian machine 22 is the top
        // byte, so it is red and the 1 is alpha.
        EXPECT_EQ(image.getSize(), 16u);
        // R8G8B8A8 is a native-endian 32-bit word: red in its top byte, the last in memory.
        EXPECT_EQ(image.getColourAt(0, 0, 0), Ogre::ColourValue(22 / 255.0f, 15 / 255.0f, 8 / 255.0f, 1 / 255.0f));
    }

    TEST_F(RawImageCodec, AFileShorterThanTheHeaderIsRefused)
    {
        const std::string header = rawHeader(0, 1, 1);
        // Lengths 0 to 7 include cuts inside the magic, the width and the height. These get a
        // different message from a complete header with too few pixels.
        for (size_t length = 0; length < 8; ++length)
            EXPECT_EQ(decodeError(header.substr(0, length)), "Can't read raw image header") << length << " bytes";
    }

    TEST_F(RawImageCodec, AZeroSizeGivesAnEmptyImage)
    {
        // No pixel bytes follow the header, and none are needed when the product is 0. The side
        // that is not zero must still be reported.
        for (auto [width, height] : {std::pair<UInt, UInt>{0, 0}, {0, 5}, {5, 0}})
        {
            Ogre::Image image = decode(rawHeader(0, width, height));
            EXPECT_EQ(image.getWidth(), width);
            EXPECT_EQ(image.getHeight(), height);
            EXPECT_EQ(image.getSize(), 0u);
        }
    }

    TEST_F(RawImageCodec, BytesAfterThePixelsAreIgnored)
    {
        // Code 1 takes two bytes per pixel, so only the first two of the ten bytes after the
        // header belong to the image.
        Ogre::Image image = decode(rawHeader(1, 1, 1) + pixelBytes(2) + "trailing");
        EXPECT_EQ(imageBytes(image), pixelBytes(2));
    }

    TEST_F(RawImageCodec, AHugeSizeInATinyFileIsCorrupted)
    {
        // At four bytes per pixel this header promises 17,179,344,900 bytes, more than 32 bits can
        // count, against the 64 that are there.
        EXPECT_EQ(decodeError(rawHeader(0, 65535, 65535) + pixelBytes(64)), "Corrupted RAW image file");
    }

    TEST_F(RawImageCodec, AFailedDecodeLeavesNoImage)
    {
        // The image is declared here and not made by decode(), so that it can be examined after
        // the load has thrown. 2x2 needs 16 bytes and gets three.
        Ogre::Image image;
        std::string truncated = rawHeader(0, 2, 2) + pixelBytes(3);
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(truncated.data(), truncated.size(), false, true));
        EXPECT_THROW(image.load(stream, "rawimage"), Ogre::InternalErrorException);
        EXPECT_EQ(image.getWidth(), 0u);
    }

    TEST_F(RawImageCodec, LoadsByFileNameFromAResourceGroup)
    {
        mData.write("tile.rawimage", rawHeader(0, 2, 1) + pixelBytes(8));
        Ogre::Image image;
        // No type is passed, so the loader takes the codec from the extension of the file name.
        image.load("tile.rawimage", GAME_DATA_GROUP);
        EXPECT_EQ(image.getFormat(), Ogre::PF_A8R8G8B8);
        EXPECT_EQ(imageBytes(image), pixelBytes(8));
    }

    TEST_F(RawImageCodec, DataStartingWithRawIsRecognisedWithoutAType)
    {
        Ogre::Image image = decode(rawHeader(8, 1, 1) + pixelBytes(4), "");
        EXPECT_EQ(image.getFormat(), Ogre::PF_R8G8B8A8);
        EXPECT_EQ(imageBytes(image), pixelBytes(4));
    }

    TEST_F(RawImageCodec, MagicNumberNeedsThreeBytesOfRaw)
    {
        const Ogre::Codec& codec = *Ogre::Codec::getCodec("rawimage");
        EXPECT_EQ(codec.magicNumberToFileExt("RAW\x05", 4), "rawimage");
        EXPECT_EQ(codec.magicNumberToFileExt("RAW", 3), "rawimage");
        // The text has all three letters but the length says two, so the answer must follow the
        // length.
        EXPECT_EQ(codec.magicNumberToFileExt("RAW", 2), "");
        EXPECT_EQ(codec.magicNumberToFileExt("RAX", 3), "");
        EXPECT_EQ(codec.magicNumberToFileExt("raw", 3), "");
    }

    TEST_F(RawImageCodec, EncodingIsNotSupported)
    {
        Ogre::Image image = decode(rawHeader(0, 1, 1) + pixelBytes(4));
        // Written as try and catch, not EXPECT_THROW, because the description and the source of
        // the exception are checked too.
        try
        {
            image.encode("rawimage");
            ADD_FAILURE() << "encode did not throw";
        }
        catch (const Ogre::UnimplementedException& e)
        {
            EXPECT_EQ(e.getDescription(), "RAWImage encoding not supported");
            EXPECT_EQ(e.getSource(), "cRAWImageCodec::code");
        }
        try
        {
            // Saving to a file reaches a different codec method than encoding to memory, which is
            // why the expected source differs.
            image.save(mData.path("out.rawimage"));
            ADD_FAILURE() << "save did not throw";
        }
        catch (const Ogre::UnimplementedException& e)
        {
            EXPECT_EQ(e.getDescription(), "RAWImage encoding not supported");
            EXPECT_EQ(e.getSource(), "cRAWImageCodec::codeToFile");
        }
    }
}
