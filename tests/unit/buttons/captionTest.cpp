// Captioned buttons: where the caption sits, its glyphs on one line,
// the per-state looks of captioned animated buttons, and clones.
#include "tezTestButtons.h"

#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextButton.h"

using namespace tez;
using namespace tez::test;

namespace
{
    // The expected places and depths below are worked out from this centre (300, 200) and this
    // depth 5.
    const char* const kButton = "Position='300 200' Size='100 50' Deep='5' Picture='normal.png'";

    // A visible caption "ABC" in the test font, plus _extra attributes.
    std::string text(const std::string& _extra)
    {
        // _extra must not repeat an attribute already written here, since XML does not allow the
        // same attribute twice in one element.
        return "<Text Visible='1' Enable='1' Font='caption' Picture='font.png' Localized='0' String='ABC' " + _extra +
               "/>";
    }

    // Layout colours put alpha first, so 'FFFF0000' is the opaque red below and 'FF808080' the
    // grey, whose channels are 128 / 255, about 0.502.
    const Color kWhite(1, 1, 1, 1);
    const Color kRed(1, 0, 0, 1);
    const Color kGrey(0x80 / 255.0f, 0x80 / 255.0f, 0x80 / 255.0f, 1);

    class Captions : public cButtonTest
    {
    protected:
        // The vertical centre of every glyph of the caption, as drawn.
        template <typename T>
        static std::vector<Float> glyphRows(T* _button)
        {
            std::vector<Float> rows;
            // Corners 0 and 2 lie opposite each other, so their mean is the glyph's centre
            // whatever its size: 190 and 210 give 200.
            for (const sSpriteElement& glyph : _button->getCaption()->getSprites())
                rows.push_back((glyph.corners[0].position.y + glyph.corners[2].position.y) * 0.5f);
            return rows;
        }

        static void expectRows(const std::vector<Float>& _expected, const std::vector<Float>& _actual)
        {
            // The sizes must match before the loop indexes both vectors. A failing ASSERT leaves
            // only this helper, and the calling test goes on.
            ASSERT_EQ(_expected.size(), _actual.size());
            for (size_t i = 0; i < _expected.size(); ++i)
                EXPECT_NEAR(_expected[i], _actual[i], 1e-3) << "glyph " << i;
        }
    };
}

TEST_F(Captions, CaptionSitsOnTheButtonOneDepthUnitInFront)
{
    // The layout has no "Text" child, and the button still owns an empty caption at its own
    // centre, at depth 5 + 1 = 6.
    cTextAnimButton* bare = load<cTextAnimButton>(kButton);
    cTextAnimButton::cBtnText* caption = bare->getCaption();
    EXPECT_EQ(bare, caption->getParent());
    EXPECT_EQ(cVector2(300, 200), caption->getPosition());
    EXPECT_EQ(6, caption->getDeep());
    EXPECT_TRUE(caption->getString().empty());

    // The offset replaces the default of one unit and is not added to it: 5 - 1 = 4, which puts
    // the caption behind the button.
    cTextButton* behind = load<cTextButton>(std::string(kButton) + " text_deep_offset='-1'", nullptr, text(""));
    EXPECT_EQ(4, behind->getCaption()->getDeep());
    EXPECT_EQ(cVector2(300, 200), behind->getCaption()->getPosition());

    // With UseTextPosition the caption's own Position counts as it stands; it is not added to the
    // button's (300, 200).
    cTextButton* own = load<cTextButton>(std::string(kButton) + " UseTextPosition='1'", nullptr,
                                         text("Position='40 30'"));
    EXPECT_TRUE(own->getUseTextPosition());
    EXPECT_EQ(cVector2(40, 30), own->getCaption()->getPosition());
}

