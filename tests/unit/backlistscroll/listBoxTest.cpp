// The list box: which rows show for each first line while scrolling with the
// scroll buttons, where they stand, the rows read from the layout, row
// removal (numbers kept, rows discarded, bad positions refused) and the
// selected row with its picture.
#include "tezTestButtons.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiListBox.h"

using namespace tez;
using namespace tez::test;

namespace
{
    // The callbacks are plain functions and cannot capture a test's variables, so they report
    // through this shared list. The fixture empties it before each test.
    std::vector<UInt>& selected()
    {
        static std::vector<UInt> rows;
        return rows;
    }

    // Records the row's number, which it keeps from the time it was added, not its present
    // position.
    void onSelect(UInt _row, cListBox*)
    {
        selected().push_back(_row);
    }

    // Removes the clicked row from inside its own click.
    void removeClicked(UInt _row, cListBox* _list)
    {
        selected().push_back(_row);
        // Removes by text, because after a removal the number no longer equals the position.
        // listOf() names row n "rn", so the text can be rebuilt from the number.
        _list->removeString(UTFString("r" + std::to_string(_row)));
    }

    std::vector<cView*> gUnhovered;

    void onUnhover(cView* _row)
    {
        gUnhovered.push_back(_row);
    }

    // A list area 150 high centred on (300, 200): three rows of 50 fit, at
    // y 150, 200 and 250. The scroll buttons sit above and below it.
    const char* const kList =
        "Position='300 200' TopLeft='0 0' BottomRight='200 150' Interlinear='50'";
    // The Button is the prototype for the rows. Rows are 40 high and stand 50 apart, which leaves
    // a gap of 10 between neighbours.
    const char* const kParts =
        "<UpButton Visible='1' Enable='1' Position='300 100' Size='20 20'/>"
        "<DownButton Visible='1' Enable='1' Position='300 300' Size='20 20'/>"
        "<Button Visible='1' Enable='1' Size='180 40'><Text Localized='0'/></Button>";

    class ListBox : public cButtonTest
    {
    protected:
        // A new fixture object is made for each test, so both lists start empty even though they
        // are static.
        ListBox() { selected().clear(); gUnhovered.clear(); }

        // Installs onSelect as the handler; a test that needs another one replaces it with
        // setOnSelect().
        cListBox* list(const std::string& _attributes = kList, const std::string& _children = "")
        {
            cListBox* made = load<cListBox>(_attributes, nullptr, kParts + _children);
            made->setOnSelect(onSelect);
            return made;
        }

        // Row n carries the text "rn", so number, position and text agree until a row is removed.
        cListBox* listOf(UInt _rows)
        {
            cListBox* made = list();
            for (UInt i = 0; i < _rows; ++i)
                made->addString(UTFString("r" + std::to_string(i)));
            return made;
        }

        // The numbers of the rows shown, in list order.
        static std::vector<UInt> shown(const cListBox* _list)
        {
            // Collects numbers rather than positions, so the result shows which rows are left
            // after a removal.
            std::vector<UInt> numbers;
            for (cListBox::tRow* row : _list->getRows())
                if (row->isVisible())
                    numbers.push_back(cListBox::numberOf(row));
            return numbers;
        }

        // A click, then the end of the UI frame.
        void clickAt(int _x, int _y)
        {
            // The click can discard rows; the frame that follows is when they are deleted.
            click(_x, _y);
            frame();
        }
    };

    enum eAction
    {
        NONE,
        CLICK_DOWN,
        CLICK_UP,
        SCROLL_DOWN,   // the scroll operation itself, even with its button hidden
        SCROLL_UP,
        FIRST_LINE_10,
        FIRST_LINE_1
    };

    // An action and the state expected after it: the first line, the numbers of the visible rows,
    // and whether each scroll button shows.
    struct sScrollStep
    {
        eAction action;
        UInt first;
        std::vector<UInt> rows;
        bool up, down;
    };
}

