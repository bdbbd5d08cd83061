// The build's font rasteriser: glyph cells on one baseline that keep all of a
// glyph's ink, a font script whose coordinates are the cells' exact pixel
// edges, and clear failures for what cannot become a font.
#include "cFontFace.h"
#include "fontAtlas.h"
#include "fontdefWriter.h"
#include "generators/textFontGenerator.h"
#include "tezTestLog.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <stdexcept>

using namespace assetgen;

namespace
{
    const uint32_t kPixelSize = 16;

    // Each byte becomes one code point, so the text has to stay plain ASCII: a UTF-8 sequence
    // would turn into several wrong code points.
    std::vector<uint32_t> codePointsOf(const std::string& _ascii)
    {
        return std::vector<uint32_t>(_ascii.begin(), _ascii.end());
    }

    // The message of the std::runtime_error the call throws, or "" when it throws none.
    template <typename tCall>
    std::string failureOf(tCall _call)
    {
        // Only std::runtime_error is turned into text. An exception of any other type passes
        // through and fails the calling test.
        try
        {
            _call();
        }
        catch (const std::runtime_error& error)
        {
            return error.what();
        }
        return "";
    }

    uint32_t coverageSum(const sGlyphBitmap& _glyph)
    {
        uint32_t sum = 0;
        for (uint8_t value : _glyph.coverage)
            sum += value;
        return sum;
    }

    // The atlas keeps a glyph's coverage in its alpha channel. The sum therefore equals
    // coverageSum() of the same glyph as long as no inked pixel was cut off at the cell's edge.
    uint32_t cellCoverageSum(const sFontAtlas& _atlas, const sGlyphCell& _cell)
    {
        uint32_t sum = 0;
        for (uint32_t y = _cell.y; y < _cell.y + _cell.height; ++y)
            for (uint32_t x = _cell.x; x < _cell.x + _cell.width; ++x)
                sum += _atlas.image.pixel(x, y).a;
        return sum;
    }

    // The last row of the cell with any ink, counted from the cell's top; -1 when blank.
    int lowestInkRow(const sFontAtlas& _atlas, const sGlyphCell& _cell)
    {
        // The row counter is signed so that the loop can step below row 0 and end; an unsigned one
        // would wrap round and never get there.
        for (int y = static_cast<int>(_cell.height) - 1; y >= 0; --y)
            for (uint32_t x = _cell.x; x < _cell.x + _cell.width; ++x)
                if (_atlas.image.pixel(x, _cell.y + static_cast<uint32_t>(y)).a > 0)
                    return y;
        return -1;
    }

    class FontAtlasTest : public ::testing::Test
    {
    protected:
        // Rasterising the whole character set once for the suite is enough, because the tests only
        // look things up in the atlas and render single glyphs from the face.
        static void SetUpTestSuite()
        {
            msFace = new cFontFace(kTextFontSource, kPixelSize);
            msAtlas = new sFontAtlas(buildFontAtlas(*msFace, textFontCodePoints()));
        }

        static void TearDownTestSuite()
        {
            delete msAtlas;
            delete msFace;
        }

        // Being static, both can be used inside lambdas that capture nothing, as the refusal test
        // does.
        static inline cFontFace* msFace = nullptr;
        static inline sFontAtlas* msAtlas = nullptr;
    };
}

TEST_F(FontAtlasTest, CellsAreTheAdvancesInTheOrderAskedForOnOneLine)
{
    const std::vector<uint32_t>& codePoints = textFontCodePoints();
    // An assertion rather than an expectation, since the loop below indexes the cells by position
    // in the code point list.
    ASSERT_EQ(msAtlas->cells.size(), codePoints.size());
    // The descent is a positive distance below the baseline, so adding it to the ascent gives the
    // least height that holds both.
    EXPECT_GE(msAtlas->lineHeight, uint32_t(msFace->ascent() + msFace->descent()));
    EXPECT_GE(msAtlas->baseline, uint32_t(msFace->ascent()));
    for (size_t i = 0; i < codePoints.size(); ++i)
    {
        const sGlyphCell& cell = msAtlas->cells[i];
        SCOPED_TRACE(codePointName(cell.codePoint));
        EXPECT_EQ(cell.codePoint, codePoints[i]);
        EXPECT_EQ(int(cell.width), msFace->render(cell.codePoint).advance);
        EXPECT_EQ(cell.height, msAtlas->lineHeight);
    }
}