TEST_F(Captions, GlyphsStayOnTheLineInEveryState)
{
    // The button's own caption, and one kept 100 units above the bottom edge
    // of the 768 units high screen.
    const struct
    {
        std::string button;
        std::string caption;
        // The expected glyph centre: the button's y in the first case, and 768 - 100 = 668 in the
        // second, where the caption hangs on the screen's bottom edge.
        Float line;
    } cases[] = {
        {kButton, "", 200},
        {"Position='300 400' Size='100 50' Deep='5' Picture='normal.png' UseTextPosition='1'",
         "Position='300 -100' ScreenAlign='b'", 668},
    };
    for (const auto& c : cases)
    {
        cTextAnimButton* button = load<cTextAnimButton>(c.button, nullptr, text(c.caption));
        // The pointer has to aim at the button and not at the caption, which in the second case
        // lies far below it.
        const int y = int(button->getPosition().y);
        frame();
        expectRows({c.line, c.line, c.line}, glyphRows(button));
        move(300, y);
        ASSERT_EQ(BS_HOVER, button->getState()) << c.caption;
        // Frames run between the state change and the check, so a shift that appears only while
        // the button is being processed is caught as well.
        frame(0.05f);
        frame(0.05f);
        expectRows({c.line, c.line, c.line}, glyphRows(button));
        press(300, y);
        frame(0.05f);
        ASSERT_EQ(BS_PRESSED, button->getState()) << c.caption;
        expectRows({c.line, c.line, c.line}, glyphRows(button));
        release(300, y);
        // This point is outside both buttons, so the next case does not start with the pointer
        // over its button.
        move(600, 600);
    }
}

TEST_F(Captions, AnimatedCaptionTakesTheLookOfEveryState)
{
    cTextAnimButton* button = load<cTextAnimButton>(
        kButton, nullptr,
        text("Color='FFFFFFFF' ColorHover='FFFF0000' Multiplier='2' MultiplierPressed='3' Offset='0 4' "
             "OffsetHover='0 -10'"));
    cTextAnimButton::cBtnText* caption = button->getCaption();
    EXPECT_EQ(kWhite, caption->getColor());
    // The button's y plus the plain offset: 200 + 4 = 204.
    EXPECT_EQ(cVector2(300, 204), caption->getPosition()) << "the normal offset from the start";

    move(300, 200);
    EXPECT_EQ(kRed, caption->getColor());
    // There is no MultiplierHover, so the plain Multiplier stands in for it.
    EXPECT_EQ(2, caption->getMultiplier());
    // A state's offset replaces the plain one and does not add to it: 200 - 10 = 190, not 194.
    EXPECT_EQ(cVector2(300, 190), caption->getPosition());

    press(300, 200);
    EXPECT_EQ(kWhite, caption->getColor()) << "no ColorPressed: the caption's colour";
    EXPECT_EQ(3, caption->getMultiplier());
    EXPECT_EQ(cVector2(300, 204), caption->getPosition()) << "no OffsetPressed: the \"Offset\"";

    // The pointer leaves while the button is held, so the release outside has to lead back to the
    // normal look and not to hover.
    move(600, 600);
    release(600, 600);
    EXPECT_EQ(kWhite, caption->getColor());
    EXPECT_EQ(2, caption->getMultiplier());
}

TEST_F(Captions, OwnCaptionPositionIgnoresTheStateOffsets)
{
    // The hover offset is set on purpose: if it were applied, the caption would move to (40, 20).
    cTextAnimButton* button = load<cTextAnimButton>(std::string(kButton) + " UseTextPosition='1'", nullptr,
                                                    text("Position='40 30' OffsetHover='0 -10'"));
    move(300, 200);
    EXPECT_EQ(BS_HOVER, button->getState());
    EXPECT_EQ(cVector2(40, 30), button->getCaption()->getPosition());
}

TEST_F(Captions, CaptionWithoutMultiplierKeepsItsSizeInEveryState)
{
    cTextAnimButton* button = load<cTextAnimButton>(kButton, nullptr, text(""));
    const Float width = button->getCaption()->getWidth();
    EXPECT_EQ(30, width);
    move(300, 200);
    press(300, 200);
    // Each width is compared with the one measured before any state change, so a scale that builds
    // up from one state to the next shows too.
    for (eButtonState state : {BS_HOVER, BS_PRESSED, BS_DISABLED, BS_NORMAL})
    {
        button->setState(state);
        EXPECT_EQ(1, button->getCaption()->getMultiplier()) << state;
        EXPECT_EQ(width, button->getCaption()->getWidth()) << state;
    }
}

