// The scrollable list: its row and grid layouts, the clamp at both ends with
// the scroll box's percentage, the drag's dead zone, the wheel, presses
// outside the mask, items shown only while they overlap the mask; and the
// melting icon that drifts, fades and removes itself.
#include "Base/cMeltingIcon.h"
#include "Base/cScrollableList.h"
#include "hudWidgetFixture.h"
#include "ui/uiUI.h"
#include "ui/views/uiScrollBox.h"

#include <cmath>

using namespace tez;
using namespace hudwidgets::test;

namespace
{
    // Positions are centres. A list 200 by 300 at (500, 400) spans x 400 to 600 and y 250 to 550,
    // and the expected edges in these tests follow from that.
    class ScrollableList : public cHudWidgetTest
    {
    protected:
        // A list at (500, 400) with the mask over all of it.
        cScrollableList* list(const std::string& _size, const std::string& _attributes,
                              cScrollableList::fOutsidePress _outside = nullptr)
        {
            cScrollableList* made = new cScrollableList(mRoot, mKit, _outside);
            // List and mask get the same size and centre, so an item leaves the mask exactly where
            // it leaves the list. Max='100' makes the scroll box's value read as a percentage.
            made->loadXML(tez::test::layout(
                              "<List Visible='1' Enable='1' Position='500 400' Size='" + _size + "' " + _attributes +
                              "><VerticalScroll Picture='track.png' Position='620 400' Size='20 300' Layout='1' "
                              "Max='100' Visible='1' Enable='1'><Slider Picture='knob.png' Size='20 20' "
                              "Visible='1' Enable='1'/></VerticalScroll><ScrollBack Picture='back.png' "
                              "Visible='1' Size='24 300'/><Mask Position='500 400' Size='" +
                              _size + "'/></List>")
                              .get());
            return made;
        }

        // _count items of _size (given as "w h"), added to _list.
        std::vector<cPicture*> fill(cScrollableList* _list, int _count, const std::string& _size)
        {
            // Keeps the order in which the items were added, so items[i] is the i-th place in the
            // layout until something is removed.
            std::vector<cPicture*> items;
            for (int i = 0; i < _count; ++i)
            {
                items.push_back(load<cPicture>("<Item Visible='1' Picture='item.png' Size='" + _size + "'/>"));
                _list->addItem(items.back());
            }
            return items;
        }

        // A list 300 high holding 500 of content, at its start.
        cScrollableList* tallList()
        {
            // Five items of 100 with no gaps make 500 in a window of 300, which leaves 200 units
            // to scroll: the content's top runs from 250 at the start down to 50 at the end.
            cScrollableList* made = list("200 300", "Delta='0'");
            fill(made, 5, "200 100");
            return made;
        }

        // Upper edge of the content on the screen. It gets smaller as the list is scrolled towards
        // its end, so a negative dy lowers it.
        static Float contentTop(cScrollableList* _list)
        {
            return _list->getContainer()->getRect().top;
        }

        // The handler is a static function without a fixture object, so presses are collected in a
        // static list. It outlives the test, and a test that compares it must clear it first.
        static std::vector<cVector2>& outsidePresses()
        {
            static std::vector<cVector2> presses;
            return presses;
        }
        static void onOutside(const cVector2& _pointer) { outsidePresses().push_back(_pointer); }
    };
}

TEST_F(ScrollableList, TheContentStaysBetweenTheListsEnds)
{
    cScrollableList* tall = tallList();
    EXPECT_TRUE(tall->isOverflow());
    EXPECT_TRUE(tall->getScrollBox()->isOwnVisible());
    EXPECT_FLOAT_EQ(250, contentTop(tall)) << "the content starts at the list's top";
    EXPECT_FLOAT_EQ(0, tall->getScrollBox()->getValue());
    ASSERT_NE(nullptr, tall->getScrollBack());
    EXPECT_EQ(tall->getScrollBox(), tall->getScrollBack()->getParent());

    struct sStep
    {
        Float dy;
        Float top;
        Float value;
    };
    // Down past the start, up past the end, back into the middle.
    for (const sStep& step : {sStep{50, 250, 0}, sStep{-250, 50, 100}, sStep{-50, 50, 100}, sStep{100, 150, 50}})
    {
        SCOPED_TRACE("by " + std::to_string(step.dy));
        tall->scrollBy(cVector2(0, step.dy));
        EXPECT_FLOAT_EQ(step.top, contentTop(tall));
        EXPECT_FLOAT_EQ(step.value, tall->getScrollBox()->getValue());
        EXPECT_FLOAT_EQ(500, tall->getContainer()->getPosition().x) << "across the list nothing moves";
    }
}

