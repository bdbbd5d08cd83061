// Text through the real UI component on the engine window, in the generated
// fonts of Data.pack: a localized text line, a wrapped paragraph and a
// focused text input with typed text and its caret. Every glyph quad the
// controls laid out must hold drawn pixels, and nothing is drawn beside the
// lines. The screenshot is kept next to the test binaries.
#include "core/tezApplication.h"
#include "core/tezEngine.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiComponentUI.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextInput.h"
#include "utils/tezXml.h"

#include <OgreDataStream.h>
#include <OgreImage.h>
#include <OgreRenderWindow.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace tez;

namespace
{
    class cTextDelegate : public iApplicationDelegate
    {
    public:
        void onInitialize() override
        {
            mComponent = new cComponentUI();
            cEngine::getInstance()->installComponent(mComponent);
        }
        Bool onWindowClosing() override { return true; }
        void onShutdown() override
        {
            cEngine::getInstance()->uninstallComponent(mComponent);
            delete mComponent;
            mComponent = nullptr;
        }
        void onFocusChanged(Bool) override {}
        void onReserved1(Bool) override {}
        void onReserved2() override {}
        String getGameDataDir() override { return "Data"; }
        StringListPtr getResourceLocations() override
        {
            return std::make_shared<std::list<String>>(std::list<String>{"Data.pack", "Sounds.pack", "."});
        }
        String getSharedDir() override { return "Talvory/TextRenderTest"; }
        Int getIconId() override { return 101; }
        Bool isDebug() override { return false; }

        cComponentUI* mComponent = nullptr;
    };

    // A view of class T under _parent, loaded from a layout element written as text.
    template <typename T>
    T* load(cView* _parent, const std::string& _xml)
    {
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream("layout.xml", _xml.size()));
        std::static_pointer_cast<Ogre::MemoryDataStream>(stream)->write(_xml.data(), _xml.size());
        stream->seek(0);
        cXml element;
        EXPECT_TRUE(element.parse(stream, TIXML_ENCODING_UTF8));
        T* view = new T(_parent);
        view->loadXML(&element);
        return view;
    }

    class cTextRenderTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            if (!std::getenv("DISPLAY"))
                GTEST_SKIP() << "needs a display";
            setenv("XDG_DATA_HOME", mHome.path().c_str(), 1);
            ASSERT_EQ(0, chdir(test::kRuntimeDir));
            mApplication = std::make_unique<cApplication>(&mGame);
            mApplication->run(nullptr, false);
            ASSERT_NE(nullptr, cComponentUI::getInstance());
        }

        void TearDown() override
        {
            if (mApplication)
                mApplication->shutdown();
        }

        // Renders the window and keeps its pixels.
        void renderAndRead()
        {
            Ogre::RenderWindow* window = cEngine::getInstance()->getRenderWindow();
            window->update(false);
            mWidth = int(window->getWidth());
            mHeight = int(window->getHeight());
            mPixels.assign(size_t(mWidth) * mHeight * 4, 0);
            Ogre::PixelBox box(mWidth, mHeight, 1, Ogre::PF_BYTE_RGBA, mPixels.data());
            window->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
        }

        // How many pixels of the rectangle are bright (text is white on black).
        int inkIn(Float _left, Float _top, Float _right, Float _bottom) const
        {
            int ink = 0;
            for (int y = std::max(0, int(_top)); y < std::min(mHeight, int(_bottom)); ++y)
                for (int x = std::max(0, int(_left)); x < std::min(mWidth, int(_right)); ++x)
                    ink += mPixels[(size_t(y) * mWidth + x) * 4] > 100;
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

        void saveScreenshot(const std::string& _name) const
        {
            Ogre::Image image;
            image.loadDynamicImage(const_cast<uint8_t*>(mPixels.data()), mWidth, mHeight, 1, Ogre::PF_BYTE_RGBA);
            image.save(std::string(test::kTestsDir) + "/" + _name);
        }

        test::cTempDir mHome;
        cTextDelegate mGame;
        std::unique_ptr<cApplication> mApplication;
        std::vector<uint8_t> mPixels;
        int mWidth = 0;
        int mHeight = 0;
    };
}

TEST_F(cTextRenderTest, LineParagraphAndInputDrawTheirGlyphsWhereLaidOut)
{
    cView* root = new cView(nullptr);
    root->show();
    root->enable();
    load<cControl>(root, "<Back Visible='1' Position='512 384' Size='1024 768' Color='FF000000'/>");
    cTextLine* title = load<cTextLine>(
        root, "<Title Visible='1' Enable='1' Deep='1' Font='main_28' String='Loading' Position='512 100'/>");
    cMultilineText* paragraph = load<cMultilineText>(
        root, "<Para Visible='1' Enable='1' Deep='1' Font='main_16' Position='512 250' Size='320 200'"
              " Interlinear='24' SpaceWidth='5' WrapText='1' Localized='0'"
              " String='The quick brown fox jumps over the lazy dog and runs far away.\\nCaf\xC3\xA9 "
              "cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e: 12,50 \xE2\x82\xAC'/>");
    cTextInput* name = load<cTextInput>(
        root, "<Name Visible='1' Enable='1' Deep='1' Font='main_28' Position='300 600' Align='1' MaxLength='400'/>");
    name->setFocus(true);
    for (char c : std::string("Player_1"))
        cInputManagerUI::getInstance()->keyPressed(OIS::KeyEvent(nullptr, OIS::KC_UNASSIGNED, c));

    // 0.35 s: the caret is half through its 0.7 s pulse, at full strength.
    for (int i = 0; i < 21; ++i)
        ASSERT_TRUE(mApplication->processFrame(1.0f / 60));
    renderAndRead();
    saveScreenshot("text_render.png");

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
