// Wish bubbles: open wishes against received recipes (by Id and by main
// product), the courier's counts and done icons against the same list in the
// plain bubble, the wrong offer of an unknown recipe, slot clamping with four
// and with no entries, and the countdown with its hide callback.
#include "Hud/cCourierWishTip.h"
#include "Hud/cWrongWishTip.h"
#include "bubbleFixture.h"
#include "tezTestDiscard.h"
#include "ui/views/uiTextLine.h"

using namespace tez;
using namespace tez::test;
using namespace bubbles::test;

namespace
{
    // The tests fill bubbles either with wishes and received recipes or with entries of recipe and
    // count, then compare the visible slots with the layout belonging to the visible back.
    // bubble() builds any of the three bubble types and puts it at (500, 300), the base of every
    // expected position. plus() and at() do the arithmetic and the comparison, and backs() turns
    // the visible backs into a string. The timed test writes its own layout, so that the lengths
    // of show, hide and countdown are known to it.
    typedef cBubbleTest WishTip;

    template <typename T>
    T* bubble(cWidgetKit& _kit, const String& _layout)
    {
        T* tip = new T(_kit);
        tip->loadLayout(_layout);
        // Set after the layout is loaded, so that a position from the layout cannot replace it.
        tip->setPosition(cVector2(500, 300));
        return tip;
    }

    // Adds _b to _a _times over: slot j of a row is the origin plus j offsets.
    cVector2 plus(const cVector2& _a, const cVector2& _b, Float _times = 1)
    {
        return cVector2(_a.x + _b.x * _times, _a.y + _b.y * _times);
    }

    ::testing::AssertionResult at(const cControl* _control, const cVector2& _expected)
    {
        const cVector2& actual = _control->getPosition();
        // A tolerance is used because the positions are sums of floats.
        if (std::abs(actual.x - _expected.x) < 1e-3f && std::abs(actual.y - _expected.y) < 1e-3f)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "at (" << actual.x << ", " << actual.y << "), expected ("
                                             << _expected.x << ", " << _expected.y << ")";
    }

    // Which backs are visible, as "010".
    template <typename T>
    std::string backs(const T& _tip)
    {
        // The place of the '1' tells the background: "100" for one entry, "010" for two, "001" for
        // three.
        std::string shown;
        for (UInt k = 0; k < 3; ++k)
            shown += _tip.getBack(k)->isOwnVisible() ? '1' : '0';
        return shown;
    }

    int wishHides = 0;
    void countWishHide(cGameActor*)
    {
        ++wishHides;
    }
}

TEST_F(WishTip, ListsTheOpenWishesCompactedOnTheBackgroundForTheirNumber)
{
    struct sCase
    {
        const char* name;
        std::vector<const sRecipeConfig*> wishes;
        std::vector<sRecipeConfig> received;
        std::vector<std::string> listed;
        std::string backs;
    };
    // A received recipe closes a wish with the same Id or through the main product, as the
    // cappuccino does for the espresso, and closes one wish at most: of two espressos one stays.
    // The null wish takes no slot but still counts for the background, so a lone tea stands on the
    // one for two.
    const std::vector<sCase> cases = {
        {"three wishes, the first received", {&mEspresso, &mTea, &mCake}, {mEspresso}, {"A pot of tea", "A slice of cake"}, "010"},
        {"the main product closes a wish", {&mEspresso, &mTea, &mCake}, {mCappuccino}, {"A pot of tea", "A slice of cake"}, "010"},
        {"none received", {&mEspresso, &mTea, &mCake}, {}, {"A short espresso", "A pot of tea", "A slice of cake"}, "001"},
        {"an empty wish is skipped", {nullptr, &mTea}, {}, {"A pot of tea"}, "010"},
        {"without a main product only the Id counts", {&mMuffin, &mCake}, {mCake}, {"A muffin"}, "100"},
        {"a received recipe closes one wish", {&mEspresso, &mEspresso}, {mEspresso}, {"A short espresso"}, "100"},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        cWishTip* tip = bubble<cWishTip>(mKit, "game/tips/WishTip.xml");
        tip->setup(test.wishes.data(), UInt(test.wishes.size()), test.received.data(), UInt(test.received.size()));
        EXPECT_EQ(test.backs, backs(*tip));
        // The layout number is taken from the visible back and not from the listed wishes, as the
        // two differ for the null wish: "010" gives n = 2 with one wish listed.
        const UInt n = UInt(test.backs.find('1')) + 1;
        const cWishTip::sLayout& layout = tip->getLayout(n - 1);
        for (UInt j = 0; j < 3; ++j)
        {
            const bool listed = j < test.listed.size();
            EXPECT_EQ(listed, tip->getIcon(j)->isOwnVisible()) << "slot " << j;
            EXPECT_EQ(listed, tip->getText(j)->isOwnVisible()) << "slot " << j;
            if (!listed)
                continue;
            EXPECT_EQ(test.listed[j], tip->getText(j)->getString().asUTF8());
            // Slot j stands j offsets from the origin, so closed wishes leave no gap in the row.
            EXPECT_TRUE(at(tip->getIcon(j), plus(plus(cVector2(500, 300), layout.mIconOrg), layout.mOffset, Float(j))));
            EXPECT_TRUE(at(tip->getText(j), plus(plus(cVector2(500, 300), layout.mTextOrg), layout.mOffset, Float(j))));
            EXPECT_EQ(cVector2(40, 36), tip->getIcon(j)->getSize()) << "the recipe's small icon size";
        }
        EXPECT_FALSE(tip->getCountText(0)->isOwnVisible()) << "wishes have no counts";
        discardNow(tip);
    }
}

