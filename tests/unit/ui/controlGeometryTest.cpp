/*
 * Pins down the numbers a control hands to drawing and hit testing: sprite corners, texture
 * coordinates, corner alpha, nine-part frames, aligned positions and mask collisions. Most tests
 * build a root control through the fixture, set it up from a table row, then read its sprites back
 * and compare them corner by corner. Positions are centres, y grows downwards, and a turn is made
 * about the control's centre. Controls made inside the loops are discarded before the next row, so
 * each row starts from a new one.
 */
#include "tezTestUi.h"

#include "tezTestDiscard.h"
#include "ui/uiSpriteManager.h"
#include "ui/views/uiControl.h"
#include <OgreMath.h>
#include <array>

using namespace tez;
using namespace tez::test;

namespace
{
    // Corners run left-top, right-top, right-bottom, left-bottom as seen on an unrotated control.
    // Positions and texture coordinates share that order, so index i means the same corner in
    // both.
    typedef std::array<cVector2, 4> tCorners;

    tCorners positions(const sSpriteElement& _sprite)
    {
        return {_sprite.corners[0].position, _sprite.corners[1].position, _sprite.corners[2].position,
                _sprite.corners[3].position};
    }

    tCorners uvs(const sSpriteElement& _sprite)
    {
        return {_sprite.corners[0].uv, _sprite.corners[1].uv, _sprite.corners[2].uv, _sprite.corners[3].uv};
    }

    void expectCorners(const tCorners& _expected, const tCorners& _actual, const char* _what)
    {
        for (int i = 0; i < 4; ++i)
        {
            // The tolerance absorbs Float rounding from the rotation and from divisions such as 10
            // / 64.
            EXPECT_NEAR(_expected[i].x, _actual[i].x, 1e-4) << _what << " corner " << i;
            EXPECT_NEAR(_expected[i].y, _actual[i].y, 1e-4) << _what << " corner " << i;
        }
    }

    class cControlGeometry : public cUITest
    {
    protected:
        // A root control (opaque) of that place and size.
        cControl* control(const cVector2& _position, const cVector2& _size)
        {
            cControl* made = new cControl(nullptr);
            made->setPosition(_position);
            made->setSize(_size);
            return made;
        }

        // The frame grid comes from a layout (no picture), the picture after it.
        void setGrid(cControl& _control, const char* _grid, const Ogre::ResourcePtr& _picture)
        {
            // The element returned by layout is a temporary that lives to the end of this
            // statement, long enough for loadXML to read it.
            _control.loadXML(layout(_grid).get());
            _control.setPicture(_picture);
        }
    };
}