TEST_F(ListBox, FiveRowsThreeVisibleScrollByOne)
{
    cListBox* made = listOf(5);
    // The steps are one continuous history: each starts from the state the previous one left, so
    // their order matters. With five rows and three places the highest first line is 5 - 3 = 2.
    const sScrollStep steps[] = {
        {NONE, 0, {0, 1, 2}, false, true},
        {CLICK_DOWN, 1, {1, 2, 3}, true, true},
        {CLICK_DOWN, 2, {2, 3, 4}, true, false},
        {CLICK_DOWN, 2, {2, 3, 4}, true, false},    // the button is hidden
        {SCROLL_DOWN, 2, {2, 3, 4}, true, false},   // the list never scrolls past its last row
        {CLICK_UP, 1, {1, 2, 3}, true, true},
        {CLICK_UP, 0, {0, 1, 2}, false, true},
        {SCROLL_UP, 0, {0, 1, 2}, false, true},     // refused at the top
        {FIRST_LINE_10, 2, {2, 3, 4}, true, false}, // filled from the bottom
        {FIRST_LINE_1, 1, {1, 2, 3}, true, true},
    };
    for (const sScrollStep& step : steps)
    {
        switch (step.action)
        {
        case CLICK_DOWN: clickAt(300, 300); break;
        case CLICK_UP: clickAt(300, 100); break;
        // Calls the handler directly, which reaches the list's own limit even when the button is
        // hidden and cannot be clicked.
        case SCROLL_DOWN: cListBox::onScrollDown(made->getDownButton()); break;
        case SCROLL_UP: cListBox::onScrollUp(made->getUpButton()); break;
        case FIRST_LINE_10: made->setFirstLine(10); break;
        case FIRST_LINE_1: made->setFirstLine(1); break;
        case NONE: break;
        }
        // Works because step is a reference into the array; with a copy the subtraction would mean
        // nothing.
        const int index = int(&step - steps);
        EXPECT_EQ(step.first, made->getFirstLine()) << "step " << index;
        EXPECT_EQ(step.rows, shown(made)) << "step " << index;
        EXPECT_EQ(step.up, made->getUpButton()->isVisible()) << "step " << index;
        EXPECT_EQ(step.down, made->getDownButton()->isVisible()) << "step " << index;
        // The first visible row stands at 150 whatever its number, and the others follow at steps
        // of 50.
        Float y = 150;
        for (UInt number : step.rows)
        {
            // Using the number as an index is right here because no row is removed in this test.
            const cListBox::tRow* row = made->getRows()[number];
            EXPECT_EQ(cVector2(300, y), row->getPosition()) << "step " << index << " row " << number;
            EXPECT_TRUE(row->isEnabledInChain());
            EXPECT_EQ(cVector2(300, y), row->getCaption()->getPosition()) << "the caption follows its row";
            y += 50;
        }
    }
    EXPECT_TRUE(selected().empty()) << "scrolling selects nothing";
}

TEST_F(ListBox, AnEmptyAreaShowsNoRowButOffersToScroll)
{
    // Without corners and spacing no row fits. The single added row therefore counts as lying
    // below the visible part, which brings up the down button.
    cListBox* made = list("Position='300 200'");
    EXPECT_FALSE(made->getDownButton()->isVisible());
    EXPECT_FALSE(made->getUpButton()->isVisible());
    made->addString(UTFString("only"));
    EXPECT_TRUE(shown(made).empty());
    EXPECT_TRUE(made->getDownButton()->isVisible());
    EXPECT_FALSE(made->getUpButton()->isVisible());
    EXPECT_FALSE(made->getRowPrototype()->isVisible());
}