TEST_F(WishTip, TheCourierShowsWhatIsLeftAndADoneIconWhereNothingIs)
{
    // The number is what is left to hand over; zero means the recipe is done.
    const recipeBubbles::tEntries deliveries = {{&mCappuccino, 2}, {&mMuffin, 0}};
    cCourierWishTip* courier = bubble<cCourierWishTip>(mKit, "game/tips/CourierWishTip.xml");
    courier->setup(deliveries);
    const cWishTip::sLayout& two = courier->getLayout(1);
    EXPECT_EQ("010", backs(*courier));
    EXPECT_EQ("2", courier->getCountText(0)->getString().asUTF8());
    EXPECT_TRUE(courier->getCountText(0)->isOwnVisible());
    EXPECT_FALSE(courier->getDoneIcon(0)->isOwnVisible());
    EXPECT_EQ("A muffin", courier->getText(1)->getString().asUTF8());
    EXPECT_FALSE(courier->getCountText(1)->isOwnVisible());
    EXPECT_TRUE(courier->getDoneIcon(1)->isOwnVisible());
    // The done icon takes the place of the count text, here in the second slot, one offset from
    // the count's origin.
    EXPECT_TRUE(at(courier->getDoneIcon(1), plus(plus(cVector2(500, 300), two.mTextCountOrg), two.mOffset)));
    EXPECT_FALSE(courier->getIcon(2)->isOwnVisible());
    EXPECT_FALSE(courier->getDoneIcon(2)->isOwnVisible());

    // The muffin handed over earlier, the cappuccino now: the tick moves off the count.
    courier->setup({{&mMuffin, 1}, {&mCappuccino, 0}});
    // Slot 0 now holds an entry with a count, and slot 1 a finished one.
    EXPECT_FALSE(courier->getDoneIcon(0)->isOwnVisible());
    EXPECT_EQ("1", courier->getCountText(0)->getString().asUTF8());
    EXPECT_TRUE(courier->getDoneIcon(1)->isOwnVisible());

    // The plain bubble lists only what has a count, on the background for two.
    cWishTip* plain = bubble<cWishTip>(mKit, "game/tips/WishTip.xml");
    plain->setup(deliveries);
    EXPECT_EQ("010", backs(*plain));
    EXPECT_EQ("Espresso under milk", plain->getText(0)->getString().asUTF8());
    EXPECT_EQ("2", plain->getCountText(0)->getString().asUTF8());
    // The finished muffin gets no slot here, although it still counts for the background.
    EXPECT_FALSE(plain->getIcon(1)->isOwnVisible());
    EXPECT_FALSE(plain->getDoneIcon(0)->isOwnVisible());
    discardNow(courier);
    discardNow(plain);
}

TEST_F(WishTip, AWrongOfferOfAnUnknownRecipeShowsTheUnknownText)
{
    // The recipe carries a text of its own, so the test can tell whether the bubble shows that
    // text or the layout's "Unknown" one.
    const sRecipeConfig unknown = makeRecipe("unknown", "never shown", nullptr);
    cWrongWishTip* tip = bubble<cWrongWishTip>(mKit, "game/tips/WrongWishTip.xml");
    tip->setup(&mTea, &unknown);
    EXPECT_TRUE(tip->getBack(1)->isOwnVisible());
    EXPECT_EQ("A pot of tea", tip->getText(0)->getString().asUTF8());
    EXPECT_EQ(tip->requireSubText("Unknown")->getString(), tip->getText(1)->getString());
    EXPECT_NE("never shown", tip->getText(1)->getString().asUTF8());
    EXPECT_TRUE(tip->getIcon(1)->isOwnVisible());

    // The same bubble is filled again, so the "Unknown" text of the first offer has to give way to
    // the recipe's own.
    tip->setup(&mTea, &mCake);
    EXPECT_EQ("A slice of cake", tip->getText(1)->getString().asUTF8());
    const cWishTip::sLayout& two = tip->getLayout(1);
    // The wish stands in slot 0 and the offer in slot 1, one offset further.
    EXPECT_TRUE(at(tip->getIcon(1), plus(plus(cVector2(500, 300), two.mIconOrg), two.mOffset)));
    discardNow(tip);
}

