// The text fonts in the built Data.pack, read through OGRE as the engine reads
// them: the scripts parse into image fonts, every character the game needs has
// a glyph rectangle on whole pixels of its atlas, the shipped texts use no
// character outside the fonts, and the build makes the same files every time.
#include "cFontFace.h"
#include "cGeneratorRegistry.h"
#include "generators.h"
#include "generators/textFontGenerator.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"

#include <OgreArchiveManager.h>
#include <OgreFontManager.h>
#include <OgreImage.h>
#include <OgreOverlaySystem.h>
#include <OgreTextureManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <cmath>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace
{
    const char* const kGroup = "FontTest";

    struct sFontCase
    {
        const char* name;
        uint32_t pixelSize;
    };

    // The sizes must stay in ascending order, because LargerFontsHaveTallerLines compares each
    // font with the one before. Each name is also the base name of the font's files in the pack.
    const sFontCase kFonts[] = {{"main_12", 12}, {"main_16", 16}, {"main_28", 28}};

    // GoogleTest finds this function by the argument's type and prints the font's name instead of
    // the raw bytes of the struct.
    void PrintTo(const sFontCase& _font, std::ostream* _out) { *_out << _font.name; }

    std::string packPath(const std::string& _pack)
    {
        return std::string(tez::test::kRuntimeDir) + "/Data/" + _pack;
    }

    // Printable ASCII with "_" for the caret, Latin-1, the typographic marks
    // texts are written with, and the stand-in for unknown characters.
    std::vector<Ogre::Font::CodePoint> requiredCodePoints()
    {
        // The result holds 95 + 96 + 10 = 201 different code points. The control characters from
        // 0x7F to 0x9F between the first two ranges are left out.
        std::vector<Ogre::Font::CodePoint> codePoints;
        for (Ogre::Font::CodePoint c = 0x20; c <= 0x7E; ++c)
            codePoints.push_back(c);
        for (Ogre::Font::CodePoint c = 0xA0; c <= 0xFF; ++c)
            codePoints.push_back(c);
        for (Ogre::Font::CodePoint c :
             {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026, 0x20AC, 0x2122, 0xFFFD})
            codePoints.push_back(c);
        return codePoints;
    }

    // Space and no-break space. Every other required character must show ink, the soft hyphen
    // U+00AD included.
    bool isBlank(Ogre::Font::CodePoint _codePoint)
    {
        return _codePoint == 0x20 || _codePoint == 0xA0;
    }

    // A glyph rectangle in atlas pixels.
    struct sPixelBox
    {
        // Right and bottom lie one past the last pixel, so right - left is the width.
        int left, top, right, bottom;
        bool overlaps(const sPixelBox& _other) const
        {
            // With exclusive ends, boxes that share an edge do not overlap: for 1 to 8 beside 8 to
            // 15 the test 8 < 8 fails.
            return left < _other.right && _other.left < right && top < _other.bottom && _other.top < bottom;
        }
    };

    // How many continuation bytes follow a UTF-8 lead byte; -1 for no lead byte.
    int continuationBytes(unsigned char _lead)
    {
        // The leading bits tell the length: 0xC3 >> 5 is 0x6, 0xE2 >> 4 is 0xE and 0xF0 >> 3 is
        // 0x1E. A continuation byte such as 0x80 matches none of the patterns, and neither does
        // 0xF8.
        if (_lead < 0x80)
            return 0;
        if ((_lead >> 5) == 0x6)
            return 1;
        if ((_lead >> 4) == 0xE)
            return 2;
        if ((_lead >> 3) == 0x1E)
            return 3;
        return -1;
    }

    // The code points of UTF-8 text and of its numeric character references;
    // false when the text is no valid UTF-8.
    bool collectCodePoints(const std::string& _text, std::set<uint32_t>& _codePoints)
    {
        // The index moves on at the end of the body by the length of the whole sequence, so each
        // pass starts at a lead byte.
        for (size_t i = 0; i < _text.size();)
        {
            const auto lead = static_cast<unsigned char>(_text[i]);
            const int extra = continuationBytes(lead);
            // The last byte of the sequence is at i + extra and must lie inside the text. In
            // "a\xE2\x80" the lead at 1 needs index 3, but the size is 3, so the text is refused
            // before anything is read past its end.
            if (extra < 0 || i + size_t(extra) >= _text.size())
                return false;
            // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
            // continuation bytes.
            uint32_t codePoint = extra == 0 ? lead : lead & (0x3F >> extra);
            for (int k = 1; k <= extra; ++k)
            {
                const auto next = static_cast<unsigned char>(_text[i + k]);
                // Continuation bytes have 10 as their top two bits. Anything else means that the
                // sequence broke off early.
                if ((next & 0xC0) != 0x80)
                    return false;
                // Each continuation byte adds six bits. For E2 80 94 the value goes from 0x2
                // through 0x80 to 0x2014.
                codePoint = (codePoint << 6) | (next & 0x3F);
            }
            _codePoints.insert(codePoint);
            i += extra + 1;
        }
        // The references are added on top of their own spelling: "&#x4E00;" yields U+4E00 and also
        // "&", "#", "x" and the rest, which the loop above has already put in. The expression is
        // static, so it is compiled only once.
        static const std::regex reference("&#(x[0-9A-Fa-f]+|[0-9]+);");
        for (std::sregex_iterator it(_text.begin(), _text.end(), reference), end; it != end; ++it)
        {
            const std::string number = (*it)[1];
            // The captured number still carries its "x" when it is hexadecimal: "x4E00" is cut to
            // "4E00" and read in base 16, while "8230" is read in base 10 and gives 0x2026.
            _codePoints.insert(number[0] == 'x' ? std::stoul(number.substr(1), nullptr, 16)
                                                : std::stoul(number, nullptr, 10));
        }
        return true;
    }

    // Data.pack mounted in a resource group of its own, its scripts parsed.
    class cFontPackFixture : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite()
        {
            // The log capture starts before everything else, so that it holds the messages of the
            // script parsing, which the first font test searches.
            msLog = new tez::test::cCapturedLog();
            msRoot = new Ogre::Root("", "", "");
            // The codec decodes the PNG atlases that atlasOf() loads.
            msRoot->loadPlugin(std::string(TEZ_OGRE_PLUGIN_DIR) + "/Codec_STBI");
            // The overlay system brings the font manager. It has to exist before the group is
            // initialised, or nothing would parse the font scripts.
            msOverlaySystem = new Ogre::OverlaySystem();
            // The pack's material scripts name textures: without a render
            // system, a texture manager that makes no GPU textures reads them.
            msTextures = new Ogre::DefaultTextureManager();
            Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
            groups.createResourceGroup(kGroup);
            groups.addResourceLocation(packPath("Data.pack"), "Zip", kGroup, true);
            // This is the step that parses the scripts, so the managers above must all be in place
            // by now.
            groups.initialiseResourceGroup(kGroup);
        }

        static void TearDownTestSuite()
        {
            // The managers go before the root, whose resource system they are registered with, and
            // the log capture outlives them all.
            delete msOverlaySystem;
            delete msTextures;
            delete msRoot;
            delete msLog;
        }

        // An unknown name gives a null pointer, not an exception.
        static Ogre::FontPtr font(const std::string& _name)
        {
            return Ogre::FontManager::getSingleton().getByName(_name, kGroup);
        }

        static Ogre::Image atlasOf(const Ogre::FontPtr& _font)
        {
            Ogre::Image image;
            // The image comes from the source the parsed font names, so the script and the atlas
            // are checked as a pair. A stream has no file name to tell its format, hence the
            // explicit "png".
            image.load(Ogre::ResourceGroupManager::getSingleton().openResource(_font->getSource(), kGroup), "png");
            return image;
        }

        // The glyph's rectangle in atlas pixels; fails the test when it does
        // not lie on whole pixels inside the atlas.
        static sPixelBox pixelBox(const Ogre::Font::UVRect& _uv, const Ogre::Image& _atlas)
        {
            const float width = float(_atlas.getWidth()), height = float(_atlas.getHeight());
            // Texture coordinates are fractions of the atlas: 0.015625 of a side of 64 is pixel 1.
            const float edges[4] = {_uv.left * width, _uv.top * height, _uv.right * width, _uv.bottom * height};
            for (float edge : edges)
                EXPECT_NEAR(edge, std::round(edge), 1e-3f) << "not on a pixel edge";
            EXPECT_TRUE(_uv.left >= 0 && _uv.top >= 0 && _uv.right <= 1 && _uv.bottom <= 1);
            // Rounding instead of truncating matters, since float error can leave an edge at
            // 0.99999, which a cast would turn into 0. The expectations above do not stop the
            // test, so a box is returned even for a bad rectangle.
            return {int(std::lround(edges[0])), int(std::lround(edges[1])), int(std::lround(edges[2])),
                    int(std::lround(edges[3]))};
        }

        // The alpha comes back in the range 0 to 1, the scale of the ink threshold of 0.5. The
        // last argument of getColourAt() is the depth slice.
        static float alphaAt(const Ogre::Image& _atlas, int _x, int _y)
        {
            return _atlas.getColourAt(size_t(_x), size_t(_y), 0).a;
        }

        static inline tez::test::cCapturedLog* msLog = nullptr;
        static inline Ogre::Root* msRoot = nullptr;
        static inline Ogre::OverlaySystem* msOverlaySystem = nullptr;
        static inline Ogre::TextureManager* msTextures = nullptr;
    };

    // Tests with and without a parameter need different fixture classes. GoogleTest finishes one
    // suite before it starts the next, so the static members inherited by both are set up and torn
    // down in turn and never shared at the same time.
    class TextFontsTest : public cFontPackFixture, public ::testing::WithParamInterface<sFontCase>
    {
    };

    class FontPackTest : public cFontPackFixture
    {
    };
}