TEST_F(ScrollableList, ShortContentStartsAtTheTopWithoutAScrollBox)
{
    cScrollableList* shortList = list("200 300", "Delta='0'");
    // 200 of content in a list of 300: there is nothing to scroll, so the -120 below must leave
    // the top at 250.
    fill(shortList, 2, "200 100");
    EXPECT_FALSE(shortList->isOverflow());
    EXPECT_FALSE(shortList->getScrollBox()->isOwnVisible());
    shortList->scrollBy(cVector2(0, -120));
    EXPECT_FLOAT_EQ(250, contentTop(shortList));
    EXPECT_FLOAT_EQ(0, shortList->getScrollBox()->getValue());

    // Content exactly as long as the list: at its start, scrolled 0 %.
    cScrollableList* exact = list("200 300", "Delta='0'");
    // 3 x 100 fills the 300 exactly. That already counts as overflow, yet the distance to scroll
    // is 0, and a percentage taken over it would be 0 / 0. Hence the check for NaN below.
    fill(exact, 3, "200 100");
    EXPECT_TRUE(exact->isOverflow());
    exact->scrollBy(cVector2(0, -30));
    EXPECT_FLOAT_EQ(250, contentTop(exact));
    EXPECT_FALSE(std::isnan(exact->getScrollBox()->getValue()));
    EXPECT_FLOAT_EQ(0, exact->getScrollBox()->getValue());

    // Nothing in it: an empty container Delta high.
    cScrollableList* empty = list("200 300", "Delta='5'");
    EXPECT_EQ(cVector2(0, 5), empty->getContainer()->getSize());
}

TEST_F(ScrollableList, AGridCentresEachRowAndStartsAtTheTop)
{
    cScrollableList* grid = list("300 300", "Delta='5' RowCount='3' RowDistance='10'");
    const std::vector<cPicture*> items = fill(grid, 4, "50 40");
    // Width: 3 x 50 plus 2 column gaps of 10 is 170. Height: 2 rows of 40 plus 3 x Delta is 95.
    EXPECT_EQ(cVector2(170, 95), grid->getContainer()->getSize());
    // Columns are 60 apart around the list's centre at 500. The first row's centre is 250 + 20 =
    // 270 and the next is 45 lower, 40 for the item and 5 for Delta. The fourth item takes the
    // left column at 440; a row that is not full is not centred by itself.
    const std::vector<cVector2> expected = {{440, 270}, {500, 270}, {560, 270}, {440, 315}};
    for (size_t i = 0; i < items.size(); ++i)
    {
        SCOPED_TRACE("item " + std::to_string(i));
        EXPECT_FLOAT_EQ(expected[i].x, items[i]->getPosition().x);
        EXPECT_FLOAT_EQ(expected[i].y, items[i]->getPosition().y);
    }

    // Removing an item closes the gap.
    grid->removeItem(items[1]);
    ASSERT_EQ(3u, grid->getItems().size());
    EXPECT_FLOAT_EQ(500, items[2]->getPosition().x);
    EXPECT_EQ(cVector2(170, 50), grid->getContainer()->getSize());
}

