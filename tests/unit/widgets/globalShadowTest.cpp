// The modal shadow: its layout, the depth just behind a window (clamped at
// 0), hiding back to its own depth except in menu mode, and fitting the
// screen in UI units.
#include "Base/cFlexibleUiManager.h"
#include "Base/cGlobalShadow.h"
#include "tezTestDiscard.h"
#include "ui/uiSpriteManager.h"
#include "widgetFixture.h"

using namespace tez;
using namespace tez::test;
using namespace widgets::test;

namespace
{
    // Builds the modal shadow on the shared widget kit and checks its depth, size and visibility
    // after it is loaded, shown, hidden and laid out again. The layout manager and the fake panel
    // host are plugged into the kit as fixture members, so both are in place before a test body
    // creates its shadow. The host's menu-mode flag decides whether a hide takes effect.
    class GlobalShadow : public cWidgetTest
    {
    protected:
        cFlexibleUiManager mLayout{mKit};
        cFakePanelHost mHud;
        // Declared after mHud because members are built in this order and destroyed in reverse, so
        // the plug ends while the host still lives.
        tWidgetKitPlug<iPanelHost> mHudPlug{mKit, mHud};
    };
}

TEST_F(GlobalShadow, LoadsItsLayoutHiddenAtItsOwnDepth)
{
    cGlobalShadow* shadow = new cGlobalShadow(mKit);
    EXPECT_EQ(shadow, cGlobalShadow::getInstance());
    EXPECT_EQ(nullptr, shadow->getParent());
    EXPECT_FALSE(shadow->isOwnVisible());
    EXPECT_EQ(500, shadow->getOwnDepth());
    EXPECT_FLOAT_EQ(500, shadow->getDeep());
    EXPECT_EQ("game/ui/shadow.png", shadow->getFullShadow().getPicture());
    // 1024 + 5 = 1029 and 768 + 5 = 773: the 5 is added once per axis, not once per side.
    EXPECT_EQ(cVector2(1029, 773), shadow->getSize()) << "the viewport plus 5 each way";
    EXPECT_TRUE(mLayout.holds(shadow));
    // The constructor itself refuses a second shadow while one lives. A throwing new frees its own
    // memory, so only the first shadow is left to discard.
    EXPECT_THROW(new cGlobalShadow(mKit), Ogre::ItemIdentityException);
    discardNow(shadow);
    EXPECT_EQ(nullptr, cGlobalShadow::getInstance());
    EXPECT_FALSE(mLayout.holds(shadow));
}

TEST_F(GlobalShadow, StandsJustBehindTheWindowItIsShownFor)
{
    cGlobalShadow* shadow = new cGlobalShadow(mKit);
    // The result is the whole number one below the window's: 10.7 gives 9, and 0.5 would fall
    // below zero, so it gives 0. The 600 row lies above the shadow's own 500, which is therefore
    // no upper limit.
    const std::vector<std::pair<Float, Float>> depths = {{10.7f, 9}, {600, 599}, {1, 0}, {0.5f, 0}, {0, 0}, {-3, 0}};
    // One shadow serves all rows without a hide in between, so each show has to replace the depth
    // the last one left.
    for (const auto& [window, expected] : depths)
    {
        shadow->show(window);
        EXPECT_FLOAT_EQ(expected, shadow->getDeep()) << window;
        EXPECT_TRUE(shadow->isOwnVisible());
        EXPECT_TRUE(shadow->isOwnEnabled());
    }
    EXPECT_EQ(mResources.getTexture("game/ui/shadow.png")->getHandle(), shadow->getPictureHandle());
    EXPECT_EQ(cVector2(1024, 768), shadow->getSize()) << "the screen exactly";
    EXPECT_EQ(cVector2(512, 384), shadow->getPosition());

    shadow->hide();
    EXPECT_FALSE(shadow->isOwnVisible());
    EXPECT_FALSE(shadow->isOwnEnabled());
    EXPECT_FLOAT_EQ(500, shadow->getDeep());
}

TEST_F(GlobalShadow, StaysBehindTheMenuInMenuMode)
{
    cGlobalShadow* shadow = new cGlobalShadow(mKit);
    // 900 puts the shadow at 899, well away from its own 500, so the depth check below can tell a
    // hide that did nothing from one that went halfway.
    shadow->show(900);
    mHud.mMenuMode = true;
    shadow->hide();
    EXPECT_TRUE(shadow->isOwnVisible());
    EXPECT_FLOAT_EQ(899, shadow->getDeep());
    mHud.mMenuMode = false;
    shadow->hide();
    EXPECT_FALSE(shadow->isOwnVisible());
}

TEST_F(GlobalShadow, FitsAFullScreenInUIUnitsCentredOnTheResolution)
{
    cSpriteManager sprites;
    // 1920 x 1080: the 4:3 UI area is 1080 high, 1.40625 pixels per unit.
    sprites.updateScale(true, cVector2(1920, 1080), cVector2(1024, 768));
    mKit.setScreen(cScreenMetrics(sprites));
    cGlobalShadow* shadow = new cGlobalShadow(mKit);
    mLayout.relayout(cVector2(1920, 1080));
    // 1920 / 1.40625 is about 1365.3 units, wider than the 1024 of the layout. Centred on 512, the
    // shadow reaches about 170.7 units past the layout on each side.
    EXPECT_NEAR(1920 / 1.40625f, shadow->getSize().x, 1e-3f);
    EXPECT_NEAR(768, shadow->getSize().y, 1e-3f);
    EXPECT_EQ(cVector2(512, 384), shadow->getPosition());
    EXPECT_FALSE(shadow->isOwnVisible()) << "re-fitted, shown or not";
}