TEST_P(TextFontsTest, ParsesIntoAnImageFontOnItsAtlasWithoutScriptErrors)
{
    const Ogre::FontPtr parsed = font(GetParam().name);
    ASSERT_TRUE(parsed) << "no font " << GetParam().name << " in Data.pack";
    EXPECT_EQ(parsed->getType(), Ogre::FT_IMAGE);
    EXPECT_EQ(parsed->getSource(), "fonts/" + std::string(GetParam().name) + ".png");
    EXPECT_TRUE(Ogre::ResourceGroupManager::getSingleton().resourceExists(kGroup, parsed->getSource()));
    const std::string script = "fonts/" + std::string(GetParam().name) + ".fontdef";
    std::vector<std::string> complaints;
    // Searching for "rror" finds both "Error" and "error". Only lines that also name this font's
    // script count.
    for (const std::string& line : msLog->lines())
        if (line.find(script) != std::string::npos && line.find("rror") != std::string::npos)
            complaints.push_back(line);
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(complaints.empty()) << complaints.size() << " complaints, the first: " << complaints.front();
}

TEST_P(TextFontsTest, EveryRequiredCharacterHasAGlyphOnWholePixelsOfOneLine)
{
    const Ogre::FontPtr parsed = font(GetParam().name);
    ASSERT_TRUE(parsed);
    const Ogre::Image atlas = atlasOf(parsed);
    // An aspect ratio taken from texture coordinates equals the one in pixels only when both sides
    // of the atlas have the same length.
    ASSERT_EQ(atlas.getWidth(), atlas.getHeight()) << "glyph aspect ratios assume a square atlas";
    ASSERT_EQ(atlas.getWidth() & (atlas.getWidth() - 1), 0u) << "not a power of two";

    std::set<int> heights;
    for (Ogre::Font::CodePoint codePoint : requiredCodePoints())
    {
        SCOPED_TRACE(assetgen::codePointName(codePoint));
        const Ogre::Font::GlyphInfo* glyph = nullptr;
        // getGlyphInfo() throws for a character the font lacks. The pointer carries the result out
        // of the macro, which a reference could not do.
        ASSERT_NO_THROW(glyph = &parsed->getGlyphInfo(codePoint));
        const sPixelBox box = pixelBox(glyph->uvRect, atlas);
        EXPECT_GT(box.right, box.left);
        EXPECT_GT(box.bottom, box.top);
        // A glyph 8 pixels wide on a line of 19 must report about 0.421.
        EXPECT_NEAR(glyph->aspectRatio, float(box.right - box.left) / float(box.bottom - box.top), 1e-4f);
        heights.insert(box.bottom - box.top);

        float ink = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                ink = std::max(ink, alphaAt(atlas, x, y));
        // The strongest alpha in the cell decides: exactly zero for the blanks, and at least half
        // opaque for the others, so that a faint smear does not pass as a glyph.
        if (isBlank(codePoint))
            EXPECT_EQ(ink, 0.0f);
        else
            EXPECT_GE(ink, 0.5f) << "no visible ink";
    }
    // Every height went into a set, so a single entry means that all glyphs share it.
    EXPECT_EQ(heights.size(), 1u) << "the glyphs do not share one line height";
    const int lineHeight = *heights.begin();
    // The limits are 12 to 18 pixels for the smallest font, 16 to 24 for the middle one and 28 to
    // 42 for the largest.
    EXPECT_GE(lineHeight, int(GetParam().pixelSize));
    EXPECT_LE(lineHeight, int(GetParam().pixelSize) * 3 / 2);
}

