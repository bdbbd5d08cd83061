// Anchored tips: the placement and flip table around the middle of the
// configured resolution, tips laid against a side or corner of their anchor,
// anchors in the UI and in the scene, the delayed
// show, and auto-hide counted only while the tip is enabled.
#include "Base/cTipBase.h"
#include "Base/iScreenAnchor.h"
#include "ui/views/uiTextLine.h"
#include "widgetFixture.h"

using namespace tez;
using namespace tez::test;
using namespace widgets::test;

namespace
{
    // Loads tips from attribute strings, places them with updatePos and then drives their show,
    // hide and auto-hide by running time. A placement starts at the anchor, adds the distance
    // asked for by Beside and then the Offset, turns both round on a flipped axis, and last moves
    // the tip back inside the screen. The anchor has to be set before updatePos, which works out
    // the position and the mirror flags. The timing tests need no anchor.
    typedef cWidgetTest Tip;

    // An anchor in the scene gives a point and no size, so a tip laid beside it is moved by its
    // own half size alone.
    class cFixedAnchor : public iScreenAnchor
    {
    public:
        cVector2 mAt;
        cVector2 getScreenPos() const override { return mAt; }
    };

    // Every tip made here is 80 x 40, so its half size is 40 x 20. Positions are centres, and the
    // expected values below rest on these halves.
    cTipBase* tip(cWidgetKit& _kit, const std::string& _attributes)
    {
        return loadWidget<cTipBase>(nullptr, _kit, "<Tip Size='80 40' " + _attributes + "/>");
    }

    // The anchor gets no size here; a test whose result depends on one sets it itself.
    cPicture* anchorAt(Float _x, Float _y)
    {
        cPicture* anchor = new cPicture(nullptr);
        anchor->setPosition(cVector2(_x, _y));
        return anchor;
    }
}

TEST_F(Tip, FlipsToTheFarSideOfAnAnchorInTheLowerOrRightHalf)
{
    struct sCase
    {
        const char* attributes;
        cVector2 anchor;
        cVector2 expected;
        bool mirrorX;
        bool mirrorY;
    };
    // On a flipped axis the offset changes sign: an anchor at y 600 with offset -60 gives 660.
    // Exactly 384 or 512 already counts as the lower or right half. In the row at 100 700 the flip
    // gives 760, and the screen limit pulls it back to 768 - 20 = 748.
    const std::vector<sCase> cases = {
        {"CanFlipVertical='1' Offset='0 -60'", {500, 100}, {500, 40}, false, false},
        {"CanFlipVertical='1' Offset='0 -60'", {500, 600}, {500, 660}, false, true},
        {"CanFlipVertical='1' Offset='0 -60'", {500, 384}, {500, 444}, false, true},   // the middle is lower
        {"CanFlipVertical='1' Offset='0 -60'", {500, 383.9f}, {500, 323.9f}, false, false},
        {"CanFlipHorizontal='1' Offset='80 0'", {300, 200}, {380, 200}, false, false},
        {"CanFlipHorizontal='1' Offset='80 0'", {900, 200}, {820, 200}, true, false},
        {"CanFlipHorizontal='1' Offset='80 0'", {512, 200}, {432, 200}, true, false},
        {"CanFlipVertical='1' CanFlipHorizontal='1' Offset='80 -60'", {900, 100}, {820, 40}, true, false},
        {"CanFlipVertical='1' CanFlipHorizontal='1' Offset='80 -60'", {100, 700}, {180, 748}, false, true},  // kept on screen
        {"Offset='80 -60'", {900, 700}, {980, 640}, false, false},
    };
    // A new tip for each row keeps the mirror flags of one case out of the next.
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(std::string(test.attributes) + " at " + std::to_string(test.anchor.x) + " " +
                     std::to_string(test.anchor.y));
        cTipBase* t = tip(mKit, test.attributes);
        t->setAnchor(anchorAt(test.anchor.x, test.anchor.y));
        t->updatePos();
        EXPECT_NEAR(test.expected.x, t->getPosition().x, 1e-3f);
        EXPECT_NEAR(test.expected.y, t->getPosition().y, 1e-3f);
        EXPECT_EQ(test.mirrorX, t->getInverceX());
        EXPECT_EQ(test.mirrorY, t->getInverceY());
    }
}

