// The device shop's strip: a box for every record of a market group, the
// boxes centred up to a page and scrolled beyond it, a drag that starts past
// its threshold and stays within its clamps, a press outside that closes the
// shop, the wheel and the scroll bar, the tabs, and the opening on the first
// group holding a new record.
#include "Data/cGameDb.h"
#include "Data/sDeviceConfig.h"
#include "Game/cGameProfile.h"
#include "Hud/cGameMoney.h"
#include "Shop/cAMachineBox.h"
#include "Shop/cDeviceMarketTip.h"
#include "Shop/cGameDeviceMarket.h"
#include "Shop/cGroupButton.h"
#include "shopFixture.h"
#include "tezTestDiscard.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiScrollBox.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
    using shop::test::cFakeCafe;

    // The layout's strip: BoxOffset 150, the first box 75 from the left edge.
    const float kBoxOffset = 150.0f;
    // Half of kBoxOffset: positions are box centres, so the first box fills 0 to 150 from the left
    // edge and the next one stands at 225.
    const float kFirstBox = 75.0f;
    // The width the strip has to fill. Six boxes take 900 and fit, seven take 1050 and do not; the
    // furthest scroll is the count times 150 less this width, so 9 boxes give 1350 - 1024 = 326.
    const float kScreen = 1024.0f;

    // The tests choose how many boxes the strip holds by passing a fake café to updateContent.
    // They then drive the shop with pointer events, or call its handlers directly, and read the
    // result back from box positions and the scroll offset.
    class ShopMarket : public shop::test::cShopTest
    {
    protected:
        // A café offering exactly _count plain records (no parent, no style)
        // of the machines group; every other record stands upgraded.
        cFakeCafe offering(const cGameDeviceMarket& _market, size_t _count) const
        {
            // Nothing is hidden directly: the records beyond the wanted ones are marked upgraded,
            // and updateContent leaves their boxes out of the strip. The café comes back by value,
            // so a test can keep several and switch between them.
            cFakeCafe cafe;
            size_t offered = 0;
            for (const cDeviceBox* box : _market.getGroup(0))
            {
                const sDeviceConfig& device = *box->getDevice();
                // The count is tested first, so once enough records are offered even a plain one
                // falls to the else branch. With _count 6, the seventh plain record is marked
                // upgraded like the rest.
                if (offered < _count && !device.mParent && device.mStyle.empty() && device.mStyleType == 0)
                    ++offered;
                else
                    cafe.mUpgraded.insert(device.mId);
            }
            // A non-fatal check, because a fatal gtest assertion needs a function returning void.
            // If the data runs short the test is marked failed but still gets the smaller café.
            EXPECT_EQ(_count, offered) << "the machines group has too few plain records";
            return cafe;
        }

        // The x of the first shown box of the current group.
        static float firstShownX(const cGameDeviceMarket& _market)
        {
            // The list keeps hidden boxes too, so its front is not necessarily on the strip; the
            // first visible one is the leftmost, since the boxes are laid out in list order.
            for (const cDeviceBox* box : _market.getCurrentList())
                if (box->isOwnVisible())
                    return box->getPosition().x;
            // Nothing is shown. A scrolled strip also gives negative positions, such as 75 - 326 =
            // -251 from the left edge, so the tests compare with an exact position and not with
            // the sign.
            return -1.0f;
        }

        // The panel shown, enabled and at rest where the tests press.
        static void open(cGameDeviceMarket* _market)
        {
            // Skips the slide that showAnimated plays, so the panel needs no frames to come to
            // rest. Showing it is not enough for the pointer tests: the mouse handlers are bound
            // by enable.
            _market->show();
            _market->enable();
        }
    };

    TEST_F(ShopMarket, MakesOneBoxPerMarketRecordInItsGroupButNoneForTheSkippedOne)
    {
        cGameDeviceMarket* market = makeMarket();
        size_t expected = 0;
        // The expected count comes from the database rather than from the shop. A record whose
        // group is GROUPS or higher has no tab and must not be counted.
        for (const sDeviceConfig* device : mDb->getDeviceOrder())
            if (device->mMarketGroup < cGameDeviceMarket::GROUPS && device->mId != "icecream_case1")
                ++expected;
        size_t made = 0;
        for (tez::UInt group = 0; group < cGameDeviceMarket::GROUPS; ++group)
            for (const cDeviceBox* box : market->getGroup(group))
            {
                // Checks the placing as well as the number: a box put into the wrong group would
                // leave the total below unchanged.
                EXPECT_EQ(group, box->getDevice()->mMarketGroup) << box->getDevice()->mId;
                ++made;
            }
        EXPECT_EQ(expected, made);
        EXPECT_EQ(nullptr, market->findDeviceBox("icecream_case1"));
        EXPECT_EQ(nullptr, market->findDeviceBox("no_such_device"));
        ASSERT_NE(nullptr, market->findDeviceBox("sofa0"));
        EXPECT_EQ("sofa0", market->findDeviceBox("sofa0")->getDevice()->mId);
        EXPECT_EQ(0u, market->getCurrentGroup()) << "the machines are selected at load";
    }

    TEST_F(ShopMarket, CentresUpToAPageOfBoxesAndStartsAtTheOriginBeyond)
    {
        cGameDeviceMarket* market = makeMarket();
        // The cases below rest on a page of six, so a different page size stops the test here
        // instead of failing each row.
        ASSERT_EQ(6u, market->getBoxesPerPage()) << "a windowed game";
        ASSERT_EQ(8u, cGameDeviceMarket::boxesPerPage(true));
        // The panel's position is its centre, so half the width is taken off to reach the left
        // edge that the box positions are measured from.
        const float left = market->getPosition().x - market->getSize().x / 2;
        const struct
        {
            size_t count;
            float firstX;
            // Worked from the left edge: one box stands at 75 + (1024 - 150) / 2 = 512, the
            // middle; six start at 75 + (1024 - 900) / 2 = 137. Seven and nine are wider than the
            // screen, so they start at 75 with the scroll bar shown.
            bool scroll;
        } cases[] = {{1, left + kFirstBox + (kScreen - kBoxOffset) / 2, false},
                     {6, left + kFirstBox + (kScreen - 6 * kBoxOffset) / 2, false},
                     {7, left + kFirstBox, true},
                     {9, left + kFirstBox, true}};
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.count);
            cFakeCafe cafe = offering(*market, c.count);
            market->updateContent(cafe);
            EXPECT_EQ(int(c.count), market->getVisibleCount());
            EXPECT_FLOAT_EQ(c.firstX, firstShownX(*market));
            EXPECT_EQ(c.scroll, market->getScroll()->isOwnVisible());
            EXPECT_FALSE(market->getNoPicture()->isOwnVisible());
            // Neighbours stand BoxOffset apart, hidden boxes take no place.
            float last = -1e9f;
            for (const cDeviceBox* box : market->getCurrentList())
                if (box->isOwnVisible())
                {
                    // The first shown box has no left neighbour: last still holds its starting
                    // value, far below any real position, and the comparison is skipped.
                    if (last > -1e9f)
                    {
                        EXPECT_FLOAT_EQ(last + kBoxOffset, box->getPosition().x);
                    }
                    last = box->getPosition().x;
                }
        }
        // With a count of 0 every record of the group is marked upgraded, which leaves the strip
        // empty and brings up the picture and text that stand in for the boxes.
        cFakeCafe none = offering(*market, 0);
        market->updateContent(none);
        EXPECT_TRUE(market->getNoPicture()->isOwnVisible());
        EXPECT_TRUE(market->getNoText()->isOwnVisible());
        EXPECT_FALSE(market->getScroll()->isOwnVisible());
    }

    TEST_F(ShopMarket, DragStartsPastItsThresholdAndStaysWithinTheStrip)
    {
        cGameDeviceMarket* market = makeMarket();
        open(market);
        cFakeCafe cafe = offering(*market, 9);
        market->updateContent(cafe);
        const float left = market->getPosition().x - market->getSize().x / 2;
        // 9 * 150 - 1024 = 326, the offset at which the last box's right edge meets the right edge
        // of the screen.
        const float limit = 9 * kBoxOffset - kScreen;
        const int y = int(market->getPosition().y);

        // This x is the anchor of the whole drag: the offsets expected below are 600 less the
        // pointer's x, clamped to 0 and the limit.
        press(600, y);
        EXPECT_TRUE(market->isPressed());
        move(603, y);
        frames(1);
        EXPECT_FALSE(market->isDragging()) << "3 units is below DragOffset";
        EXPECT_FLOAT_EQ(0.0f, market->getScrollOffset());

        const struct
        {
            int x;
            // From the press at 600: 500 gives 100, 1000 gives -400 and stops at 0, -600 gives
            // 1200 and stops at 326. The last step, 450, gives 150 straight after the clamped one,
            // so the offset is measured from the press and not added up from move to move.
            float offset;
        } steps[] = {{500, 100.0f}, {1000, 0.0f}, {-600, limit}, {450, 150.0f}};
        for (const auto& step : steps)
        {
            SCOPED_TRACE(step.x);
            move(step.x, y);
            frames(1);
            EXPECT_TRUE(market->isDragging());
            EXPECT_FLOAT_EQ(step.offset, market->getScrollOffset());
            EXPECT_FLOAT_EQ(left + kFirstBox - step.offset, firstShownX(*market));
        }
        release(450, y);
        EXPECT_FALSE(market->isDragging());
        EXPECT_TRUE(market->wasDragging()) << "the release of a drag does not act on a box";
        EXPECT_TRUE(mLog.contains("Device shop: strip dragged to 150 of 326"));
        // The mark of a finished drag outlives the release by one frame, so it has to be read
        // before this frame runs.
        frames(1);
        EXPECT_FALSE(market->wasDragging());

        // A strip that fits never drags.
        cFakeCafe fits = offering(*market, 6);
        // Six boxes take 900 of 1024, so there is nothing to scroll: the press is not even
        // recorded as the start of a drag, and the 300 units of movement that follow have no
        // effect.
        market->updateContent(fits);
        press(600, y);
        EXPECT_FALSE(market->isPressed());
        move(300, y);
        frames(1);
        EXPECT_FALSE(market->isDragging());
        release(300, y);
    }

    TEST_F(ShopMarket, TheWheelScrollsTheStripABoxANotchWithinItsEnds)
    {
        cGameDeviceMarket* market = makeMarket();
        open(market);
        cFakeCafe cafe = offering(*market, 9);
        market->updateContent(cafe);
        const float left = market->getPosition().x - market->getSize().x / 2;
        const float limit = 9 * kBoxOffset - kScreen;
        const int y = int(market->getPosition().y);
        cDeviceBox* first = market->getCurrentList().front();
        // The tip is put up by hand so that the wheel steps have one to take down. The assertion
        // after it makes sure the shop knows of this tip, or the null check at the end would prove
        // nothing.
        first->getTip()->show();
        ASSERT_EQ(first->getTip(), market->getCurrentTip());

        // Down towards the end, up towards the start; a step of several
        // notches still moves one box.
        const struct
        {
            int notches;
            // Each row starts where the one before ended: 0, 150, 300, then 450 held at 326, and
            // 326 again. Upwards, 326 - 150 = 176, then three notches still take off a single 150
            // and leave 26, and the next step stops at 0.
            float offset;
        } steps[] = {{-1, 150.0f}, {-1, 300.0f}, {-1, limit}, {-1, limit}, {1, limit - 150.0f}, {3, 26.0f},
                     {1, 0.0f},    {1, 0.0f}};
        for (const auto& step : steps)
        {
            SCOPED_TRACE(step.offset);
            wheel(500, y, step.notches);
            EXPECT_FLOAT_EQ(step.offset, market->getScrollOffset());
            EXPECT_FLOAT_EQ(left + kFirstBox - step.offset, firstShownX(*market));
            // The bar's value is in the same units as the strip's offset, so the two compare
            // without scaling.
            EXPECT_FLOAT_EQ(step.offset, market->getScroll()->getValue()) << "the scroll bar follows";
            EXPECT_FALSE(market->isPressed());
        }
        EXPECT_EQ(nullptr, market->getCurrentTip()) << "a wheel step takes the tip down";
        EXPECT_FALSE(first->getTip()->isOwnVisible());
        // The log is not cleared between steps, so the line from the first notch is still there to
        // find.
        EXPECT_TRUE(mLog.contains("Device shop: wheel scrolled the strip to 150 of 326"));

        // A plain move does not scroll; a strip that fits never does.
        wheel(500, y, 0);
        EXPECT_FLOAT_EQ(0.0f, market->getScrollOffset());
        cFakeCafe fits = offering(*market, 6);
        market->updateContent(fits);
        // Taken before the notch, because a strip that fits starts at its centred place and not at
        // 75; the wheel must leave that place alone.
        const float centred = firstShownX(*market);
        wheel(500, y, -1);
        EXPECT_FLOAT_EQ(0.0f, market->getScrollOffset());
        EXPECT_FLOAT_EQ(centred, firstShownX(*market));
    }

    TEST_F(ShopMarket, TheScrollBarsKnobAndTrackScrollTheStripWithoutDraggingIt)
    {
        cGameDeviceMarket* market = makeMarket();
        open(market);
        cFakeCafe cafe = offering(*market, 9);
        market->updateContent(cafe);
        const float left = market->getPosition().x - market->getSize().x / 2;
        const float limit = 9 * kBoxOffset - kScreen;
        tez::cScrollBox* scroll = market->getScroll();
        ASSERT_TRUE(scroll->isOwnVisible());
        // The bar's position is its centre too; the track runs from this left end for the bar's
        // full width.
        const float trackLeft = scroll->getPosition().x - scroll->getSize().x / 2;
        const float trackLength = scroll->getSize().x;
        const int y = int(scroll->getPosition().y);
        // The strip's offset for the pointer at _x along the track.
        const auto offsetAt = [&](float _x) { return limit * (_x - trackLeft) / trackLength; };

        // A press on the track brings the knob there; the strip follows the
        // pointer along the track until the release, and never scrolls past
        // its ends.
        const int onTrack = int(trackLeft + trackLength * 0.75f);
        // The pointer has whole coordinates, so the expected offset is worked out from the
        // truncated x and not from the exact three quarters.
        press(onTrack, y);
        EXPECT_FALSE(market->isPressed()) << "the scroll bar is not the strip";
        EXPECT_TRUE(scroll->isDragging());
        frames(1);
        EXPECT_NEAR(offsetAt(float(onTrack)), market->getScrollOffset(), 0.01f);
        EXPECT_NEAR(left + kFirstBox - market->getScrollOffset(), firstShownX(*market), 0.01f);
        const struct
        {
            int x;
            // One point on the track, then one far past each end, where the strip must stop at 326
            // and at 0.
            float offset;
        } steps[] = {{int(trackLeft) + 150, offsetAt(trackLeft + 150)}, {2000, limit}, {-500, 0.0f}};
        for (const auto& step : steps)
        {
            SCOPED_TRACE(step.x);
            // The pointer runs 40 units below the bar's centre line, to show that a drag once
            // begun follows x alone.
            move(step.x, y + 40);
            frames(1);
            EXPECT_NEAR(step.offset, market->getScrollOffset(), 0.01f);
            EXPECT_NEAR(left + kFirstBox - step.offset, firstShownX(*market), 0.01f);
            EXPECT_FALSE(market->isDragging());
        }
        release(-500, y + 40);
        EXPECT_FALSE(scroll->isDragging());
        EXPECT_TRUE(mLog.contains("Device shop: scroll bar moved the strip to 0 of 326"));
        // Back over the track with no button held: a drag that had survived the release would move
        // the strip to about 244.
        move(onTrack, y);
        frames(1);
        EXPECT_FLOAT_EQ(0.0f, market->getScrollOffset()) << "the release ended the drag";

        // The knob, where the strip's offset put it, drags too.
        market->scrollTo(150.0f);
        const tez::cVector2 knob = scroll->getSlider()->getPosition();
        EXPECT_NEAR(trackLeft + trackLength * 150.0f / limit, knob.x, 0.01f);
        press(int(knob.x), int(knob.y));
        EXPECT_FALSE(market->isPressed());
        move(int(knob.x) + 60, int(knob.y));
        frames(1);
        // The offset matches the pointer itself, not the knob's old centre plus the distance
        // moved, so the truncated press position is used here as well.
        EXPECT_NEAR(offsetAt(float(int(knob.x) + 60)), market->getScrollOffset(), 0.01f);
        release(int(knob.x) + 60, int(knob.y));
        EXPECT_FALSE(scroll->isDragging());
    }

    TEST_F(ShopMarket, ABoxThatSlidesUnderTheRestingPointerShowsItsTipOnlyOnceThePointerMoves)
    {
        cGameDeviceMarket* market = makeMarket();
        open(market);
        cFakeCafe cafe = offering(*market, 3);
        market->updateContent(cafe);
        // While disabled the shop has no mouse handlers bound, so the pointer can be brought over
        // the box without the shop taking it as pointing.
        market->disable();
        const cDeviceBox* box = nullptr;
        for (const cDeviceBox* shown : market->getCurrentList())
            if (shown->isOwnVisible() && !box)
                box = shown;
        ASSERT_NE(nullptr, box);
        ASSERT_FALSE(cafe.isDeviceUnlocked(*box->getDevice())) << "a locked record";
        const int x = int(box->getPosition().x), y = int(box->getPosition().y);
        const auto tipIsUp = [&] { return box->getTip()->isOwnVisible(); };

        // The pointer rests where the shop comes in; the shop is enabled at
        // the end of its slide.
        move(x, y);
        // Enabling works out the hover from where the pointer already rests, with no move event.
        // That hover alone must not raise the tip.
        market->enable();
        EXPECT_EQ(tez::BS_HOVER, box->getState()) << "the box lies under the pointer";
        // 40 frames of 1/64 second are 0.625 seconds, so a tip that came up after a short delay
        // would be caught too.
        frames(40);
        EXPECT_FALSE(tipIsUp()) << "nobody pointed at the box";

        // Pointing at it shows the tip.
        move(x + 4, y);
        // Four units keep the pointer on the same box, so what brings the tip up is the movement
        // and not entering a new box.
        frames(1);
        EXPECT_TRUE(tipIsUp());
        EXPECT_EQ(box->getTip(), market->getCurrentTip());

        // Leaving and coming back shows it again at once; enabled anew
        // under the pointer it waits again.
        move(5, 5);
        frames(40);
        EXPECT_FALSE(tipIsUp());
        move(x, y);
        frames(1);
        EXPECT_TRUE(tipIsUp());
        market->disable();
        // The tip is taken down by hand, so that one seen after the next enable could come only
        // from the enabling.
        box->getTip()->hide();
        market->enable();
        frames(40);
        EXPECT_EQ(tez::BS_HOVER, box->getState());
        EXPECT_FALSE(tipIsUp());
    }

    TEST_F(ShopMarket, APressOutsideClosesTheShopAndEveryPressIsConsumed)
    {
        cGameDeviceMarket* market = makeMarket();
        open(market);
        const cGroupButton* tab = market->getGroupButton(2);
        press(int(tab->getPosition().x), int(tab->getPosition().y));
        EXPECT_NE(cUnion::TRANSFORM_HIDING, market->getTransformState()) << "a tab is part of the shop";
        // Set so that the close has a request to clear; without it the last check would pass
        // whatever the press did.
        market->setKeepRegime(true);
        // The move goes first so that the shop learns the pointer has left it before the press
        // arrives.
        move(500, 100);
        EXPECT_FALSE(market->isMouseOver());
        EXPECT_TRUE(press(500, 100)) << "the press is consumed";
        EXPECT_EQ(cUnion::TRANSFORM_HIDING, market->getTransformState());
        EXPECT_FALSE(market->getKeepRegime()) << "closing clears what a purchase asked";
    }

    TEST_F(ShopMarket, TabsSwitchTheGroupAndOnlyTheCurrentOneIsActive)
    {
        cGameDeviceMarket* market = makeMarket();
        // The handler is called directly with the tab as its sender, so no pointer position or
        // enabled state matters here.
        cGameDeviceMarket::onGroupButton(market->getGroupButton(1));
        EXPECT_EQ(1u, market->getCurrentGroup());
        EXPECT_EQ(market->getGroup(1), market->getCurrentList());
        for (tez::UInt group = 0; group < cGameDeviceMarket::GROUPS; ++group)
        {
            const cGroupButton* tab = market->getGroupButton(group);
            EXPECT_EQ(group == 1 ? cGroupButton::TAB_ACTIVE : cGroupButton::TAB_NORMAL, tab->getTabState());
            EXPECT_FLOAT_EQ(group == 1 ? tab->getActiveSize().x : tab->getNormalSize().x, tab->getSize().x);
        }
        for (const cDeviceBox* box : market->getGroup(0))
            EXPECT_FALSE(box->isOwnVisible()) << "the machines left the strip";
        // The active tab ignores its click: nothing is refreshed again.
        mLog.clear();
        // Every refresh of a group logs a line with this text, so a log that stays empty of it
        // shows that the second click did nothing.
        cGameDeviceMarket::onGroupButton(market->getGroupButton(1));
        EXPECT_FALSE(mLog.contains("Device shop: group"));
    }

    TEST_F(ShopMarket, OpensOnTheFirstGroupHoldingANewRecordWithItsBoxInView)
    {
        cGameProfile* cafe = new cGameProfile(mVisit);
        // The café is a real one made in mVisit, and it has to be seated after it is made and
        // before the shop reads it.
        mVisit.seatStanding();
        const sDeviceConfig* flowers = mDb->findDevice("flowers1_0");
        ASSERT_NE(nullptr, flowers);
        // The tab and group numbers below depend on this record's place in the game data, so a
        // change there stops the test here.
        ASSERT_EQ(2u, flowers->mMarketGroup);
        // Marked before the shop is made, because the tab's flag is checked as soon as makeMarket
        // returns.
        cafe->addDeviceAsNew(flowers);
        cGameDeviceMarket* market = makeMarket();
        EXPECT_TRUE(market->getGroupButton(2)->getLabel()->isOwnVisible()) << "the decor tab is flagged";

        market->showAnimated(true);
        // No frame has run yet: the group is chosen as the slide in begins, not at its end.
        EXPECT_EQ(2u, market->getCurrentGroup());
        EXPECT_EQ(cGroupButton::TAB_ACTIVE, market->getGroupButton(2)->getTabState());
        const cDeviceBox* box = market->findDeviceBox("flowers1_0");
        EXPECT_TRUE(box->isOwnVisible());
        EXPECT_TRUE(box->getNewMarker()->isOwnVisible());
        // Showing the box clears the café's mark at once, while the box keeps its own marker up
        // for the player to see.
        EXPECT_FALSE(cafe->isNewDevice(flowers)) << "the box has been seen";
        EXPECT_FLOAT_EQ(0.0f, market->getScrollOffset()) << "the first box is in view at the start";
        // The shop goes before the café it read its marks from, and both go before the fixture's
        // own TearDown.
        tez::test::discardNow(market);
        tez::test::discardNow(cafe);
    }
    TEST_F(ShopMarket, ScrollsToANamedDeviceOnItsGroupWithinTheStrip)
    {
        cGameDeviceMarket* market = makeMarket();
        // Starts on another group, so that the call below has to switch tabs as well as scroll.
        cGameDeviceMarket::onGroupButton(market->getGroupButton(3));
        ASSERT_EQ(3u, market->getCurrentGroup());

        // Far down the machines: as far as the strip goes.
        market->scrollToDevice("scener");
        EXPECT_EQ(0u, market->getCurrentGroup());
        // No fake café is set here, so the number of boxes comes from the game data and the limit
        // is worked out from the count shown.
        const float limit = kBoxOffset * float(market->getVisibleCount()) - kScreen;
        // The strip must be longer than the screen, or an offset equal to the limit would say
        // nothing about scrolling.
        ASSERT_GT(limit, 0.0f);
        const float first = firstShownX(*market);
        const float target = market->findDeviceBox("scener")->getPosition().x;
        EXPECT_FLOAT_EQ(limit, market->getScrollOffset());
        // Half a box is added to the centre to get the right edge, so the whole box has to be on
        // the screen.
        EXPECT_LE(target + kBoxOffset / 2, kScreen) << "its box is in view";
        EXPECT_GT(target, first);

        // Among the first page: the strip at its start.
        market->scrollToDevice("espresso");
        EXPECT_FLOAT_EQ(0.0f, market->getScrollOffset());

        // A name no box carries leaves the group.
        market->scrollToDevice("no_such_device");
        // The group stays the one the previous call left, and no box is needed for the name.
        EXPECT_EQ(0u, market->getCurrentGroup());
    }

    TEST_F(ShopMarket, TakesThePointersPressReleaseAndMoveOnlyWhileEnabled)
    {
        cGameDeviceMarket* market = makeMarket();
        market->show();
        // The shop stays visible throughout, so enabling alone decides the bindings. The second
        // round shows that a disabled shop can be enabled again and that all three handlers come
        // and go together.
        for (const bool enabled : {true, false, true, false})
        {
            SCOPED_TRACE(enabled);
            if (enabled)
                market->enable();
            else
                market->disable();
            EXPECT_EQ(enabled, mRouter.isMousePressBinded(market, &cGameDeviceMarket::onMousePressed));
            EXPECT_EQ(enabled, mRouter.isMouseReleaseBinded(market, &cGameDeviceMarket::onMouseReleased));
            EXPECT_EQ(enabled, mRouter.isMouseMoveBinded(market, &cGameDeviceMarket::onMouseMoved));
        }
    }
}
