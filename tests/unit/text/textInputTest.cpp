// The text input: the width limit measured afresh for every key, the filter,
// Backspace, Enter, characters the font lacks, focus and key binding, and the
// caret's place and pulse.
#include "tezTestText.h"
#include "tezTestDiscard.h"
#include "ui/input/uiInputManager.h"
#include "ui/views/uiTextInput.h"

#include <OgreMath.h>
#include <cmath>
#include <gtest/gtest.h>

using namespace tez;
using namespace tez::test;

namespace
{
    int gChanges = 0;

    void countChange(cTextInput*)
    {
        ++gChanges;
    }

    Bool rejectDigits(UInt* _char)
    {
        return *_char < '0' || *_char > '9';
    }

    Bool upperCase(UInt* _char)
    {
        if (*_char >= 'a' && *_char <= 'z')
            *_char -= 'a' - 'A';
        return true;
    }

    class cTextInputTest : public cTextTest
    {
    protected:
        cTextInputTest() { gChanges = 0; }

        // A focused field at x = 400 whose caret is 10 wide.
        cTextInput* loadInput(const std::string& _attributes)
        {
            cTextInput* input = new cTextInput(mRoot);
            input->loadXML(layout("<Edit Visible='1' Enable='1' Font='fixed' Position='400 300' " + _attributes + "/>")
                               .get());
            input->setOnChange(&countChange);
            input->setFocus(true);
            return input;
        }

        // Types every character of _text as one key each, without a frame between.
        void type(const std::string& _text)
        {
            for (char c : _text)
                mRouter.keyPressed(key(OIS::KC_UNASSIGNED, static_cast<unsigned char>(c)));
        }

        static const sSpriteElement& caret(cTextInput* _input) { return _input->getSprites().back(); }

        cInputManagerUI mRouter;
    };
}

TEST_F(cTextInputTest, TypingStopsAtTheWidthLimitEvenWithinOneFrame)
{
    // Caret 10 + five glyphs of 10 stay below 61; a sixth would not.
    cTextInput* input = loadInput("MaxLength='61' Align='1'");
    EXPECT_FLOAT_EQ(10, input->getCaretWidth());
    type("ABCDEFGH");
    EXPECT_EQ(UTFString("ABCDE"), input->getString());
    EXPECT_EQ(5, gChanges);
    EXPECT_FLOAT_EQ(50, input->getWidth());

    // A full field consumes the key, changes nothing and does not notify.
    EXPECT_TRUE(mRouter.keyPressed(key(OIS::KC_X, 'X')));
    EXPECT_EQ(UTFString("ABCDE"), input->getString());
    EXPECT_EQ(5, gChanges);

    // Blanks count with the space width.
    cTextInput* spaced = loadInput("MaxLength='36' SpaceWidth='5' Align='1'");
    input->setFocus(false);
    type("A  B");
    EXPECT_EQ(UTFString("A  "), spaced->getString());
}

TEST_F(cTextInputTest, FilterThatRejectsDigitsLeavesThemUnconsumed)
{
    cTextInput* input = loadInput("MaxLength='500'");
    input->setCharFilter(&rejectDigits);
    EXPECT_FALSE(mRouter.keyPressed(key(OIS::KC_1, '1')));
    EXPECT_TRUE(mRouter.keyPressed(key(OIS::KC_A, 'a')));
    EXPECT_FALSE(mRouter.keyPressed(key(OIS::KC_9, '9')));
    EXPECT_EQ(UTFString("a"), input->getString());
    EXPECT_EQ(1, gChanges);

    // A filter may change the character it lets through.
    input->setCharFilter(&upperCase);
    type("b");
    EXPECT_EQ(UTFString("aB"), input->getString());
}

TEST_F(cTextInputTest, BackspaceRemovesWholeCharactersAndAlwaysNotifies)
{
    cTextInput* input = loadInput("MaxLength='500'");
    EXPECT_TRUE(mRouter.keyPressed(key(OIS::KC_BACK, 8)));
    EXPECT_TRUE(input->getString().empty());
    EXPECT_EQ(1, gChanges);

    UTFString text("A");
    text.push_back(UTFString::unicode_char(0x1F600));
    input->setKeyboardText(text);
    EXPECT_TRUE(mRouter.keyPressed(key(OIS::KC_BACK, 8)));
    EXPECT_EQ(UTFString("A"), input->getString());
    EXPECT_TRUE(mRouter.keyPressed(key(OIS::KC_BACK, 8)));
    EXPECT_TRUE(input->getString().empty());
    EXPECT_EQ(3, gChanges);
}

TEST_F(cTextInputTest, EnterAndCharactersWithoutGlyphAreConsumedButAddNothing)
{
    cTextInput* input = loadInput("MaxLength='500'");
    EXPECT_TRUE(mRouter.keyPressed(key(OIS::KC_RETURN, 13)));
    EXPECT_TRUE(mRouter.keyPressed(key(OIS::KC_TAB, 9)));
    EXPECT_TRUE(mRouter.keyPressed(key(OIS::KC_LEFT, 0)));
    EXPECT_TRUE(mRouter.keyPressed(key(OIS::KC_UNASSIGNED, 0xE9)));
    EXPECT_TRUE(input->getString().empty());
    EXPECT_EQ(0, gChanges);
}

TEST_F(cTextInputTest, TypedTextIsNeverTranslated)
{
    mStrings.add("A", "translated");
    cTextInput* input = loadInput("MaxLength='500'");
    type("A");
    EXPECT_EQ(UTFString("A"), input->getString());
}

