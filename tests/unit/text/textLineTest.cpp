// The text line: glyph quads from a fixed-width font, alignment, scale and
// spacing, blanks and line breaks, translation, lazy rebuilds and characters
// the font lacks.
#include "tezTestText.h"
#include "tezTestDiscard.h"

#include <gtest/gtest.h>

using namespace tez;
using namespace tez::test;

namespace
{
    // Corners 0 and 2 are diagonally opposite, so the mean of their x is the middle of the quad: a
    // glyph spanning 0 to 10 gives 5.
    Float centreX(const sSpriteElement& _sprite)
    {
        return (_sprite.corners[0].position.x + _sprite.corners[2].position.x) / 2;
    }

    // Corner 0 must carry the left and top of the rectangle and corner 2 the right and bottom.
    // Corners 1 and 3 are not compared.
    void expectUV(const Ogre::Font::UVRect& _rect, const sSpriteElement& _sprite)
    {
        EXPECT_FLOAT_EQ(_rect.left, _sprite.corners[0].uv.x);
        EXPECT_FLOAT_EQ(_rect.top, _sprite.corners[0].uv.y);
        EXPECT_FLOAT_EQ(_rect.right, _sprite.corners[2].uv.x);
        EXPECT_FLOAT_EQ(_rect.bottom, _sprite.corners[2].uv.y);
    }

    struct sAlignCase
    {
        const char* attribute;  // the whole Align attribute, or nothing
        Float left;
        Float right;
    };

    class cAlignTest : public cTextTest, public ::testing::WithParamInterface<sAlignCase>
    {
    };
}

TEST_P(cAlignTest, TenGlyphsSpanAroundThePosition)
{
    const sAlignCase& c = GetParam();
    // The colour starts with its alpha: 80 is about half opaque, then FF, FF, 00 for red, green
    // and blue.
    cTextLine* line = loadLine(std::string("Visible='1' Font='fixed' String='ABCDEFGHIJ' Position='400 300' Color='80FFFF00' ") +
                               c.attribute);
    const tSpriteElementVector& sprites = line->getSprites();
    ASSERT_EQ(10u, sprites.size());
    EXPECT_FLOAT_EQ(100, line->getWidth());
    EXPECT_FLOAT_EQ(c.left, span(sprites).first);
    EXPECT_FLOAT_EQ(c.right, span(sprites).second);
    for (size_t i = 0; i < sprites.size(); ++i)
    {
        const sSpriteElement& glyph = sprites[i];
        // Glyph i fills the slot from left + 10i to left + 10(i + 1), so neighbours share an edge
        // without gap or overlap. Vertically each quad is 20 high and centred on y = 300, whatever
        // the alignment.
        EXPECT_FLOAT_EQ(c.left + 10 * Float(i), glyph.corners[0].position.x) << i;
        EXPECT_FLOAT_EQ(c.left + 10 * Float(i + 1), glyph.corners[2].position.x) << i;
        EXPECT_FLOAT_EQ(290, glyph.corners[0].position.y);
        EXPECT_FLOAT_EQ(310, glyph.corners[2].position.y);
        // Corners run around the quad from the top left: 0 and 3 share the left edge, 1 and 2 the
        // right one.
        EXPECT_FLOAT_EQ(glyph.corners[0].position.x, glyph.corners[3].position.x);
        EXPECT_FLOAT_EQ(glyph.corners[2].position.x, glyph.corners[1].position.x);
        expectUV(glyphCell('A' + Ogre::Font::CodePoint(i)), glyph);
        EXPECT_EQ(mTexture->getHandle(), glyph.texture);
        EXPECT_NEAR(0x80 / 255.0, glyph.corners[1].colour.a, 1e-3);
        EXPECT_FLOAT_EQ(1, glyph.corners[1].colour.r);
        EXPECT_FLOAT_EQ(0, glyph.corners[1].colour.b);
    }
    // The font's texture became the picture.
    EXPECT_EQ(mTexture.get(), line->getPicture().get());
}

// With width 100 at x = 400, value 0 or no attribute centres the line (350 to 450), 1 starts it at
// the position and 2 ends it there. The unlisted value 7 behaves like 1.
INSTANTIATE_TEST_SUITE_P(Align, cAlignTest,
                         ::testing::Values(sAlignCase{"", 350, 450}, sAlignCase{"Align='0'", 350, 450},
                                           sAlignCase{"Align='1'", 400, 500}, sAlignCase{"Align='2'", 300, 400},
                                           sAlignCase{"Align='7'", 400, 500}));

