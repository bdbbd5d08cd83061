// A list box of five captioned rows, three at a time, drawn by the real UI
// component: the rows and their captions are read back, the down button and a
// row are clicked with xdotool; the screenshots stay next to the test binaries.
#include "tezTestUiRender.h"
#include "ui/views/uiListBox.h"

using namespace tez;

namespace
{
    const Color ROW(0.1875f, 0.3125f, 0.625f);
    const Color ARROW(0, 0.75f, 0);
    const Color FRAME(0.0625f, 0.0625f, 0.0625f);

    std::vector<UInt> gSelected;

    void onSelect(UInt _row, cListBox*)
    {
        gSelected.push_back(_row);
    }

    class ListBoxRender : public test::cUiRenderTest
    {
    protected:
        void SetUp() override
        {
            cUiRenderTest::SetUp();
            gSelected.clear();
        }
    };
}

TEST_F(ListBoxRender, ScrollsAndSelectsRowsClickedOnScreen)
{
    cListBox* list = new cListBox(mRoot);
    list->loadXML(parse("<List Visible='1' Enable='1' Position='512 384' Size='320 260' Color='FF101010'"
                        " TopLeft='0 0' BottomRight='300 150' Interlinear='50'>"
                        "  <UpButton Visible='1' Enable='1' Position='512 290' Size='40 20' Deep='1'"
                        "   Color='FF00C000'/>"
                        "  <DownButton Visible='1' Enable='1' Position='512 478' Size='40 20' Deep='1'"
                        "   Color='FF00C000'/>"
                        "  <Button Visible='1' Enable='1' Size='280 40' Deep='1' Color='FF3050A0'>"
                        "    <Text Visible='1' Enable='1' Font='main_16' Localized='0' Color='FFFFFFFF'/>"
                        "  </Button>"
                        "  <Strings Count='5' str0='Anna' str1='Bruno' str2='Clara' str3='Dmitri' str4='Eva'/>"
                        "</List>")
                      .get());
    list->setOnSelect(onSelect);
    ASSERT_TRUE(settle());
    renderAndRead();
    saveScreenshot("list_box_top.png");

    // Rows at y 334, 384 and 434; the up button hidden, the down one shown.
    for (int y : {334, 384, 434})
    {
        EXPECT_TRUE(shows(ROW, 400, y)) << "row at " << y;
        EXPECT_GT(brightPixels(462, y - 15, 562, y + 15), 20) << "caption at " << y;
    }
    EXPECT_TRUE(shows(FRAME, 512, 290)) << "no up button at the top";
    EXPECT_TRUE(shows(ARROW, 512, 478));
    EXPECT_TRUE(shows(FRAME, 400, 484)) << "no fourth row";

    moveTo(512, 478);
    press();
    release();
    EXPECT_EQ(1u, list->getFirstLine());
    renderAndRead();
    saveScreenshot("list_box_scrolled.png");
    EXPECT_TRUE(shows(ARROW, 512, 290)) << "the up button once scrolled";

    // The middle row now shows the third name.
    moveTo(400, 384);
    press();
    release();
    EXPECT_EQ(std::vector<UInt>{2}, gSelected);
}
