// Where the put-device panel stands: where it is wanted when nothing is
// there, below an area of the arranging bar it would cover (and below the
// next one that move lands it on), and always whole on the screen.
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
}
