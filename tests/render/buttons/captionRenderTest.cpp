// Captioned animated buttons in their four states on the engine window, with
// the generated font of Data.pack: each button shows its state's frame and its
// caption that state's colour, scale and offset. The screenshot is kept next
// to the test binaries ("captioned_buttons.png").
#include "tezTestUiRender.h"

#include "ui/views/uiTextAnimButton.h"

#include <cmath>

using namespace tez;
using namespace tez::test;

namespace
{
    struct sLook
    {
        eButtonState state;
        Color frame;
        Color text;
    };

    // Frames of the strip from the top: normal, hover, pressed, disabled.
    const sLook kLooks[] = {
        {BS_NORMAL, Color(0, 0, 0.5f), Color(1, 1, 1)},
        {BS_HOVER, Color(0, 0.4f, 0), Color(1, 1, 0)},
        {BS_PRESSED, Color(0.5f, 0, 0), Color(0, 1, 1)},
        {BS_DISABLED, Color(0.3f, 0.3f, 0.3f), Color(0.7f, 0.7f, 0.7f)},
    };

    const int kX = 300;
    const int kTop = 180;
    const int kStep = 120;

    std::string captionedButton(int _y)
    {
        return "<Button Visible='1' Enable='1' Position='" + std::to_string(kX) + " " + std::to_string(_y) +
               "' Size='240 60' Picture='strip.png' AnimRows='4' FramesCount='4' FrameNormal='0' FrameHover='1' "
               "FramePressed='2' FrameDisabled='3'>"
               "<Text Visible='1' Enable='1' Font='main_16' Localized='0' String='Play' Color='FFFFFFFF' "
               "ColorHover='FFFFFF00' ColorPressed='FF00FFFF' ColorDisabled='FFB3B3B3' MultiplierHover='1.5' "
               "OffsetPressed='0 3'/></Button>";
    }

    Float dot(const Color& _a, const Color& _b)
    {
        return _a.r * _b.r + _a.g * _b.g + _a.b * _b.b;
    }

    // Anti-aliased glyphs only partly cover their pixels: a glyph pixel lies
    // between the frame's colour and the text's. The pixel that strays
    // furthest from the frame must stray towards the text colour.
    ::testing::AssertionResult towardsText(const Color& _frame, const Color& _text, const Color& _furthest)
    {
        const Color towards = _text - _frame;
        const Color strayed = _furthest - _frame;
        const Float cosine = dot(towards, strayed) / std::sqrt(dot(towards, towards) * dot(strayed, strayed));
        const Float share = std::sqrt(dot(strayed, strayed) / dot(towards, towards));
        if (cosine > 0.97f && share > 0.4f)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the brightest glyph pixel (" << _furthest.r << ", " << _furthest.g
                                             << ", " << _furthest.b << ") is not on the way to the text colour";
    }

    typedef cUiRenderTest CaptionRender;
}

TEST_F(CaptionRender, FourStatesShowTheirFramesAndCaptionLooks)
{
    writePicture("strip.png", 64, 128, [](int, int _y) { return kLooks[_y / 32].frame; });
    std::vector<cTextAnimButton*> buttons;
    for (int i = 0; i < 4; ++i)
        buttons.push_back(load<cTextAnimButton>(captionedButton(kTop + i * kStep)));
    // The pointer hovers the second, in a UI frame after the loading one; a
    // pressed button stays pressed wherever the pointer is.
    ASSERT_TRUE(settle());
    moveTo(kX + 100, kTop + kStep);
    ASSERT_TRUE(runUntil([&] { return buttons[1]->getState() == BS_HOVER; }));
    buttons[2]->setState(BS_PRESSED);
    buttons[3]->disable();
    ASSERT_TRUE(settle());
    readBack();
    saveScreenshot("captioned_buttons.png");

    for (int i = 0; i < 4; ++i)
    {
        const sLook& look = kLooks[i];
        cTextAnimButton* button = buttons[i];
        const int y = kTop + i * kStep;
        ASSERT_EQ(look.state, button->getState()) << i;
        EXPECT_TRUE(nearColour(look.frame, pixel(kX - 110, y))) << "frame of state " << look.state;

        // The caption's glyph quads are drawn in the state's text colour.
        const tSpriteElementVector& glyphs = button->getCaption()->getSprites();
        ASSERT_EQ(4u, glyphs.size()) << i;
        Color furthest = look.frame;
        for (const sSpriteElement& glyph : glyphs)
            for (int py = int(glyph.corners[0].position.y); py < int(glyph.corners[2].position.y); ++py)
                for (int px = int(glyph.corners[0].position.x); px < int(glyph.corners[2].position.x); ++px)
                {
                    const Color here = pixel(px, py);
                    if (dot(here - look.frame, here - look.frame) > dot(furthest - look.frame, furthest - look.frame))
                        furthest = here;
                }
        EXPECT_TRUE(towardsText(look.frame, look.text, furthest)) << "caption of state " << look.state;
    }

    const Float normalWidth = buttons[0]->getCaption()->getWidth();
    EXPECT_FLOAT_EQ(1.5f * normalWidth, buttons[1]->getCaption()->getWidth()) << "\"MultiplierHover\"";
    EXPECT_EQ(cVector2(kX, kTop + 2 * kStep + 3), buttons[2]->getCaption()->getPosition()) << "\"OffsetPressed\"";
}
