// The wings of a backdrop on a screen wider than the layout: they reach from
// the backdrop's edges to the screen's at its depth, show the picture beside
// the part the backdrop shows when it goes on there (else a pixel column near
// each of the backdrop's edges), and go where nothing is beside the backdrop.
#include "Base/cScreenWings.h"
#include "ui/views/uiPicture.h"
#include "utils/tezRect.h"
#include "widgetFixture.h"

#include <gtest/gtest.h>

using namespace tez;
using namespace tez::test;
using namespace widgets::test;

namespace
{
    struct sWingsCase
    {
        const char* screen;
        cVector2 topLeft;
        cVector2 bottomRight;
        Float leftWidth;   // 0: no left wing
        Float rightWidth;  // 0: no right wing
    };

    class ScreenWings : public cWidgetTest, public ::testing::WithParamInterface<sWingsCase>
    {
    protected:
        ScreenWings()
        {
            mBackdrop = new cPicture(nullptr);
            mBackdrop->setPicture("test/backdrop.png");
            mBackdrop->setSize(cVector2(1024, 768));
            mBackdrop->setPosition(cVector2(512, 384));
            mBackdrop->setDeep(10);
            mBackdrop->show();
            mBackdrop->enable();
            mWings = new cScreenWings(mBackdrop, mKit.getScreen());
        }

        cPicture* mBackdrop = nullptr;
        cScreenWings* mWings = nullptr;
    };

    void expectWing(const cPicture& _wing, Float _width, Float _left, Float _column, const cPicture& _backdrop)
    {
        if (_width == 0)
        {
            EXPECT_FALSE(_wing.isOwnVisible());
            return;
        }
        ASSERT_TRUE(_wing.isOwnVisible());
        EXPECT_FLOAT_EQ(_width, _wing.getSize().x);
        EXPECT_FLOAT_EQ(768, _wing.getSize().y);
        EXPECT_FLOAT_EQ(_left + _width / 2, _wing.getPosition().x);
        EXPECT_FLOAT_EQ(384, _wing.getPosition().y);
        EXPECT_FLOAT_EQ(10, _wing.getDeep());
        EXPECT_EQ(const_cast<cPicture&>(_backdrop).getPicture(), const_cast<cPicture&>(_wing).getPicture());
        EXPECT_EQ(cRect(_column, 0, 1, 64), _wing.getTextureRect()) << "one column near the edge of the 64 x 64 picture";
    }
}

TEST_P(ScreenWings, ReachFromTheBackdropToTheScreensEdges)
{
    const sWingsCase& c = GetParam();
    mWings->fit(c.topLeft, c.bottomRight);
    expectWing(*mWings->getLeft(), c.leftWidth, -c.leftWidth, cScreenWings::EDGE_INSET, *mBackdrop);
    expectWing(*mWings->getRight(), c.rightWidth, 1024, 63 - cScreenWings::EDGE_INSET, *mBackdrop);
}

// 1280 x 800 full screen shows the layout 1066.7 wide: 21.3 UI units each
// side; 1920 x 1080 shows it 1440 wide: 128 each side.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenWings,
                         ::testing::Values(sWingsCase{"window", {0, 0}, {1024, 768}, 0, 0},
                                           sWingsCase{"16:10", {-21.5f, 0}, {1045.5f, 768}, 21.5f, 21.5f},
                                           sWingsCase{"16:9", {-128, 0}, {1152, 768}, 128, 128},
                                           sWingsCase{"off centre", {-40, 0}, {1024, 768}, 40, 0}),
                         [](const ::testing::TestParamInfo<sWingsCase>& _info) {
                             std::string name = _info.param.screen;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST_F(ScreenWings, GoAgainWhenTheScreenNarrowsAndFollowTheBackdropsDepth)
{
    mWings->fit(cVector2(-128, 0), cVector2(1152, 768));
    ASSERT_TRUE(mWings->getLeft()->isOwnVisible());
    mBackdrop->setDeep(40);
    mWings->fit(cVector2(-128, 0), cVector2(1152, 768));
    EXPECT_FLOAT_EQ(40, mWings->getLeft()->getDeep());
    mWings->fit(cVector2(0, 0), cVector2(1024, 768));
    EXPECT_FALSE(mWings->getLeft()->isOwnVisible());
    EXPECT_FALSE(mWings->getRight()->isOwnVisible());
}

TEST_F(ScreenWings, ContinueAPictureThatGoesOnBesideTheShownPartAtTheBackdropsScale)
{
    // The 64-pixel picture shows its middle 32 columns over the 1024 units
    // of the layout: a column is 32 units wide, and 16 columns lie either side.
    mBackdrop->setTextureRect(cRect(16, 0, 32, 64));
    struct sCase
    {
        const char* screen;
        Float reach;      // UI units beside the backdrop, each side
        cRect left, right; // the picture's columns each wing shows
    };
    const sCase cases[] = {
        {"16:9", 128, cRect(12, 0, 4, 64), cRect(48, 0, 4, 64)},
        {"just the picture", 512, cRect(0, 0, 16, 64), cRect(48, 0, 16, 64)},
        {"wider than the picture", 1024, cRect(0, 0, 16, 64), cRect(48, 0, 16, 64)},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.screen);
        mWings->fit(cVector2(-c.reach, 0), cVector2(1024 + c.reach, 768));
        ASSERT_TRUE(mWings->getLeft()->isOwnVisible());
        ASSERT_TRUE(mWings->getRight()->isOwnVisible());
        EXPECT_EQ(c.left, mWings->getLeft()->getTextureRect());
        EXPECT_EQ(c.right, mWings->getRight()->getTextureRect());
        EXPECT_FLOAT_EQ(c.reach, mWings->getLeft()->getSize().x);
        EXPECT_FLOAT_EQ(-c.reach * 0.5f, mWings->getLeft()->getPosition().x);
        EXPECT_FLOAT_EQ(1024 + c.reach * 0.5f, mWings->getRight()->getPosition().x);
    }
}
