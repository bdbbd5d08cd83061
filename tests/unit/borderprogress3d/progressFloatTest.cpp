// The progress bar: how its picture is cropped towards the moving edge on the
// screen and on the texture, how the value is clamped, and where its lid goes.
#include "tezTestFakeResources.h"
#include "tezTestUi.h"

#include "tezTestDiscard.h"
#include "ui/views/uiProgressFloat.h"
#include <array>

using namespace tez;
using namespace tez::test;

namespace
{
    typedef std::array<cVector2, 4> tCorners;

    void expectCorners(const tCorners& _positions, const tCorners& _uvs, const sSpriteElement& _sprite,
                       const std::string& _case)
    {
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_NEAR(_positions[i].x, _sprite.corners[i].position.x, 1e-4) << _case << " corner " << i;
            EXPECT_NEAR(_positions[i].y, _sprite.corners[i].position.y, 1e-4) << _case << " corner " << i;
            EXPECT_NEAR(_uvs[i].x, _sprite.corners[i].uv.x, 1e-6) << _case << " uv " << i;
            EXPECT_NEAR(_uvs[i].y, _sprite.corners[i].uv.y, 1e-6) << _case << " uv " << i;
        }
    }

    class cProgressTest : public cUITest
    {
    protected:
        cProgressTest()
        {
            mResources.add("bar.png", makeTexture(200, 100, 256, 128));
            mResources.add("strip.png", makeTexture(256, 64, 256, 64));
        }

        // A shown root bar 200x40 centred at (200, 100) with a 10x10 lid.
        cProgressFloat* bar(const std::string& _attributes)
        {
            cProgressFloat* made = new cProgressFloat(nullptr);
            made->loadXML(layout("<p Visible='1' Position='200 100' Size='200 40' " + _attributes +
                                 "><Lid Visible='1' Size='10 10'/></p>").get());
            return made;
        }

        cFakeResources mResources;
    };

    // The whole bar: x 100..300, y 80..120.
    const Float L = 100, R = 300, T = 80, B = 120;
}

TEST_F(cProgressTest, CropsTowardsTheMovingEdge)
{
    struct sCase
    {
        const char* name;
        const char* attributes;
        tCorners positions;
        tCorners uvs;
        Float valueAfter;
        Bool lidShown;
        cVector2 lid;
    };
    const tCorners fullUv = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    const tCorners full = {{{L, T}, {R, T}, {R, B}, {L, B}}};
    const sCase cases[] = {
        // Loaded without "Side": the left edge moves. At 0 nothing is left.
        {"0, left edge", "ProgressCurrentValue='0'", {{{R, T}, {R, T}, {R, B}, {R, B}}},
         {{{1, 0}, {1, 0}, {1, 1}, {1, 1}}}, 0, false, {R, 100}},
        {"25%, top edge", "ProgressCurrentValue='25' Side='2'", {{{L, 110}, {R, 110}, {R, B}, {L, B}}},
         {{{0, 0.75f}, {1, 0.75f}, {1, 1}, {0, 1}}}, 25, true, {200, 110}},
        {"25%, bottom edge", "ProgressCurrentValue='25' Side='3'", {{{L, T}, {R, T}, {R, 90}, {L, 90}}},
         {{{0, 0}, {1, 0}, {1, 0.25f}, {0, 0.25f}}}, 25, true, {200, 90}},
        {"half, right edge", "ProgressCurrentValue='50' Side='1'", {{{L, T}, {200, T}, {200, B}, {L, B}}},
         {{{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}}}, 50, true, {200, 100}},
        {"150 of 100", "ProgressCurrentValue='150' Side='0'", full, fullUv, 100, true, {L, 100}},
        {"below 0", "ProgressCurrentValue='-5' Side='1'", {{{L, T}, {L, T}, {L, B}, {L, B}}},
         {{{0, 0}, {0, 0}, {0, 1}, {0, 1}}}, 0, false, {L, 100}},
        // A maximum of 0 has no ratio: the bar is empty and the lid hidden.
        {"maximum 0", "ProgressMaxValue='0' ProgressCurrentValue='30' Side='0'", {{{R, T}, {R, T}, {R, B}, {R, B}}},
         {{{1, 0}, {1, 0}, {1, 1}, {1, 1}}}, 0, false, {R, 100}},
        {"other maximum", "ProgressMaxValue='8' ProgressCurrentValue='2' Side='2'",
         {{{L, 110}, {R, 110}, {R, B}, {L, B}}}, {{{0, 0.75f}, {1, 0.75f}, {1, 1}, {0, 1}}}, 2, true, {200, 110}},
        // Any other side draws the whole bar and leaves the lid where it was made.
        {"side 7", "ProgressCurrentValue='25' Side='7'", full, fullUv, 25, true, {0, 0}},
        // A mirrored bar crops its own mirrored image: the texture's right
        // half is cut, which shows on the left of the screen.
        {"mirrored, left edge", "ProgressCurrentValue='50' Side='0' InverceX='1'",
         {{{200, T}, {R, T}, {R, B}, {200, B}}}, {{{0.5f, 0}, {0, 0}, {0, 1}, {0.5f, 1}}}, 50, true, {200, 100}},
        // The cut works inside the frame's cell, untiled.
        {"frame 1 of 4", "ProgressCurrentValue='50' Side='0' AnimColumns='4' FramesCount='4' AnimPosition='0.3' "
                         "Tile='16 16'",
         {{{200, T}, {R, T}, {R, B}, {200, B}}}, {{{0.375f, 0}, {0.5f, 0}, {0.5f, 1}, {0.375f, 1}}}, 50, true,
         {200, 100}},
    };
    for (const sCase& c : cases)
    {
        cProgressFloat* progress = bar(c.attributes);
        const sSpriteElement& sprite = progress->getSprite();
        expectCorners(c.positions, c.uvs, sprite, c.name);
        EXPECT_FLOAT_EQ(c.valueAfter, progress->getCurrentValue()) << c.name;
        ASSERT_NE(nullptr, progress->getLid()) << c.name;
        EXPECT_EQ(c.lidShown, progress->getLid()->isOwnVisible()) << c.name;
        EXPECT_EQ(c.lid, progress->getLid()->getPosition()) << c.name;
        discardNow(progress);
    }
}

