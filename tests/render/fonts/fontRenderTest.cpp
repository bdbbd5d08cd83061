// The text fonts of Data.pack on a GL window: each loads as a font material on
// its atlas texture with alpha blending, and a line set in it through an
// overlay text area shows on screen exactly as wide as the glyph rectangles
// add up to. The screenshot is kept next to the test binaries.
#include "tezTestDisplay.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"

#include <OgreFont.h>
#include <OgreFontManager.h>
#include <OgreImage.h>
#include <OgreMaterial.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreOverlaySystem.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <OgreTextAreaOverlayElement.h>
#include <OgreTextureManager.h>
#include <OgreUTFString.h>
#include <OgreViewport.h>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace
{
    const char* const kGroup = "FontRender";
    const int kWidth = 720;
    const int kHeight = 200;
    const int kLeft = 20;

    struct sLine
    {
        const char* font;
        int top;
    };
    // The tops leave each line its own rows: 32 for the first, 48 for the second and 104 down to
    // the window's bottom for the third. A font taller than its share would make the bands of the
    // pixel test overlap, and shared rows would then count for the upper line only.
    const sLine kLines[] = {{"main_12", 16}, {"main_16", 48}, {"main_28", 96}};

    // Ends on the caret: "_" fills its glyph rectangle to the right edge.
    const Ogre::UTFString kText = L"Grüße “Café” — 12,50 € … Ÿ_";

    const Ogre::Font::UVRect& glyphRect(const Ogre::FontPtr& _font, Ogre::UTFString::unicode_char _codePoint)
    {
        return _font->getGlyphInfo(_codePoint).uvRect;
    }

    class FontRenderTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            TEZ_REQUIRE_DISPLAY();
            mRoot = std::make_unique<Ogre::Root>("", "", "");
            mRoot->loadPlugin(std::string(TEZ_OGRE_PLUGIN_DIR) + "/RenderSystem_GL");
            mRoot->loadPlugin(std::string(TEZ_OGRE_PLUGIN_DIR) + "/Codec_STBI");
            // Creates the overlay and font managers, so it needs the root, and it has to exist
            // before the resource group is initialised: the font manager is what reads the font
            // scripts.
            mOverlaySystem = std::make_unique<Ogre::OverlaySystem>();
            // The GL plugin is the only render system loaded, so the first in the list is the one
            // wanted.
            mRoot->setRenderSystem(mRoot->getAvailableRenderers().front());
            // False keeps OGRE from opening a window of its own; the next line opens one at the
            // size the pixel checks count on.
            mRoot->initialise(false);
            mWindow = mRoot->createRenderWindow("fonts", kWidth, kHeight, false);

            Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
            groups.createResourceGroup(kGroup);
            groups.addResourceLocation(std::string(tez::test::kRuntimeDir) + "/Data/Data.pack", "Zip", kGroup,
                                       true);
            // Parses the scripts in the pack, which declares the fonts. Before this, loadFont
            // would find none by name.
            groups.initialiseResourceGroup(kGroup);

            Ogre::SceneManager* scene = mRoot->createSceneManager();
            // Overlays are drawn from the scene's render queue through this listener; without it
            // the text would never show.
            scene->addRenderQueueListener(mOverlaySystem.get());
            Ogre::Viewport* viewport = mWindow->addViewport(scene->createCamera("camera"));
            viewport->setBackgroundColour(Ogre::ColourValue::Black);
            viewport->setOverlaysEnabled(true);
        }

        void TearDown() override
        {
            // The pointer is null when SetUp stopped before the overlay system was made. Otherwise
            // the overlays go first, then their system, then the root that both depend on.
            if (Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr())
                overlays->destroyAll();
            mOverlaySystem.reset();
            mRoot.reset();
        }

        static Ogre::FontPtr loadFont(const std::string& _name)
        {
            // An unknown name gives a null pointer, which callers must check. Loading a font that
            // is already loaded does nothing, so asking for it twice is fine.
            Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(_name, kGroup);
            if (font)
                font->load();
            return font;
        }

        // Sets the text in the font at 1:1 (the character height is the glyph
        // rectangles' height in pixels), blanks as wide as the space glyph.
        void addLine(Ogre::Overlay& _overlay, const Ogre::FontPtr& _font, int _top)
        {
            Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
            // A 2D overlay takes only containers at its top level, so the text area needs a panel
            // around it. Element names must be unique, hence the font's name in both; a font can
            // be added once per test.
            auto* panel = static_cast<Ogre::OverlayContainer*>(
                overlays.createOverlayElement("Panel", "panel_" + _font->getName()));
            panel->setMetricsMode(Ogre::GMM_PIXELS);
            panel->setDimensions(kWidth, kHeight);
            auto* text = static_cast<Ogre::TextAreaOverlayElement*>(
                overlays.createOverlayElement("TextArea", "text_" + _font->getName()));
            text->setMetricsMode(Ogre::GMM_PIXELS);
            text->setPosition(kLeft, _top);
            text->setFontName(_font->getName(), kGroup);
            text->setCharHeight(Ogre::Real(lineHeight(_font)));
            // The text area advances over a blank by this width instead of drawing a glyph.
            // textWidth counts the space's rectangle, so the two must agree for the right edge to
            // match.
            text->setSpaceWidth(Ogre::Real(pixelWidth(_font, ' ')));
            text->setColour(Ogre::ColourValue::White);
            text->setCaption(kText);
            panel->addChild(text);
            _overlay.add2D(panel);
        }

        static int atlasSide(const Ogre::FontPtr& _font)
        {
            // The width serves for both directions, which holds because the atlas is square, as
            // the first test checks.
            return int(textureOf(_font)->getWidth());
        }

        // M stands for the whole font, which takes all its glyph rectangles to be equally high. A
        // rectangle from 0.25 to 0.3125 on a 256 pixel atlas gives 16; rounding absorbs the float
        // error.
        static int lineHeight(const Ogre::FontPtr& _font)
        {
            const Ogre::Font::UVRect& rect = glyphRect(_font, 'M');
            return int(std::lround((rect.bottom - rect.top) * atlasSide(_font)));
        }

        static int pixelWidth(const Ogre::FontPtr& _font, Ogre::UTFString::unicode_char _codePoint)
        {
            const Ogre::Font::UVRect& rect = glyphRect(_font, _codePoint);
            return int(std::lround((rect.right - rect.left) * atlasSide(_font)));
        }

        static int textWidth(const Ogre::FontPtr& _font)
        {
            int width = 0;
            // Steps by whole code points, and each glyph is rounded to pixels before it is added.
            for (auto it = kText.begin(); it != kText.end(); it.moveNext())
                width += pixelWidth(_font, it.getCharacter());
            return width;
        }

        static Ogre::TexturePtr textureOf(const Ogre::FontPtr& _font)
        {
            return _font->getMaterial()->getTechnique(0)->getPass(0)->getTextureUnitState(0)->_getTexturePtr();
        }

        Ogre::Image renderAndRead()
        {
            // False leaves the buffers unswapped, so the finished frame is still in the back
            // buffer that is read below.
            mWindow->update(false);
            Ogre::Image image(Ogre::PF_BYTE_RGBA, kWidth, kHeight);
            mWindow->copyContentsToMemory(image.getPixelBox(), image.getPixelBox(), Ogre::RenderTarget::FB_BACK);
            return image;
        }

        tez::test::cCapturedLog mLog;
        std::unique_ptr<Ogre::Root> mRoot;
        std::unique_ptr<Ogre::OverlaySystem> mOverlaySystem;
        // Owned by the root; not to be used once mRoot is reset.
        Ogre::RenderWindow* mWindow = nullptr;
    };
}