TEST_F(ListBox, RowsFromTheLayoutReportTheirNumbers)
{
    // The character reference must arrive as one decoded letter, which the wide literals below
    // check.
    cListBox* made = list(kList, "<Strings Count='2' str0='Anna' str1='Bo&#xE9;'/>");
    ASSERT_EQ(2u, made->getRows().size());
    EXPECT_EQ(UTFString("Anna"), made->getRows()[0]->getCaption()->getString());
    EXPECT_EQ(UTFString(L"Bo\u00e9"), made->getRows()[1]->getCaption()->getString());
    EXPECT_EQ(1, made->findString(UTFString(L"Bo\u00e9")));
    // The whole text has to match; a beginning such as "Bo" finds nothing.
    EXPECT_EQ(-1, made->findString(UTFString("Bo")));
    EXPECT_EQ((std::vector<UInt>{0, 1}), shown(made));
    EXPECT_FALSE(made->getDownButton()->isVisible());
    for (cListBox::tRow* row : made->getRows())
        EXPECT_EQ(made, row->getParent());
    EXPECT_FALSE(made->getRowPrototype()->isVisible());

    // The middle place, y 200, holds row 1, and y 150 holds row 0. The third place at y 250 is
    // empty, so a click there must report nothing.
    clickAt(300, 200);
    EXPECT_EQ(std::vector<UInt>{1}, selected());
    clickAt(300, 150);
    EXPECT_EQ((std::vector<UInt>{1, 0}), selected());
    clickAt(300, 250);
    EXPECT_EQ((std::vector<UInt>{1, 0}), selected()) << "no row there";
}

TEST_F(ListBox, AddedRowsStartUnhovered)
{
    cListBox* made = list();
    // The handler is set on the prototype before the row is added, and the new row takes it over.
    made->getRowPrototype()->setOnUnhover(onUnhover);
    made->addString(UTFString("a"));
    ASSERT_EQ(1u, made->getRows().size());
    // Exactly one call, for the new row and not for the prototype.
    EXPECT_EQ(std::vector<cView*>{made->getRows()[0]}, gUnhovered);
}

TEST_F(ListBox, RemovedRowsAreDiscardedAndTheOthersKeepTheirNumbers)
{
    cListBox* made = listOf(3);
    cListBox::tRow* removed = made->getRows()[1];
    // The key is taken now because the pointer must not be followed once the frame has deleted the
    // row.
    const uint64_t removedKey = removed->getSerial();
    // An integer argument removes by position, a string by text.
    made->removeString(1);
    ASSERT_EQ(2u, made->getRows().size());
    EXPECT_FALSE(removed->isVisible()) << "hidden at once";
    EXPECT_TRUE(cUI::getDiscardSet().contains(removed)) << "deleted at the end of the UI frame";
    EXPECT_EQ((std::vector<UInt>{0, 2}), shown(made));
    frame();
    EXPECT_FALSE(made->getChildren().containsKey(removedKey)) << "the row is gone; its key is all that is left";

    clickAt(300, 200);   // the last row, now in the second place
    EXPECT_EQ(std::vector<UInt>{2}, selected());

    made->removeString(UTFString("r0"));
    ASSERT_EQ(1u, made->getRows().size());
    // The last row left is at position 0 but still reports number 2.
    EXPECT_EQ(2u, cListBox::numberOf(made->getRows()[0]));
    made->removeString(UTFString("r7"));
    EXPECT_EQ(1u, made->getRows().size()) << "no row shows that text";
}

TEST_F(ListBox, RemovingAPositionPastTheLastRowIsRefused)
{
    cListBox* made = listOf(3);
    // The first value is just past the end; the largest unsigned value would turn into 0 if 1 were
    // added to it.
    for (UInt position : {3u, 4u, 0xFFFFFFFFu})
    {
        // Cleared on each pass, so the message found belongs to this position.
        mLog.clear();
        made->removeString(position);
        EXPECT_EQ(3u, made->getRows().size());
        EXPECT_TRUE(mLog.contains("Error: list box has no row at position " + std::to_string(position)));
    }
    // A refused removal must leave nothing waiting for deletion.
    EXPECT_TRUE(cUI::getDiscardSet().empty());
    EXPECT_EQ((std::vector<UInt>{0, 1, 2}), shown(made));
}

TEST_F(ListBox, ARowCanRemoveItselfFromItsOwnClick)
{
    cListBox* made = listOf(3);
    made->setOnSelect(removeClicked);
    clickAt(300, 200);
    EXPECT_EQ(std::vector<UInt>{1}, selected());
    EXPECT_EQ((std::vector<UInt>{0, 2}), shown(made));
    // The same point now holds row 2, which moved up after row 1 removed itself.
    clickAt(300, 200);
    EXPECT_EQ((std::vector<UInt>{1, 2}), selected());
    EXPECT_EQ(std::vector<UInt>{0}, shown(made));
}

