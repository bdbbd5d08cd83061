/*
 * Checks how a mask packs its pixels into bits, and how the mask manager fills a mask from a
 * "MASK" file or from the alpha or red channel of an image. The bit tests use a mask with no
 * manager, feed it through setBytes() and read it back with picture(). The resource tests put
 * files into a mounted temporary folder, load them by name and compare pixels, sizes and captured
 * log lines.
 */
#include "resources/tezMask.h"
#include "resources/tezMaskResourceManager.h"
#include "utils/tezGlobals.h"

#include "gameDataFolder.h"
#include "tezTestLog.h"
#include <OgreCodec.h>
#include <OgreImage.h>
#include <OgreImageCodec.h>
#include <OgreResourceGroupManager.h>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace
{
    using namespace tez;

    // A mask outside any manager, for the bit rules.
    struct cLooseMask : cMask
    {
        cLooseMask() : cMask(nullptr, "loose", 0, GAME_DATA_GROUP, false, nullptr) {}
    };

    // The extra byte is there even when the pixels fill whole bytes: 3x3 gives 9 / 8 + 1 = 2, and
    // 8x1 also gives 2.
    size_t bufferSize(UInt _width, UInt _height)
    {
        return size_t(_width) * _height / 8 + 1;
    }

    void setBytes(cMask& _mask, const std::vector<uint8_t>& _bytes)
    {
        _mask.setData(_bytes.data(), UInt(_bytes.size()));
    }

    // The mask's pixels row by row, "#" for solid and "." for clear.
    std::string picture(const cMask& _mask)
    {
        std::string rows;
        for (UInt y = 0; y < _mask.getHeight(); ++y)
        {
            // The separator goes between rows only, so a mask without rows gives an empty string.
            if (y > 0)
                rows += "|";
            for (UInt x = 0; x < _mask.getWidth(); ++x)
                rows += _mask.isSet(x, y) ? "#" : ".";
        }
        return rows;
    }

    // Builds the file as the magic, then width and height as two bytes each with the low byte
    // first, then the bits. A width of 258 (0x0102) is written as 0x02 0x01. A size above 65535
    // does not fit, because the high part is cut to one char.
    std::string maskFile(const std::string& _magic, UInt _width, UInt _height, const std::vector<uint8_t>& _bits)
    {
        std::string bytes = _magic;
        for (UInt value : {_width, _height})
        {
            bytes += char(value & 0xff);
            bytes += char(value >> 8);
        }
        return bytes + std::string(_bits.begin(), _bits.end());
    }

    TEST(MaskBits, ANewMaskIsEmptyAndHasNoSolidPixel)
    {
        cLooseMask mask;
        EXPECT_EQ(mask.getWidth(), 0u);
        EXPECT_EQ(mask.getHeight(), 0u);
        // Even (0, 0) lies outside a 0x0 mask, so the answer must be false and not depend on a
        // stored bit.
        EXPECT_FALSE(mask.isSet(0, 0));
    }

    TEST(MaskBits, PixelZeroOneOfAThreeByThreeMaskIsBitThreeOfTheFirstByte)
    {
        cLooseMask mask;
        mask.setSize(3, 3);
        // 0x10 is 0001 0000, so the one solid pixel is number 3 = 0 + 1 * 3, the start of the
        // second row.
        setBytes(mask, {0x10, 0x00});
        EXPECT_EQ(picture(mask), "...|#..|...");
    }

    // Each pixel i = x + y * width is bit 7 - i % 8 of byte i / 8, rows unpadded.
    TEST(MaskBits, EveryPixelHasItsOwnBitInRowOrder)
    {
        // Sizes such as 3x3, 5x2 and 7x4 have rows that cross a byte boundary, so padding at the
        // end of a row would move the later pixels and fail here.
        for (auto [width, height] : {std::pair<UInt, UInt>{3, 3}, {8, 1}, {5, 2}, {1, 9}, {7, 4}})
            for (UInt pixel = 0; pixel < width * height; ++pixel)
            {
                cLooseMask mask;
                mask.setSize(width, height);
                std::vector<uint8_t> bytes(bufferSize(width, height), 0);
                // Pixel 10, for example, is in byte 10 / 8 = 1 with the bit 0x80 >> 2 = 0x20.
                bytes[pixel / 8] = uint8_t(0x80 >> (pixel % 8));
                setBytes(mask, bytes);
                for (UInt y = 0; y < height; ++y)
                    for (UInt x = 0; x < width; ++x)
                        EXPECT_EQ(mask.isSet(x, y), x + y * width == pixel)
                            << width << "x" << height << " bit " << pixel << " pixel (" << x << ", " << y << ")";
            }
    }

    // The buffer holds (width * height) / 8 + 1 bytes: data of that length is
    // taken, one byte more is refused whole.
    TEST(MaskBits, BufferHoldsOneByteMoreThanThePixelCountDividedByEight)
    {
        for (auto [width, height] : {std::pair<UInt, UInt>{3, 3}, {8, 1}, {4, 4}, {17, 1}})
        {
            SCOPED_TRACE(testing::Message() << width << "x" << height);
            cLooseMask mask;
            mask.setSize(width, height);
            // All bits are on, so copying even the first byte would make pixel (0, 0) solid.
            setBytes(mask, std::vector<uint8_t>(bufferSize(width, height) + 1, 0xff));
            EXPECT_FALSE(mask.isSet(0, 0)) << "longer data must copy nothing";
            // The last pixel shows that the data arrived to its end: for 17x1 it is pixel 16, the
            // first bit of byte 2 in a buffer of 17 / 8 + 1 = 3 bytes.
            setBytes(mask, std::vector<uint8_t>(bufferSize(width, height), 0xff));
            EXPECT_TRUE(mask.isSet(width - 1, height - 1));
        }
    }

    TEST(MaskBits, ShorterDataFillsOnlyTheLeadingBytes)
    {
        cLooseMask mask;
        mask.setSize(12, 1);
        // Twelve pixels need two bytes. Only byte 0 is given, so pixels 8 to 11 in byte 1 keep the
        // clear state they had after setSize().
        setBytes(mask, {0xff});
        EXPECT_EQ(picture(mask), "########....");
    }

    TEST(MaskBits, PixelsOutsideTheMaskAreNeverSet)
    {
        cLooseMask mask;
        mask.setSize(3, 3);
        // Every bit of the buffer is set, including the seven past the last pixel.
        setBytes(mask, {0xff, 0xff});
        EXPECT_TRUE(mask.isSet(2, 2));
        // Each coordinate has to be checked against its own limit. By index alone, (3, 0) would be
        // bit 3, which belongs to pixel (0, 1), and (0, 3) would be bit 9 in the unused tail; both
        // are set here. The largest UInt also makes x + y * width overflow.
        const UInt far = std::numeric_limits<UInt>::max();
        for (auto [x, y] : {std::pair<UInt, UInt>{3, 0}, {0, 3}, {3, 3}, {far, 0}, {0, far}, {far, far}})
            EXPECT_FALSE(mask.isSet(x, y)) << "(" << x << ", " << y << ")";
    }

    TEST(MaskBits, ResizingKeepsTheLeadingBytesAndClearsNewOnes)
    {
        cLooseMask mask;
        mask.setSize(4, 2);
        // 0xa5 is 1010 0101 and covers all eight pixels of 4x2. The 0xff lands in the extra byte,
        // where no pixel shows it until the mask grows.
        setBytes(mask, {0xa5, 0xff});
        EXPECT_EQ(picture(mask), "#.#.|.#.#");

        mask.setSize(4, 4);
        EXPECT_EQ(mask.getHeight(), 4u);
        // Byte 1 (0xff) survives as pixels 8 to 15; byte 2 is new and clear.
        EXPECT_EQ(picture(mask), "#.#.|.#.#|####|####");

        // The bits are not rearranged for the new width: pixels 0 to 3 are still the leading 1010
        // of 0xa5, now read in rows of two.
        mask.setSize(2, 2);
        EXPECT_EQ(picture(mask), "#.|#.");
    }

    // Writes a 2D image, pixel colours given by a function. The DDS writer
    // takes only power-of-two sizes; the PNG writer always adds alpha except
    // to greyscale.
    void writeImage(const std::string& _path, Ogre::PixelFormat _format, UInt _width, UInt _height,
                    const std::function<Ogre::ColourValue(UInt, UInt)>& _colour)
    {
        Ogre::Image image;
        image.create(_format, _width, _height);
        for (UInt y = 0; y < _height; ++y)
            for (UInt x = 0; x < _width; ++x)
                image.setColourAt(_colour(x, y), x, y, 0);
        // Ogre picks the writer by the extension of the path, so the caller's file name decides
        // between DDS and PNG.
        image.save(_path);
    }

    // Decodes every file of type "noredalpha" as a 4x4 image in a compressed
    // format that has neither a red nor an alpha channel of its own.
    class cNoRedAlphaCodec : public Ogre::ImageCodec
    {
    public:
        // The stream is ignored, so the file may hold any bytes. The loader passes its own image
        // through _output, to be created in place.
        void decode(const Ogre::DataStreamPtr&, const Ogre::Any& _output) const override
        {
            Ogre::any_cast<Ogre::Image*>(_output)->create(Ogre::PF_DXT1, 4, 4);
        }
        Ogre::String getType() const override { return "noredalpha"; }
        // An empty answer means that data is never recognised as this type by its first bytes; the
        // codec is reached by its type name.
        Ogre::String magicNumberToFileExt(const char*, size_t) const override { return ""; }
    };

    class MaskResource : public testing::Test
    {
    protected:
        // Declared first because it makes the Ogre root when there is none, and the manager
        // registers with Ogre's resource groups as it is constructed. Members are destroyed in
        // reverse order, so the manager goes before the group and the root.
        test::cGameDataFolder mData;
        test::cCapturedLog mLog;
        cMaskResourceManager mManager;

        MaskPtr load(const std::string& _name) { return MaskPtr(mManager.load(_name, GAME_DATA_GROUP)); }

        // Tells whether the mask came from an image: this warning is expected for images and must
        // be absent for "MASK" files.
        bool generated(const std::string& _name) const
        {
            return mLog.contains("Warning: Mask " + _name + " is generated from texture");
        }
    };

    // Does not use the MaskResource fixture, which already holds a manager: a second one cannot be
    // constructed beside it.
    TEST(MaskManager, ServesTheMaskTypeWhileItLives)
    {
        test::cGameDataFolder data;
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        {
            // The inner block ends the manager while the resource groups still exist, so the
            // checks after it can see that the type and the instance were both given up.
            cMaskResourceManager manager;
            EXPECT_EQ(manager.getResourceType(), "Mask");
            EXPECT_EQ(groups._getResourceManager("Mask"), &manager);
            EXPECT_EQ(cMaskResourceManager::getInstance(), &manager);
            // The refused second manager must not take the "Mask" type away from the first, which
            // the next line checks.
            EXPECT_THROW(cMaskResourceManager(), Ogre::Exception);
            EXPECT_EQ(groups._getResourceManager("Mask"), &manager);
        }
        EXPECT_THROW(groups._getResourceManager("Mask"), Ogre::Exception);
        EXPECT_EQ(cMaskResourceManager::getInstance(), nullptr);
    }

    // Any name that ends in "mask", whatever its case, is a "MASK" file.
    TEST_F(MaskResource, NamesEndingInMaskAreReadAsMaskFiles)
    {
        for (const std::string name : {"button.mask", "BUTTON2.MASK", "Button3.Mask", "plainmask"})
        {
            SCOPED_TRACE(name);
            // 0x88 is 1000 1000, which sets pixels 0 and 4. Each name in the list is different, so
            // no load can be answered with a mask that an earlier turn left in the manager.
            mData.write(name, maskFile("MASK", 3, 2, {0x88}));
            MaskPtr mask = load(name);
            ASSERT_TRUE(mask);
            EXPECT_TRUE(mask->isLoaded());
            EXPECT_EQ(picture(*mask), "#..|.#.");
            EXPECT_FALSE(generated(name));
        }
    }

    TEST_F(MaskResource, SizesInTheHeaderAreLittleEndian)
    {
        // Read with the bytes swapped, 258 (0x0102) would become 513. The buffer is 258 / 8 + 1 =
        // 33 bytes, and each 0x01 sets the last pixel of its eight, so pixel 7 is solid and pixel
        // 8 clear.
        mData.write("wide.mask", maskFile("MASK", 258, 1, std::vector<uint8_t>(33, 0x01)));
        MaskPtr mask = load("wide.mask");
        EXPECT_EQ(mask->getWidth(), 258u);
        EXPECT_EQ(mask->getHeight(), 1u);
        EXPECT_TRUE(mask->isSet(7, 0));
        EXPECT_FALSE(mask->isSet(8, 0));
        // The bit buffer (33 bytes) plus 8.
        EXPECT_EQ(mask->getSize(), 41u);
    }

    TEST_F(MaskResource, MaskFileDataLongerThanTheBufferIsIgnored)
    {
        // 3x3 has a buffer of two bytes, so the third makes the data too long. The size from the
        // header stays in force and the pixels stay clear.
        mData.write("long.mask", maskFile("MASK", 3, 3, {0xff, 0xff, 0xff}));
        MaskPtr mask = load("long.mask");
        EXPECT_EQ(picture(*mask), "...|...|...");
    }

    TEST_F(MaskResource, ABadHeaderIsLoggedAndLeavesAnEmptyMask)
    {
        // The cases are a wrong magic, no bytes at all, a magic without sizes, and a height cut
        // after its first byte. The last one gives its length of 7 because the text contains a
        // zero byte, which would otherwise end it early.
        const std::vector<std::pair<std::string, std::string>> files = {
            {"magic.mask", maskFile("MAZK", 3, 3, {0xff, 0xff})},
            {"empty.mask", ""},
            {"magiconly.mask", "MASK"},
            {"short.mask", std::string("MASK\x03\x00\x03", 7)},
        };
        for (const auto& [name, bytes] : files)
        {
            SCOPED_TRACE(name);
            mData.write(name, bytes);
            MaskPtr mask = load(name);
            EXPECT_TRUE(mLog.contains("Error: Mask " + name + " has invalid header"));
            EXPECT_EQ(mask->getWidth(), 0u);
            EXPECT_EQ(mask->getHeight(), 0u);
            EXPECT_FALSE(mask->isSet(0, 0));
        }
    }

    // A header is believed only as far as the file holds the bits it promises:
    // ten bytes claiming 58624 x 58624 pixels must not cost 430 MB.
    TEST_F(MaskResource, ASizeTheFileDoesNotHoldIsRefusedBeforeAllocating)
    {
        // The second file is the smallest miss: 4x4 has 16 pixels and needs two bytes of bits, but
        // only one follows the header.
        const std::vector<std::pair<std::string, std::string>> files = {
            {"huge.mask", maskFile("MASK", 58624, 58624, {0xff, 0xff})},
            {"onebyteshort.mask", maskFile("MASK", 4, 4, {0xff})},
        };
        for (const auto& [name, bytes] : files)
        {
            SCOPED_TRACE(name);
            mData.write(name, bytes);
            MaskPtr mask = load(name);
            EXPECT_TRUE(mLog.contains("Error: Mask " + name + " claims "));
            EXPECT_EQ(mask->getWidth(), 0u);
            EXPECT_EQ(mask->getHeight(), 0u);
            EXPECT_EQ(mask->getSize(), 8u);   // an empty bit buffer
        }
        // Two bytes are enough for 16 pixels, although the buffer in memory has 16 / 8 + 1 = 3. A
        // file need not supply the extra byte. 0x0f leaves pixels 8 to 11 clear and sets 12 to 15.
        mData.write("exact.mask", maskFile("MASK", 4, 4, {0xff, 0x0f}));
        EXPECT_EQ(picture(*load("exact.mask")), "####|####|....|####");
    }

    TEST_F(MaskResource, ABadHeaderKeepsTheBitsTheMaskHad)
    {
        mData.write("kept.mask", "NOPE");
        // createResource() makes the mask without loading it, so it can be given a size and bits
        // before load() meets the bad header.
        MaskPtr mask(mManager.createResource("kept.mask", GAME_DATA_GROUP));
        mask->setSize(2, 2);
        setBytes(*mask, {0x90});
        mask->load();
        EXPECT_TRUE(mLog.contains("Error: Mask kept.mask has invalid header"));
        EXPECT_EQ(picture(*mask), "#.|.#");
    }

    TEST_F(MaskResource, AManualRequestIsLoadedFromTheFile)
    {
        mData.write("manual.mask", maskFile("MASK", 2, 1, {0x40}));
        // The last argument asks for a manually loaded resource. The mask does not take that on,
        // so load() still reads the file; 0x40 sets pixel 1.
        MaskPtr mask(mManager.createResource("manual.mask", GAME_DATA_GROUP, true));
        EXPECT_FALSE(mask->isManuallyLoaded());
        mask->load();
        EXPECT_EQ(picture(*mask), ".#");
    }

    // Covers both ways of loading, since one name ends in "mask" and the other goes to the image
    // reader.
    TEST_F(MaskResource, AMissingFileThrowsToTheCaller)
    {
        EXPECT_THROW(load("missing.mask"), Ogre::FileNotFoundException);
        EXPECT_THROW(load("missing.png"), Ogre::FileNotFoundException);
    }

    TEST_F(MaskResource, AnImageWithAlphaUsesAlphaEvenWhereRedIsFull)
    {
        // Red is 0 where alpha is set and 1 where alpha is clear.
        writeImage(mData.path("mask_button.png"), Ogre::PF_A8R8G8B8, 3, 2, [](UInt x, UInt y) {
            // A checkerboard in alpha with its inverse in red: a mask built from red would come
            // out as ".#.|#.#".
            bool solid = (x + y) % 2 == 0;
            return Ogre::ColourValue(solid ? 0.0f : 1.0f, 0.5f, 0.5f, solid ? 1.0f : 0.0f);
        });
        // writeImage() saves straight to disk, without mData.write(), so the folder must be
        // indexed again before the manager can find the file.
        mData.refresh();
        MaskPtr mask = load("mask_button.png");
        EXPECT_TRUE(generated("mask_button.png"));
        EXPECT_EQ(mask->getWidth(), 3u);
        EXPECT_EQ(mask->getHeight(), 2u);
        EXPECT_EQ(picture(*mask), "#.#|.#.");
    }

    TEST_F(MaskResource, AnImageWithoutAlphaUsesRed)
    {
        // Off the diagonal red is 0 while green and blue are full, so a mask made from another
        // channel or from brightness would not match.
        auto redDiagonal = [](UInt x, UInt y) {
            return x == y ? Ogre::ColourValue(1, 0, 0) : Ogre::ColourValue(0, 1, 1);
        };
        writeImage(mData.path("rgb.dds"), Ogre::PF_R8G8B8, 4, 4, redDiagonal);
        writeImage(mData.path("grey.png"), Ogre::PF_L8, 4, 4, [](UInt x, UInt y) {
            return x == y ? Ogre::ColourValue::White : Ogre::ColourValue::Black;
        });
        mData.refresh();
        for (const std::string name : {"rgb.dds", "grey.png"})
        {
            SCOPED_TRACE(name);
            MaskPtr mask = load(name);
            EXPECT_TRUE(generated(name));
            EXPECT_EQ(picture(*mask), "#...|.#..|..#.|...#");
        }
    }

    // A channel must be above 0.001 (as a Float): 0.001 itself stays clear.
    TEST_F(MaskResource, AChannelMustExceedTheThreshold)
    {
        const Float levels[] = {0, 0.001f, 0.0011f, 0.5f};
        // The float formats keep the levels apart. In eight bits 0.001 and 0.0011 would both round
        // to 0, as 0.0011 * 255 is about 0.28. Red is 1 in every pixel here, so a mask taken from
        // red would be "####".
        writeImage(mData.path("alpha.dds"), Ogre::PF_FLOAT32_RGBA, 4, 1,
                   [&](UInt x, UInt) { return Ogre::ColourValue(1, 1, 1, levels[x]); });
        writeImage(mData.path("red.dds"), Ogre::PF_FLOAT32_R, 4, 1,
                   [&](UInt x, UInt) { return Ogre::ColourValue(levels[x], 0, 0); });
        mData.refresh();
        EXPECT_EQ(picture(*load("alpha.dds")), "..##");
        EXPECT_EQ(picture(*load("red.dds")), "..##");
    }

    TEST_F(MaskResource, AnImageWithNeitherAlphaNorRedIsRefused)
    {
        cNoRedAlphaCodec codec;
        Ogre::Codec::registerCodec(&codec);
        mData.write("swatch.noredalpha", "any");
        MaskPtr mask = load("swatch.noredalpha");
        // Ogre holds a pointer to this local codec, so it is unregistered before the codec goes
        // out of scope. The refusal is logged and not thrown, so control gets here after the load.
        Ogre::Codec::unregisterCodec(&codec);
        EXPECT_TRUE(mLog.contains(
            "Error: Mask texture swatch.noredalpha has unsupported format. Mast be alpha or red chanel"));
        EXPECT_EQ(mask->getWidth(), 0u);
        EXPECT_FALSE(mask->isSet(0, 0));
    }

    TEST_F(MaskResource, AnUnreadableImageThrowsToTheCaller)
    {
        mData.write("broken.png", "not a png");
        EXPECT_THROW(load("broken.png"), Ogre::Exception);
        // The manager still knows the resource by name after the failed load, but it must not
        // count as loaded.
        EXPECT_FALSE(mManager.getResourceByName("broken.png", GAME_DATA_GROUP)->isLoaded());
    }

    TEST_F(MaskResource, AMaskHandleIsTakenFromTheGenericHandle)
    {
        mData.write("handle.mask", maskFile("MASK", 1, 1, {0x80}));
        Ogre::ResourcePtr resource = mManager.load("handle.mask", GAME_DATA_GROUP);
        MaskPtr mask;
        // The handle is created empty and assigned afterwards, to exercise assignment; load() in
        // the fixture covers construction from a generic handle.
        mask = resource;
        EXPECT_EQ(mask.get(), resource.get());
        EXPECT_TRUE(mask->isSet(0, 0));
    }
}
