// The paragraph: lines per segment, vertical alignment, both wrap styles with
// their progress guarantee, translation, clones and deferred rebuilds.
#include "tezTestText.h"
#include "tezTestDiscard.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiMultilineText.h"

#include <gtest/gtest.h>
#include <vector>

using namespace tez;
using namespace tez::test;

namespace
{
    class cParagraphTest : public cTextTest
    {
    protected:
        // Builds a paragraph under mRoot from a Text element. _attributes is pasted in as raw XML,
        // so values need single quotes and escaped characters; _children goes between the tags.
        cMultilineText* loadParagraph(const std::string& _attributes, const std::string& _children = "")
        {
            cMultilineText* paragraph = new cMultilineText(mRoot);
            paragraph->loadXML(layout("<Text Visible='1' Enable='1' Font='fixed' " + _attributes + ">" + _children +
                                      "</Text>")
                                   .get());
            return paragraph;
        }

        static std::vector<std::string> texts(const cMultilineText& _paragraph)
        {
            std::vector<std::string> result;
            for (cTextLine* line : _paragraph.getLines())
                result.push_back(line->getString().asUTF8());
            return result;
        }

        // The heights in the order of getLines(). They are compared exactly, which works because
        // the cases use whole numbers that a float holds without rounding.
        static std::vector<Float> ys(const cMultilineText& _paragraph)
        {
            std::vector<Float> result;
            for (cTextLine* line : _paragraph.getLines())
                result.push_back(line->getPosition().y);
            return result;
        }
    };

    typedef std::vector<std::string> tTexts;
    typedef std::vector<Float> tYs;
}

TEST_F(cParagraphTest, SegmentsBecomeLinesOneInterlineApart)
{
    // The C++ literal "\\n" puts a backslash and an n into the attribute, and the paragraph splits
    // there just as it does at a real newline written as &#10;. The colour is written alpha first,
    // so FF00FF00 is opaque green.
    cMultilineText* paragraph = loadParagraph("String='One\\nTwo' Position='300 200' Color='FF00FF00'");
    EXPECT_EQ(tTexts({"One", "Two"}), texts(*paragraph));
    EXPECT_EQ(tYs({200, 240}), ys(*paragraph));
    for (cTextLine* line : paragraph->getLines())
    {
        EXPECT_EQ(paragraph, line->getParent());
        EXPECT_TRUE(line->isVisible());
        EXPECT_TRUE(line->isInDrawSet());
        EXPECT_FLOAT_EQ(300, line->getPosition().x);
        EXPECT_EQ(Color(0, 1, 0, 1), line->getColor());
    }
    // The paragraph and its hidden prototype draw nothing themselves.
    EXPECT_FALSE(paragraph->isInDrawSet());
    EXPECT_FALSE(paragraph->getPrototype()->isInDrawSet());
    // The width is that of the widest line, three glyphs of 10. The height is 20 for one line plus
    // one interline of 40 for the second.
    EXPECT_FLOAT_EQ(30, paragraph->getTextSize().x);
    EXPECT_FLOAT_EQ(20 + 40, paragraph->getTextSize().y);
}

