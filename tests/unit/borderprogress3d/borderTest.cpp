// The nine-piece frame: where each piece lands on the screen and which part of
// the texture it shows, stretched, tiled with cropped last tiles, grown by an
// outset, mirrored and turned.
#include "tezTestFakeResources.h"
#include "tezTestUi.h"

#include "tezTestDiscard.h"
#include "ui/views/uiBorder.h"
#include <OgreMath.h>
#include <sstream>

using namespace tez;
using namespace tez::test;

namespace
{
    // One expected sprite: its rectangle on the screen (UI units) and on the
    // texture (pixels, turned into coordinates by the texture's size).
    struct sQuad
    {
        cRect screen;
        cRect texels;
    };

    cRect rect(Float _left, Float _top, Float _right, Float _bottom)
    {
        return cRect(cVector2(_left, _top), cVector2(_right, _bottom));
    }

    // The nine pieces of a 64x64 texture cut 16 pixels in from every edge.
    const cRect kTL = rect(0, 0, 16, 16), kTR = rect(48, 0, 64, 16), kT = rect(16, 0, 48, 16);
    const cRect kBL = rect(0, 48, 16, 64), kL = rect(0, 16, 16, 48), kBR = rect(48, 48, 64, 64);
    const cRect kR = rect(48, 16, 64, 48), kB = rect(16, 48, 48, 64), kM = rect(16, 16, 48, 48);

    // The nine pieces of the frame over (200, 150)-(400, 250) without outset.
    std::vector<sQuad> plainFrame()
    {
        return {{rect(200, 150, 216, 166), kTL}, {rect(384, 150, 400, 166), kTR}, {rect(216, 150, 384, 166), kT},
                {rect(200, 234, 216, 250), kBL}, {rect(200, 166, 216, 234), kL},  {rect(384, 234, 400, 250), kBR},
                {rect(384, 166, 400, 234), kR},  {rect(216, 234, 384, 250), kB},  {rect(216, 166, 384, 234), kM}};
    }

    // Corners top-left, top-right, bottom-right, bottom-left of each record.
    void expectQuads(const std::vector<sQuad>& _expected, const tSpriteElementVector& _sprites,
                     const cVector2& _textureSize, const std::string& _case)
    {
        ASSERT_EQ(_expected.size(), _sprites.size()) << _case;
        for (size_t i = 0; i < _expected.size(); ++i)
        {
            const cRect& s = _expected[i].screen;
            const cRect& t = _expected[i].texels;
            const cVector2 positions[4] = {{s.left, s.top}, {s.right, s.top}, {s.right, s.bottom}, {s.left, s.bottom}};
            const cVector2 uvs[4] = {{t.left, t.top}, {t.right, t.top}, {t.right, t.bottom}, {t.left, t.bottom}};
            for (int c = 0; c < 4; ++c)
            {
                std::ostringstream where;
                where << _case << ", sprite " << i << ", corner " << c;
                const sSpriteCorner& corner = _sprites[i].corners[c];
                EXPECT_NEAR(positions[c].x, corner.position.x, 1e-3) << where.str();
                EXPECT_NEAR(positions[c].y, corner.position.y, 1e-3) << where.str();
                EXPECT_NEAR(uvs[c].x / _textureSize.x, corner.uv.x, 1e-6) << where.str();
                EXPECT_NEAR(uvs[c].y / _textureSize.y, corner.uv.y, 1e-6) << where.str();
            }
        }
    }

    class cBorderTest : public cUITest
    {
    protected:
        cBorderTest()
        {
            mResources.add("frame.png", makeTexture(64, 64, 64, 64));
            mResources.add("small.png", makeTexture(32, 32, 32, 32));
            mResources.add("padded.png", makeTexture(48, 48, 64, 64));
        }

        // A shown root border centred at (300, 200), by default over
        // (200, 150)-(400, 250), with 16-pixel slices and the extra attributes.
        cBorder* border(const std::string& _attributes, const std::string& _size = "200 100")
        {
            cBorder* made = new cBorder(nullptr);
            made->loadXML(layout("<b Visible='1' Position='300 200' Size='" + _size +
                                 "' SliceTopLeft='16 16' SliceBottomRight='16 16' " + _attributes + "/>").get());
            return made;
        }

        cFakeResources mResources;
    };
}

