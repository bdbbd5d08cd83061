// The sprite batcher on the real engine window: sprite records made here are
// drawn at the UI's render-queue group and read back pixel by pixel. Covers a
// textured picture, a nine-slice frame, a rotated and mirrored quad over a
// coloured background, the blend-mode table, stencil masks and untextured
// sprites. The screenshot is kept next to the test binaries.
#include "uiRenderColours.h"
#include "core/tezEngine.h"
#include "ui/uiSpriteManager.h"
#include "uiRenderFixture.h"

#include <OgreRenderSystem.h>
#include <OgreRenderSystemCapabilities.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>
#include <cmath>
#include <deque>

using namespace tez;
using test::sameColour;

namespace
{
    using namespace tez::test::colours;

    // An axis-aligned quad over (left, top)-(right, bottom) with texture
    // coordinates (u0, v0)-(u1, v1).
    sSpriteElement quad(Float _left, Float _top, Float _right, Float _bottom, uint64_t _texture = 0,
                        const Color& _colour = Color::White, UInt _flags = RF_DEFAULT, Float _u0 = 0,
                        Float _v0 = 0, Float _u1 = 1, Float _v1 = 1)
    {
        sSpriteElement sprite;
        const cVector2 positions[4] = {{_left, _top}, {_right, _top}, {_right, _bottom}, {_left, _bottom}};
        const cVector2 uvs[4] = {{_u0, _v0}, {_u1, _v0}, {_u1, _v1}, {_u0, _v1}};
        for (int i = 0; i < 4; ++i)
        {
            sprite.corners[i].position = positions[i];
            sprite.corners[i].uv = uvs[i];
            sprite.corners[i].colour = _colour;
        }
        sprite.texture = _texture;
        sprite.flags = _flags;
        return sprite;
    }

    // 64 x 64 quadrants: red top-left, green top-right, blue bottom-right, white bottom-left.
    Color quadrantTexel(int _x, int _y)
    {
        if (_y < 32)
            return _x < 32 ? RED : GREEN;
        return _x < 32 ? WHITE : BLUE;
    }

    // 48 x 48 frame: cyan 16-texel corners, yellow edges, magenta centre.
    Color frameTexel(int _x, int _y)
    {
        const int column = _x / 16, row = _y / 16;
        if (column == 1 && row == 1)
            return MAGENTA;
        return (column == 1 || row == 1) ? YELLOW : CYAN;
    }

    // The nine cells of a frame over (left, top)-(right, bottom) with borders
    // of _border units, cutting a square texture in thirds.
    tSpriteElementVector nineSlice(Float _left, Float _top, Float _right, Float _bottom, Float _border,
                                   uint64_t _texture)
    {
        tSpriteElementVector cells;
        const Float xs[4] = {_left, _left + _border, _right - _border, _right};
        const Float ys[4] = {_top, _top + _border, _bottom - _border, _bottom};
        const Float cuts[4] = {0, 1.0f / 3, 2.0f / 3, 1};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                cells.push_back(quad(xs[column], ys[row], xs[column + 1], ys[row + 1], _texture, Color::White,
                                     RF_DEFAULT, cuts[column], cuts[row], cuts[column + 1], cuts[row + 1]));
        return cells;
    }

    // A 128 x 64 quad centred on _centre, turned by 90 degrees as controls turn
    // (x cos a + y sin a, -x sin a + y cos a) and mirrored on x.
    sSpriteElement turnedMirroredQuad(const cVector2& _centre, uint64_t _texture)
    {
        sSpriteElement sprite = quad(-64, -32, 64, 32, _texture, Color::White, RF_DEFAULT, 1, 0, 0, 1);
        for (sSpriteCorner& corner : sprite.corners)
        {
            const cVector2 local = corner.position;
            corner.position = cVector2(_centre.x + local.y, _centre.y - local.x);
        }
        return sprite;
    }

    class SpriteRender : public test::cUIRenderFixture
    {
    protected:
        void SetUp() override
        {
            cUIRenderFixture::SetUp();
            if (IsSkipped() || HasFatalFailure())
                return;
            cEngine* engine = cEngine::getInstance();
            mSprites = std::make_unique<cSpriteManager>();
            mSprites->initialise(engine->getSceneManager(), engine->getViewport(), cSpriteManager::UI_RENDER_QUEUE);
        }

        void TearDown() override
        {
            if (mSprites)
                mSprites->shutdown();
            mSprites.reset();
            cUIRenderFixture::TearDown();
        }