TEST_F(Tip, BesideLaysTheTipAgainstASideOrCornerOfItsAnchor)
{
    // An 80 x 40 tip and a 100 x 50 anchor.
    struct sCase
    {
        const char* attributes;
        cVector2 anchor;
        cVector2 expected;
        bool mirrorY;
    };
    // The distance is half the anchor plus half the tip: 25 + 20 = 45 down, 50 + 40 = 90 across.
    // The corner row adds its offset after that, 200 + 45 + 3 = 248, and the flipped row goes up
    // instead, 600 - 45 = 555.
    const std::vector<sCase> cases = {
        {"Beside='0 1'", {300, 200}, {300, 245}, false},
        {"Beside='1 0'", {300, 200}, {390, 200}, false},
        {"Beside='-1 0'", {300, 200}, {210, 200}, false},
        {"Beside='1 1' Offset='0 3'", {300, 200}, {390, 248}, false},
        {"Beside='0 1' CanFlipVertical='1'", {300, 600}, {300, 555}, true},  // flipped onto the top side
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.attributes);
        cTipBase* t = tip(mKit, test.attributes);
        cPicture* anchor = anchorAt(test.anchor.x, test.anchor.y);
        anchor->setSize(cVector2(100, 50));
        t->setAnchor(anchor);
        t->updatePos();
        EXPECT_NEAR(test.expected.x, t->getPosition().x, 1e-3f);
        EXPECT_NEAR(test.expected.y, t->getPosition().y, 1e-3f);
        EXPECT_EQ(test.mirrorY, t->getInverceY());
    }

    // An anchor in the scene is a point.
    cFixedAnchor actor;
    actor.mAt = cVector2(700, 300);
    cTipBase* t = tip(mKit, "Beside='0 1'");
    t->setAnchor(&actor);
    t->updatePos();
    // Only the tip's half height is added: 300 + 20 = 320.
    EXPECT_EQ(cVector2(700, 320), t->getPosition());
}

TEST_F(Tip, StaysInsideTheScreenNextToAnAnchorAtItsEdge)
{
    // An 80 x 40 tip on the 1024 x 768 screen of the tests.
    struct sCase
    {
        const char* attributes;
        cVector2 anchor;
        cVector2 expected;
    };
    // With half sizes of 40 and 20, the tip's centre may lie from 40 to 984 across and from 20 to
    // 748 down. The first row asks for 1000 + 60 = 1060 and gets 984.
    const std::vector<sCase> cases = {
        {"Offset='60 0'", {1000, 300}, {984, 300}},   // the right edge
        {"Offset='-60 0'", {20, 300}, {40, 300}},     // the left edge
        {"Offset='0 -40'", {500, 10}, {500, 20}},     // the top
        {"Offset='0 40'", {500, 760}, {500, 748}},    // the bottom
        {"Offset='60 40'", {1020, 760}, {984, 748}},  // a corner
        {"Offset='60 0'", {500, 300}, {560, 300}},    // inside: untouched
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(std::string(test.attributes) + " at " + std::to_string(test.anchor.x));
        cTipBase* t = tip(mKit, test.attributes);
        t->setAnchor(anchorAt(test.anchor.x, test.anchor.y));
        t->updatePos();
        EXPECT_NEAR(test.expected.x, t->getPosition().x, 1e-3f);
        EXPECT_NEAR(test.expected.y, t->getPosition().y, 1e-3f);
    }
}

TEST_F(Tip, WithoutAFlipTheMirrorIsLeftAlone)
{
    // The anchor lies in the upper left, where a permitted flip would clear both flags. They
    // survive only because neither flip is allowed.
    cTipBase* t = tip(mKit, "Offset='0 -60' InverceY='1' InverceX='1'");
    t->setAnchor(anchorAt(100, 100));
    t->updatePos();
    EXPECT_TRUE(t->getInverceY());
    EXPECT_TRUE(t->getInverceX());
}

TEST_F(Tip, AnchorsInTheSceneAndNoAnchorAtAll)
{
    cFixedAnchor actor;
    actor.mAt = cVector2(700, 500);
    cTipBase* t = tip(mKit, "CanFlipVertical='1' Offset='10 -60'");
    t->setAnchor(&actor);
    t->updatePos();
    // y 500 is in the lower half, so -60 becomes +60 and gives 560. x 700 is in the right half
    // too, but without a horizontal flip the 10 is added as it is.
    EXPECT_EQ(cVector2(710, 560), t->getPosition());

    // The actor is not taken away first, so the tip now has both kinds of anchor.
    t->setAnchor(anchorAt(100, 100));
    t->updatePos();
    EXPECT_EQ(cVector2(110, 40), t->getPosition()) << "the control counts over the actor";

    cTipBase* loose = tip(mKit, "CanFlipVertical='1' Offset='50 60'");
    loose->updatePos();
    EXPECT_EQ(cVector2(50, 60), loose->getPosition()) << "from the screen origin, its upper half";
}

