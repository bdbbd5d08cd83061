// A text cut to a width: the whole text when it fits, else its longest
// beginning with "..." (blanks before the dots dropped), else the dots alone.
#include "Base/textFit.h"
#include "tezTestText.h"

#include <gtest/gtest.h>

using namespace tez;
using namespace tez::test;

namespace
{
    struct sFitCase
    {
        const char* text;
        Float maxWidth;
        const char* shown;
    };

    class TextFit : public cTextTest, public ::testing::WithParamInterface<sFitCase>
    {
    };
}

TEST_P(TextFit, CutsTheTextToTheWidth)
{
    const sFitCase& c = GetParam();
    cTextLine* line = loadLine("Visible='1' Font='fixed' SpaceWidth='10' Localized='0'");
    textFit::setStringWithin(*line, UTFString(c.text), c.maxWidth);
    EXPECT_EQ(std::string(c.shown), line->getString().asUTF8());
    if (std::string(c.shown) != "...")
    {
        EXPECT_LE(line->getWidth(), c.maxWidth);
    }
}

// Every glyph and blank of the fixed font is 10 wide.
INSTANTIATE_TEST_SUITE_P(Widths, TextFit,
                         ::testing::Values(sFitCase{"ABCDEFGHIJ", 100, "ABCDEFGHIJ"},
                                           sFitCase{"ABCDEFGHIJ", 99, "ABCDEF..."},
                                           sFitCase{"ABC DEFGHIJ", 60, "ABC..."},
                                           sFitCase{"ABCDEFGHIJ", 35, "..."},
                                           sFitCase{"", 0, ""}));
