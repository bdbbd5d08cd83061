// Mood indicators of visitors close together keep apart: those that would
// overlap rise above the one lowest on the screen, each just clear of what
// it would cover; those that do not overlap keep their places.
#include "Hud/moodStacking.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
    using tez::cRect;
    using tez::cVector2;

    // A 100 x 40 indicator centred on (_x, _y), as the layout makes it.
    cRect indicator(float _x, float _y)
    {
        return cRect(cVector2(_x - 50, _y - 20), cVector2(_x + 50, _y + 20));
    }

    TEST(MoodStacking, OverlappingIndicatorsRiseAboveTheLowestAndTheOthersKeepTheirPlaces)
    {
        const struct
        {
            const char* what;
            std::vector<cRect> boxes;
            std::vector<float> lifts;
        } cases[] = {
            {"none", {}, {}},
            {"one", {indicator(300, 300)}, {0}},
            {"side by side, touching", {indicator(300, 300), indicator(400, 300)}, {0, 0}},
            {"one above the other, touching", {indicator(300, 260), indicator(330, 300)}, {0, 0}},
            // The lower one (nearer the camera) stays; the other rises to 2
            // above its top: its bottom from 310 to 278.
            {"the higher rises", {indicator(300, 290), indicator(340, 300)}, {32, 0}},
            {"in any order", {indicator(340, 300), indicator(300, 290)}, {0, 32}},
            // Three in a diagonal row: the middle one rises above the
            // lowest, the highest above the lowest and then above the
            // risen middle one.
            {"a row", {indicator(300, 300), indicator(330, 312), indicator(360, 324)}, {60, 30, 0}},
            // Level with each other: the left one keeps its place.
            {"level", {indicator(330, 300), indicator(300, 300)}, {42, 0}},
            // Far apart, nothing moves.
            {"apart", {indicator(100, 100), indicator(600, 500)}, {0, 0}},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.what);
            const std::vector<float> lifts = moodStacking::lifts(c.boxes, 2);
            ASSERT_EQ(c.lifts.size(), lifts.size());
            for (size_t i = 0; i < lifts.size(); ++i)
                EXPECT_FLOAT_EQ(c.lifts[i], lifts[i]) << "indicator " << i;
            // Whatever rose, none overlaps another now.
            for (size_t a = 0; a < lifts.size(); ++a)
                for (size_t b = a + 1; b < lifts.size(); ++b)
                {
                    const float topA = c.boxes[a].top - lifts[a], bottomA = c.boxes[a].bottom - lifts[a];
                    const float topB = c.boxes[b].top - lifts[b], bottomB = c.boxes[b].bottom - lifts[b];
                    const bool apart = c.boxes[a].right <= c.boxes[b].left || c.boxes[b].right <= c.boxes[a].left
                                       || bottomA <= topB || bottomB <= topA;
                    EXPECT_TRUE(apart) << a << " and " << b;
                }
        }
    }
}
