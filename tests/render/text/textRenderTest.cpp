// Text through the real UI component on the engine window, in the generated
// fonts of Data.pack: a localized text line, a wrapped paragraph and a
// focused text input with typed text and its caret. Every glyph quad the
// controls laid out must hold drawn pixels, and nothing is drawn beside the
// lines. The screenshot is kept next to the test binaries.
#include "core/tezEngine.h"
#include "tezTestEngine.h"
#include "tezTestPixels.h"
#include "tezTestUi.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiComponentUI.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextInput.h"

#include <gtest/gtest.h>

using namespace tez;

namespace
{
    class cTextRenderTest : public test::cEngineTest
    {
    protected:
        cTextRenderTest() : cEngineTest("Talvory/TextRenderTest")
        {
            mGame.mWithComponentUI = true;
        }

        void SetUp() override
        {
            cEngineTest::SetUp();
            if (!isStarted())
                return;
            ASSERT_NE(nullptr, cComponentUI::getInstance());
        }

        // Renders the window and keeps its pixels.
        void renderAndRead()
        {
            mPixels.read(cEngine::getInstance()->getRenderWindow(), true);
        }

        // How many pixels of the rectangle are bright (text is white on black).
        int inkIn(Float _left, Float _top, Float _right, Float _bottom) const
        {
            int ink = 0;
            for (int y = std::max(0, int(_top)); y < std::min(mPixels.height(), int(_bottom)); ++y)
                for (int x = std::max(0, int(_left)); x < std::min(mPixels.width(), int(_right)); ++x)
                    ink += mPixels.red(x, y) > 100;
            return ink;
        }

        // Every glyph quad of the line holds ink; nothing is drawn in 60
        // units beside the line's span.
        void expectGlyphsWhereLaidOut(cTextLine* _line)
        {
            const tSpriteElementVector& sprites = _line->getSprites();
            ASSERT_FALSE(sprites.empty());
            for (size_t i = 0; i < sprites.size(); ++i)
            {
                const sSpriteElement& glyph = sprites[i];
                EXPECT_GT(inkIn(glyph.corners[0].position.x, glyph.corners[0].position.y,
                                glyph.corners[2].position.x, glyph.corners[2].position.y),
                          0)
                    << "glyph " << i << " of '" << _line->getString().asUTF8() << "'";
            }
            const Float top = sprites.front().corners[0].position.y;
            const Float bottom = sprites.front().corners[2].position.y;
            const Float left = sprites.front().corners[0].position.x;
            const Float right = sprites.back().corners[2].position.x;
            EXPECT_EQ(0, inkIn(left - 60, top, left - 1, bottom)) << _line->getString().asUTF8();
            EXPECT_EQ(0, inkIn(right + 1, top, right + 60, bottom)) << _line->getString().asUTF8();
        }

        test::cWindowPixels mPixels;
    };
}

TEST_F(cTextRenderTest, LineParagraphAndInputDrawTheirGlyphsWhereLaidOut)
{
    cView* root = new cView(nullptr);
    root->show();
    root->enable();
    test::loadView<cControl>(root, "<Back Visible='1' Position='512 384' Size='1024 768' Color='FF000000'/>");
    cTextLine* title = test::loadView<cTextLine>(
        root, "<Title Visible='1' Enable='1' Deep='1' Font='main_28' String='Loading' Position='512 100'/>");
    cMultilineText* paragraph = test::loadView<cMultilineText>(
        root, "<Para Visible='1' Enable='1' Deep='1' Font='main_16' Position='512 250' Size='320 200'"
              " Interlinear='24' SpaceWidth='5' WrapText='1' Localized='0'"
              " String='The quick brown fox jumps over the lazy dog and runs far away.\\nCaf\xC3\xA9 "
              "cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e: 12,50 \xE2\x82\xAC'/>");
    cTextInput* name = test::loadView<cTextInput>(
        root, "<Name Visible='1' Enable='1' Deep='1' Font='main_28' Position='300 600' Align='1' MaxLength='400'/>");
    name->setFocus(true);
    for (char c : std::string("Player_1"))
        cInputManagerUI::getInstance()->keyPressed(OIS::KeyEvent(nullptr, OIS::KC_UNASSIGNED, c));

    // 0.35 s: the caret is half through its 0.7 s pulse, at full strength.
    for (int i = 0; i < 21; ++i)
        ASSERT_TRUE(mRun.frame());
    renderAndRead();
    mPixels.save("text_render.png");

    // The line is localized through common/strings.xml.
    EXPECT_EQ(UTFString("Loading..."), title->getString());
    expectGlyphsWhereLaidOut(title);
    EXPECT_NEAR(512, (title->getSprites().front().corners[0].position.x +
                      title->getSprites().back().corners[2].position.x) / 2, 0.5);

    // The first segment wraps at spaces into lines no wider than the
    // paragraph; the second one fits.
    const cMultilineText::tLines& lines = paragraph->getLines();
    ASSERT_GE(lines.size(), 3u);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        SCOPED_TRACE(lines[i]->getString().asUTF8());
        EXPECT_LE(lines[i]->getWidth(), 320);
        EXPECT_FLOAT_EQ(250 + 24 * Float(i), lines[i]->getPosition().y);
        expectGlyphsWhereLaidOut(lines[i]);
    }
    EXPECT_EQ(UTFString(L"Caf\u00e9 cr\u00e8me br\u00fbl\u00e9e: 12,50 \u20ac"), lines.back()->getString());

    // Typed text and the caret after it.
    EXPECT_EQ(UTFString("Player_1"), name->getString());
    ASSERT_EQ(9u, name->getSprites().size());
    expectGlyphsWhereLaidOut(name);
    EXPECT_FLOAT_EQ(300, name->getSprites().front().corners[0].position.x);
    name->setFocus(false);
    discard(root);
}
