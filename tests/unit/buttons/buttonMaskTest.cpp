// Pixel-mask hit tests: the point is taken into the picture's own frame, so a
// rotated and mirrored button is hit exactly where its drawn picture is solid.
#include "tezTestButtons.h"

#include "tezTestDiscard.h"
#include "ui/views/uiButton.h"

using namespace tez;
using namespace tez::test;

namespace
{
    // The texture, the masks and the button's layout size all use 40 by 28, so one texel covers
    // one screen unit.
    const UInt kWidth = 40;
    const UInt kHeight = 28;

    // Asymmetric in both directions, so a missed mirror or a rotation the
    // wrong way round shows.
    bool pattern(Float _x, Float _y)
    {
        // Solid are the left 16 columns and a block at the top right. Texel (35, 20) is clear, but
        // mirrored in x it becomes (5, 20), which is solid; (35, 4) is solid, but mirrored in y it
        // becomes (35, 24), which is clear.
        return _x < 16 || (_y < 8 && _x > 30);
    }

    // Texel coordinates this close to an edge of the pattern or the picture
    // are left out: the mask scales by (size - 1) / size.
    bool nearAnEdge(Float _x, Float _y)
    {
        // The scaling moves a coordinate by less than one texel, for example x 30 to 30 * 39 / 40
        // = 29.25, so a margin of 1.5 covers the shift with room to spare.
        const Float margin = 1.5f;
        // 16 and 30 here and 8 below repeat the limits in pattern() and must change with them.
        // Each counts as a line across the whole picture, so (5, 8) is skipped although the
        // pattern is solid on both sides of it.
        for (Float edge : {0.0f, 16.0f, 30.0f, Float(kWidth)})
            if (std::abs(_x - edge) < margin)
                return true;
        for (Float edge : {0.0f, 8.0f, Float(kHeight)})
            if (std::abs(_y - edge) < margin)
                return true;
        return false;
    }

    Float dot(const cVector2& _a, const cVector2& _b)
    {
        return _a.x * _b.x + _a.y * _b.y;
    }

    cVector2 minus(const cVector2& _a, const cVector2& _b)
    {
        return cVector2(_a.x - _b.x, _a.y - _b.y);
    }

    // The texel the drawn sprite shows at screen point _p (the picture fills
    // its texture, so texture coordinates times the size are texels).
    cVector2 texelUnder(const sSpriteElement& _sprite, const cVector2& _p)
    {
        // Corners 1 and 3 are the neighbours of corner 0, so the two edges leaving it span the
        // picture however it is turned.
        const sSpriteCorner* c = _sprite.corners;
        const cVector2 across = minus(c[1].position, c[0].position);
        const cVector2 down = minus(c[3].position, c[0].position);
        const cVector2 offset = minus(_p, c[0].position);
        // Projecting onto an edge and dividing by its squared length gives 0 at corner 0 and 1 at
        // the far end: 20 units along a 40 unit edge give 20 * 40 / 1600 = 0.5. This needs edges
        // at right angles and of nonzero length.
        const Float s = dot(offset, across) / dot(across, across);
        const Float t = dot(offset, down) / dot(down, down);
        // Texture coordinates are blended from the corners as drawn, so mirroring is followed
        // whether it swaps the corners' positions or their texture coordinates.
        const Float u = c[0].uv.x + s * (c[1].uv.x - c[0].uv.x) + t * (c[3].uv.x - c[0].uv.x);
        const Float v = c[0].uv.y + s * (c[1].uv.y - c[0].uv.y) + t * (c[3].uv.y - c[0].uv.y);
        return cVector2(u * kWidth, v * kHeight);
    }

    class ButtonMask : public cButtonTest
    {
    protected:
        ButtonMask()
        {
            mResources.addTexture("shape.png", makeTexture(kWidth, kHeight, kWidth, kHeight));
            // The half moves each sample to the texel's centre: column 15 is tested at 15.5 and is
            // solid, column 16 at 16.5 and is clear.
            mResources.addMask(makeMask("shape.mask", kWidth, kHeight,
                                        [](UInt _x, UInt _y) { return pattern(_x + 0.5f, _y + 0.5f); }));
            // Columns 0 to 19 are solid over the full height, and 20 to 39 are clear.
            mResources.addMask(makeMask("left.mask", kWidth, kHeight, [](UInt _x, UInt) { return _x < kWidth / 2; }));
        }

        // The position is the centre, so without an angle the button covers x 180 to 220 and y 136
        // to 164. The points in the tests below are chosen from these limits.
        cButton* shape(const std::string& _placement, const std::string& _mask = "shape.mask")
        {
            return load<cButton>("Position='200 150' Size='40 28' Picture='shape.png' TextureMask='" + _mask + "' " +
                                 _placement);
        }
    };
}