TEST_F(WishTip, EntriesAreClampedToTheThreeSlotsAndNoEntriesHideTheBubble)
{
    cWishTip* tip = bubble<cWishTip>(mKit, "game/tips/WishTip.xml");
    // The counts equal the positions, so a "3" in the last slot shows that the first three entries
    // were kept and the fourth dropped.
    tip->setup({{&mEspresso, 1}, {&mTea, 2}, {&mCake, 3}, {&mMuffin, 4}});
    EXPECT_EQ("001", backs(*tip));
    EXPECT_EQ("A slice of cake", tip->getText(2)->getString().asUTF8());
    EXPECT_EQ("3", tip->getCountText(2)->getString().asUTF8());
    EXPECT_TRUE(mLog.contains("Warning: The bubble 'game/tips/WishTip.xml' shows 3 of 4 entries"));

    const std::vector<const sRecipeConfig*> four = {&mEspresso, &mTea, &mCake, &mMuffin};
    tip->setup(four.data(), 4, nullptr, 0);
    EXPECT_EQ("001", backs(*tip));
    EXPECT_EQ("A slice of cake", tip->getText(2)->getString().asUTF8()) << "the fourth wish has no slot";
    EXPECT_FALSE(tip->isEmpty());

    // The bubble is brought on screen first, so that the empty setup below has something to hide.
    tip->showAnimated(true);
    run(1);
    ASSERT_TRUE(tip->isOwnVisible());
    tip->setup({});
    EXPECT_TRUE(tip->isEmpty());
    EXPECT_FALSE(tip->isOwnVisible()) << "a bubble with nothing open is hidden";
    // Being empty outweighs a request to show; only a setup with something to list can bring the
    // bubble back.
    tip->showAnimated(true);
    run(1);
    EXPECT_FALSE(tip->isOwnVisible()) << "and stays hidden";

    tip->setup(four.data(), 2, &mEspresso, 2);
    EXPECT_TRUE(tip->isEmpty()) << "no open wish";
    // A zero count and a null recipe each keep an entry off the list, the latter even with a count
    // of 2.
    tip->setup({{&mTea, 0}, {nullptr, 2}});
    EXPECT_TRUE(tip->isEmpty()) << "entries with nothing to list";
    discardNow(tip);
}

TEST_F(WishTip, TheVisibleTimeHidesTheBubbleAndThenTheCallbackRuns)
{
    // Times in seconds: the show ends at 0.25, the countdown at 3 and the hide at 3.25. The runs
    // below stop at 2.9, 3.1 and 3.4, one in each phase and one after the end.
    writeLayout("Timed.xml", "<T copy='game/tips/bubbles.xml|List' VisibleTime='3' Delay='0' ShowTime='0.25' "
                             "HideTime='0.25'/>");
    cWishTip* tip = bubble<cWishTip>(mKit, "test/Timed.xml");
    wishHides = 0;
    tip->setOnHide(countWishHide);
    tip->setup({{&mTea, 1}});
    tip->enable();
    tip->showAnimated(true);
    run(2.9f);
    EXPECT_EQ(cUnion::TRANSFORM_IDLE, tip->getTransformState());
    EXPECT_TRUE(tip->isOwnVisible());
    run(0.2f);
    // The countdown includes the show animation; had it begun after the show, the hide would start
    // at 3.25 and the bubble would still be idle at 3.1.
    EXPECT_EQ(cUnion::TRANSFORM_HIDING, tip->getTransformState()) << "3 s after the show was asked for";
    EXPECT_EQ(0, wishHides);
    run(0.3f);
    EXPECT_FALSE(tip->isOwnVisible());
    EXPECT_EQ(1, wishHides) << "once, when the hide has ended";

    // A new show restarts the countdown from the full time.
    tip->enable();
    tip->showAnimated(true);
    // Read before any time passes, so it must be the whole VisibleTime and not a remainder of the
    // first show.
    EXPECT_FLOAT_EQ(3, tip->getRemainingTime());
    discardNow(tip);
}
