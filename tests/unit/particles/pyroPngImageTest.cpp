// PNGs embedded in effect files: a sound one decodes to A8R8G8B8 pixels, a
// damaged one is refused before or while decoding, within the decoder's
// limits, and an effect whose image is refused loads with that frame blank.
#include "pyroException.h"
#include "pyroFakeDevice.h"
#include "pyroPngImage.h"
#include "pyroSamples.h"
#include "pyroWriter.h"
#include "scene/particles/pyroFile.h"
#include "scene/particles/pyroImageDecoder.h"
#include "scene/particles/pyroLibrary.h"

#include <gtest/gtest.h>

namespace tez::test
{
    using namespace PyroParticles;

    namespace
    {
        // An opaque white 8 x 8 PNG: header chunk at 8, data chunk at 33, end chunk at 60.
        const std::vector<uint8_t> WHITE_8X8 = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
            0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x06, 0x00, 0x00, 0x00, 0xc4, 0x0f, 0xbe, 0x8b, 0x00, 0x00, 0x00,
            0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0x4f, 0x00, 0x30, 0x8c, 0x0c, 0x05, 0x00, 0x84, 0xb5,
            0xff, 0x01, 0xcd, 0x39, 0x65, 0xc7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        // Offsets follow from the chunk layout: 4 bytes of length and 4 of type precede a chunk's
        // content. The header chunk at 8 thus has its width at 16 and its height at 20, and the
        // data chunk at 33 has its content at 41.
        const size_t WIDTH_AT = 16;
        const size_t HEIGHT_AT = 20;
        const size_t DATA_CHUNK_AT = 33;
        const size_t DATA_AT = 41;

        // Writes _value with the high byte first, as PNG stores numbers: 64 becomes 0, 0, 0, 64.
        // _png is a copy, so WHITE_8X8 stays intact. The chunk's checksum is not updated, so the
        // size messages expected below need the size check to come before any checksum check.
        std::vector<uint8_t> withU32(std::vector<uint8_t> _png, size_t _at, uint32_t _value)
        {
            for (int i = 0; i < 4; ++i)
                _png[_at + i] = uint8_t(_value >> (24 - 8 * i));
            return _png;
        }

        // The damaged image: a 64 x 64 header whose height grew to 2^30.
        std::vector<uint8_t> damaged()
        {
            // The width of 64 stays within the limits and agrees with a declared 64 x 64, which
            // leaves the height as the only reason to refuse.
            return withU32(withU32(WHITE_8X8, WIDTH_AT, 64), HEIGHT_AT, 1u << 30);
        }

        // Returns the decoder's message, or an empty string when the image decodes. The pixels are
        // dropped.
        std::string refusal(const std::vector<uint8_t>& _png, const sImageSize& _declared)
        {
            try
            {
                sDecodedBitmap bitmap;
                decodePng(_png.data(), _png.size(), _declared, bitmap);
                return "";
            }
            catch (const CPyroException& _error)
            {
                return _error.what();
            }
        }
    }

    TEST(PyroPngImage, aSoundPngDecodesToA8R8G8B8Pixels)
    {
        // The second round declares no size; the size in the PNG header then stands alone.
        for (const sImageSize declared : {sImageSize{8, 8}, sImageSize{}})
        {
            sDecodedBitmap bitmap;
            decodePng(WHITE_8X8.data(), WHITE_8X8.size(), declared, bitmap);
            EXPECT_EQ(8u, bitmap.width);
            EXPECT_EQ(8u, bitmap.height);
            // 8 rows of 8 pixels with 4 bytes each make 256 bytes, with no padding between rows.
            // Opaque white is 0xFF in every channel.
            EXPECT_EQ(std::vector<uint8_t>(8 * 8 * 4, 0xFF), bitmap.pixels);
        }
    }

    TEST(PyroPngImage, aDamagedPngIsRefusedBeforeOrWhileDecoding)
    {
        struct sCase
        {
            const char* name;
            std::vector<uint8_t> png;
            sImageSize declared;
            std::string why;
        };
        std::vector<uint8_t> corruptData = WHITE_8X8;
        // Hits the first byte after the two-byte zlib header, where the compressed block begins.
        // The header chunk stays intact, so this case gets past the size checks and fails in
        // decompression.
        corruptData[DATA_AT + 2] ^= 0x5A;
        std::vector<uint8_t> noSignature = WHITE_8X8;
        noSignature[1] = 'Q';
        // The numbers in the messages come from the changes: 2^30 is 1073741824 and 0x7FFFFFFF is
        // 2147483647. Cutting 12 bytes removes exactly the end chunk, which starts at 60 of 72.
        const sCase cases[] = {
            {"huge height", damaged(), {64, 64}, "height 1073741824 outside 1 to 4096"},
            {"huge height, nothing declared", damaged(), {}, "height 1073741824 outside 1 to 4096"},
            {"zero width", withU32(WHITE_8X8, WIDTH_AT, 0), {}, "width 0 outside 1 to 4096"},
            {"not the declared size", WHITE_8X8, {16, 8}, "width 8, declared 16"},
            {"data chunk past the end", withU32(WHITE_8X8, DATA_CHUNK_AT, 0x7FFFFFFF), {8, 8},
             "a chunk of 2147483647 bytes runs past the end"},
            {"cut before its end chunk", std::vector<uint8_t>(WHITE_8X8.begin(), WHITE_8X8.end() - 12), {8, 8},
             "no end chunk"},
            {"no signature", noSignature, {8, 8}, "no PNG signature"},
            {"damaged image data", corruptData, {8, 8}, "IDAT: invalid stored block lengths"},
        };
        for (const sCase& each : cases)
            EXPECT_EQ("Refused embedded image (" + each.why + ")", refusal(each.png, each.declared)) << each.name;
    }

    TEST(PyroPngImage, anEffectWhoseImageIsRefusedLoadsWithThatFrameBlank)
    {
        // Declared before the library that is built on it, so it is destroyed after it.
        cPyroImageDecoder decoder;
        cPyroLibrary library(decoder);
        cFakeDevice device;
        library.init(device);
        sPyroFileData data = smallFile(damaged());
        // The sound frame follows the refused one, so the count below also shows that a refusal
        // does not stop the frames after it.
        data.shapes[0].frames.push_back({WHITE_8X8, 8, 8});
        const std::vector<uint8_t> bytes = cPyroWriter::write(data);
        cMemoryFileIO input(bytes);
        std::unique_ptr<cPyroFile> file = library.loadFile(input);
        file->createDeviceObjects();
        // Two frames went in, so a count of 1 means that the refused image made no texture.
        EXPECT_EQ(1, device.mTexturesMade) << "only the sound frame";
        EXPECT_EQ(1u, file->getNumEmitters());
    }
}