TEST_F(cProgressTest, CropsBeforeTheImageRatioAndTheTurn)
{
    // A 200x100 image in a 256x128 texture: the cut texture coordinates are
    // scaled by 0.78125 afterwards.
    cProgressFloat* padded = bar("Picture='bar.png' ProgressCurrentValue='50' Side='1'");
    const Float q = 200.0f / 256;
    expectCorners({{{L, T}, {200, T}, {200, B}, {L, B}}}, {{{0, 0}, {0.5f * q, 0}, {0.5f * q, q}, {0, q}}},
                  padded->getSprite(), "padded");

    // Turned a quarter: the cut is made before the turn about (200, 100),
    // and the lid sits at the middle of the turned moving edge.
    cProgressFloat* turned = bar("ProgressCurrentValue='25' Side='2' Angle='90'");
    expectCorners({{{210, 200}, {210, 0}, {220, 0}, {220, 200}}}, {{{0, 0.75f}, {1, 0.75f}, {1, 1}, {0, 1}}},
                  turned->getSprite(), "turned");
    EXPECT_EQ(cVector2(210, 100), turned->getLid()->getPosition());
}

TEST_F(cProgressTest, ValueChangesMoveAndHideTheLid)
{
    cProgressFloat* progress = bar("ProgressCurrentValue='25' Side='2' Picture='strip.png'");
    cPicture* lid = progress->getLid();
    ASSERT_EQ(lid->getParent(), progress);
    EXPECT_TRUE(lid->isVisible());

    progress->setCurrentValue(0);
    progress->progressChanged();
    EXPECT_FALSE(lid->isOwnVisible());
    EXPECT_EQ(cVector2(200, 120), lid->getPosition());

    progress->setCurrentValue(100);
    progress->progressChanged();
    EXPECT_TRUE(lid->isOwnVisible());
    EXPECT_EQ(cVector2(200, 80), lid->getPosition());

    // Any other rebuild clamps the value but leaves the lid to progressChanged.
    progress->setCurrentValue(150);
    progress->setPosition(cVector2(200, 200));
    progress->getSprite();
    EXPECT_FLOAT_EQ(100, progress->getCurrentValue());
    EXPECT_EQ(cVector2(200, 180), lid->getPosition());
    progress->progressChanged();
    EXPECT_EQ(cVector2(200, 180), lid->getPosition());

    // The clone has a lid of its own, placed for the clone.
    progress->setCurrentValue(50);
    cProgressFloat* clone = new cProgressFloat(*progress);
    ASSERT_NE(nullptr, clone->getLid());
    EXPECT_NE(lid, clone->getLid());
    EXPECT_EQ(clone, clone->getLid()->getParent());
    EXPECT_EQ(cVector2(200, 200), clone->getLid()->getPosition());
    EXPECT_EQ(2u, clone->getSide());
    EXPECT_FLOAT_EQ(50, clone->getCurrentValue());
    EXPECT_EQ(1u, progress->getChildren().size());
    EXPECT_EQ(1u, clone->getChildren().size());
}

TEST_F(cProgressTest, ABarMadeInCodeMovesItsTopEdge)
{
    cProgressFloat* progress = new cProgressFloat(nullptr);
    EXPECT_EQ(UInt(cProgressFloat::SIDE_TOP), progress->getSide());
    EXPECT_FLOAT_EQ(100, progress->getMaxValue());
    progress->setPosition(cVector2(200, 100));
    progress->setSize(cVector2(200, 40));
    progress->setCurrentValue(25);
    progress->progressChanged();
    EXPECT_EQ(nullptr, progress->getLid());
    expectCorners({{{L, 110}, {R, 110}, {R, B}, {L, B}}}, {{{0, 0.75f}, {1, 0.75f}, {1, 1}, {0, 1}}},
                  progress->getSprite(), "made in code");

    // setSide stores only; the next progressChanged cuts the new edge.
    progress->setSide(cProgressFloat::SIDE_RIGHT);
    EXPECT_FLOAT_EQ(110, progress->getSprite().corners[0].position.y);
    progress->progressChanged();
    EXPECT_FLOAT_EQ(150, progress->getSprite().corners[1].position.x);
}