TEST_F(cTextInputTest, FocusBindsTheKeysAndShowsTheCaret)
{
    cTextInput* input = loadInput("MaxLength='500' String='AB' Align='1'");
    EXPECT_TRUE(mRouter.isKeyPressBinded(input, &cTextInput::onKeyPressed));
    ASSERT_EQ(3u, input->getSprites().size());

    input->setFocus(false);
    EXPECT_FALSE(mRouter.isKeyPressBinded(input, &cTextInput::onKeyPressed));
    EXPECT_EQ(2u, input->getSprites().size());
    type("C");
    EXPECT_EQ(UTFString("AB"), input->getString());

    // Focused but disabled: no edits, no caret.
    input->setFocus(true);
    input->disable();
    EXPECT_FALSE(mRouter.keyPressed(key(OIS::KC_C, 'C')));
    EXPECT_FALSE(mRouter.keyPressed(key(OIS::KC_BACK, 8)));
    EXPECT_EQ(UTFString("AB"), input->getString());
    EXPECT_EQ(0, gChanges);
    EXPECT_EQ(2u, input->getSprites().size());

    // A keyboard focus shows the caret without binding keys.
    input->enable();
    input->setFocus(false);
    input->setKeyboardFocus(true);
    EXPECT_TRUE(input->isFocused());
    EXPECT_FALSE(mRouter.isKeyPressBinded(input, &cTextInput::onKeyPressed));
    EXPECT_EQ(3u, input->getSprites().size());
}

TEST_F(cTextInputTest, CaretStandsAfterTheTextForEachAlignment)
{
    struct sCase
    {
        const char* align;
        Float caretCentre; // with the text "AB", 20 wide, at x = 400
    };
    const sCase cases[] = {{"Align='0'", 415}, {"Align='1'", 425}, {"Align='2'", 405}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.align);
        cTextInput* input = loadInput(std::string("MaxLength='500' String='AB' ") + c.align);
        const sSpriteElement& quad = caret(input);
        EXPECT_FLOAT_EQ(c.caretCentre, (quad.corners[0].position.x + quad.corners[2].position.x) / 2);
        EXPECT_FLOAT_EQ(290, quad.corners[0].position.y);
        EXPECT_FLOAT_EQ(310, quad.corners[2].position.y);
        EXPECT_FLOAT_EQ(glyphCell('_').left, quad.corners[0].uv.x);
        EXPECT_FLOAT_EQ(glyphCell('_').bottom, quad.corners[2].uv.y);
        EXPECT_EQ(mTexture->getHandle(), quad.texture);
        // The caret begins where the last glyph ends (for a right-aligned
        // line it stands right of the position, over the text's end).
        if (std::string(c.align) != "Align='2'")
        {
            EXPECT_FLOAT_EQ(quad.corners[0].position.x, input->getSprites()[1].corners[1].position.x);
        }
        input->setFocus(false);
    }

    // Centred, the caret moves right by half a glyph per typed glyph.
    cTextInput* centred = loadInput("MaxLength='500' String='AB'");
    type("C");
    EXPECT_FLOAT_EQ(420, (caret(centred).corners[0].position.x + caret(centred).corners[2].position.x) / 2);
}

TEST_F(cTextInputTest, CaretFadesInAndOutOncePerPeriod)
{
    cTextInput* input = loadInput("MaxLength='500' String='AB' BlinkingPeriod='0.8' Color='FF00FF00'");
    input->getSprites();
    // The caret's alpha (at one of its corners) after a frame of _seconds.
    auto alphaAfter = [&](Float _seconds, int _corner) {
        tick(_seconds);
        input->process();
        return caret(input).corners[_corner].colour.a;
    };
    // A quarter, a half, three quarters and the whole of the 0.8 s period.
    const Float quarter = alphaAfter(0.2f, 0);
    EXPECT_GT(quarter, 0.1f) << "fading in";
    EXPECT_LT(quarter, 0.9f) << "fading in";
    EXPECT_NEAR(1, alphaAfter(0.2f, 0), 1e-4) << "fully shown half-way through";
    EXPECT_NEAR(quarter, alphaAfter(0.2f, 3), 1e-4) << "it fades out as it faded in";
    EXPECT_NEAR(0, alphaAfter(0.2f, 0), 1e-4) << "gone at the period's end";
    EXPECT_FLOAT_EQ(1, caret(input).corners[0].colour.g);
    // Past the period the pulse starts again; a frame of four periods and a
    // quarter shows it a quarter in.
    EXPECT_NEAR(quarter, alphaAfter(3.4f, 0), 1e-3);
    // The glyphs keep their own alpha.
    EXPECT_FLOAT_EQ(1, input->getSprites().front().corners[0].colour.a);
}

TEST_F(cTextInputTest, FieldWithoutFontIsReportedAndTypesNothing)
{
    cTextInput* input = new cTextInput(mRoot);
    EXPECT_NO_THROW(input->loadXML(layout("<Edit Visible='1' Enable='1' MaxLength='500'/>").get()));
    EXPECT_TRUE(mLog.contains("Error: text input"));
    input->setFocus(true);
    EXPECT_TRUE(mRouter.keyPressed(key(OIS::KC_A, 'A')));
    EXPECT_TRUE(input->getString().empty());
    input->setFocus(false);
}

TEST_F(cTextInputTest, DestroyingAFocusedFieldDropsItsBinding)
{
    cTextInput* input = loadInput("MaxLength='500'");
    ASSERT_TRUE(mRouter.isKeyPressBinded(input, &cTextInput::onKeyPressed));
    discardNow(input);
    EXPECT_FALSE(mRouter.keyPressed(key(OIS::KC_A, 'A')));
}