TEST_F(FontRenderTest, EachFontLoadsAsAnAlphaBlendedMaterialOnItsAtlas)
{
    for (const sLine& line : kLines)
    {
        SCOPED_TRACE(line.font);
        const Ogre::FontPtr font = loadFont(line.font);
        ASSERT_TRUE(font);
        ASSERT_TRUE(font->isLoaded());
        const Ogre::TexturePtr texture = textureOf(font);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->getName(), "fonts/" + std::string(line.font) + ".png");
        EXPECT_TRUE(texture->hasAlpha());
        EXPECT_EQ(texture->getWidth(), texture->getHeight());
        EXPECT_EQ(texture->getNumMipmaps(), 0u);
        const Ogre::Pass* pass = font->getMaterial()->getTechnique(0)->getPass(0);
        EXPECT_EQ(pass->getSourceBlendFactor(), Ogre::SBF_SOURCE_ALPHA);
        EXPECT_EQ(pass->getDestBlendFactor(), Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
    }
}

TEST_F(FontRenderTest, TextShowsInEveryFontAsWideAsItsGlyphRectangles)
{
    Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().create("fonts");
    for (const sLine& line : kLines)
    {
        const Ogre::FontPtr font = loadFont(line.font);
        ASSERT_TRUE(font) << line.font;
        addLine(*overlay, font, line.top);
    }
    overlay->show();
    Ogre::Image screen = renderAndRead();
    // Saved ahead of the checks, so the picture is there when they fail.
    screen.save(std::string(tez::test::kTestsDir) + "/fonts_render.png");

    // Each line's band of rows, and what is lit inside it.
    struct sBand
    {
        Ogre::FontPtr font;
        int top, bottom;
        // The start values lie outside the window, so the first lit pixel replaces both, and a
        // band with no text fails its edge checks.
        int leftmost = kWidth, rightmost = -1, lit = 0;
    };
    std::vector<sBand> bands;
    for (const sLine& line : kLines)
    {
        const Ogre::FontPtr font = loadFont(line.font);
        bands.push_back({font, line.top, line.top + lineHeight(font)});
    }
    int straying = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            // White text on black makes one channel enough. Soft glyph edges darker than half are
            // passed over, one reason for the tolerances below.
            if (screen.getColourAt(size_t(x), size_t(y), 0).r < 0.5f)
                continue;
            auto band = std::find_if(bands.begin(), bands.end(),
                                     [y](const sBand& _band) { return y >= _band.top && y < _band.bottom; });
            if (band == bands.end())
            {
                ++straying;
                continue;
            }
            ++band->lit;
            band->leftmost = std::min(band->leftmost, x);
            band->rightmost = std::max(band->rightmost, x);
        }
    EXPECT_EQ(straying, 0) << "text drawn outside its lines";

    for (const sBand& band : bands)
    {
        SCOPED_TRACE(band.font->getName());
        // The text has 27 characters, so each line needs more than 270 lit pixels.
        EXPECT_GT(band.lit, 10 * int(kText.size())) << "too little text drawn";
        EXPECT_NEAR(band.leftmost, kLeft, 3);
        // The caret's bar reaches the end of its rectangle, the text's right edge.
        EXPECT_NEAR(band.rightmost + 1, kLeft + textWidth(band.font), 2);
    }
}