TEST_F(FontAtlasTest, EveryGlyphThatFitsItsAdvanceKeepsAllItsInk)
{
    int checked = 0;
    for (const sGlyphCell& cell : msAtlas->cells)
    {
        const sGlyphBitmap glyph = msFace->render(cell.codePoint);
        // A cell is exactly as wide as the advance, so a bitmap wider than that must lose columns
        // and cannot be compared.
        if (int(glyph.width) > glyph.advance)
            continue;
        SCOPED_TRACE(codePointName(cell.codePoint));
        EXPECT_EQ(cellCoverageSum(*msAtlas, cell), coverageSum(glyph));
        // The count keeps the test from passing because nearly everything was skipped: with 200
        // cells at least 181 must be compared.
        ++checked;
    }
    // Nearly all glyphs fit; "j" and "k" stick out of their advance and are moved in.
    EXPECT_GT(checked, int(msAtlas->cells.size()) * 9 / 10);
}

TEST_F(FontAtlasTest, GlyphsStandOnTheSameBaseline)
{
    // The map points into the atlas's own cell vector, which stays unchanged for the whole test.
    std::map<uint32_t, const sGlyphCell*> cells;
    for (const sGlyphCell& cell : msAtlas->cells)
        cells[cell.codePoint] = &cell;
    // Letters and figures with a flat foot end on the row above the baseline.
    for (char letter : std::string("HEIxz1LT"))
    {
        SCOPED_TRACE(letter);
        // Rows count from 0, so a baseline of 15 means that rows 0 to 14 stand above it and a flat
        // foot ends in row 14.
        EXPECT_EQ(lowestInkRow(*msAtlas, *cells.at(uint32_t(letter))), int(msAtlas->baseline) - 1);
    }
    // The baseline value is itself the index of the first row below the line, so the tail of "g"
    // has to reach at least the second row below.
    EXPECT_GT(lowestInkRow(*msAtlas, *cells.at('g')), int(msAtlas->baseline));
    EXPECT_EQ(lowestInkRow(*msAtlas, *cells.at(' ')), -1);
}

TEST_F(FontAtlasTest, IsASquareOfAPowerOfTwoInWhite)
{
    const uint32_t side = msAtlas->image.width();
    EXPECT_EQ(msAtlas->image.height(), side);
    // A power of two has a single bit set, and subtracting one flips that bit and all below it: 64
    // & 63 is 0, while 96 & 95 is 64.
    EXPECT_EQ(side & (side - 1), 0u);
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x)
        {
            const sRgba8 pixel = msAtlas->image.pixel(x, y);
            // Transparent pixels must be white as well, so that filtering between a glyph's edge
            // and its surroundings changes only the alpha. The assertion stops at the first wrong
            // pixel instead of reporting thousands.
            ASSERT_TRUE(pixel.r == 255 && pixel.g == 255 && pixel.b == 255) << x << ", " << y;
        }
}

TEST_F(FontAtlasTest, MoreGlyphsThanFitGrowTheSideToTheNextPowerOfTwo)
{
    // At 16 px a line is 19 pixels high: 32 pixels hold one row of cells with
    // their gaps, two or three letters wide; eight letters need two rows of 64.
    const sFontAtlas small = buildFontAtlas(*msFace, codePointsOf("ab"));
    // The sizes expected below follow from this height, so another value ends the test here.
    ASSERT_EQ(small.lineHeight, 19u);
    EXPECT_EQ(small.image.width(), 32u);
    EXPECT_EQ(small.cells[0].x, 1u);
    EXPECT_EQ(small.cells[0].y, 1u);
    // One pixel of gap, the first cell and another pixel of gap: 1 + width + 1.
    EXPECT_EQ(small.cells[1].x, small.cells[0].width + 2);
    EXPECT_EQ(small.cells[1].y, 1u);

    const sFontAtlas grown = buildFontAtlas(*msFace, codePointsOf("abcdefgh"));
    // Two rows of 19 pixels with gaps above, between and below take 1 + 19 + 1 + 19 + 1 = 41
    // pixels, too many for 32 but not for 64.
    EXPECT_EQ(grown.image.width(), 64u);
    EXPECT_EQ(grown.cells.front().y, 1u);
    // The last letter "h" stands directly after "g", cells[6], which opens the second row at x =
    // 1.
    EXPECT_EQ(grown.cells.back().x, 1u + grown.cells[6].width + 1);
    // The second row starts below the top gap, one line and one more gap: 1 + 19 + 1 = 21.
    EXPECT_EQ(grown.cells.back().y, grown.lineHeight + 2);
}

