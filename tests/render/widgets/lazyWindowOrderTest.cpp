// Windows made on first use stand, among windows of equal depth, where they
// would have stood had they been made at load: two lazily made windows and a
// window made at load between their owners' set-up overlap at one depth, and
// whichever lazy window is made first, the screen shows and a click reaches
// the same window in front at each overlap.
#include "tezTestUiRender.h"

#include "Base/tLazyView.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiButton.h"

#include <memory>
#include <string>
#include <vector>

using namespace tez;
using namespace tez::test;

namespace
{
    // A window of its own type: each lazy owner answers for one type.
    template <int N>
    class cProbeWindow : public cButton
    {
    public:
        using cButton::cButton;

    protected:
        ~cProbeWindow() override = default;
    };

    typedef cProbeWindow<0> cLower;
    typedef cProbeWindow<1> cUpper;

    std::vector<std::string> gClicks;

    template <const char* Name>
    void onClick(cView*)
    {
        gClicks.push_back(Name);
    }

    const char kLower[] = "lower";
    const char kMiddle[] = "middle";
    const char kUpper[] = "upper";

    const Color kLowerColour(1, 0, 0);
    const Color kMiddleColour(0, 1, 0);
    const Color kUpperColour(0, 0, 1);

    // Three deep-processing windows at Deep 700, 300 pixels wide, 100 apart:
    // the lower spans x 250..550, the middle 350..650, the upper 450..750.
    std::string windowXml(const char* _picture, int _centreX)
    {
        return "<Button Visible='1' Enable='1' Deep='700' IsDeepProcessing='1' Position='" +
               std::to_string(_centreX) + " 384' Size='300 200' Picture='" + _picture + "'/>";
    }

    class LazyWindowOrder : public cUiRenderTest
    {
    protected:
        void SetUp() override
        {
            cUiRenderTest::SetUp();
            writePicture("order_lower.png", 16, 16, [](int, int) { return kLowerColour; });
            writePicture("order_middle.png", 16, 16, [](int, int) { return kMiddleColour; });
            writePicture("order_upper.png", 16, 16, [](int, int) { return kUpperColour; });
            gClicks.clear();
        }

        // The window a click at (x, 384) reaches; empty when none.
        std::string clickAt(int _x)
        {
            gClicks.clear();
            moveTo(_x, 384);
            press();
            release();
            runUntil([] { return !gClicks.empty(); });
            return gClicks.empty() ? std::string() : gClicks.back();
        }
    };
}

TEST_F(LazyWindowOrder, WhicheverLazyWindowIsMadeFirstTheOrderIsTheOneOfTheirOwnersSetUp)
{
    struct sCase
    {
        const char* mName;
        bool mUpperFirst;
    };
    for (const sCase& order : {sCase{"lower made first", false}, sCase{"upper made first", true}})
    {
        SCOPED_TRACE(order.mName);
        // The load: the lower window's owner, a window made at once, the
        // upper window's owner; nothing lazy is made yet.
        tLazyView<cLower> lower;
        lower.setMaker([this] { return loadView<cLower>(mRoot, windowXml("order_lower.png", 400)); });
        cButton* middle = load<cButton>(windowXml("order_middle.png", 500));
        middle->setOnClick(&onClick<kMiddle>);
        tLazyView<cUpper> upper;
        upper.setMaker([this] { return loadView<cUpper>(mRoot, windowXml("order_upper.png", 600)); });
        ASSERT_EQ(nullptr, lower.find());
        ASSERT_EQ(nullptr, upper.find());

        // The game: the windows are made on first use, in the case's order.
        if (order.mUpperFirst)
            upper.get()->setOnClick(&onClick<kUpper>);
        lower.get()->setOnClick(&onClick<kLower>);
        if (!order.mUpperFirst)
            upper.get()->setOnClick(&onClick<kUpper>);

        ASSERT_TRUE(settle());
        readBack();
        saveScreenshot(std::string("lazy_window_order_") + (order.mUpperFirst ? "upper" : "lower") + "_first.png");
        EXPECT_TRUE(shows(kLowerColour, 300, 384)) << "the lower window alone";
        EXPECT_TRUE(shows(kMiddleColour, 400, 384)) << "the window made at load covers the lower one";
        EXPECT_TRUE(shows(kUpperColour, 500, 384)) << "the upper window covers both";
        EXPECT_TRUE(shows(kUpperColour, 600, 384)) << "the upper window covers the middle one";

        EXPECT_EQ(kLower, clickAt(300));
        EXPECT_EQ(kMiddle, clickAt(400));
        EXPECT_EQ(kUpper, clickAt(500));
        EXPECT_EQ(kUpper, clickAt(600));

        // The owners discard their windows as they go.
        discard(middle);
    }
}