TEST_F(cTextTest, MultiplierScalesQuadsAndIntersymbolOnlySpreadsThem)
{
    // The pitch is the distance between neighbouring glyph centres, and the width is four pitches.
    // Both factors multiply the 10 unit cell: 2 * 0.5 gives pitch 10 and width 40, although each
    // quad is 20 wide and so overlaps its neighbours.
    struct sCase
    {
        const char* attributes;
        Float quadWidth, quadHeight, pitch, width;
    };
    const sCase cases[] = {
        {"", 10, 20, 10, 40},
        {"Multiplier='2'", 20, 40, 20, 80},
        {"Intersymbol='1.5'", 10, 20, 15, 60},
        {"Multiplier='2' Intersymbol='0.5'", 20, 40, 10, 40},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.attributes);
        cTextLine* line = loadLine(std::string("Visible='1' Font='fixed' String='WXYZ' Position='400 300' Align='1' ") +
                                   c.attributes);
        const tSpriteElementVector& sprites = line->getSprites();
        ASSERT_EQ(4u, sprites.size());
        for (size_t i = 0; i < sprites.size(); ++i)
        {
            // Each glyph sits in the middle of its pitch slot. With Intersymbol 1.5 the first
            // centre is 400 + 15 * 0.5 = 407.5, so its quad runs from 402.5 to 412.5.
            EXPECT_FLOAT_EQ(400 + c.pitch * (Float(i) + 0.5f), centreX(sprites[i]));
            EXPECT_FLOAT_EQ(c.quadWidth, sprites[i].corners[1].position.x - sprites[i].corners[0].position.x);
            EXPECT_FLOAT_EQ(c.quadHeight, sprites[i].corners[3].position.y - sprites[i].corners[0].position.y);
            EXPECT_FLOAT_EQ(300, (sprites[i].corners[0].position.y + sprites[i].corners[2].position.y) / 2);
        }
        EXPECT_FLOAT_EQ(c.width, line->getWidth());
        EXPECT_FLOAT_EQ(c.quadHeight, line->getHeight());
    }
}

TEST_F(cTextTest, BlanksAdvanceAndLayoutLineBreaksDrawNothing)
{
    // Backslash + "n" in the layout becomes a line break, which the line skips.
    cTextLine* line = loadLine("Visible='1' Font='fixed' String='A B\\nC' SpaceWidth='6' Align='1'");
    EXPECT_EQ(UTFString(L"A B\nC"), line->getString());
    const tSpriteElementVector& sprites = line->getSprites();
    ASSERT_EQ(3u, sprites.size());
    // A covers 0 to 10, the blank moves on by 6, B covers 16 to 26 and C follows directly at 26 to
    // 36, which is also the width. The line break adds neither a quad nor any advance.
    EXPECT_FLOAT_EQ(5, centreX(sprites[0]));
    EXPECT_FLOAT_EQ(21, centreX(sprites[1]));
    EXPECT_FLOAT_EQ(31, centreX(sprites[2]));
    EXPECT_FLOAT_EQ(36, line->getWidth());
    expectUV(glyphCell('C'), sprites[2]);

    // A blank moves the pen by the unscaled space width but widens the line
    // by the scaled one.
    line->setMultiplier(2);
    EXPECT_FLOAT_EQ(72, line->getWidth());
    // The centre of B is 42: A takes 20, the blank 12, and half of B's own width adds 10.
    EXPECT_FLOAT_EQ(2 * (10 + 6) + 10, centreX(line->getSprites()[1]));
}

TEST_F(cTextTest, ABlankIsTheFontsSpaceUnlessTheLayoutSetsOne)
{
    // "narrow" has a space glyph 4 texels wide; "fixed" has none.
    Ogre::FontPtr narrow = makeFixedFont("narrow", mTexture, true);
    const Ogre::Font::UVRect cell = glyphCell(' ');
    // Texture coordinates are fractions of the texture, so 4 texels become 4 / 160 = 0.025 to the
    // right of the cell's left edge.
    narrow->setGlyphTexCoords(' ', cell.left, cell.top, cell.left + 4 / 160.0f, cell.bottom, 0.5f);
    mResources.addFont(narrow);
    struct sCase
    {
        const char* attributes;
        Float gap;
    };
    // An explicit SpaceWidth of 0 counts as set: the glyphs touch instead of falling back to the
    // font's 4. Without a space glyph or an attribute, the blank is as wide as a 10 unit cell.
    const sCase cases[] = {
        {"Font='narrow'", 4},
        {"Font='narrow' SpaceWidth='6'", 6},
        {"Font='narrow' SpaceWidth='0'", 0},
        {"Font='fixed'", 10},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.attributes);
        cTextLine* line = loadLine(std::string("Visible='1' String='A B' Align='1' ") + c.attributes);
        const tSpriteElementVector& sprites = line->getSprites();
        ASSERT_EQ(2u, sprites.size());
        // The gap runs from the right edge of A to the left edge of B. The two glyphs add 20 to
        // it, so "narrow" alone gives a width of 24.
        EXPECT_FLOAT_EQ(c.gap, sprites[1].corners[0].position.x - sprites[0].corners[1].position.x);
        EXPECT_FLOAT_EQ(20 + c.gap, line->getWidth());
        EXPECT_FLOAT_EQ(c.gap, line->getSpaceWidth());
    }
}

