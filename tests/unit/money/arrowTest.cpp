// The pointing arrow: it bobs at its target for its time, marks its parent
// view with the user word 1 meanwhile, and leaves the list of arrows at its
// end or when every arrow is removed.
#include "moneyFixture.h"

#include "Effects/cArrowEffect.h"
#include "ui/uiUI.h"
#include "ui/views/uiPicture.h"

namespace money::test
{
    namespace
    {
        // The layout has round numbers so that positions can be worked out by hand: rest 50 above
        // the target, 10 either way, a bob a second for 2 s.
        class cArrowTest : public cMoneyTest
        {
        protected:
            cArrowTest()
            {
                writeLayout("arrow.xml", R"(<Arrow Visible="1" Enable="1" Picture="arrow.png" Size="32 32"
                                                  Offset="0 -50" Ampl="0 10" Period="1" Time="2"/>)");
                mTarget->setPosition(tez::cVector2(400, 300));
            }

            tez::cView* mParent = new tez::cView(nullptr);
            tez::cPicture* mTarget = new tez::cPicture(nullptr);
        };
    }

    TEST_F(cArrowTest, AnArrowBobsTwiceInItsTimeAndThenRemovesItself)
    {
        mParent->show();
        mParent->enable();
        cArrowEffect* arrow = new cArrowEffect(mParent, mKit, "test/arrow.xml", mTarget);
        // The arrow removes itself at its end, so the later look-up goes by serial and not by
        // pointer.
        const uint64_t serial = arrow->getSerial();
        EXPECT_EQ(1u, mParent->getUserData());
        EXPECT_EQ(1u, cArrowEffect::getArrows().size());
        EXPECT_FLOAT_EQ(2, arrow->getTime());

        // A quarter period: the full amplitude below the rest position.
        run(0.25f);
        EXPECT_NEAR(400, arrow->getPosition().x, 0.01);
        EXPECT_NEAR(300 - 50 + 10, arrow->getPosition().y, 0.01);
        // At 0.75 s the sine is at -1. The rest position is 300 - 50 = 250, so the arrow stands at
        // 240.
        run(0.5f);
        EXPECT_NEAR(300 - 50 - 10, arrow->getPosition().y, 0.01);
        // At 1.75 s, one whole period later, it is at the same place again.
        run(1.0f);
        EXPECT_NEAR(300 - 50 - 10, arrow->getPosition().y, 0.01) << "the second bob";
        EXPECT_TRUE(tez::cUI::getAllViews().containsKey(serial));

        // 2.05 s in all, just past the arrow's time of 2 s.
        run(0.3f);
        EXPECT_EQ(0u, mParent->getUserData());
        EXPECT_TRUE(cArrowEffect::getArrows().empty());
        EXPECT_FALSE(tez::cUI::getAllViews().containsKey(serial));
    }

    TEST_F(cArrowTest, RemovingAllArrowsEndsEveryOne)
    {
        // With no arrows the call must do nothing and leave the list empty.
        cArrowEffect::removeAllArrows();
        EXPECT_TRUE(cArrowEffect::getArrows().empty()) << "nothing to remove";

        tez::cView* otherParent = new tez::cView(nullptr);
        new cArrowEffect(mParent, mKit, "test/arrow.xml", mTarget);
        // A second parent shows that the user word is cleared on every parent, not just on one.
        new cArrowEffect(otherParent, mKit, "test/arrow.xml", mTarget);
        ASSERT_EQ(2u, cArrowEffect::getArrows().size());

        cArrowEffect::removeAllArrows();
        EXPECT_TRUE(cArrowEffect::getArrows().empty());
        EXPECT_EQ(0u, mParent->getUserData());
        EXPECT_EQ(0u, otherParent->getUserData());
        // The list and the user words are clear as soon as the call returns, but the views stay
        // children of their parents until a frame frees them.
        frames(1, 1.0f / 60);
        EXPECT_TRUE(mParent->getChildren().empty()) << "both freed with the frame";
    }

    TEST_F(cArrowTest, TheButtonArrowPointsDownAtItsButtonForAFewSeconds)
    {
        // This is the game's own layout and not the test's, so only the direction and a lower
        // bound for the time are checked, which leaves its numbers free to change.
        cArrowEffect* arrow = new cArrowEffect(mParent, mKit, "game/effects/ButtonArrow.xml", mTarget);
        EXPECT_GT(arrow->getTime(), 1);
        EXPECT_LT(arrow->getOffset().y, 0) << "it stands above the button";
        EXPECT_TRUE(arrow->isOwnVisible());
    }
}