TEST_P(TextFontsTest, GlyphsDoNotTouchOneAnother)
{
    const Ogre::FontPtr parsed = font(GetParam().name);
    ASSERT_TRUE(parsed);
    const Ogre::Image atlas = atlasOf(parsed);
    std::vector<std::pair<Ogre::Font::CodePoint, sPixelBox>> boxes;
    for (Ogre::Font::CodePoint codePoint : requiredCodePoints())
        boxes.emplace_back(codePoint, pixelBox(parsed->getGlyphInfo(codePoint).uvRect, atlas));

    for (size_t i = 0; i < boxes.size(); ++i)
    {
        const sPixelBox& box = boxes[i].second;
        SCOPED_TRACE(assetgen::codePointName(boxes[i].first));
        // A clear frame one pixel wide: filtering at the edges samples no neighbour.
        ASSERT_TRUE(box.left >= 1 && box.top >= 1 && box.right < int(atlas.getWidth()) &&
                    box.bottom < int(atlas.getHeight()));
        // The row above the box and the row at its exclusive bottom edge are read from one pixel
        // left of it to one pixel right, so the four corners are covered too.
        for (int x = box.left - 1; x <= box.right; ++x)
            EXPECT_TRUE(alphaAt(atlas, x, box.top - 1) == 0 && alphaAt(atlas, x, box.bottom) == 0) << x;
        for (int y = box.top; y < box.bottom; ++y)
            EXPECT_TRUE(alphaAt(atlas, box.left - 1, y) == 0 && alphaAt(atlas, box.right, y) == 0) << y;
        // Starting at i + 1 compares each pair once. The clear frame alone would miss an overlap
        // with a blank glyph, which has no ink to find.
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(box.overlaps(boxes[j].second)) << assetgen::codePointName(boxes[j].first);
    }
}

