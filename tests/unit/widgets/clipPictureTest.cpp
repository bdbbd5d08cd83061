// Clipped pictures: the part inside the clip rectangle, with the texture
// coordinates of exactly that part of the whole sprite (whatever the frame,
// image ratio and mirror), hidden at load when wholly outside, and a clip
// rectangle that travels with the picture; stored states.
#include "Base/cClipPicture.h"
#include "Data/cStoredState.h"
#include "Base/cUnion.h"
#include "widgetFixture.h"

using namespace tez;
using namespace tez::test;
using namespace widgets::test;

namespace
{
    // Loads pictures from short attribute strings and checks the four corners of the sprites they
    // produce. A clipped picture is measured against an unclipped twin, against numbers worked out
    // by hand, or against a copy of its own sprite taken before a move. Positions and sizes are
    // given by centre and full extent, so the edges lie half a size to either side. The last test
    // leaves clipping aside and follows a stored state from its XML element to the picture it is
    // applied to.
    typedef cWidgetTest ClipPicture;

    const Float kTolerance = 1e-5f;

    // A picture element with the given extra attributes.
    std::string picture(const std::string& _attributes)
    {
        return "<Picture Visible='1' Enable='1' Picture='atlas.png' " + _attributes + "/>";
    }

    // Positions and texture coordinates may differ by rounding, since clipping can reach them by
    // another calculation. Colour, texture and flags must match exactly.
    void expectSameSprite(const sSpriteElement& _expected, const sSpriteElement& _actual)
    {
        for (int i = 0; i < 4; ++i)
        {
            SCOPED_TRACE("corner " + std::to_string(i));
            EXPECT_NEAR(_expected.corners[i].position.x, _actual.corners[i].position.x, kTolerance);
            EXPECT_NEAR(_expected.corners[i].position.y, _actual.corners[i].position.y, kTolerance);
            EXPECT_NEAR(_expected.corners[i].uv.x, _actual.corners[i].uv.x, kTolerance);
            EXPECT_NEAR(_expected.corners[i].uv.y, _actual.corners[i].uv.y, kTolerance);
            EXPECT_EQ(_expected.corners[i].colour, _actual.corners[i].colour);
        }
        EXPECT_EQ(_expected.texture, _actual.texture);
        EXPECT_EQ(_expected.flags, _actual.flags);
    }

    // The texture coordinate the whole sprite shows at screen x (top edge).
    Float uAt(const sSpriteElement& _whole, Float _x)
    {
        // Corners run clockwise from the top left: 0 top left, 1 top right, 2 bottom right, 3
        // bottom left. The result is a straight-line interpolation between the first two, so a
        // mirrored sprite works as well: its u simply falls from left to right. The sprite must
        // have a width, because the code divides by it.
        const sSpriteCorner& left = _whole.corners[0];
        const sSpriteCorner& right = _whole.corners[1];
        return left.uv.x + (right.uv.x - left.uv.x) * (_x - left.position.x) / (right.position.x - left.position.x);
    }

    Float vAt(const sSpriteElement& _whole, Float _y)
    {
        // Measured down the right edge, from corner 1 to corner 2. The sprite needs a height for
        // the division.
        const sSpriteCorner& top = _whole.corners[1];
        const sSpriteCorner& bottom = _whole.corners[2];
        return top.uv.y + (bottom.uv.y - top.uv.y) * (_y - top.position.y) / (bottom.position.y - top.position.y);
    }
}

TEST_F(ClipPicture, AClipRectangleEnclosingThePictureGivesTheToolkitsSprite)
{
    // The image fills only part of its texture, up to 100/128 = 0.78125 across and 50/64 = 0.78125
    // down, so a clip calculation that took 1.0 as the image's far edge would show up here.
    mResources.add("atlas.png", tez::test::makeTexture(100, 50, 128, 64));
    struct sCase
    {
        const char* name;
        std::string attributes;
        UInt frame;
    };
    const std::vector<sCase> cases = {
        {"whole picture", "Position='200 100' Size='100 40'", 0},
        {"second frame of two", "Position='200 100' Size='100 40' AnimColumns='2' FramesCount='2'", 1},
        {"last frame of a 2 x 2 grid, mirrored", "Position='300 90' Size='64 64' AnimColumns='2' AnimRows='2' "
                                                 "FramesCount='4' InverceX='1' InverceY='1'", 3},
        {"texture rectangle, tinted", "Position='10 20' Size='30 30' TextureRect='10 5 40 30' Color='80FF8040'", 0},
        {"tiled", "Position='500 400' Size='200 40' Tile='50 20'", 0},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        cPicture* plain = loadView<cPicture>(nullptr, picture(test.attributes));
        // The clip rectangle spans -250 to 750 on both axes. The furthest picture, the tiled one,
        // reaches 600 x 420, so nothing is cut in any case.
        cClipPicture* clipped =
            loadView<cClipPicture>(nullptr, picture(test.attributes + " ClipPosition='250 250' ClipSize='1000 1000'"));
        // Without this check a clip rectangle that was ignored would pass the comparison too.
        ASSERT_TRUE(clipped->isClipping());
        plain->setAnimFrame(test.frame);
        clipped->setAnimFrame(test.frame);
        expectSameSprite(plain->getSprite(), clipped->getSprite());
    }
}

