/*
 * Checks the PNG writer by a round trip: a generated picture is written to a temporary folder,
 * loaded again with Ogre's codec and compared pixel by pixel. Using a separate reader matters,
 * since a writer and reader with the same mistake would agree with each other. The second test
 * covers the refusals, which are reported through an empty buffer or a false result.
 */
#include "utils/tezPngFile.h"

#include "tezTestImageReading.h"
#include "tezTestLog.h"

#include <OgreImage.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
    using namespace tez;

    class PngFile : public tez::test::cImageReadingTest
    {
    protected:
        tez::test::cTempDir mFolder;
    };

    // A picture with every channel different from pixel to pixel, in rows
    // _rowBytes apart (the bytes past a row's pixels hold a marker).
    std::vector<uint8_t> picture(UInt _width, UInt _height, size_t _rowBytes)
    {
        // The sum below wraps at 256; x = 1, y = 2, c = 1 gives 7 + 26 + 101 = 134. A writer that
        // ignored the row distance would take 0xEE bytes for pixels and fail the comparison.
        std::vector<uint8_t> bytes(_rowBytes * _height, 0xEE);
        for (UInt y = 0; y < _height; ++y)
            for (UInt x = 0; x < _width; ++x)
                for (UInt c = 0; c < 3; ++c)
                    bytes[y * _rowBytes + x * 3 + c] = uint8_t(x * 7 + y * 13 + c * 101);
        return bytes;
    }

    // The file, read back by the rendering library's own PNG codec, holds
    // exactly the picture's pixels: sides, every channel, rows in order.
    TEST_F(PngFile, TheRenderingLibraryReadsBackEveryPixelWrittenWhateverTheRowsSpan)
    {
        struct sCase
        {
            UInt width, height;
            size_t rowBytes;
        };
        // The rows are tight in the first two cases, with 37 * 3 = 111 bytes not a multiple of
        // four. The others have 16 and 1024 - 900 = 124 spare bytes.
        for (const sCase& c : {sCase{1, 1, 3}, sCase{37, 19, 37 * 3}, sCase{64, 48, 64 * 3 + 16}, sCase{300, 2, 1024}})
        {
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " rows " + std::to_string(c.rowBytes));
            const std::vector<uint8_t> bytes = picture(c.width, c.height, c.rowBytes);
            const std::string path = mFolder.path() + "/shot.png";
            ASSERT_TRUE(writeRgbPng(path, c.width, c.height, bytes.data(), c.rowBytes));

            Ogre::Image read = tez::test::loadPng(path);
            // The sides are asserted first so that the loop does not ask for pixels outside the
            // loaded image.
            ASSERT_EQ(c.width, read.getWidth());
            ASSERT_EQ(c.height, read.getHeight());
            for (UInt y = 0; y < c.height; ++y)
                for (UInt x = 0; x < c.width; ++x)
                {
                    const Ogre::ColourValue colour = read.getColourAt(x, y, 0);
                    const uint8_t* pixel = &bytes[y * c.rowBytes + x * 3];
                    // Adding 0.5 rounds to the nearest byte; the cast alone would turn 133.99 into
                    // 133.
                    ASSERT_EQ(pixel[0], uint8_t(colour.r * 255 + 0.5f)) << x << ", " << y;
                    ASSERT_EQ(pixel[1], uint8_t(colour.g * 255 + 0.5f)) << x << ", " << y;
                    ASSERT_EQ(pixel[2], uint8_t(colour.b * 255 + 0.5f)) << x << ", " << y;
                }
        }
    }

    TEST_F(PngFile, NoSidesOrNoFolderWritesNothingAndSaysSo)
    {
        const uint8_t pixel[3] = {1, 2, 3};
        EXPECT_TRUE(encodeRgbPng(0, 1, pixel, 3).empty());
        EXPECT_TRUE(encodeRgbPng(1, 0, pixel, 3).empty());
        EXPECT_FALSE(writeRgbPng(mFolder.path() + "/empty.png", 0, 1, pixel, 3));
        EXPECT_FALSE(writeRgbPng(mFolder.path() + "/missing/shot.png", 1, 1, pixel, 3));
        // This folder does exist, so it is the zero width that stops the write, and not even an
        // empty file may remain.
        EXPECT_FALSE(std::filesystem::exists(mFolder.path() + "/empty.png"));
    }
}