TEST_F(cTextTest, SettingTheSameTextDoesNotRebuild)
{
    cTextLine* line = loadLine("Visible='1' Enable='1' Font='fixed' String='AB'");
    // Asking for the width first brings the layout up to date, so the setters below start from a
    // lowered flag.
    EXPECT_FLOAT_EQ(20, line->getWidth());
    EXPECT_FALSE(line->isChanged());
    line->setString(UTFString("AB"));
    EXPECT_FALSE(line->isChanged());
    // Multiplier 1 and alignment 0 are what the line already has, because the layout sets neither.
    line->setMultiplier(1);
    line->setAlign(0);
    EXPECT_FALSE(line->isChanged());
    line->setString(UTFString("ABC"));
    EXPECT_TRUE(line->isChanged());
    EXPECT_FLOAT_EQ(30, line->getWidth());
    // Disabling rebuilds a changed line first.
    line->setString(UTFString("A"));
    line->disable();
    // The flag has to be read before the sprites: a getter may rebuild the line itself and would
    // hide whether disable() did.
    EXPECT_FALSE(line->isChanged());
    EXPECT_EQ(1u, line->getSprites().size());
}

TEST_F(cTextTest, LayoutWithoutMultiSpritesStillDrawsGlyphs)
{
    cTextLine* line = loadLine("Visible='1' Font='fixed' String='ABC' MultiSprites='false'");
    // The layout's false is overruled, since a line needs one quad for each glyph.
    EXPECT_TRUE(line->isMultiSprite());
    EXPECT_EQ(3u, line->getSprites().size());
}

TEST_F(cTextTest, HeightOnlyGrowsWhileWidthFollowsTheText)
{
    cTextLine* line = loadLine("Visible='1' Font='fixed' String='ABC' Multiplier='2'");
    // The height keeps the largest value reached, 20 * 2 = 40. Scale 1 and even empty text leave
    // it there, while the width drops to 3 * 10 = 30 and then to 0.
    EXPECT_FLOAT_EQ(40, line->getHeight());
    line->setMultiplier(1);
    EXPECT_FLOAT_EQ(30, line->getWidth());
    EXPECT_FLOAT_EQ(40, line->getHeight());
    line->setString(UTFString());
    EXPECT_TRUE(line->getSprites().empty());
    EXPECT_FLOAT_EQ(0, line->getWidth());
    EXPECT_FLOAT_EQ(40, line->getHeight());
}

TEST_F(cTextTest, LocalizedTextIsStoredTranslatedAndDrawnTranslatedAgain)
{
    mStrings.add("KEY", "HELLO");
    mStrings.add("HELLO", "WORLD!");
    cTextLine* line = loadLine("Visible='1' Font='fixed' String='KEY' Align='1'");
    EXPECT_EQ(UTFString("HELLO"), line->getString());
    // Six quads tell WORLD! from the five letters of the stored HELLO, so drawing performs the
    // second lookup without changing what getString() returns.
    ASSERT_EQ(6u, line->getSprites().size());
    expectUV(glyphCell('W'), line->getSprites()[0]);

    // A clone looks its source's stored text up once more.
    cTextLine* clone = new cTextLine(*line);
    EXPECT_EQ(UTFString("WORLD!"), clone->getString());
    EXPECT_EQ(line->getFont().get(), clone->getFont().get());
    EXPECT_EQ(line->getAlign(), clone->getAlign());

    // With Localized off the table is bypassed, although it has an entry for KEY.
    cTextLine* plain = loadLine("Visible='1' Font='fixed' String='KEY' Localized='0'");
    EXPECT_EQ(UTFString("KEY"), plain->getString());
    EXPECT_EQ(3u, plain->getSprites().size());
    // The clone was created here with new, unlike the lines from loadLine, so the test discards it
    // itself.
    discardNow(clone);
}

