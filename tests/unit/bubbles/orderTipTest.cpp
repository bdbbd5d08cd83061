// The order bubble's row of icons joined by plus signs, the staff's
// single-recipe bubble with its no-product line, and the end of a hide that
// disables the bubble before its callback runs.
#include "Hud/cOrderTip.h"
#include "bubbleFixture.h"
#include "tezTestDiscard.h"
#include "ui/views/uiTextLine.h"

using namespace tez;
using namespace tez::test;
using namespace bubbles::test;

namespace
{
    // The tests fill an order bubble through one of its two setups, wishes against received
    // recipes or one staff recipe with a flag, and then read which backs, icons and plus texts are
    // visible. order() places every bubble at x 400, the base of the expected icon positions. The
    // hide test works through file-level variables, because the callback is a plain function; they
    // must be set before the hide starts.
    typedef cBubbleTest OrderTip;

    cOrderTip* order(cWidgetKit& _kit)
    {
        cOrderTip* tip = new cOrderTip(_kit);
        tip->loadLayout("game/tips/OrderTip.xml");
        tip->setPosition(cVector2(400, 300));
        return tip;
    }

    bool callbackSawDisabled = false;
    int orderHides = 0;
    // The callback's argument is not the bubble, so the test leaves the bubble here for onHide()
    // to look at.
    cOrderTip* watched = nullptr;
    void onHide(cGameActor*)
    {
        ++orderHides;
        // The state is read inside the callback, since a check after run() could not tell whether
        // disabling came before or after the call.
        callbackSawDisabled = !watched->isOwnEnabled() && !watched->isOwnVisible();
    }
}

TEST_F(OrderTip, JoinsTheOpenRecipesWithPlusSigns)
{
    struct sCase
    {
        const char* name;
        std::vector<const sRecipeConfig*> wishes;
        std::vector<sRecipeConfig> received;
        UInt icons;
        std::vector<std::string> plusTexts;
        // Index of the one visible back, one less than the number of icons.
        UInt back;
    };
    // In the second case the tea is received, so espresso and cake remain: two icons, one "+"
    // between them and back 1. The last icon's plus text stays visible but empty.
    const std::vector<sCase> cases = {
        {"three open", {&mEspresso, &mTea, &mCake}, {}, 3, {"+", "+", ""}, 2},
        {"three wished, one received", {&mEspresso, &mTea, &mCake}, {mTea}, 2, {"+", ""}, 1},
        {"one wished", {&mCake}, {}, 1, {""}, 0},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        cOrderTip* tip = order(mKit);
        tip->setup(test.wishes.data(), UInt(test.wishes.size()), test.received.data(), UInt(test.received.size()));
        for (UInt k = 0; k < 3; ++k)
        {
            EXPECT_EQ(k == test.back, tip->getBack(k)->isOwnVisible()) << "back " << k;
            EXPECT_EQ(k < test.icons, tip->getIcon(k)->isOwnVisible()) << "icon " << k;
            EXPECT_EQ(k < test.icons, tip->getPlusText(k)->isOwnVisible()) << "plus " << k;
            if (k < test.icons)
            {
                EXPECT_EQ(test.plusTexts[k], tip->getPlusText(k)->getString().asUTF8()) << "plus " << k;
            }
        }
        const cOrderTip::sLayout& layout = tip->getLayout(test.back);
        // The last icon is icons - 1 offsets from the first, so three icons give the origin plus
        // two offsets; a single icon stands on the origin.
        EXPECT_FLOAT_EQ(400 + layout.mIconOrg.x + layout.mOffset.x * (test.icons - 1),
                        tip->getIcon(test.icons - 1)->getPosition().x);
        EXPECT_FALSE(tip->getNoProductLine()->isOwnVisible());
        discardNow(tip);
    }
}

TEST_F(OrderTip, AStaffBubbleShowsTheRecipeUnderTheNoProductLine)
{
    cOrderTip* tip = order(mKit);
    tip->setup(&mCake, true);
    EXPECT_TRUE(tip->getBack(0)->isOwnVisible());
    EXPECT_FALSE(tip->getBack(1)->isOwnVisible());
    EXPECT_TRUE(tip->getIcon(0)->isOwnVisible());
    EXPECT_FALSE(tip->getIcon(1)->isOwnVisible());
    EXPECT_TRUE(tip->getNoProductLine()->isOwnVisible());
    EXPECT_FLOAT_EQ(400 + tip->getLayout(0).mIconOrg.x, tip->getIcon(0)->getPosition().x);

    tip->setup(&mTea, false);
    EXPECT_TRUE(tip->getNoProductLine()->isOwnVisible()) << "this setup never orderHides the line";
    // A null recipe leaves nothing to show, so the bubble becomes empty and hidden.
    tip->setup(nullptr, false);
    EXPECT_TRUE(tip->isEmpty());
    EXPECT_FALSE(tip->isOwnVisible());
    discardNow(tip);
}

TEST_F(OrderTip, AFinishedHideDisablesAndHidesBeforeTheCallback)
{
    cOrderTip* tip = order(mKit);
    watched = tip;
    orderHides = 0;
    tip->setOnHide(onHide);
    const std::vector<const sRecipeConfig*> wishes = {&mTea};
    tip->setup(wishes.data(), 1, nullptr, 0);
    tip->showAnimated(true);
    run(1);
    // The bubble must be enabled before the hide, or finding it disabled in the callback would
    // prove nothing.
    ASSERT_TRUE(tip->isOwnEnabled());
    tip->hideAnimated();
    run(1);
    EXPECT_EQ(1, orderHides);
    EXPECT_TRUE(callbackSawDisabled);
    discardNow(tip);
}