TEST_F(ButtonMask, HitTestAgreesWithTheDrawnPictureThroughRotationAndMirroring)
{
    const char* placements[] = {
        "",
        "InverceX='1'",
        "InverceY='1'",
        "Angle='90' InverceX='1'",
        "Angle='30' InverceX='1' InverceY='1'",
        "Angle='200' InverceY='1'",
        "Angle='-75' InverceX='1'",
    };
    for (const char* placement : placements)
    {
        cButton* button = shape(placement);
        // The drawn corners serve as the reference: the expected hit is worked out from them and
        // not from the button's own rotation and mirroring.
        const sSpriteElement sprite = button->getSprite();
        int checked = 0;
        // The scanned square reaches 50 units from the centre, while the picture's corners lie
        // about 24.4 away, so it holds the button at every angle.
        for (int y = 100; y <= 200; ++y)
            for (int x = 150; x <= 250; ++x)
            {
                const cVector2 point(x + 0.25f, y + 0.25f);
                // The qualified call skips the button's override and asks for the rectangle alone.
                // Outside it, the mask must not add hits.
                if (!button->cControl::pointInRect(point))
                {
                    EXPECT_FALSE(button->pointInRect(point));
                    continue;
                }
                const cVector2 texel = texelUnder(sprite, point);
                if (nearAnEdge(texel.x, texel.y))
                    continue;
                ++checked;
                ASSERT_EQ(pattern(texel.x, texel.y), button->pointInRect(point))
                    << placement << " at (" << point.x << ", " << point.y << "), texel (" << texel.x << ", "
                    << texel.y << ")";
            }
        // Guards against a loop that skips nearly everything and passes without testing: an
        // upright button has 40 * 28 = 1120 samples, less those near an edge.
        EXPECT_GT(checked, 400) << placement;
        discardNow(button);
    }
}

TEST_F(ButtonMask, RotatedMirroredButtonIsHitWhereItsPictureIsSolid)
{
    // Turned a quarter: the picture's left half, mirrored to the right, ends up on top.
    cButton* button = shape("Angle='90' InverceX='1'", "left.mask");
    // A quarter turn makes the rectangle 28 wide and 40 high, so it now covers y 130 to 170. 135
    // and 165 lie in its upper and lower halves, and 175 is below it.
    EXPECT_TRUE(button->pointInRect(cVector2(200, 135)));
    EXPECT_FALSE(button->pointInRect(cVector2(200, 165)));
    EXPECT_FALSE(button->pointInRect(cVector2(200, 175))) << "outside the turned rectangle";
}

TEST_F(ButtonMask, PointOverAClearPixelIsOutsideTheButton)
{
    cButton* button = shape("", "left.mask");
    // The solid half covers x 180 to 200, so 185 hits; 215 is within the rectangle but over clear
    // pixels.
    EXPECT_TRUE(button->pointInRect(cVector2(185, 150)));
    EXPECT_FALSE(button->pointInRect(cVector2(215, 150)));
    EXPECT_FALSE(button->pointInRect(cVector2(175, 150))) << "outside the rectangle";

    // The mask narrows the router's hits too.
    cCallbackJournal::watch(button, "b");
    move(215, 150);
    EXPECT_TRUE(cCallbackJournal::take().empty());
    move(185, 150);
    EXPECT_EQ(std::vector<std::string>{"b.hover"}, cCallbackJournal::take());
}

TEST_F(ButtonMask, LayoutMaskIsKeptForTheSameNameAndReleasedWithoutOne)
{
    cButton* button = shape("", "left.mask");
    // This second reference keeps the mask alive after the button lets go of it, so that it can be
    // handed back further down.
    const MaskPtr held = button->getMask();
    ASSERT_TRUE(held);
    EXPECT_EQ(1, mResources.maskLookups());

    std::unique_ptr<cXml> again = layout("<B Visible='1' Enable='1' Size='40 28' TextureMask='left.mask'/>");
    button->loadXML(again.get());
    EXPECT_EQ(1, mResources.maskLookups()) << "the same name is not fetched again";
    EXPECT_EQ(held.get(), button->getMask().get());

    // The mask differs here from attributes such as IsDeepProcessing, which keep their value when
    // absent: no TextureMask means no mask. Position is given again because the hit test below
    // uses a screen point.
    std::unique_ptr<cXml> without = layout("<B Visible='1' Enable='1' Position='200 150' Size='40 28'/>");
    button->loadXML(without.get());
    EXPECT_FALSE(button->getMask());
    // This point was over the mask's clear half, so a hit shows that the rectangle alone decides
    // now.
    EXPECT_TRUE(button->pointInRect(cVector2(215, 150)));

    button->setMask(held);
    EXPECT_EQ(held.get(), button->getMask().get());
    // The overload taking a name drops the mask when the name is empty.
    button->setMask(String());
    EXPECT_FALSE(button->getMask());
}

TEST_F(ButtonMask, MissingOrEmptyMaskLeavesTheRectangle)
{
    cButton* missing = shape("", "gone.mask");
    EXPECT_FALSE(missing->getMask());
    EXPECT_TRUE(mLog.contains("Error: button mask 'gone.mask' cannot be loaded"));
    EXPECT_TRUE(missing->pointInRect(cVector2(215, 150)));

    // A damaged mask file loads as a mask without pixels.
    mResources.addMask(makeMask("empty.mask", 0, 0, [](UInt, UInt) { return true; }));
    cButton* empty = shape("", "empty.mask");
    // Unlike the missing file above, a mask object does exist here. Having no pixels to look up,
    // it must leave the decision to the rectangle instead of rejecting every point.
    ASSERT_TRUE(empty->getMask());
    EXPECT_TRUE(empty->pointInRect(cVector2(215, 150)));
    EXPECT_FALSE(empty->pointInRect(cVector2(175, 150)));
}