TEST_F(ScrollableList, ARowStartsAtTheListsLeft)
{
    cScrollableList* row = list("400 100", "Delta='10' is_horizontal='1'");
    const std::vector<cPicture*> items = fill(row, 3, "50 60");
    // 3 x 50 plus 4 x 10 is 190, with Delta also before the first and after the last item. The 190
    // fit into 400, so there is no overflow.
    EXPECT_EQ(cVector2(190, 60), row->getContainer()->getSize());
    EXPECT_FALSE(row->isOverflow());
    for (size_t i = 0; i < items.size(); ++i)
    {
        SCOPED_TRACE("item " + std::to_string(i));
        // The list's left edge is 500 - 200 = 300; then come Delta, half an item and a step of 50
        // + 10 per item. The centres are 335, 395 and 455.
        EXPECT_FLOAT_EQ(300 + 10 + 25 + 60 * Float(i), items[i]->getPosition().x);
        EXPECT_FLOAT_EQ(400, items[i]->getPosition().y);
    }

    cScrollableList* longRow = list("100 100", "Delta='0' is_horizontal='1'");
    fill(longRow, 4, "50 60");
    // The content is 200 wide in a list of 100 whose left edge is at 450. Moving it by -50 puts
    // its left edge at 400, half of the 100 units there are to scroll.
    longRow->scrollBy(cVector2(-50, 0));
    EXPECT_FLOAT_EQ(400, longRow->getContainer()->getRect().left);
    EXPECT_FLOAT_EQ(50, longRow->getScrollBox()->getValue());
}

TEST_F(ScrollableList, ADragStartsPastTheDeadZone)
{
    cScrollableList* tall = tallList();
    // The top is now 150, with 100 units left on either side, so the clamp at the ends cannot hide
    // a drag that moves too far.
    tall->scrollBy(cVector2(0, -100));   // room to move either way
    const Float top = contentTop(tall);

    press(500, 400);
    move(500, 396);
    // Several frames pass with the button held, which shows that a drag begins by distance and not
    // by how long the press lasts.
    frames(3);
    EXPECT_FALSE(tall->isDragging());
    release(500, 396);
    frames(1);
    EXPECT_FLOAT_EQ(top, contentTop(tall)) << "4 units never scroll";

    // Movement is measured from where the press began: at 394 the content has moved 6, and at 380
    // it has moved 20 in total, with the dead zone not taken off.
    press(500, 400);
    move(500, 394);
    frames(1);
    EXPECT_TRUE(tall->isDragging());
    EXPECT_FLOAT_EQ(top - 6, contentTop(tall)) << "6 units scroll fully on the first drag frame";
    move(500, 380);
    frames(1);
    EXPECT_FLOAT_EQ(top - 20, contentTop(tall));
    release(500, 380);
    EXPECT_FALSE(tall->isDragging());
    // Another 80 units after the release, far beyond the dead zone, must not move the content.
    move(500, 300);
    frames(1);
    EXPECT_FLOAT_EQ(top - 20, contentTop(tall)) << "the release ends the drag";
}

TEST_F(ScrollableList, TheWheelScrolls120UnitsANotch)
{
    cScrollableList* tall = tallList();
    move(500, 400);
    // One notch down takes 120 off the top: 250 - 120 = 130.
    wheel(-1);
    EXPECT_FLOAT_EQ(130, contentTop(tall));
    EXPECT_TRUE(tall->isDragging()) << "a wheel step counts as scrolling";
    frames(2);
    EXPECT_FLOAT_EQ(130, contentTop(tall)) << "without a press the pointer does not drag";
    // 130 - 120 would be 10, below the end at 50, so the content stops there. The notch back up
    // starts from 50 and gives 170.
    wheel(-1);
    EXPECT_FLOAT_EQ(50, contentTop(tall)) << "stopped at the end";
    wheel(1);
    EXPECT_FLOAT_EQ(170, contentTop(tall));
    // Moving the pointer without a press ends the scrolling state that the wheel step set.
    move(510, 400);
    EXPECT_FALSE(tall->isDragging());
}

