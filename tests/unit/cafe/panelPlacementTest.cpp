// Where the put-device panel stands: where it is wanted when nothing is
// there, below an area of the arranging bar it would cover (and below the
// next one that move lands it on), and always whole on the screen; by a
// device, next to its body rather than over it.
#include "Shop/panelPlacement.h"

#include <gtest/gtest.h>

namespace
{
    TEST(PanelPlacement, ThePanelKeepsClearOfTheBarAndOnTheScreen)
    {
        const tez::cRect screen(tez::cVector2(0, 0), tez::cVector2(1024, 768));
        const tez::cVector2 size(128, 64);
        // The bar's button and, under it, its tip.
        const std::vector<tez::cRect> bar = {tez::cRect(tez::cVector2(250, 105), tez::cVector2(470, 155)),
                                             tez::cRect(tez::cVector2(300, 170), tez::cVector2(700, 270))};
        const struct
        {
            const char* what;
            tez::cVector2 wanted;
            tez::cVector2 placed;
        } cases[] = {
            {"clear of everything", {600, 500}, {600, 500}},
            {"touching the tip's lower edge", {500, 302}, {500, 302}},
            {"over the tip", {500, 240}, {500, 302}},
            {"over the bar, then the tip below it", {360, 130}, {360, 302}},
            {"beside the bar, over nothing", {900, 130}, {900, 130}},
            {"off the right and bottom edges", {1020, 760}, {960, 736}},
            {"off the left and top edges", {-40, 10}, {64, 32}},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.what);
            const tez::cVector2 placed = panelPlacement::clearOf(c.wanted, size, bar, screen);
            EXPECT_FLOAT_EQ(c.placed.x, placed.x);
            EXPECT_FLOAT_EQ(c.placed.y, placed.y);
        }
        // Nothing covered: only the screen counts.
        const tez::cVector2 alone = panelPlacement::clearOf(tez::cVector2(360, 130), size, {}, screen);
        EXPECT_FLOAT_EQ(130, alone.y);
    }

    TEST(PanelPlacement, ByADeviceThePanelStandsNextToItsBodyNeverOverIt)
    {
        const tez::cRect screen(tez::cVector2(0, 0), tez::cVector2(1024, 768));
        const tez::cVector2 size(128, 64);
        // The bar along the top and its tip under it.
        const std::vector<tez::cRect> bar = {tez::cRect(tez::cVector2(250, 0), tez::cVector2(770, 60)),
                                             tez::cRect(tez::cVector2(300, 60), tez::cVector2(700, 150))};
        const float gap = panelPlacement::kBodyGap;
        const struct
        {
            const char* what;
            tez::cVector2 wanted;
            tez::cRect body;
            tez::cVector2 placed;
        } cases[] = {
            {"wanted clear of the body", {500, 500}, {{460, 300}, {540, 440}}, {500, 500}},
            {"a machine: wanted at its foot, below its body",
             {500, 430},
             {{460, 300}, {540, 440}},
             {500, 440 + gap + 32}},
            {"at the screen's bottom: above the body",
             {500, 700},
             {{460, 600}, {540, 740}},
             {500, 600 - gap - 32}},
            {"tall and at the bottom: on its right", {500, 700}, {{460, 200}, {540, 740}}, {540 + gap + 64, 470}},
            {"tall, at the bottom and the right edge: on its left",
             {950, 700},
             {{900, 40}, {1000, 740}},
             {900 - gap - 64, 390}},
            {"at the back wall under the tip: below the body, not below the tip",
             {500, 150},
             {{470, 40}, {530, 160}},
             {500, 160 + gap + 32}},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.what);
            const tez::cVector2 placed = panelPlacement::besideBody(c.wanted, size, c.body, bar, screen);
            EXPECT_FLOAT_EQ(c.placed.x, placed.x);
            EXPECT_FLOAT_EQ(c.placed.y, placed.y);
        }
        // Nowhere clear (a body filling the screen): kept off the bar and on
        // the screen as any panel is.
        const tez::cRect everywhere(tez::cVector2(0, 0), tez::cVector2(1024, 768));
        const tez::cVector2 fallback = panelPlacement::besideBody(tez::cVector2(500, 100), size, everywhere, bar, screen);
        EXPECT_FLOAT_EQ(150 + 32, fallback.y);
    }
}