TEST_F(cParagraphTest, TrailingNewlineAddsNoLineAndDoubleNewlineAnEmptyOne)
{
    struct sCase
    {
        const char* text;
        tTexts lines;
    };
    // A newline ends a segment and does not open another, so the last one adds nothing while a
    // leading or doubled one leaves an empty line. An empty string gives no lines at all, so
    // front() and back() of getLines() must not be used then.
    const sCase cases[] = {
        {"A&#10;", {"A"}},
        {"A&#10;&#10;B", {"A", "", "B"}},
        {"&#10;B", {"", "B"}},
        {"", {}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        cMultilineText* paragraph = loadParagraph(std::string("String='") + c.text + "'");
        EXPECT_EQ(c.lines, texts(*paragraph));
    }
}

TEST_F(cParagraphTest, VerticalAlignmentPlacesTheBlock)
{
    struct sCase
    {
        const char* align;
        // The box runs from 200 to 400. Style 0 centres the block: 300 - 40 / 2 = 280 for the
        // first line. Style 1 starts half an interline below the top, 200 + 20 = 220, and style 2
        // ends half an interline above the bottom, 400 - 20 = 380. Style 3, an unknown style and
        // no style put the first line at the position itself.
        tYs ys;
    };
    // Two lines, interline 40, box height 200 centred on y = 300.
    const sCase cases[] = {
        {"", {300, 340}},
        {"VerticalAlign='3'", {300, 340}},
        {"VerticalAlign='0'", {280, 320}},
        {"VerticalAlign='1'", {220, 260}},
        {"VerticalAlign='2'", {340, 380}},
        {"VerticalAlign='9'", {300, 340}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.align);
        cMultilineText* paragraph =
            loadParagraph(std::string("String='A\\nB' Position='100 300' Size='500 200' Interlinear='40' ") + c.align);
        EXPECT_EQ(c.ys, ys(*paragraph));
    }
}

TEST_F(cParagraphTest, ChildTextElementWinsOverTheAttribute)
{
    cMultilineText* paragraph = loadParagraph("String='ignored'", "<Text>First&#10;Second</Text>");
    EXPECT_EQ(tTexts({"First", "Second"}), texts(*paragraph));
}

TEST_F(cParagraphTest, WithoutWrappingAWideSegmentStaysOnOneLine)
{
    // Twelve letters of 10 are far wider than 30, but without WrapText the width plays no part.
    cMultilineText* paragraph = loadParagraph("String='ABCDEF GHIJKL' Size='30 100'");
    EXPECT_EQ(tTexts({"ABCDEF GHIJKL"}), texts(*paragraph));
}

TEST_F(cParagraphTest, WrapStyleZeroBreaksAtSpacesOnly)
{
    struct sCase
    {
        const char* text;
        Float width;
        tTexts lines;
    };
    // No WrapStyle is given, so these cases also fix 0 as the default. In the second case "AB CD"
    // fits into 55, while a third word would bring six letters, 60 wide without the blanks.
    const sCase cases[] = {
        // Only the first word fits: one word per line, the space dropped.
        {"ABC DEF", 45, {"ABC", "DEF"}},
        {"AB CD EF GH", 55, {"AB CD", "EF GH"}},
        // A word wider than the paragraph stays whole.
        {"ABCDEFGH", 30, {"ABCDEFGH"}},
        {"ABCDEFGH IJ", 30, {"ABCDEFGH", "IJ"}},
        {"AB CD", 100, {"AB CD"}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        cMultilineText* paragraph = loadParagraph(std::string("WrapText='1' String='") + c.text + "' Size='" +
                                                  std::to_string(c.width) + " 100'");
        EXPECT_EQ(c.lines, texts(*paragraph));
        // Wrapped lines stand one interline apart like segments: two lines span 40, a single one
        // 0. Each case must yield at least one line, or size() - 1 would wrap round and back()
        // would have nothing to return.
        EXPECT_EQ(Float(c.lines.size() - 1) * 40, paragraph->getLines().back()->getPosition().y -
                                                       paragraph->getLines().front()->getPosition().y);
    }
}

TEST_F(cParagraphTest, WrapStyleOneCutsLongWordsAndTrimsContinuationLines)
{
    struct sCase
    {
        const char* text;
        Float width;
        tTexts lines;
    };
    // The limit is inclusive: twelve glyphs of 10 fill 120 exactly. At 125 a thirteenth would need
    // 130, so the 30 letters again split into 12, 12 and 6.
    const sCase cases[] = {
        {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", 120, {"AAAAAAAAAAAA", "AAAAAAAAAAAA", "AAAAAA"}},
        {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", 125, {"AAAAAAAAAAAA", "AAAAAAAAAAAA", "AAAAAA"}},
        // The space goes with the rest and is trimmed there.
        {"ABC  DEF", 35, {"ABC", "DEF"}},
        // The halving search need not find the longest head that fits.
        {"ABC", 20, {"A", "BC"}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        cMultilineText* paragraph = loadParagraph(std::string("WrapText='1' WrapStyle='1' String='") + c.text +
                                                  "' Size='" + std::to_string(c.width) + " 100'");
        EXPECT_EQ(c.lines, texts(*paragraph));
    }
}

TEST_F(cParagraphTest, WrapAlwaysEndsWhenNotEvenOneCharacterFits)
{
    struct sCase
    {
        const char* text;
        Float width;
        tTexts lines;
    };
    // Each line takes at least one character even if it is too wide, so the rest shrinks with
    // every step and the loop ends; a negative width behaves the same. The blank in "AB CD" is
    // trimmed from the start of a line, but a rest made only of blanks is kept, one blank to a
    // line.
    const sCase cases[] = {
        {"ABCD", 5, {"A", "B", "C", "D"}},
        {"AB CD", 5, {"A", "B", "C", "D"}},
        {"AB", -10, {"A", "B"}},
        {"A     ", 5, {"A", " ", " ", " ", " ", " "}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        cMultilineText* paragraph = loadParagraph(std::string("WrapText='1' WrapStyle='1' String='") + c.text +
                                                  "' Size='" + std::to_string(c.width) + " 100'");
        EXPECT_EQ(c.lines, texts(*paragraph));
    }
}

TEST_F(cParagraphTest, LocalizedParagraphStoresTheTranslation)
{
    mStrings.add("GREETING", "HI\\nTHERE");
    cMultilineText* paragraph = loadParagraph("String='GREETING'");
    // The stored string is the translation and no longer the key, with its line break still
    // unsplit.
    EXPECT_EQ(UTFString("HI\\nTHERE"), paragraph->getString());
    EXPECT_EQ(tTexts({"HI", "THERE"}), texts(*paragraph));
    // Lines never translate by themselves.
    EXPECT_FALSE(paragraph->getLines().front()->getLocalized());
    // Building the lines again starts from the stored translation and must leave it as it is.
    paragraph->makeLines();
    EXPECT_EQ(UTFString("HI\\nTHERE"), paragraph->getString());

    cMultilineText* plain = loadParagraph("String='GREETING' Localized='0'");
    EXPECT_EQ(tTexts({"GREETING"}), texts(*plain));
}

TEST_F(cParagraphTest, RebuildsWaitForProcessUnlessImmediate)
{
    cMultilineText* paragraph = loadParagraph("String='A'");
    const cTextLine* first = paragraph->getLines().front();
    // The second argument asks for an immediate rebuild; with false, as further down, the new
    // string waits for process().
    paragraph->setString(UTFString("B"), true);
    ASSERT_EQ(1u, paragraph->getLines().size());
    // Comparing addresses is reliable only because the old line is not freed yet, so the new one
    // cannot have been given its memory.
    EXPECT_NE(first, paragraph->getLines().front());
    EXPECT_FALSE(first->isVisible()); // discarded: hidden now, freed at the end of the frame
    // Frees the discarded line, so first dangles from here on and must not be read again.
    cScavenger::freeAll();

    // Disabled: not processed, so the lines stay until it is enabled again.
    paragraph->disable();
    paragraph->setString(UTFString("C\\nD"), false);
    EXPECT_FALSE(cUI::getProcessSet().contains(paragraph));
    EXPECT_EQ(tTexts({"B"}), texts(*paragraph));
    paragraph->enable();
    ASSERT_TRUE(cUI::getProcessSet().contains(paragraph));
    // Called directly in place of a frame: it rebuilds the lines from the waiting string and
    // clears the changed flag.
    paragraph->process();
    EXPECT_EQ(tTexts({"C", "D"}), texts(*paragraph));
    EXPECT_FALSE(paragraph->isChanged());
}

TEST_F(cParagraphTest, CloneKeepsTheStyleButStartsEmpty)
{
    cMultilineText* source = loadParagraph("String='A\\nB' Size='500 100' Interlinear='25' Multiplier='2' WrapText='1' WrapStyle='1'");
    cMultilineText* clone = new cMultilineText(*source);
    EXPECT_TRUE(clone->getLines().empty());
    EXPECT_TRUE(clone->getString().empty());
    EXPECT_FLOAT_EQ(25, clone->getTextInterlinear());
    EXPECT_TRUE(clone->getWrapText());
    EXPECT_EQ(1u, clone->getWrapStyle());
    // The clone needs a prototype of its own, parented to itself. Sharing the source's would tie
    // the two paragraphs together.
    EXPECT_EQ(clone, clone->getPrototype()->getParent());
    EXPECT_FLOAT_EQ(2, clone->getTextMultiplier());
    clone->setString(UTFString("XY"), true);
    ASSERT_EQ(1u, clone->getLines().size());
    // Two glyphs of 10 at the copied multiplier of 2 make 40, so the style also reaches lines
    // built after the cloning.
    EXPECT_FLOAT_EQ(40, clone->getLines().front()->getWidth());
    discardNow(clone);
}

TEST_F(cParagraphTest, AlphaAndRenderTypeReachTheLines)
{
    cMultilineText* paragraph = loadParagraph("String='A\\nB'");
    // Both setters act on lines that already exist, without a rebuild.
    paragraph->setAlpha(0.25f);
    paragraph->setTextRenderType(RF_ADDITIVE);
    for (cTextLine* line : paragraph->getLines())
    {
        EXPECT_FLOAT_EQ(0.25f, line->getAlpha());
        EXPECT_EQ(UInt(RF_ADDITIVE), line->getRenderType());
    }
    // Lines of later rebuilds take the paragraph's alpha and text colour.
    paragraph->setTextColor(1, 0, 0, 1);
    paragraph->setString(UTFString("C"), true);
    // The text colour was set with an alpha of 1, yet the new line has 0.25: setTextColor() does
    // not override the alpha set before.
    EXPECT_FLOAT_EQ(0.25f, paragraph->getLines().front()->getAlpha());
    EXPECT_FLOAT_EQ(0, paragraph->getLines().front()->getColor().g);
}