TEST_F(ListBox, ClearingHidesTheRowsAndBothScrollButtons)
{
    cListBox* made = listOf(5);
    // With the first line at 1 there are rows hidden above as well as below, so the list has both
    // buttons to hide.
    made->setFirstLine(1);
    ASSERT_TRUE(made->getUpButton()->isVisible());
    // A copy of the pointers, since clearing empties the list's own vector. They stay valid until
    // the frame below.
    const std::vector<cListBox::tRow*> rows = made->getRows();
    const size_t views = cUI::getAllViews().size();
    made->clearStrings();
    EXPECT_TRUE(made->getRows().empty());
    EXPECT_FALSE(made->getUpButton()->isVisible());
    EXPECT_FALSE(made->getDownButton()->isVisible());
    for (cListBox::tRow* row : rows)
        EXPECT_FALSE(row->isVisible());
    frame();
    EXPECT_EQ(views - 10, cUI::getAllViews().size()) << "five rows and their captions freed";
    EXPECT_EQ(-1, made->findString(UTFString("r0")));
}

TEST_F(ListBox, AZeroInterlineStacksEveryRowWithoutFailing)
{
    // The number of rows that fit cannot be worked out as 150 / 0; the expected result is that all
    // four show and there is nothing to scroll.
    cListBox* made = list("Position='300 200' TopLeft='0 0' BottomRight='200 150' Interlinear='0'");
    for (const char* text : {"a", "b", "c", "d"})
        made->addString(UTFString(text));
    EXPECT_EQ((std::vector<UInt>{0, 1, 2, 3}), shown(made));
    EXPECT_FALSE(made->getDownButton()->isVisible());
}

TEST_F(ListBox, TheSelectionPictureStandsOnTheSelectedRowWhileItIsShown)
{
    cListBox* made = list(kList, "<Selection Visible='1' Enable='1' Size='180 40'/>");
    for (UInt i = 0; i < 5; ++i)
        made->addString(UTFString("r" + std::to_string(i)));
    const cPicture* picture = made->getSelectionPicture();
    // The selected position, and the picture's place (y) or 0 when it is hidden.
    auto expectSelection = [&](Int _position, Float _y, const char* _step) {
        EXPECT_EQ(_position, made->getSelected()) << _step;
        // 0 can stand for "hidden" because the rows are placed at 150, 200 and 250.
        EXPECT_EQ(_y != 0, picture->isVisible()) << _step;
        if (_y != 0)
        {
            EXPECT_EQ(cVector2(300, _y), picture->getPosition()) << _step;
        }
    };
    expectSelection(-1, 0, "none at first");

    clickAt(300, 200);
    EXPECT_EQ(std::vector<UInt>{1}, selected());
    expectSelection(1, 200, "clicked");
    // Rows 2 to 4 are now visible. Row 1 stays selected and only its picture goes.
    made->setFirstLine(2);
    expectSelection(1, 0, "scrolled out of sight");
    made->setFirstLine(0);
    expectSelection(1, 200, "scrolled back");

    // Selecting a row does not scroll to it: the first line stays 0, so row 4 is out of view.
    made->setSelected(4);
    expectSelection(4, 0, "a row below the shown ones");
    made->setSelected(0);
    expectSelection(0, 150, "set by the owner");
    // A position past the end drops the current selection instead of leaving row 0 selected.
    made->setSelected(5);
    expectSelection(-1, 0, "past the last row: none");

    made->setSelected(2);
    // The selection is a position and follows its row: removing position 0 turns 2 into 1, and the
    // picture stands at the second place, y 200.
    made->removeString(0);
    expectSelection(1, 200, "a row before it removed");
    // Position 1 is now the selected row itself, so the selection ends instead of passing to the
    // next row.
    made->removeString(1);
    expectSelection(-1, 0, "the selected row removed");
    made->setSelected(0);
    made->clearStrings();
    expectSelection(-1, 0, "cleared");
    // setSelected(), removals and clearing change the selection without calling the handler.
    EXPECT_EQ(std::vector<UInt>{1}, selected()) << "only the click reports";
}