TEST_F(ScrollableList, APressOutsideTheMaskGoesToTheOwner)
{
    outsidePresses().clear();
    cScrollableList* owned = list("200 300", "Delta='0'", onOutside);
    fill(owned, 5, "200 100");
    // The mask covers x 400 to 600 and y 250 to 550, so this point is well outside. The handler
    // gets the pointer's position and the list does not take the press.
    press(900, 100);
    EXPECT_FALSE(owned->isPressed());
    EXPECT_EQ(std::vector<cVector2>{cVector2(900, 100)}, outsidePresses());
    release(900, 100);
    press(600, 550);   // on the mask's corner
    EXPECT_TRUE(owned->isPressed());
    release(600, 550);
    // The second list stands at the same place. Were this one still listening, it would report the
    // next press too and the final count would not stay at 1.
    owned->hide();

    cScrollableList* free = tallList();
    press(900, 100);
    EXPECT_TRUE(free->isPressed()) << "without a handler any press starts a drag";
    release(900, 100);
    EXPECT_EQ(1u, outsidePresses().size());
}

TEST_F(ScrollableList, AnItemShowsOnlyWhileItOverlapsTheMask)
{
    // The items cover 250 to 350, 350 to 450 and so on. The third ends at 550 on the mask's lower
    // edge and the fourth begins there; touching the edge is not overlapping.
    cScrollableList* tall = list("200 300", "Delta='0'");
    const std::vector<cPicture*> items = fill(tall, 5, "200 100");
    // The fourth item's top touches the mask's bottom edge.
    EXPECT_TRUE(items[2]->isOwnVisible());
    EXPECT_FALSE(items[3]->isOwnVisible());
    EXPECT_FALSE(items[4]->isOwnVisible());
    tall->scrollBy(cVector2(0, -1));
    EXPECT_TRUE(items[3]->isOwnVisible()) << "one unit of overlap shows the item whole";
    EXPECT_FALSE(items[4]->isOwnVisible());
    // Together 100 units: the first item now covers 150 to 250 and only touches the upper edge, so
    // it is hidden, while the second has taken its place.
    tall->scrollBy(cVector2(0, -99));
    EXPECT_FALSE(items[0]->isOwnVisible());
    EXPECT_TRUE(items[1]->isOwnVisible());
}

TEST_F(ScrollableList, HidingTheListStopsItListening)
{
    cScrollableList* tall = tallList();
    tall->hide();
    move(500, 400);
    wheel(-1);
    EXPECT_FLOAT_EQ(250, contentTop(tall));
    // The notch turned while hidden is lost, not stored: a single notch after showing gives 250 -
    // 120 = 130.
    tall->show();
    wheel(-1);
    EXPECT_FLOAT_EQ(130, contentTop(tall));
}

namespace
{
    typedef cHudWidgetTest MeltingIcon;
}

TEST_F(MeltingIcon, AnIconRisesStaysThenFadesAndRemovesItself)
{
    writeLayout("melt.xml", "<Melt Visible='1' Enable='1' Picture='coin.png' Size='32 32' Position='200 300' "
                            "Lifespan='1.5' ShowingTime='1' Speed='0 -40'/>");
    cMeltingIcon* icon = new cMeltingIcon(nullptr, mKit, "test/melt.xml");
    EXPECT_EQ(nullptr, icon->getParent());
    // The icon discards itself, so its pointer cannot be used to ask whether it is still there.
    // The serial stays valid as a key for the lookup in all views.
    const uint64_t serial = icon->getSerial();
    // A second at 40 units upwards takes y from 300 to 260. The showing time has just ended, so
    // the fade has not yet begun.
    run(1);
    EXPECT_FLOAT_EQ(1, icon->getAlpha());
    EXPECT_NEAR(260, icon->getPosition().y, 1e-3f);
    // The fade has 1.5 - 1 = 0.5 s, so a quarter of a second leaves half the alpha.
    run(0.25f);
    EXPECT_NEAR(0.5f, icon->getAlpha(), 1e-3f) << "2 alpha a second after the showing time";
    run(0.2f);
    // Must hold before the icon is read again. 1.45 s have passed, just short of the lifespan, and
    // the drift has gone on through the fade: 300 - 1.45 x 40 = 242.
    ASSERT_TRUE(cUI::getAllViews().containsKey(serial));
    EXPECT_NEAR(242, icon->getPosition().y, 1e-3f);
    // Brings the total to 1.55 s, past the lifespan; from here on icon must not be dereferenced.
    run(0.1f);
    EXPECT_FALSE(cUI::getAllViews().containsKey(serial)) << "discarded about 1.5 s after it appeared";
}