TEST_P(TextFontsTest, GlyphWidthsAreTheFontsAdvances)
{
    const Ogre::FontPtr parsed = font(GetParam().name);
    ASSERT_TRUE(parsed);
    const Ogre::Image atlas = atlasOf(parsed);
    // The glyphs are rendered again from the source font at the same size, so the widths in the
    // pack are held against the rasteriser and not against a fixed table.
    const assetgen::cFontFace face(assetgen::kTextFontSource, GetParam().pixelSize);
    for (Ogre::Font::CodePoint codePoint : requiredCodePoints())
    {
        SCOPED_TRACE(assetgen::codePointName(codePoint));
        const sPixelBox box = pixelBox(parsed->getGlyphInfo(codePoint).uvRect, atlas);
        EXPECT_EQ(box.right - box.left, face.render(codePoint).advance);
    }
    // DejaVu Sans sets its figures in one width, so columns of numbers line up.
    std::set<int> figureWidths;
    for (Ogre::Font::CodePoint digit = '0'; digit <= '9'; ++digit)
    {
        const sPixelBox box = pixelBox(parsed->getGlyphInfo(digit).uvRect, atlas);
        // Ten equal widths leave one entry in the set.
        figureWidths.insert(box.right - box.left);
    }
    EXPECT_EQ(figureWidths.size(), 1u);
}