TEST_F(ClipPicture, TheCutPullsCornersAndTextureCoordinatesInByTheSameShare)
{
    // 100 wide at x 200 (150..250), clip 100 wide at x 240 (190..290): cut 40.
    cClipPicture* clipped =
        loadView<cClipPicture>(nullptr, picture("Position='200 100' Size='100 40' ClipPosition='240 100' "
                                                "ClipSize='100 100'"));
    // Only the left side is cut: the clip spans 50 to 150 vertically and so encloses the picture's
    // 80 to 120. Losing 40 of 100 units moves the left u from 0 to 0.4, while the right u and both
    // v values stay at the ends.
    const sSpriteElement& sprite = clipped->getSprite();
    EXPECT_FLOAT_EQ(190, sprite.corners[0].position.x);
    EXPECT_FLOAT_EQ(250, sprite.corners[1].position.x);
    EXPECT_FLOAT_EQ(80, sprite.corners[0].position.y);
    EXPECT_FLOAT_EQ(120, sprite.corners[2].position.y);
    EXPECT_NEAR(0.4f, sprite.corners[0].uv.x, kTolerance);
    EXPECT_NEAR(1.0f, sprite.corners[1].uv.x, kTolerance);
    EXPECT_NEAR(0.0f, sprite.corners[0].uv.y, kTolerance);
    EXPECT_NEAR(1.0f, sprite.corners[3].uv.y, kTolerance);

    cClipPicture* mirrored = loadView<cClipPicture>(
        nullptr, picture("Position='200 100' Size='100 40' InverceX='1' ClipPosition='240 100' ClipSize='100 100'"));
    // Mirrored, u runs from 1 on the left to 0 on the right, so a cut of 40 percent on the left
    // leaves 1 - 0.4 = 0.6 there.
    EXPECT_NEAR(0.6f, mirrored->getSprite().corners[0].uv.x, kTolerance) << "the mirrored cut comes off the far end";
    EXPECT_NEAR(0.0f, mirrored->getSprite().corners[1].uv.x, kTolerance);
}

TEST_F(ClipPicture, AClippedAtlasFrameShowsWhatTheWholeFrameShowsThere)
{
    // Image 100 x 50 in a 128 x 64 texture, a 2 x 2 grid, the last frame.
    mResources.add("atlas.png", tez::test::makeTexture(100, 50, 128, 64));
    // The frame covers 160 to 240 by 80 to 120 on screen. Frames count from 0, so the last of the
    // four is frame 3, the right column of the bottom row.
    const std::string frame = "Position='200 100' Size='80 40' AnimColumns='2' AnimRows='2' FramesCount='4'";
    struct sCase
    {
        const char* name;
        std::string extra;
    };
    // The first clip spans 200 to 260 by 90 to 130, leaving 200 to 240 by 90 to 120. That is the
    // right half of the cell, so its left u is 0.390625 + 0.5 x 0.390625 = 0.5859. In the mirrored
    // case 20 of 80 units go, and the left u is 0.78125 - 0.25 x 0.390625 = 0.6836.
    const std::vector<sCase> cases = {
        {"cut on the left and top", " ClipPosition='230 110' ClipSize='60 40'"},
        {"cut on the right and bottom", " ClipPosition='180 90' ClipSize='60 40'"},
        {"cut on every side", " ClipPosition='200 100' ClipSize='40 10'"},
        {"mirrored, cut on the left", " InverceX='1' ClipPosition='220 100' ClipSize='80 80'"},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The reference takes over the mirroring but not the clip, since it has to show the whole
        // frame the same way round as the clipped one.
        cPicture* whole = loadView<cPicture>(nullptr, picture(frame + (test.extra.find("InverceX") != std::string::npos
                                                                           ? " InverceX='1'" : "")));
        cClipPicture* clipped = loadView<cClipPicture>(nullptr, picture(frame + test.extra));
        whole->setAnimFrame(3);
        clipped->setAnimFrame(3);
        const sSpriteElement& full = whole->getSprite();
        const sSpriteElement& part = clipped->getSprite();
        for (int i = 0; i < 4; ++i)
        {
            SCOPED_TRACE("corner " + std::to_string(i));
            // Each corner of the part is looked up at its own screen position in the whole sprite,
            // so the expected values need no separate table of cuts.
            EXPECT_NEAR(uAt(full, part.corners[i].position.x), part.corners[i].uv.x, kTolerance);
            EXPECT_NEAR(vAt(full, part.corners[i].position.y), part.corners[i].uv.y, kTolerance);
            // The frame's cell: u in [0.5, 1] x ratio, v in [0.5, 1] x ratio.
            EXPECT_GE(part.corners[i].uv.x, 0.5f * 100 / 128 - kTolerance);
            EXPECT_LE(part.corners[i].uv.x, 1.0f * 100 / 128 + kTolerance);
            EXPECT_GE(part.corners[i].uv.y, 0.5f * 50 / 64 - kTolerance);
            EXPECT_LE(part.corners[i].uv.y, 1.0f * 50 / 64 + kTolerance);
        }
    }
}