        // Hands _sprite to the batcher, kept here until the test ends (the
        // batcher reads records where they are).
        void add(const sSpriteElement& _sprite)
        {
            mRecords.push_back(_sprite);
            mSprites->addSprite(&mRecords.back());
        }

        void addBackground()
        {
            add(quad(0, 0, 1024, 768, 0, BACKGROUND));
        }

        std::unique_ptr<cSpriteManager> mSprites;
        std::deque<sSpriteElement> mRecords;
    };
}

TEST_F(SpriteRender, PictureNineSliceAndTurnedMirroredQuadOverABackground)
{
    const Ogre::TexturePtr quadrants = makeTexture("ui_test_quadrants", 64, 64, quadrantTexel);
    const Ogre::TexturePtr frame = makeTexture("ui_test_frame", 48, 48, frameTexel);

    addBackground();
    add(quad(100, 100, 228, 228, quadrants->getHandle()));
    for (const sSpriteElement& cell : nineSlice(300, 400, 500, 520, 16, frame->getHandle()))
        add(cell);
    add(turnedMirroredQuad(cVector2(700, 300), quadrants->getHandle()));
    renderAndRead();
    std::cout << "screenshot: " << saveScreenshot("ui_render_sprites.png") << std::endl;

    // Background first, everything else over it.
    EXPECT_TRUE(sameColour(BACKGROUND, pixel(5, 5)));
    EXPECT_TRUE(sameColour(BACKGROUND, pixel(1018, 762)));
    EXPECT_TRUE(sameColour(BACKGROUND, pixel(98, 98))) << "the picture starts at (100, 100)";

    // The picture: 64 x 64 texels on 128 x 128 units, top-left up.
    EXPECT_TRUE(sameColour(RED, pixel(110, 110)));
    EXPECT_TRUE(sameColour(GREEN, pixel(218, 110)));
    EXPECT_TRUE(sameColour(BLUE, pixel(218, 218)));
    EXPECT_TRUE(sameColour(WHITE, pixel(110, 218)));
    EXPECT_TRUE(sameColour(BACKGROUND, pixel(230, 160)));

    // The frame: corners keep 16 units, edges and centre stretch.
    EXPECT_TRUE(sameColour(CYAN, pixel(303, 403)));
    EXPECT_TRUE(sameColour(CYAN, pixel(496, 516)));
    EXPECT_TRUE(sameColour(YELLOW, pixel(400, 404)));
    EXPECT_TRUE(sameColour(YELLOW, pixel(304, 460)));
    EXPECT_TRUE(sameColour(YELLOW, pixel(496, 460)));
    EXPECT_TRUE(sameColour(YELLOW, pixel(313, 460))) << "left border is 16 units wide";
    EXPECT_TRUE(sameColour(MAGENTA, pixel(327, 460))) << "the centre starts after the border";
    EXPECT_TRUE(sameColour(MAGENTA, pixel(400, 460)));

    // Turned by 90 degrees the 128 x 64 quad stands 64 wide and 128 tall;
    // mirrored, its texture's top-left (red) lands at the top-left.
    EXPECT_TRUE(sameColour(RED, pixel(676, 246)));
    EXPECT_TRUE(sameColour(WHITE, pixel(724, 246)));
    EXPECT_TRUE(sameColour(BLUE, pixel(724, 354)));
    EXPECT_TRUE(sameColour(GREEN, pixel(676, 354)));
    EXPECT_TRUE(sameColour(BACKGROUND, pixel(664, 300))) << "64 units wide once turned";
    EXPECT_TRUE(sameColour(BACKGROUND, pixel(700, 232))) << "128 units tall once turned";

    // Background, picture, the nine cells and the turned quad: the three
    // textured runs break on texture changes only.
    ASSERT_EQ(4u, mSprites->getBatches().size());
    EXPECT_EQ(4u, mSprites->getBatches()[0].vertexCount);
    EXPECT_EQ(4u, mSprites->getBatches()[1].vertexCount);
    EXPECT_EQ(36u, mSprites->getBatches()[2].vertexCount);
    EXPECT_TRUE(mSprites->getSprites().empty()) << "a draw consumes the frame's records";
}