TEST_F(Captions, AnimatedButtonLoadedDisabledShowsTheDisabledLookAtOnce)
{
    cView* parent = new cView(mRoot);
    parent->show();
    // Neither a frame nor a state change follows the load, so the disabled colour and the place at
    // 200 + 8 = 208 must come from loading itself.
    cTextAnimButton* button =
        load<cTextAnimButton>(kButton, parent, text("ColorDisabled='FF808080' OffsetDisabled='0 8'"));
    EXPECT_EQ(BS_DISABLED, button->getState());
    EXPECT_EQ(kGrey, button->getCaption()->getColor());
    EXPECT_EQ(cVector2(300, 208), button->getCaption()->getPosition());

    // No plain Offset is given, so leaving the disabled state takes the caption back to the
    // button's centre.
    parent->enable();
    EXPECT_EQ(kWhite, button->getCaption()->getColor());
    EXPECT_EQ(cVector2(300, 200), button->getCaption()->getPosition());
}

TEST_F(Captions, CaptionedPlainButtonKeepsOneLook)
{
    // These are attributes that an animated button's caption follows; here they are given so that
    // the hover below would show if the plain button used them.
    cTextButton* row = load<cTextButton>(kButton, nullptr, text("ColorHover='FFFF0000' MultiplierHover='3'"));
    frame();
    move(300, 200);
    EXPECT_EQ(kWhite, row->getCaption()->getColor());
    EXPECT_EQ(1, row->getCaption()->getMultiplier());
    frame();
    expectRows({200, 200, 200}, glyphRows(row));
}

TEST_F(Captions, SetTextAndAlphaReachTheCaption)
{
    cTextButton* button = load<cTextButton>(kButton, nullptr, text(""));
    cTextButton::cBtnText* caption = button->getCaption();
    // Building the glyphs settles the caption's changed flag, so the check after the next call
    // shows whether an equal text was ignored.
    caption->getSprites();
    button->setText("ABC");
    EXPECT_FALSE(caption->isChanged()) << "the same text again";
    button->setText("XY");
    EXPECT_EQ(UTFString("XY"), caption->getString());
    // Asking for the sprites again must give glyphs for the new text, two instead of three.
    EXPECT_EQ(2u, caption->getSprites().size());

    button->setAlpha(0.25f);
    EXPECT_FLOAT_EQ(0.25f, button->getAlpha());
    EXPECT_FLOAT_EQ(0.25f, caption->getAlpha());
}

TEST_F(Captions, ClonesGetACaptionOfTheirOwnWithTheSameLooks)
{
    cTextAnimButton* source = load<cTextAnimButton>(
        kButton, nullptr, text("ColorHover='FFFF0000' OffsetHover='0 -10'"));
    // The source is hovered when it is copied, so the clone is made from a caption that wears its
    // hover look at that moment.
    move(300, 200);

    cTextAnimButton* clone = new cTextAnimButton(*source);
    cTextAnimButton::cBtnText* caption = clone->getCaption();
    ASSERT_NE(source->getCaption(), caption);
    EXPECT_EQ(clone, caption->getParent());
    // One child means that the copy made a single caption and did not put a second one beside it.
    EXPECT_EQ(1u, clone->getChildren().size());
    EXPECT_EQ(UTFString("ABC"), caption->getString());
    EXPECT_EQ(kRed, caption->getStateColor(BS_HOVER));
    EXPECT_EQ(cVector2(0, -10), caption->getStateOffset(BS_HOVER));

    // Moved into a tree, the clone changes colour and place like its source.
    clone->setParent(mRoot);
    // Away from the source, so that the pointer at (600, 400) can meet only the clone.
    clone->setPosition(cVector2(600, 400));
    clone->show();
    frame();
    move(600, 400);
    EXPECT_EQ(kRed, caption->getColor());
    // The offset is taken from the clone's new place: 400 - 10 = 390. The glyph check after the
    // next frame confirms that the drawing follows.
    EXPECT_EQ(cVector2(600, 390), caption->getPosition());
    frame();
    expectRows({390, 390, 390}, glyphRows(clone));
}