TEST_F(cTextTest, LineWithoutUsableFontDrawsNothingAndDoesNotThrow)
{
    cTextLine* none = loadLine("Visible='1' String='ABC'");
    EXPECT_TRUE(none->getSprites().empty());
    EXPECT_FLOAT_EQ(0, none->getWidth());
    EXPECT_FLOAT_EQ(0, none->getHeight());

    cTextLine* unknown = nullptr;
    // The variable is declared outside because the macro runs its statement in a scope of its own.
    // The log check below shows that the failure is reported, not silent.
    EXPECT_NO_THROW(unknown = loadLine("Visible='1' Font='nope' String='ABC'"));
    EXPECT_TRUE(unknown->getSprites().empty());
    EXPECT_TRUE(mLog.contains("Error: font 'nope' cannot be loaded"));
}

TEST_F(cTextTest, MissingCharacterDrawsTheReplacementGlyphAndIsLoggedOnce)
{
    // C3 A9 is U+00E9 in UTF-8. The literal is split before B because B is a hex digit and would
    // otherwise be read as part of the preceding escape.
    cTextLine* line = loadLine(std::string("Visible='1' Font='fixed' Align='1' String='A\xC3\xA9" "B'"));
    const tSpriteElementVector& sprites = line->getSprites();
    ASSERT_EQ(3u, sprites.size());
    expectUV(glyphCell(0xFFFD), sprites[1]);
    EXPECT_FLOAT_EQ(30, line->getWidth());
    // Rebuilt twice more: still one log line.
    line->setString(UTFString(L"\u00e9\u00e9"));
    EXPECT_EQ(2u, line->getSprites().size());
    size_t reports = 0;
    // find() yields npos on lines without the message, so each matching line adds 1 to the count.
    for (const std::string& logged : mLog.lines())
        reports += logged.find("Error: font 'fixed' has no glyph for U+00E9; drawn as U+FFFD") != std::string::npos;
    EXPECT_EQ(1u, reports);

    // A character outside the basic plane is one character, not two halves.
    UTFString emoji("A");
    // U+1F600 takes two UTF-16 code units. Two quads instead of three show that the pair is read
    // as one character.
    emoji.push_back(UTFString::unicode_char(0x1F600));
    line->setString(emoji);
    ASSERT_EQ(2u, line->getSprites().size());
    expectUV(glyphCell(0xFFFD), line->getSprites()[1]);
    EXPECT_TRUE(mLog.contains("has no glyph for U+1F600"));
}

TEST_F(cTextTest, MissingCharacterWithoutReplacementGlyphLeavesABlank)
{
    cTextLine* line = nullptr;
    ASSERT_NO_THROW(line = loadLine(std::string("Visible='1' Font='bare' Align='1' String='A\xC3\xA9" "B'")));
    const tSpriteElementVector& sprites = line->getSprites();
    ASSERT_EQ(2u, sprites.size());
    // The missing character draws no quad but still advances by a full cell: A is centred at 5,
    // the blank covers 10 to 20 and B is centred at 25, within a width of 30.
    EXPECT_FLOAT_EQ(5, centreX(sprites[0]));
    EXPECT_FLOAT_EQ(25, centreX(sprites[1]));
    EXPECT_FLOAT_EQ(30, line->getWidth());
    EXPECT_TRUE(mLog.contains("Error: font 'bare' has no glyph for U+00E9; drawn as a blank"));
}

TEST(TextLineRotate, ReversesCharactersButKeepsLatinWordsAndNumbers)
{
    struct sCase
    {
        const wchar_t* text;
        const wchar_t* rotated;
    };
    // Reversing "x1, y2!" character by character would give "!2y ,1x". The runs y2 and x1 keep
    // their inner order, hence "!y2 ,x1". Hebrew letters are reversed one by one, while 123 stays
    // readable.
    const sCase cases[] = {
        {L"", L""},
        {L"abc", L"abc"},
        {L"ab cd", L"cd ab"},
        {L"x1, y2!", L"!y2 ,x1"},
        {L"\u05e9\u05dc\u05d5\u05dd 123", L"123 \u05dd\u05d5\u05dc\u05e9"},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(UTFString(c.rotated), cTextLine::rotateString(UTFString(c.text))) << UTFString(c.text).asUTF8();
}