TEST_F(SpriteRender, BlendFlagsFollowTheTable)
{
    const Color source(1, 0.5f, 0, 0.5f);
    struct
    {
        UInt flags;
        Color expected;
    } const cases[] = {
        {RF_DEFAULT, Color(0.6f, 0.45f, 0.3f)},      // source alpha, one minus source alpha
        {RF_OPAQUE, Color(1, 0.5f, 0)},              // one, zero
        {RF_DEST_COLOUR, Color(0.3f, 0.4f, 0.3f)},   // destination colour, source alpha
        {RF_DEST_COLOUR_ALT, Color(0.3f, 0.4f, 0.3f)},
        {RF_ADDITIVE, Color(0.7f, 0.65f, 0.6f)},     // source alpha, one
        {RF_MULTIPLY, Color(0.2f, 0.2f, 0)},         // zero, source colour
        {RF_OPAQUE | RF_ADDITIVE, Color(1, 0.5f, 0)},  // opaque is tested first
    };
    addBackground();
    for (size_t i = 0; i < std::size(cases); ++i)
        add(quad(20 + 40 * Float(i), 20, 50 + 40 * Float(i), 50, 0, source, cases[i].flags));
    renderAndRead();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(sameColour(cases[i].expected, pixel(35 + 40 * int(i), 35))) << "flags " << cases[i].flags;
}

TEST_F(SpriteRender, StencilWriteMasksLaterStencilTestedSprites)
{
    ASSERT_TRUE(Ogre::Root::getSingleton().getRenderSystem()->getCapabilities()->hasCapability(Ogre::RSC_HWSTENCIL))
        << "the window needs a stencil buffer";
    // Transparent on the left half, opaque red on the right.
    const Ogre::TexturePtr mask =
        makeTexture("ui_test_mask", 32, 32, [](int _x, int) { return _x < 16 ? Color(0, 0, 0, 0) : RED; });
    // The mask and a masked sprite; a frame without masks, which leaves the
    // stencil alone; a masked sprite without a mask, which shows nowhere.
    for (int frame = 0; frame < 3; ++frame)
    {
        addBackground();
        if (frame == 0)
            add(quad(700, 500, 800, 600, mask->getHandle(), Color::White, RF_STENCIL_WRITE));
        add(quad(650, 450, 850, 650, 0, GREEN, frame == 1 ? RF_DEFAULT : RF_STENCIL_TEST));
        renderAndRead();
        if (frame == 0)
        {
            EXPECT_TRUE(sameColour(GREEN, pixel(775, 550))) << "drawn where the mask wrote the stencil";
            EXPECT_TRUE(sameColour(BACKGROUND, pixel(725, 550))) << "transparent texels write no stencil";
            EXPECT_TRUE(sameColour(BACKGROUND, pixel(660, 460))) << "outside the mask";
        }
        else if (frame == 1)
            EXPECT_TRUE(sameColour(GREEN, pixel(660, 460))) << "unmasked";
        else
            EXPECT_TRUE(sameColour(BACKGROUND, pixel(775, 550)))
                << "a frame that masks starts from a clear stencil, after a frame that did not clear it";
    }
}

TEST_F(SpriteRender, UntexturedAndForgottenTexturesDrawVertexColours)
{
    const Ogre::TexturePtr gone = makeTexture("ui_test_gone", 8, 8, [](int, int) { return BLUE; });
    const uint64_t goneHandle = gone->getHandle();
    Ogre::TextureManager::getSingleton().remove(gone);

    addBackground();
    add(quad(100, 100, 200, 200, 0, YELLOW));
    add(quad(300, 100, 400, 200, goneHandle, MAGENTA));
    add(quad(500, 100, 600, 200, 0xdeadbeef, CYAN));
    renderAndRead();
    EXPECT_TRUE(sameColour(YELLOW, pixel(150, 150)));
    EXPECT_TRUE(sameColour(MAGENTA, pixel(350, 150)));
    EXPECT_TRUE(sameColour(CYAN, pixel(550, 150)));
}

TEST_F(SpriteRender, VertexBufferGrowsToTheNeedAndNeverShrinks)
{
    addBackground();
    renderAndRead();
    EXPECT_EQ(120u, mSprites->getVertexCapacity());

    for (int i = 0; i < 31; ++i)
        add(quad(Float(i * 10), 0, Float(i * 10 + 8), 8, 0, RED));
    renderAndRead();
    EXPECT_EQ(124u, mSprites->getVertexCapacity());
    EXPECT_TRUE(sameColour(RED, pixel(304, 4))) << "the 31st sprite is drawn";

    renderAndRead();
    EXPECT_EQ(124u, mSprites->getVertexCapacity()) << "an empty frame keeps the buffer";
    EXPECT_TRUE(mSprites->getBatches().empty());
}