TEST_F(Tip, ChildrenFollowThePlacement)
{
    cTipBase* t = loadWidget<cTipBase>(nullptr, mKit, "<Tip Position='0 0' Offset='0 -50'><SubTexts><Text Tag='text' "
                                              "Position='5 -3'/></SubTexts></Tip>");
    t->setAnchor(anchorAt(200, 300));
    t->updatePos();
    // The tip lands at 200 250, and the text keeps its own 5 -3 from there.
    EXPECT_EQ(cVector2(205, 247), t->getSubText(UTFString("text"))->getPosition());
}

TEST_F(Tip, ADelayedShowStaysInvisibleForTheDelayThenFadesIn)
{
    cTipBase* t = tip(mKit, "Delay='0.4' ShowTime='0.4'");
    t->showAnimated(true);
    // Just short of the 0.4 s delay: the tip already counts as visible, and only its alpha keeps
    // it from being seen.
    run(0.375f);
    EXPECT_FLOAT_EQ(0, t->getAlpha());
    EXPECT_TRUE(t->isOwnVisible());
    run(0.25f);
    // 0.625 s have passed, 0.225 of them after the delay, so the alpha is about 0.56. The
    // tolerance leaves room for the length of a tick.
    EXPECT_NEAR((0.625f - 0.4f) / 0.4f, t->getAlpha(), 0.05f);
    // Brings the total to 0.8 s, delay plus show time, and one tick more to pass the end.
    run(0.175f + 1.0f / 64);
    EXPECT_FLOAT_EQ(1, t->getAlpha()) << "fully shown at delay + show time";
    EXPECT_TRUE(t->isOwnEnabled());

    cTipBase* quick = tip(mKit, "Delay='0' ShowTime='0.4'");
    quick->showAnimated(true);
    run(1.0f / 64);
    EXPECT_GT(quick->getAlpha(), 0) << "no delay: the first tick runs the show";
}

TEST_F(Tip, AShowThatReversesAHideSkipsTheDelay)
{
    cTipBase* t = tip(mKit, "Delay='0.4' ShowTime='0.4' HideTime='0.4'");
    t->showAnimated(true);
    // Longer than the 0.8 s of delay and show, so the hide starts from a full tip.
    run(1.0f);
    t->hideAnimated();
    // Half the hide time brings the alpha to about 0.5. One tick of showing must lift it above
    // that, which a delay started afresh would prevent.
    run(0.2f);
    t->showAnimated(true);
    run(1.0f / 64);
    EXPECT_GT(t->getAlpha(), 0.5f) << "carries on at once";
}

TEST_F(Tip, AutoHideCountsOnlyWhileEnabledAndCarriesOver)
{
    cTipBase* t = tip(mKit, "ShowTime='0.25' HideTime='0.25' AutoHideTime='3' Delay='0'");
    t->showAnimated(true);
    // Runs just past the show time, because the auto-hide clock starts only once the tip is
    // enabled.
    run(0.25f + 1.0f / 64);
    ASSERT_TRUE(t->isOwnEnabled());
    run(2.0f);
    EXPECT_EQ(cUnion::TRANSFORM_IDLE, t->getTransformState());
    EXPECT_NEAR(2.0f, t->getAutoHideClock(), 0.05f);
    // The owner hides it; the clock keeps its 2 s.
    t->hideAnimated();
    // If hidden time counted, this second would complete the 3 s. The checks after the next show
    // prove that it does not.
    run(1.0f);
    EXPECT_FALSE(t->isOwnVisible());
    t->showAnimated(true);
    run(0.25f + 1.0f / 64);
    ASSERT_TRUE(t->isOwnEnabled());
    // 2 s kept plus 0.9 s stay under the 3 s limit; the 0.15 s after that cross it.
    run(0.9f);
    EXPECT_TRUE(t->isOwnEnabled()) << "not yet";
    run(0.15f);
    EXPECT_EQ(cUnion::TRANSFORM_HIDING, t->getTransformState()) << "1 s after it was enabled again";
    EXPECT_NEAR(0, t->getAutoHideClock(), 0.05f) << "reset when it fired";
    run(0.3f);
    EXPECT_FALSE(t->isOwnVisible());
}