TEST_P(TextFontsTest, AtlasAndScriptAreTheSameOnEveryBuild)
{
    assetgen::cGeneratorRegistry registry;
    assetgen::registerAllGenerators(registry);
    const std::string name = GetParam().name;
    int found = 0;
    for (const assetgen::sGenerator& generator : registry.generators())
    {
        // rfind() from position 0 matches only at the start of the path. The dot after the name
        // keeps "main_12" from also matching a longer name such as "main_128".
        if (generator.pack != "game" || generator.path.rfind("fonts/" + name + ".", 0) != 0)
            continue;
        SCOPED_TRACE(generator.path);
        ++found;
        const assetgen::tBytes first = generator.make();
        // Making the file twice in one run shows output that varies between calls, while the
        // comparison with the packed bytes below shows a pack built from other input.
        EXPECT_EQ(generator.make(), first);
        const std::string packed =
            Ogre::ResourceGroupManager::getSingleton().openResource(generator.path, kGroup)->getAsString();
        EXPECT_EQ(packed, std::string(first.begin(), first.end())) << "Data.pack is stale";
    }
    // Without this count the test would pass when no generator matched and the loop compared
    // nothing.
    EXPECT_EQ(found, 2) << "expected the atlas and the script";
}

INSTANTIATE_TEST_SUITE_P(Fonts, TextFontsTest, ::testing::ValuesIn(kFonts),
                         [](const ::testing::TestParamInfo<sFontCase>& _info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, which limits what the entries of kFonts may be called.
                             return std::string(_info.param.name);
                         });

TEST_F(FontPackTest, LargerFontsHaveTallerLines)
{
    int previous = 0;
    for (const sFontCase& size : kFonts)
    {
        const Ogre::FontPtr parsed = font(size.name);
        ASSERT_TRUE(parsed);
        const Ogre::Image atlas = atlasOf(parsed);
        // Any glyph would do here, because all glyphs of a font share one line height.
        const sPixelBox box = pixelBox(parsed->getGlyphInfo('M').uvRect, atlas);
        EXPECT_GT(box.bottom - box.top, previous) << size.name;
        previous = box.bottom - box.top;
    }
}

TEST_F(FontPackTest, ShippedTextsUseOnlyCharactersOfTheFonts)
{
    for (const char* pack : {"engine.pack", "Data.pack", "Sounds.pack"})
    {
        Ogre::Archive* archive = Ogre::ArchiveManager::getSingleton().load(packPath(pack), "Zip", true);
        // The search goes into subfolders and returns files, not directories.
        const Ogre::StringVectorPtr names = archive->find("*.xml", true, false);
        for (const std::string& name : *names)
        {
            // The set reduces a file to its distinct characters, so each is looked up once per
            // font. Tags and attributes are scanned along with the text.
            std::set<uint32_t> codePoints;
            EXPECT_TRUE(collectCodePoints(archive->open(name)->getAsString(), codePoints))
                << pack << ": " << name << " is no valid UTF-8";
            for (const sFontCase& size : kFonts)
                for (uint32_t codePoint : codePoints)
                {
                    // Tabs and line breaks only lay out the XML and need no glyph.
                    if (codePoint == '\t' || codePoint == '\n' || codePoint == '\r')
                        continue;
                    EXPECT_NO_THROW(font(size.name)->getGlyphInfo(codePoint))
                        << pack << ": " << name << " uses " << assetgen::codePointName(codePoint)
                        << ", which " << size.name << " lacks";
                }
        }
        Ogre::ArchiveManager::getSingleton().unload(archive);
    }
}

TEST(ShippedTextScan, FindsEveryCharacterAndRefusesBrokenUtf8)
{
    std::set<uint32_t> codePoints;
    // The text holds sequences of one, two, three and four bytes, then a hexadecimal and a decimal
    // reference. The four-byte one, F0 9F 98 80, decodes to 0x1F600.
    EXPECT_TRUE(collectCodePoints("a\xC3\xA9\xE2\x80\x94\xF0\x9F\x98\x80 &#x4E00; &#8230;", codePoints));
    EXPECT_EQ(codePoints, (std::set<uint32_t>{'a', 0xE9, 0x2014, 0x1F600, ' ', '&', '#', 'x', '4', 'E', '0',
                                              ';', '8', '2', '3', 0x4E00, 0x2026}));
    // In order: a lead byte with nothing after it, a three-byte sequence cut short, a continuation
    // byte on its own, a lead followed by an ordinary character, and a lead byte for a length that
    // UTF-8 does not have.
    for (const char* broken : {"\xC3", "a\xE2\x80", "\x80", "\xC3(", "\xF8\x88\x80\x80\x80"})
    {
        std::set<uint32_t> ignored;
        EXPECT_FALSE(collectCodePoints(broken, ignored)) << broken;
    }
}
