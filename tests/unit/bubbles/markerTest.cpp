// The bobbing marker: where it stands at quarter periods of its bob, the
// mirrored offset, the order of its anchors, and a marker without an anchor
// that keeps its place.
#include "Hud/cNoProductTip.h"
#include "Base/iScreenAnchor.h"
#include "bubbleFixture.h"
#include "tezTestDiscard.h"

using namespace tez;
using namespace tez::test;
using namespace bubbles::test;

namespace
{
    // Each test writes a layout, builds a marker from it, hands it an anchor, sets the elapsed
    // time with tick() and lets process() place it. The expected place is anchor plus Offset plus
    // a share of Ofs that follows the phase. The layout must be written before marker() loads it,
    // and the marker is discarded before its anchor goes.
    typedef cBubbleTest Marker;

    class cFixedAnchor : public iScreenAnchor
    {
    public:
        explicit cFixedAnchor(cVector2 _at) : mAt(_at) {}
        cVector2 getScreenPos() const override { return mAt; }
        cVector2 mAt;
    };

    // The marker of the layout "test/Marker.xml".
    cNoProductTip* marker()
    {
        // The caller owns the marker and ends it with discardNow().
        return new cNoProductTip("test/Marker.xml", nullptr);
    }
}

TEST_F(Marker, BobsAlongItsAmplitudeAtQuarterPeriods)
{
    writeLayout("Marker.xml", "<M Size='40 40' Offset='0 -40' Period='1' Ofs='10 0'/>");
    cNoProductTip* tip = marker();
    // The marker gets the address of this stack object, so it is discarded before the test
    // returns.
    cFixedAnchor display(cVector2(300, 200));
    tick(0);
    tip->setup(nullptr, &display, 1, nullptr);
    EXPECT_FLOAT_EQ(300, tip->getPosition().x) << "placed at once, the phase still 0";
    EXPECT_FLOAT_EQ(160, tip->getPosition().y);
    // Steps add up: after 0.25, 0.5, 0.75 and 1 s of a 1 s period the bob is +10, 0, -10 and 0
    // around 300.
    const std::vector<std::pair<Float, Float>> quarters = {{0.25f, 310}, {0.25f, 300}, {0.25f, 290}, {0.25f, 300}};
    for (const auto& step : quarters)
    {
        tick(step.first);
        tip->process();
        EXPECT_NEAR(step.second, tip->getPosition().x, 1e-3f) << "phase " << tip->getPhase();
        EXPECT_FLOAT_EQ(160, tip->getPosition().y);
    }
    EXPECT_EQ(1, tip->getOutput());
    discardNow(tip);
}

TEST_F(Marker, AMirroredMarkerNegatesOnlyTheHorizontalOffset)
{
    writeLayout("Marker.xml", "<M Size='40 40' Offset='30 -40' Period='1' Ofs='10 0'/>");
    cNoProductTip* tip = marker();
    cPicture* view = new cPicture(nullptr);
    view->setPosition(cVector2(500, 400));
    tip->setViewAnchor(view);
    tip->setInverceX(true);
    tick(0.25f);
    tip->process();
    // Mirroring turns +30 into -30 while the bob stays +10, giving 480; a mirrored bob would give
    // 460.
    EXPECT_NEAR(500 + 10 - 30, tip->getPosition().x, 1e-3f) << "the bob is not mirrored";
    EXPECT_FLOAT_EQ(360, tip->getPosition().y);
    discardNow(tip);
    discardNow(view);
}

TEST_F(Marker, WithoutAnAnchorTheMarkerKeepsItsPlace)
{
    writeLayout("Marker.xml", "<M Size='40 40' Position='120 80' Offset='0 -40' Period='1' Ofs='10 0'/>");
    cNoProductTip* tip = marker();
    tick(0.25f);
    tip->process();
    // Neither Offset nor bob applies here; with them the quarter period would give (130, 40).
    EXPECT_FLOAT_EQ(120, tip->getPosition().x);
    EXPECT_FLOAT_EQ(80, tip->getPosition().y);

    // The product display comes before a view.
    cFixedAnchor display(cVector2(300, 200));
    cPicture* view = new cPicture(nullptr);
    view->setPosition(cVector2(700, 600));
    tip->setup(nullptr, &display, 0, nullptr);
    tip->setViewAnchor(view);
    tick(0);
    tip->process();
    // The display gives 160; the view would give 560.
    EXPECT_NEAR(200 - 40, tip->getPosition().y, 1e-3f);
    discardNow(tip);
    discardNow(view);
}
