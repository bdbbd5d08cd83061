// Screen pixels to UI coordinates: one to one in a window, the largest centred
// 4:3 area on a full screen.
#include "ui/uiScreenMapping.h"
#include "ui/uiSpriteManager.h"

#include <gtest/gtest.h>

using namespace tez;

TEST(ScreenMapping, FitsTheInterfaceIntoTheLargest4By3Area)
{
    // The visible corners follow from scale and offset. For 1280x1024 the scale is the smaller of
    // 1.25 and 1.333, the interface is 960 pixels high, and (1024 - 960) / 2 = 32 remain above and
    // below. The top is then -32 / 1.25 = -25.6 and the bottom (1024 - 32) / 1.25 = 793.6.
    struct
    {
        Bool fullScreen;
        cVector2 screen;
        cVector2 scale, offset, topLeft, bottomRight;
    } const cases[] = {
        {false, {1024, 768}, {1, 1}, {0, 0}, {0, 0}, {1024, 768}},
        {false, {1920, 1080}, {1, 1}, {0, 0}, {0, 0}, {1920, 1080}},  // a window shows a UI unit per pixel
        {true, {1920, 1080}, {1.40625f, 1.40625f}, {240, 0}, {-170.666667f, 0}, {1194.666667f, 768}},
        {true, {1280, 1024}, {1.25f, 1.25f}, {0, 32}, {0, -25.6f}, {1024, 793.6f}},  // taller than 4:3
        {true, {1024, 768}, {1, 1}, {0, 0}, {0, 0}, {1024, 768}},
        {true, {1366, 768}, {1, 1}, {171, 0}, {-171, 0}, {1195, 768}},  // 768 * 4 / 3 = 1024
    };
    for (const auto& c : cases)
    {
        cScreenMapping mapping;
        mapping.update(c.fullScreen, c.screen, cVector2(1024, 768));
        SCOPED_TRACE(testing::Message() << c.fullScreen << " " << c.screen.x << "x" << c.screen.y);
        EXPECT_FLOAT_EQ(c.scale.x, mapping.getScale().x);
        EXPECT_FLOAT_EQ(c.scale.y, mapping.getScale().y);
        EXPECT_FLOAT_EQ(c.offset.x, mapping.getOffset().x);
        EXPECT_FLOAT_EQ(c.offset.y, mapping.getOffset().y);
        // The corners are compared with a tolerance because values such as -240 / 1.40625 =
        // -170.666... are written rounded in the table.
        EXPECT_NEAR(c.topLeft.x, mapping.getVisibleTopLeft().x, 1e-3);
        EXPECT_NEAR(c.topLeft.y, mapping.getVisibleTopLeft().y, 1e-3);
        EXPECT_NEAR(c.bottomRight.x, mapping.getVisibleBottomRight().x, 1e-3);
        EXPECT_NEAR(c.bottomRight.y, mapping.getVisibleBottomRight().y, 1e-3);

        // The world transform takes UI coordinates back to the screen.
        const Ogre::Vector3 corner = mapping.getWorld() * Ogre::Vector3(1024, 768, 0);
        // Scale first, then offset: for 1920x1080 the right edge is 240 + 1024 * 1.40625 = 1680.
        EXPECT_NEAR(c.offset.x + 1024 * c.scale.x, corner.x, 1e-3);
        EXPECT_NEAR(c.offset.y + 768 * c.scale.y, corner.y, 1e-3);
    }
}

TEST(ScreenMapping, SpriteManagerMapsScreenPointsToUI)
{
    cSpriteManager sprites;
    EXPECT_EQ(cVector2(100, 50), sprites.screenToUI(cVector2(100, 50))) << "windowed: pixels are UI units";

    // Switches the same manager from windowed to full screen, so the later checks also show that
    // the new mapping replaces the old one.
    sprites.updateScale(true, cVector2(1920, 1080), cVector2(1024, 768));
    EXPECT_FLOAT_EQ(1.40625f, sprites.getScale().x);
    EXPECT_FLOAT_EQ(240, sprites.getOffset().x);
    EXPECT_EQ(cVector2(0, 0), sprites.screenToUI(cVector2(240, 0)));
    // (1680 - 240) / 1.40625 = 1024 and 1080 / 1.40625 = 768, the far corner of the interface.
    EXPECT_EQ(cVector2(1024, 768), sprites.screenToUI(cVector2(1680, 1080)));
    EXPECT_NEAR(-170.6667f, sprites.getVisibleTopLeft().x, 1e-3);
    EXPECT_NEAR(1194.6667f, sprites.getVisibleBottomRight().x, 1e-3);
}