TEST_F(ClipPicture, OnlyAPictureWhollyOutsideItsClipRectangleIsHiddenAtLoad)
{
    // The picture spans 150..250 x 80..120; each clip touches or misses one side.
    struct sCase
    {
        const char* clip;
        bool visible;
    };
    // The cases come in pairs one unit apart. A clip centred on x 300 starts at 250, exactly the
    // picture's right edge, and the picture stays visible although no area is shared; at 301 it
    // starts at 251 and the picture is hidden. The comparison must therefore let equal edges count
    // as touching.
    const std::vector<sCase> cases = {
        {"ClipPosition='300 100' ClipSize='100 100'", true},   // clip left = picture right
        {"ClipPosition='301 100' ClipSize='100 100'", false},
        {"ClipPosition='100 100' ClipSize='100 100'", true},   // clip right = picture left
        {"ClipPosition='99 100' ClipSize='100 100'", false},
        {"ClipPosition='200 170' ClipSize='100 100'", true},   // clip top = picture bottom
        {"ClipPosition='200 171' ClipSize='100 100'", false},
        {"ClipPosition='200 30' ClipSize='100 100'", true},    // clip bottom = picture top
        {"ClipPosition='200 29' ClipSize='100 100'", false},
        {"ClipPosition='900 900'", true},                      // no clip size: no clipping
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.clip);
        cClipPicture* clipped =
            loadView<cClipPicture>(nullptr, picture("Position='200 100' Size='100 40' " + std::string(test.clip)));
        EXPECT_EQ(test.visible, clipped->isOwnVisible());
    }
}

TEST_F(ClipPicture, MovingAUnionMovesItsClipRectanglesSoTheShownPartStays)
{
    // The bar spans 150 to 250 and its clip 150 to 210, so only the left 60 units show. The cut
    // makes a clip rectangle left behind by the move visible in the texture coordinates.
    cUnion* panel = loadWidget<cUnion>(nullptr, mKit,
                                     "<Union Visible='1' Enable='1' Position='200 100' Size='300 200'>"
                                     "<SubPictures><Bar Tag='bar' Visible='1' Picture='bar.png' Position='200 100' "
                                     "Size='100 20' ClipPosition='180 100' ClipSize='60 20'/></SubPictures></Union>");
    cClipPicture* bar = panel->getSubPicture(UTFString("bar"));
    ASSERT_NE(nullptr, bar);
    // A copy rather than a reference, so that the move cannot change the values it is compared
    // with.
    const sSpriteElement before = bar->getSprite();
    panel->move(cVector2(30, -10));
    EXPECT_EQ(cVector2(210, 90), bar->getClipPosition());
    const sSpriteElement& after = bar->getSprite();
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(before.corners[i].position.x + 30, after.corners[i].position.x);
        EXPECT_FLOAT_EQ(before.corners[i].position.y - 10, after.corners[i].position.y);
        // Equal coordinates show that the cut was carried along and not recalculated against the
        // old clip position.
        EXPECT_EQ(before.corners[i].uv, after.corners[i].uv);
    }
}

TEST_F(ClipPicture, AStoredStateKeepsItsValuesAndAppliesOnlyThePicture)
{
    cStoredState state;
    const std::unique_ptr<cXml> element = layout("<State Picture='coin.png' Offset='2.5' Size='30 20' Pos='7 8'/>");
    state.loadXML(element.get());
    EXPECT_EQ("coin.png", state.getPicture());
    EXPECT_FLOAT_EQ(2.5f, state.getOffset());
    EXPECT_EQ(cVector2(30, 20), state.getSize());
    EXPECT_EQ(cVector2(7, 8), state.getPos());

    // Loads into the same state again, with only Size given, to tell values that are kept from
    // values reset to a default.
    const std::unique_ptr<cXml> partial = layout("<State Size='1 2'/>");
    state.loadXML(partial.get());
    EXPECT_EQ("coin.png", state.getPicture()) << "missing attributes keep their values";
    EXPECT_EQ(cVector2(1, 2), state.getSize());

    // Starts with a small texture rectangle and a size unlike the state's 1 x 2, so both the
    // change to the first and the lack of change to the second can be seen.
    cPicture* icon = loadView<cPicture>(nullptr, picture("Size='5 5' TextureRect='0 0 10 10'"));
    // Applying from a constant copy shows that the values survive copying and that applying leaves
    // the state unaltered.
    const cStoredState copy = state;
    copy.apply(icon);
    EXPECT_EQ(mResources.getTexture("coin.png")->getHandle(), icon->getPictureHandle());
    EXPECT_EQ(cRect(0, 0, 64, 64), icon->getTextureRect()) << "the whole texture";
    EXPECT_EQ(cVector2(5, 5), icon->getSize()) << "the size is the caller's to apply";
}