TEST_F(cBorderTest, PiecesStretchTileAndGrowByTheOutset)
{
    // The top edge tiled: five whole 32x16 tiles and a sixth cut to 8 units,
    // which shows the left quarter of the strip.
    std::vector<sQuad> tiledTop = plainFrame();
    tiledTop.erase(tiledTop.begin() + 2);
    std::vector<sQuad> tiles;
    for (int i = 0; i < 6; ++i)
    {
        const Float left = 216 + 32 * Float(i), right = std::min(left + 32, 384.0f);
        tiles.push_back({rect(left, 150, right, 166), rect(16, 0, 16 + right - left, 16)});
    }
    tiledTop.insert(tiledTop.begin() + 2, tiles.begin(), tiles.end());

    // The middle tiled both ways: 6 columns by 3 rows; the last row is 4
    // units high and shows the top eighth of the piece.
    std::vector<sQuad> tiledMiddle = plainFrame();
    tiledMiddle.pop_back();
    for (int i = 0; i < 6; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            const Float left = 216 + 32 * Float(i), right = std::min(left + 32, 384.0f);
            const Float top = 166 + 32 * Float(j), bottom = std::min(top + 32, 234.0f);
            tiledMiddle.push_back({rect(left, top, right, bottom), rect(16, 16, 16 + right - left, 16 + bottom - top)});
        }
    }

    std::vector<sQuad> outset = {
        {rect(196, 146, 212, 162), kTL}, {rect(388, 146, 404, 162), kTR}, {rect(212, 146, 388, 162), kT},
        {rect(196, 238, 212, 254), kBL}, {rect(196, 162, 212, 238), kL},  {rect(388, 238, 404, 254), kBR},
        {rect(388, 162, 404, 238), kR},  {rect(212, 238, 388, 254), kB},  {rect(212, 162, 388, 238), kM}};

    // Mirrored: every piece shows its texels right to left.
    std::vector<sQuad> mirrored = plainFrame();
    for (sQuad& quad : mirrored)
        std::swap(quad.texels.left, quad.texels.right);

    struct sCase
    {
        const char* name;
        const char* attributes;
        std::vector<sQuad> expected;
    };
    const sCase cases[] = {
        {"stretched", "Picture='frame.png'", plainFrame()},
        {"top tiled", "Picture='frame.png' TileTop='1'", tiledTop},
        {"middle tiled", "Picture='frame.png' TileMiddle='1'", tiledMiddle},
        {"outset 4 4", "Picture='frame.png' Outset='4 4'", outset},
        {"mirrored", "Picture='frame.png' InverceX='1'", mirrored},
        // With a picture its texture's size wins over the layout's.
        {"texture size ignored", "Picture='frame.png' TextureSize='128 32'", plainFrame()},
        // Without one the layout gives the texture's size.
        {"texture size without picture", "TextureSize='64 64'", plainFrame()},
    };
    for (const sCase& c : cases)
    {
        cBorder* frame = border(c.attributes);
        EXPECT_TRUE(frame->isMultiSprite()) << c.name;
        expectQuads(c.expected, frame->getSprites(), cVector2(64, 64), c.name);
        discardNow(frame);
    }
}

TEST_F(cBorderTest, TextureCoordinatesUseTheTextureNotTheImage)
{
    // A 48x48 image padded into a 64x64 texture: slices count in texture
    // pixels and the coordinates are pixels over the texture's size.
    cBorder* frame = border("Picture='padded.png'");
    expectQuads(plainFrame(), frame->getSprites(), cVector2(64, 64), "padded");

    cBorder* untextured = border("TextureSize='128 32'");
    std::vector<sQuad> expected = plainFrame();
    const cRect texels[9] = {rect(0, 0, 16, 16),  rect(112, 0, 128, 16), rect(16, 0, 112, 16),
                             rect(0, 16, 16, 32), rect(0, 16, 16, 16),    rect(112, 16, 128, 32),
                             rect(112, 16, 128, 16), rect(16, 16, 112, 32), rect(16, 16, 112, 16)};
    for (int i = 0; i < 9; ++i)
        expected[i].texels = texels[i];
    expectQuads(expected, untextured->getSprites(), cVector2(128, 32), "128x32 without picture");
}

TEST_F(cBorderTest, EdgesNarrowerThanNothing)
{
    // 20 units wide with 16-unit slices: the top edge runs from 306 back to 294.
    cBorder* stretched = border("Picture='frame.png'", "20 100");
    const tSpriteElementVector& sprites = stretched->getSprites();
    ASSERT_EQ(9u, sprites.size());
    EXPECT_FLOAT_EQ(306, sprites[2].corners[0].position.x);
    EXPECT_FLOAT_EQ(294, sprites[2].corners[1].position.x);

    cBorder* tiled = border("Picture='frame.png' TileTop='1' TileMiddle='1' TileBottom='1'", "20 100");
    EXPECT_EQ(6u, tiled->getSprites().size());

    // A 32x32 texture leaves the 16/16-cut edges without texels: tiling them
    // has nothing to repeat and draws nothing (it used to loop without end).
    cBorder* empty = border("Picture='small.png' TileTop='1' TileMiddle='1'");
    EXPECT_EQ(7u, empty->getSprites().size());
}

TEST_F(cBorderTest, ColourAlphaAndTurningFollowTheControl)
{
    cBorder* frame = border("Picture='frame.png' Color='80FF8000' Angle='90'");
    tSpriteElementVector sprites;
    frame->makeSprites(sprites, 0, 0.5f);
    ASSERT_EQ(9u, sprites.size());
    for (const sSpriteElement& sprite : sprites)
    {
        EXPECT_EQ(frame->getPictureHandle(), sprite.texture);
        EXPECT_EQ(frame->getRenderType(), sprite.flags);
        for (const sSpriteCorner& corner : sprite.corners)
        {
            EXPECT_NEAR(1, corner.colour.r, 1e-6);
            EXPECT_NEAR(128.0 / 255, corner.colour.g, 1e-6);
            EXPECT_NEAR(0.5 * 128.0 / 255, corner.colour.a, 1e-6);
        }
    }
    // A quarter turn about the centre (300, 200): the frame's top-left corner,
    // (-100, -50) from the centre, goes to (-50, 100) from it.
    EXPECT_NEAR(250, sprites[0].corners[0].position.x, 1e-3);
    EXPECT_NEAR(300, sprites[0].corners[0].position.y, 1e-3);

    // A border made in code draws through the sprite list too.
    cBorder* coded = new cBorder(nullptr);
    coded->setSize(cVector2(104, 104));
    coded->setTextureSize(cVector2(64, 64));
    coded->setSliceTopLeft(cVector2(8, 8));
    coded->setSliceBottomRight(cVector2(8, 8));
    EXPECT_EQ(9u, coded->getSprites().size());
    // The 88-unit middle repeats its 48 texels twice each way.
    coded->setTileMiddle(true);
    EXPECT_EQ(8u + 4u, coded->getSprites().size());
}
