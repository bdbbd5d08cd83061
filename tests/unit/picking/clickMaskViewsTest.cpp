// The views of a generated click mask: where on their grid a model drawn at a
// place on screen stands, and the outline blended from the views around it.
#include "Game/scene/clickMaskViews.h"
#include "tezTestButtons.h"

#include <gtest/gtest.h>

using namespace tez;
using namespace tez::test;

TEST(cClickMaskViewsTest, APlaceOnScreenFallsInTheGridCellAroundIt)
{
    struct sCase
    {
        cVector2 fromMiddle;
        UInt column, row;
        Float across, down;
    };
    const sCase cases[] = {
        {cVector2(0, 0), 4, 4, 0.0f, 0.0f},          // the middle view alone
        {cVector2(130, -60), 5, 2, 0.3f, 0.8f},      // between four views
        {cVector2(-400, -200), 0, 0, 0.0f, 0.0f},    // the first view
        {cVector2(400, 200), 7, 7, 1.0f, 1.0f},      // the last view, as the end of the last cell
        {cVector2(-650, 25), 0, 4, 0.0f, 0.5f},      // beyond the left edge: on it
        {cVector2(900, -900), 7, 0, 1.0f, 0.0f},     // beyond the top right corner: on it
    };
    for (const sCase& c : cases)
    {
        const sClickMaskViewPlace place = clickMaskViewPlace(c.fromMiddle);
        EXPECT_EQ(place.mColumn, c.column) << c.fromMiddle.x << "," << c.fromMiddle.y;
        EXPECT_EQ(place.mRow, c.row) << c.fromMiddle.x << "," << c.fromMiddle.y;
        EXPECT_NEAR(place.mAcross, c.across, 1e-4) << c.fromMiddle.x << "," << c.fromMiddle.y;
        EXPECT_NEAR(place.mDown, c.down, 1e-4) << c.fromMiddle.x << "," << c.fromMiddle.y;
    }
}

TEST(cClickMaskViewsTest, TheOutlineMovesSmoothlyFromOneViewToTheNext)
{
    // 81 views of 20 x 3 bits: a bar whose right edge moves with the view's
    // column, its bits 0 to 5 + column set (the outline half a bit on), and
    // view 80 empty.
    const UInt kRows = 3;
    const MaskPtr mask = makeMask("bars.mask", 20, kRows * kClickMaskViews, [&](UInt _x, UInt _y) {
        const UInt view = _y / kRows;
        return view != 80 && _x <= 5 + view % 9;
    });
    struct sCase
    {
        cVector2 fromMiddle;
        Float x;
        bool on;
    };
    const sCase cases[] = {
        // At a view's point its own outline decides: view 40 ends at 9.5.
        {cVector2(0, 0), 9.4f, true},
        {cVector2(0, 0), 9.6f, false},
        // Half way to view 41 (ends at 10.5) it ends at 10, which neither
        // view alone would tell.
        {cVector2(50, 0), 9.9f, true},
        {cVector2(50, 0), 10.1f, false},
        // A quarter of the way it ends at 9.75.
        {cVector2(25, 0), 9.7f, true},
        {cVector2(25, 0), 9.8f, false},
        // Far inside and far outside every view.
        {cVector2(50, 0), 1.0f, true},
        {cVector2(50, 0), 18.0f, false},
        // Beyond the grid's left edge the first column's views decide (5.5).
        {cVector2(-700, 0), 5.4f, true},
        {cVector2(-700, 0), 5.6f, false},
        // Next to the empty last view the bar shrinks towards it: half way
        // between views 79 (ends at 12.5) and 80 (none) it is lost.
        {cVector2(350, 200), 12.0f, false},
        {cVector2(300, 200), 12.0f, true},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(isOnClickMaskViews(*mask, kRows, clickMaskViewPlace(c.fromMiddle), c.x, 1.0f), c.on)
            << c.fromMiddle.x << "," << c.fromMiddle.y << " at " << c.x;
}
