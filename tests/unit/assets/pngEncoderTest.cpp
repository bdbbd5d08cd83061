/*
 * Checks the PNG encoder from two sides with one small test image. The first test decodes the
 * result through Ogre and compares each pixel with the source; the second walks the raw bytes
 * chunk by chunk and recomputes the checksums with zlib. The header values 7 and 5 in the second
 * test are the size of the test pattern, so they change together.
 */
#include "cImage.h"
#include "ogreAssetEnvironment.h"
#include "pngEncoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

using assetgen::cImage;
using assetgen::sRgba8;
using assetgen::tBytes;

namespace
{
    // Not square, with every channel varying on its own and alpha from
    // transparent to opaque, so swapped axes or channels show.
    cImage testPattern()
    {
        // The largest values are 216 for red, 240 for green and 255 for alpha, where x + y * 7
        // runs from 0 to 34. Blue reaches 470 and wraps to 214 in the cast.
        cImage image(7, 5);
        for (uint32_t y = 0; y < image.height(); ++y)
            for (uint32_t x = 0; x < image.width(); ++x)
                image.setPixel(x, y, {static_cast<uint8_t>(x * 36), static_cast<uint8_t>(y * 60),
                                      static_cast<uint8_t>((x * 7 + y * 13) * 5),
                                      static_cast<uint8_t>((x + y * 7) * 255 / 34)});
        return image;
    }

    // Reads four bytes, so the caller must make sure that _at + 3 lies inside the data.
    uint32_t bigEndian(const tBytes& _bytes, size_t _at)
    {
        return uint32_t(_bytes[_at]) << 24 | uint32_t(_bytes[_at + 1]) << 16 |
               uint32_t(_bytes[_at + 2]) << 8 | _bytes[_at + 3];
    }
}

TEST(PngEncoder, DecodesToTheSamePixels)
{
    const cImage image = testPattern();
    const tBytes png = assetgen::encodePng(image);
    const Ogre::Image decoded = tez::test::decodePng(std::string(png.begin(), png.end()));

    ASSERT_EQ(decoded.getWidth(), image.width());
    ASSERT_EQ(decoded.getHeight(), image.height());
    ASSERT_TRUE(decoded.getHasAlpha());
    for (uint32_t y = 0; y < image.height(); ++y)
        for (uint32_t x = 0; x < image.width(); ++x)
        {
            SCOPED_TRACE("pixel " + std::to_string(x) + "," + std::to_string(y));
            const sRgba8 expected = image.pixel(x, y);
            const Ogre::ColourValue actual = decoded.getColourAt(x, y, 0);
            // Ogre returns channels from 0 to 1. Scaled back, neighbouring byte values lie 1
            // apart, so the tolerance covers float rounding only.
            EXPECT_NEAR(actual.r * 255.f, expected.r, 0.01f);
            EXPECT_NEAR(actual.g * 255.f, expected.g, 0.01f);
            EXPECT_NEAR(actual.b * 255.f, expected.b, 0.01f);
            EXPECT_NEAR(actual.a * 255.f, expected.a, 0.01f);
        }
}

// The image codec skips chunk checksums; other readers do not.
TEST(PngEncoder, WritesHeaderAndChunksWithValidChecksums)
{
    const tBytes png = assetgen::encodePng(testPattern());
    const tBytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    ASSERT_GT(png.size(), signature.size());
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));

    std::vector<std::string> types;
    size_t at = signature.size();
    // A chunk takes 12 bytes besides its data: length, type and checksum of 4 each. The 13 data
    // bytes of IHDR, starting at 8, put the next chunk at 33.
    while (at + 12 <= png.size())
    {
        const uint32_t length = bigEndian(png, at);
        ASSERT_LE(at + 12 + length, png.size());
        types.emplace_back(png.begin() + at + 4, png.begin() + at + 8);
        // The checksum covers the type and the data but not the length field, hence the start at +
        // 4 and the size length + 4.
        const uLong crc = crc32(0, png.data() + at + 4, length + 4);
        EXPECT_EQ(bigEndian(png, at + 8 + length), crc) << types.back();
        if (types.back() == "IHDR")
        {
            EXPECT_EQ(bigEndian(png, at + 8), 7u);
            EXPECT_EQ(bigEndian(png, at + 12), 5u);
            EXPECT_EQ(png[at + 16], 8);  // bits per channel
            EXPECT_EQ(png[at + 17], 6);  // RGBA
        }
        at += 12 + length;
    }
    // Fails when stray bytes follow the last chunk.
    EXPECT_EQ(at, png.size());
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
}