TEST_F(cControlGeometry, OneSpriteCornersAndTextureCoordinates)
{
    struct sCase
    {
        const char* name;
        std::function<void(cControl&)> setup;
        UInt frame;
        tCorners corners;
        tCorners uv;
    };
    // Centre (200, 100) with half sizes 50 and 25 gives x 150..250 and y 75..125.
    const tCorners plainCorners = {{{150, 75}, {250, 75}, {250, 125}, {150, 125}}};
    // Half sizes for the rotated row. A quarter turn takes a local (x, y) to (y, -x): the first
    // corner (-50, -25) becomes (-25, 50), which is (175, 150) on screen. Texture coordinates stay
    // with their corners.
    const Float w = 50, h = 25;
    // makeTexture takes the image size, then the texture size: an image 200 wide in a texture of
    // 256 ends at 200 / 256 = 0.78125. Frame 5 of 4 columns is column 1, row 1, so u runs
    // 0.25..0.5 and v 0.5..1. In the tiled row the rectangle covers half the picture each way; 100
    // / 50 = 2 repeats across give u = 0.5 * 2 = 1, and 50 / 50 = 1 down gives v = 0.5.
    const sCase cases[] = {
        {"100x50 with a 256x128 picture", [](cControl& c) { c.setPicture(makeTexture(256, 128, 256, 128)); }, 0,
         plainCorners, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
        {"mirrored horizontally",
         [](cControl& c) {
             c.setPicture(makeTexture(256, 128, 256, 128));
             c.setInverceX(true);
         },
         0, plainCorners, {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}}},
        {"mirrored vertically",
         [](cControl& c) {
             c.setPicture(makeTexture(256, 128, 256, 128));
             c.setInverceY(true);
         },
         0, plainCorners, {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}},
        {"frame 5 of a 4x2 sheet", nullptr, 5, plainCorners, {{{0.25f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0.25f, 1}}}},
        {"200x100 image in a 256x128 texture",
         [](cControl& c) { c.setPicture(makeTexture(200, 100, 256, 128)); }, 0, plainCorners,
         {{{0, 0}, {0.78125f, 0}, {0.78125f, 0.78125f}, {0, 0.78125f}}}},
        {"rotated 90 degrees", [](cControl& c) { c.setAngle(Ogre::Math::HALF_PI); }, 0,
         {{{200 - h, 100 + w}, {200 - h, 100 - w}, {200 + h, 100 - w}, {200 + h, 100 + w}}},
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
        {"a quarter of the picture, tiled twice across",
         [](cControl& c) {
             c.setPicture(makeTexture(256, 128, 256, 128));
             c.setTextureRect(cRect(0, 0, 128, 64));
             c.setTile(cVector2(50, 50));
         },
         0, plainCorners, {{{0, 0}, {1, 0}, {1, 0.5f}, {0, 0.5f}}}},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        cControl* made = control(cVector2(200, 100), cVector2(100, 50));
        // A null setup marks the sheet row. Its layout repeats the position and size given above,
        // so the plain corners still hold after loading.
        if (test.setup)
            test.setup(*made);
        else
            setGrid(*made, "<c Position='200 100' Size='100 50' AnimColumns='4' AnimRows='2' FramesCount='8'/>",
                    makeTexture(256, 128, 256, 128));
        sSpriteElement sprite;
        // The last argument is the alpha factor; 1 leaves the corner alpha as it is.
        made->makeSprite(sprite, test.frame, 1);
        expectCorners(test.corners, positions(sprite), "position");
        expectCorners(test.uv, uvs(sprite), "uv");
        EXPECT_EQ(made->getPictureHandle(), sprite.texture);
        EXPECT_EQ(made->getRenderType(), sprite.flags);
        discardNow(made);
    }
}

TEST_F(cControlGeometry, ControlWithoutPictureDrawsAnUntexturedUnitQuad)
{
    cControl* made = control(cVector2(10, 10), cVector2(4, 2));
    const sSpriteElement& sprite = made->getSprite();
    EXPECT_EQ(0u, sprite.texture);
    expectCorners({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, uvs(sprite), "uv");
    // 32 is the render type of a control that was given none.
    EXPECT_EQ(32u, sprite.flags);
}

TEST_F(cControlGeometry, CornerAlphaIsRootTransparencyTimesAlphaTimesFactor)
{
    cView* root = new cView(nullptr);
    // At speed 5 a tick of 0.1 brings the root to 5 * 0.1 = 0.5. The assertion below stops the
    // test if that start value is off, since the later numbers rest on it.
    root->setTransparencySpeed(5);
    root->showTransparently();
    tick(0.1f);
    root->changeTransparency();
    ASSERT_FLOAT_EQ(0.5f, root->getRootTransparency());

    cControl* made = new cControl(root);
    // Corner alpha is 0.5 * 0.8 = 0.4. Green is 0.4 by itself and must stay so: a colour
    // multiplied by the transparency would show 0.2.
    made->setColor(Color(0.2f, 0.4f, 0.6f, 0.8f));
    sSpriteElement sprite;
    made->makeSprite(sprite, 0, 1);
    for (const sSpriteCorner& corner : sprite.corners)
    {
        EXPECT_FLOAT_EQ(0.4f, corner.colour.a);
        EXPECT_FLOAT_EQ(0.4f, corner.colour.g);
    }
    // The factor multiplies in as well: 0.5 * 0.8 * 0.5 = 0.2.
    made->makeSprite(sprite, 0, 0.5f);
    EXPECT_FLOAT_EQ(0.2f, sprite.corners[2].colour.a);
}

TEST_F(cControlGeometry, NinePartFrameRecords)
{
    struct sCase
    {
        const char* name;
        // Border widths: lu holds the left and upper ones, rd the right and lower ones.
        cVector2 lu, rd;
        Bool inverceX;
        std::vector<std::pair<tCorners, tCorners>> records;   // (positions, uvs)
    };
    // A border of 10 takes 10 texels of the 64 wide picture, so the inner edges lie at 10 / 64 and
    // (64 - 10) / 64. The middle cells stretch the 44 texels between them.
    const Float a = 10.0f / 64, b = 54.0f / 64;
    // Records run row by row from the top, left to right. A border of 0 yields no cells: two
    // borders leave 2 x 2 records, and left and right alone leave 3 x 1. Mirroring swaps the
    // borders along with the picture: the right one, 20 wide, is drawn at x -50..-30 with u from 1
    // down to 44 / 64, and the left one, 10 wide, ends at u 0.
    const sCase cases[] = {
        {"offsets 10 on every side", {10, 10}, {10, 10}, false,
         {{{{{-50, -30}, {-40, -30}, {-40, -20}, {-50, -20}}}, {{{0, 0}, {a, 0}, {a, a}, {0, a}}}},
          {{{{-40, -30}, {40, -30}, {40, -20}, {-40, -20}}}, {{{a, 0}, {b, 0}, {b, a}, {a, a}}}},
          {{{{40, -30}, {50, -30}, {50, -20}, {40, -20}}}, {{{b, 0}, {1, 0}, {1, a}, {b, a}}}},
          {{{{-50, -20}, {-40, -20}, {-40, 20}, {-50, 20}}}, {{{0, a}, {a, a}, {a, b}, {0, b}}}},
          {{{{-40, -20}, {40, -20}, {40, 20}, {-40, 20}}}, {{{a, a}, {b, a}, {b, b}, {a, b}}}},
          {{{{40, -20}, {50, -20}, {50, 20}, {40, 20}}}, {{{b, a}, {1, a}, {1, b}, {b, b}}}},
          {{{{-50, 20}, {-40, 20}, {-40, 30}, {-50, 30}}}, {{{0, b}, {a, b}, {a, 1}, {0, 1}}}},
          {{{{-40, 20}, {40, 20}, {40, 30}, {-40, 30}}}, {{{a, b}, {b, b}, {b, 1}, {a, 1}}}},
          {{{{40, 20}, {50, 20}, {50, 30}, {40, 30}}}, {{{b, b}, {1, b}, {1, 1}, {b, 1}}}}}},
        {"left and upper borders only", {10, 10}, {0, 0}, false,
         {{{{{-50, -30}, {-40, -30}, {-40, -20}, {-50, -20}}}, {{{0, 0}, {a, 0}, {a, a}, {0, a}}}},
          {{{{-40, -30}, {50, -30}, {50, -20}, {-40, -20}}}, {{{a, 0}, {1, 0}, {1, a}, {a, a}}}},
          {{{{-50, -20}, {-40, -20}, {-40, 30}, {-50, 30}}}, {{{0, a}, {a, a}, {a, 1}, {0, 1}}}},
          {{{{-40, -20}, {50, -20}, {50, 30}, {-40, 30}}}, {{{a, a}, {1, a}, {1, 1}, {a, 1}}}}}},
        {"mirrored with a wider right border", {10, 0}, {20, 0}, true,
         {{{{{-50, -30}, {-30, -30}, {-30, 30}, {-50, 30}}}, {{{1, 0}, {44.0f / 64, 0}, {44.0f / 64, 1}, {1, 1}}}},
          {{{{-30, -30}, {40, -30}, {40, 30}, {-30, 30}}}, {{{44.0f / 64, 0}, {a, 0}, {a, 1}, {44.0f / 64, 1}}}},
          {{{{40, -30}, {50, -30}, {50, 30}, {40, 30}}}, {{{a, 0}, {0, 0}, {0, 1}, {a, 1}}}}}},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        cControl* made = control(cVector2(0, 0), cVector2(100, 60));
        made->setPicture(makeTexture(64, 64, 64, 64));
        made->setLUOffset(test.lu);
        made->setRDOffset(test.rd);
        made->setInverceX(test.inverceX);
        // Setting the offsets is enough to make the control multi-sprite; no row asks for it
        // directly.
        ASSERT_TRUE(made->isMultiSprite());
        const tSpriteElementVector& sprites = made->getSprites();
        ASSERT_EQ(test.records.size(), sprites.size());
        for (size_t i = 0; i < sprites.size(); ++i)
        {
            SCOPED_TRACE("record " + std::to_string(i));
            expectCorners(test.records[i].first, positions(sprites[i]), "position");
            expectCorners(test.records[i].second, uvs(sprites[i]), "uv");
        }
        // Addresses are compared, not contents: getSprite has to return the first record of the
        // same vector.
        EXPECT_EQ(&sprites.front(), &made->getSprite());
        discardNow(made);
    }
}

TEST_F(cControlGeometry, NinePartFramePlacesEveryRecordOnTheRotatedControl)
{
    cControl* made = control(cVector2(100, 100), cVector2(100, 60));
    made->setLUOffset(cVector2(10, 10));
    made->setRDOffset(cVector2(10, 10));
    // Cells turn about the control's centre, not their own. Turned in place, the first cell,
    // centred at (55, 75), would put this corner at (50, 80).
    made->setAngle(Ogre::Math::HALF_PI);
    const tSpriteElementVector& sprites = made->getSprites();
    ASSERT_EQ(9u, sprites.size());
    // The top-left border cell's first corner, local (-50, -30), lands at (100 - 30, 100 + 50).
    EXPECT_NEAR(70, sprites[0].corners[0].position.x, 1e-4);
    EXPECT_NEAR(150, sprites[0].corners[0].position.y, 1e-4);
}

TEST_F(cControlGeometry, PointInRectFollowsTheRotationEdgesIncluded)
{
    struct sCase
    {
        Float angle;
        cVector2 offset;   // from the centre
        Bool inside;
    };
    // A quarter turn leaves a box reaching 25 across and 50 down, so (0, 40) is in and (40, 0) is
    // out. At an eighth turn the long axis points right and up: (20, -20) lies on it at about 28
    // of 50, while (30, 30) lies on the short axis at about 42, past its 25.
    const sCase cases[] = {
        {Ogre::Math::HALF_PI, {0, 40}, true},    {Ogre::Math::HALF_PI, {40, 0}, false},
        {Ogre::Math::HALF_PI, {24, -49}, true},  {0, {40, 0}, true},
        {0, {0, 40}, false},                     {0, {50, 25}, true},
        {0, {-50, -25}, true},                   {0, {50.01f, 0}, false},
        {Ogre::Math::PI / 4, {30, 30}, false},   {Ogre::Math::PI / 4, {20, -20}, true},
    };
    cControl* made = control(cVector2(200, 100), cVector2(100, 50));
    for (const sCase& test : cases)
    {
        made->setAngle(test.angle);
        EXPECT_EQ(test.inside, made->pointInRect(cVector2(200 + test.offset.x, 100 + test.offset.y)))
            << "angle " << test.angle << " offset " << test.offset.x << " " << test.offset.y;
    }
}

TEST_F(cControlGeometry, AlignedPositionIsAnOffsetFromTheVisibleArea)
{
    struct sCase
    {
        const char* align;
        Bool fullScreen;
        cVector2 expected;
    };
    // A 1920x1080 screen scaled to the height of 768 is 1920 * 768 / 1080 = 1365.33 wide. The
    // 341.33 beyond 1024 is split evenly, so the visible area runs from -170.67 to 1194.67.
    const Float left = -170.66667f, right = 1194.66667f;
    // The position is added to the edge or middle the letters name: rb gives 1024 - 50 = 974 and
    // 768 - 30 = 738, cm gives 512 - 50 and 384 - 30. With both l and r, l wins. Full screen moves
    // only the side edges; the middle stays at 512.
    const sCase cases[] = {
        {"", false, {-50, -30}},         {"rb", false, {974, 738}},    {"c", false, {462, -30}},
        {"lt", false, {-50, -30}},       {"cm", false, {462, 354}},    {"lr", false, {-50, -30}},
        {"rb", true, {right - 50, 738}}, {"c", true, {462, -30}},      {"l", true, {left - 50, -30}},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(std::string(test.align) + (test.fullScreen ? " full screen" : " windowed"));
        // The control is not handed this manager, yet its answer depends on it, so it must be
        // alive when the position is read. Being local to the loop body, it ends with its own row.
        std::unique_ptr<cSpriteManager> batcher(test.fullScreen ? new cSpriteManager() : nullptr);
        if (batcher)
            batcher->updateScale(true, cVector2(1920, 1080), cVector2(1024, 768));
        cControl* made = new cControl(nullptr);
        made->loadXML(layout(std::string("<c Position='-50 -30' ScreenAlign='") + test.align + "'/>").get());
        const size_t lines = mLog.lines().size();
        cVector2 aligned;
        made->getAlignedPosition(aligned);
        EXPECT_NEAR(test.expected.x, aligned.x, 1e-3);
        EXPECT_NEAR(test.expected.y, aligned.y, 1e-3);
        EXPECT_EQ(lines, mLog.lines().size());   // no log line per query
        discardNow(made);
    }
}

TEST_F(cControlGeometry, RectIsTheUnrotatedBoxAroundTheAlignedCentre)
{
    cControl* made = control(cVector2(-50, -30), cVector2(100, 50));
    made->loadXML(layout("<c Position='-50 -30' Size='100 50' ScreenAlign='rb' Angle='30'/>").get());
    // The aligned centre is (1024 - 50, 768 - 30) = (974, 738), and half sizes 50 and 25 are taken
    // from it on each side. The angle of 30 has no effect on the box.
    const cRect rect = made->getRect();
    EXPECT_FLOAT_EQ(924, rect.left);
    EXPECT_FLOAT_EQ(713, rect.top);
    EXPECT_FLOAT_EQ(1024, rect.right);
    EXPECT_FLOAT_EQ(763, rect.bottom);
}

namespace
{
    MaskPtr makeMask(UInt _width, UInt _height, const std::function<Bool(UInt, UInt)>& _solid)
    {
        std::shared_ptr<cMask> mask = std::make_shared<cMask>(nullptr, "mask", 1, "test", false, nullptr);
        mask->setSize(_width, _height);
        // Division rounds down, so the extra byte holds the leftover bits: 100 pixels need 12.5
        // bytes and get 13.
        std::vector<uint8_t> bits(_width * _height / 8 + 1, 0);
        for (UInt y = 0; y < _height; ++y)
            for (UInt x = 0; x < _width; ++x)
                if (_solid(x, y))
                {
                    // Bits follow one another across rows without padding, highest bit first. In a
                    // mask 10 wide, pixel (3, 1) is bit 13: byte 1, value 0x80 >> 5 = 0x04.
                    const UInt i = x + y * _width;
                    bits[i / 8] |= uint8_t(0x80 >> (i % 8));
                }
        mask->setData(bits.data(), UInt(bits.size()));
        return MaskPtr(Ogre::ResourcePtr(mask));
    }
}

TEST_F(cControlGeometry, CollideThroughMasks)
{
    // A at x -5..5, B at x 0..10: they overlap on 0..5.
    cControl* a = control(cVector2(0, 0), cVector2(10, 10));
    cControl* b = control(cVector2(5, 0), cVector2(10, 10));
    cControl* far = control(cVector2(500, 0), cVector2(10, 10));
    const MaskPtr none;
    const MaskPtr leftHalf = makeMask(10, 10, [](UInt x, UInt) { return x < 5; });
    const MaskPtr rightHalf = makeMask(10, 10, [](UInt x, UInt) { return x >= 5; });
    const MaskPtr full = makeMask(10, 10, [](UInt, UInt) { return true; });
    const MaskPtr empty = makeMask(10, 10, [](UInt, UInt) { return false; });
    struct sCase
    {
        const char* name;
        cControl* second;
        MaskPtr mask1, mask2;
        Bool collide;
    };
    // The overlap is columns 5..9 of A and 0..4 of B. A's left half and B's right half both miss
    // it, while the opposite halves fill it. With no masks at all the answer is true whatever the
    // distance; with just one, the control without a mask counts as a solid rectangle and
    // positions matter again.
    const sCase cases[] = {
        {"no masks, far apart", far, none, none, true},
        {"masks without a common pixel", b, leftHalf, rightHalf, false},
        {"masks meeting in the overlap", b, rightHalf, leftHalf, true},
        {"full masks far apart", far, full, full, false},
        {"one missing mask is a rectangle", b, none, full, true},
        {"one missing mask, the other empty", b, empty, none, false},
        {"one missing mask, far apart", far, full, none, false},
    };
    for (const sCase& test : cases)
        EXPECT_EQ(test.collide, cControl::collide(a, test.second, test.mask1, test.mask2)) << test.name;
}