TEST_F(FontAtlasTest, RefusesWhatCannotBecomeAnAtlas)
{
    EXPECT_NE(failureOf([] { buildFontAtlas(*msFace, {}); }), "");
    // The repeated letter is the "a", and the message has to name it by its code point.
    EXPECT_NE(failureOf([] { buildFontAtlas(*msFace, codePointsOf("aba")); }).find("U+0061"),
              std::string::npos);
    // DejaVu Sans has no CJK ideographs.
    EXPECT_NE(failureOf([] { buildFontAtlas(*msFace, {'a', 0x4E00}); }).find("U+4E00"), std::string::npos);

    // With 19 pixels of line at size 16, size 1200 needs about 1400 a line. At most two rows fit
    // into 4096 pixels, far too few for 26 capitals, so growing the side must end in an error that
    // names the limit.
    const cFontFace huge(kTextFontSource, 1200);
    EXPECT_NE(failureOf([&] { buildFontAtlas(huge, codePointsOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ")); }).find("4096"),
              std::string::npos);
}

TEST(FontFace, RefusesFilesThatAreNoFontAndSizeZero)
{
    tez::test::cTempDir folder;
    const std::string notAFont = folder.path() + "/not_a_font.ttf";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the font face opens it.
    std::ofstream(notAFont) << "font main { type image }";

    EXPECT_NE(failureOf([&] { cFontFace face(notAFont, 16); }).find("not_a_font.ttf"), std::string::npos);
    EXPECT_NE(failureOf([&] { cFontFace face(folder.path() + "/missing.ttf", 16); }), "");
    EXPECT_NE(failureOf([] { cFontFace face(kTextFontSource, 0); }), "");
}

TEST(FontdefWriter, WritesEveryCellAtItsExactPixelEdges)
{
    const cFontFace face(kTextFontSource, 12);
    // The four cells cover a blank, a stroke below the baseline, a wide letter and one that leaves
    // its advance.
    const sFontAtlas atlas = buildFontAtlas(face, codePointsOf(" _Wj"));
    // The comment text has two lines to show that each of them gets its own comment mark in the
    // script.
    const tBytes bytes = writeImageFontdef("probe", "fonts/probe.png", atlas, "first line\nsecond line");
    std::istringstream script(std::string(bytes.begin(), bytes.end()));

    const std::vector<std::string> head = {"// first line", "// second line", "font probe", "{",
                                           "    type image", "    source fonts/probe.png"};
    std::string line;
    for (const std::string& expected : head)
    {
        std::getline(script, line);
        EXPECT_EQ(line, expected);
    }
    // The side is a power of two, so every edge divided by it is an exact binary fraction, such as
    // 1 / 64 = 0.015625. Multiplying back gives the whole pixel again, which is why the doubles
    // below are compared without a tolerance. A script that rounds its decimals would fail.
    const double side = atlas.image.width();
    for (const sGlyphCell& cell : atlas.cells)
    {
        std::getline(script, line);
        std::istringstream fields(line);
        // The classic locale reads "." as the decimal point whatever the global locale is.
        fields.imbue(std::locale::classic());
        std::string keyword, codePoint;
        double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
        fields >> keyword >> codePoint >> u1 >> v1 >> u2 >> v2;
        SCOPED_TRACE(line);
        EXPECT_EQ(keyword, "glyph");
        EXPECT_EQ(codePoint, "u" + std::to_string(cell.codePoint));
        EXPECT_EQ(u1 * side, double(cell.x));
        EXPECT_EQ(v1 * side, double(cell.y));
        EXPECT_EQ(u2 * side, double(cell.x + cell.width));
        EXPECT_EQ(v2 * side, double(cell.y + cell.height));
    }
    std::getline(script, line);
    EXPECT_EQ(line, "}");
    // The closing brace ends the script; a line break after it is allowed, since getline() finds
    // no further line there.
    EXPECT_FALSE(std::getline(script, line));
}

TEST(FontdefWriter, RefusesNamesTheScriptCannotCarry)
{
    const cFontFace face(kTextFontSource, 12);
    const sFontAtlas atlas = buildFontAtlas(face, codePointsOf("a"));
    for (const char* name : {"", "two words", "brace{", "quote\""})
    {
        SCOPED_TRACE(name);
        // std::invalid_argument is a std::logic_error, which failureOf() would not catch, so the
        // type is checked directly. Each bad name is tried first as the font's name, then as its
        // source.
        EXPECT_THROW(writeImageFontdef(name, "fonts/a.png", atlas, ""), std::invalid_argument);
        EXPECT_THROW(writeImageFontdef("a", name, atlas, ""), std::invalid_argument);
    }
}
