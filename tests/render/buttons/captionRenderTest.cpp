// Captioned animated buttons in their four states on the engine window, with
// the generated font of Data.pack: each button shows its state's frame and its
// caption that state's colour, scale and offset. The screenshot is kept next
// to the test binaries ("captioned_buttons.png").
#include "tezTestUiRender.h"

#include "tezTestPaths.h"
#include "tezTestProcess.h"

#include "ui/views/uiTextAnimButton.h"
#include "utils/tezTime.h"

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

    // Glyphs whose ink reaches below the baseline.
    bool descends(UTFString::code_point _c)
    {
        return std::string("gjpqyQ_,;()[]{}|").find(char(_c)) != std::string::npos;
    }

    class CaptionRender : public cUiRenderTest
    {
    protected:
        // The lowest row of ink under each glyph of the caption that does not
        // descend, as drawn: ink is a pixel clearly darker than the button
        // left of the caption on the same row.
        std::vector<int> inkBottoms(cTextLine& _caption) const
        {
            const UTFString& text = _caption.getString();
            const tSpriteElementVector& glyphs = _caption.getSprites();
            std::vector<int> bottoms;
            for (size_t g = 0; g < glyphs.size() && g < text.size(); ++g)
            {
                if (descends(text[g]))
                    continue;
                const sSpriteCorner* corners = glyphs[g].corners;
                const int left = int(corners[0].position.x);
                int bottom = -1;
                for (int y = int(corners[0].position.y); y < int(corners[2].position.y); ++y)
                {
                    const Float ground = luminance(pixel(int(_caption.getPosition().x) - 90, y));
                    for (int x = left; x < int(corners[2].position.x); ++x)
                        if (luminance(pixel(x, y)) < ground - 0.15f)
                            bottom = y;
                }
                bottoms.push_back(bottom);
            }
            return bottoms;
        }

        static Float luminance(const Color& _c) { return 0.3f * _c.r + 0.59f * _c.g + 0.11f * _c.b; }
    };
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

TEST_F(CaptionRender, GameMenuCaptionKeepsItsBaselineInEveryState)
{
    // The game menu's "Options" button as its layout makes it, three times:
    // normal, hovered and pressed.
    const std::unique_ptr<cXml> menu = parse(readTextFile(std::string(kSourceDir) + "/data/game/game/ui/gamemenu.xml"));
    iXml* element = nullptr;
    ASSERT_TRUE(menu->getChild("OptionsButton", element));
    const eButtonState states[] = {BS_NORMAL, BS_HOVER, BS_PRESSED};
    std::vector<cTextAnimButton*> buttons;
    for (int i = 0; i < 3; ++i)
    {
        cTextAnimButton* button = new cTextAnimButton(mRoot);
        button->loadXML(element);
        button->setPosition(cVector2(kX, kTop + i * kStep));
        buttons.push_back(button);
    }
    ASSERT_TRUE(settle());
    moveTo(kX + 100, kTop + kStep);
    ASSERT_TRUE(runUntil([&] { return buttons[1]->getState() == BS_HOVER; }));
    buttons[2]->setState(BS_PRESSED);
    // Long enough for anything the hover sets going to have arrived.
    const Float start = iTime::getInstance()->getTotalTime();
    ASSERT_TRUE(runUntil([&] { return iTime::getInstance()->getTotalTime() - start > 1; }));
    readBack();
    saveScreenshot("caption_baselines.png");

    // Each state's baseline, in rows below its button's centre.
    std::vector<int> baselines;
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_EQ(states[i], buttons[i]->getState()) << i;
        const std::vector<int> bottoms = inkBottoms(*buttons[i]->getCaption());
        ASSERT_EQ(6u, bottoms.size()) << "\"Options\" without its descender";
        baselines.push_back(bottoms[0] - (kTop + i * kStep));
        for (size_t g = 1; g < bottoms.size(); ++g)
            EXPECT_NEAR(bottoms[0], bottoms[g], 1) << "state " << states[i] << ", glyph " << g;
    }
    EXPECT_NEAR(baselines[0], baselines[1], 1) << "hovered against normal";
    EXPECT_NEAR(baselines[0], baselines[2], 1) << "pressed against normal";
}
