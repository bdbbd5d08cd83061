// A background panel with a picture, a text line and a paragraph, and a scroll
// box on it, built from layout XML and drawn by the real UI component. The
// knob is dragged with xdotool through the X server; the screenshots stay
// next to the test binaries.
#include "tezTestUiRender.h"
#include "ui/views/uiBack.h"
#include "ui/views/uiScrollBox.h"

using namespace tez;

namespace
{
    // The same colours as in the layouts below, as fractions: Color='FF204060' holds alpha first,
    // and its red byte 0x20 is 32, which over 255 gives 0.1255, close to the 0.125 here.
    const Color PLATE(0.125f, 0.25f, 0.375f);
    const Color TRACK(0.5f, 0.5f, 0.5f);
    const Color KNOB(1, 0, 0);

    // Both callbacks append to this one list, so it keeps the order of drag and value events
    // against each other.
    std::vector<std::string> gEvents;

    void onValue(cView*, Float _value)
    {
        // One decimal is kept by scaling before the cut to int: 75 becomes "value=750" and 100
        // becomes "value=1000".
        gEvents.push_back("value=" + std::to_string(int(_value * 10)));
    }

    void onDrag(cView*, Bool _dragging)
    {
        gEvents.push_back(_dragging ? "drag=1" : "drag=0");
    }

    class BackScrollRender : public test::cUiRenderTest
    {
    protected:
        void SetUp() override
        {
            cUiRenderTest::SetUp();
            // The list is global and outlives a test, so it starts empty for each one.
            gEvents.clear();
        }
    };
}

TEST_F(BackScrollRender, PanelWithTextAndADraggedScrollBox)
{
    cBack* panel = new cBack(mRoot);
    panel->loadXML(parse("<Panel Visible='1' Enable='1'>"
                         "  <Background><Plate Visible='1' Enable='1' Position='512 384' Size='800 600'"
                         "   Color='FF204060'/></Background>"
                         "  <BackText><Title Visible='1' Enable='1' Position='512 150' Deep='1' Font='main_28'"
                         "   String='Volume' Localized='0' Color='FFFFFFFF'/></BackText>"
                         "  <BackMultitext><Hint Visible='1' Enable='1' Position='512 600' Deep='1'"
                         "   Font='main_16' Localized='0' Interlinear='30' VerticalAlign='0'"
                         "   Color='FFFFFFFF'><Text>Drag the knob\\nor press the track</Text></Hint></BackMultitext>"
                         "</Panel>")
                       .get());
    // One view each for Plate, Title and Hint.
    ASSERT_EQ(3u, panel->getBackViews().size());
    cScrollBox* box = new cScrollBox(panel);
    box->loadXML(parse("<Box Visible='1' Enable='1' Position='512 450' Size='400 20' Color='FF808080' Deep='1'"
                       " Max='100' Value='0'>"
                       "  <Slider Visible='1' Enable='1' Size='30 40' Color='FFFF0000' Deep='2'/>"
                       "</Box>")
                     .get());
    // Attached after loadXML, so that the starting Value='0' cannot add an event to the list.
    box->setOnValueChanged(onValue);
    box->setOnDrag(onDrag);
    ASSERT_TRUE(settle());
    renderAndRead();
    saveScreenshot("back_scroll_before.png");

    EXPECT_TRUE(shows(PLATE, 200, 520));
    // The track is centred on x 512 and 400 wide, so it spans 312 to 712, and 440 to 460 in
    // height.
    EXPECT_TRUE(shows(TRACK, 600, 450));
    EXPECT_TRUE(shows(KNOB, 312, 450)) << "the knob on the track's start at value 0";
    // The 40 high knob reaches down to y 470, the track only to 460, so a point at 468 can only
    // show the knob.
    EXPECT_TRUE(shows(KNOB, 312, 468)) << "the knob is taller than the track";
    EXPECT_TRUE(shows(PLATE, 312, 480));
    EXPECT_GT(brightPixels(412, 120, 612, 180), 100) << "the title's glyphs";
    EXPECT_GT(brightPixels(362, 570, 662, 600), 50) << "the paragraph's first line";
    EXPECT_GT(brightPixels(362, 600, 662, 630), 50) << "the paragraph's second line";
    EXPECT_EQ(0, brightPixels(412, 200, 612, 260));

    // Press the knob, drag it three quarters along and beyond, let go.
    moveTo(312, 450);
    press();
    moveTo(612, 455);
    // (612 - 312) / 400 of the way along a range of 100 is 75. The value is read while the button
    // is still down, and the 5 pixels of vertical drift do not matter.
    EXPECT_FLOAT_EQ(75, box->getValue());
    moveTo(900, 460);
    release();
    EXPECT_FLOAT_EQ(100, box->getValue()) << "held at Max beyond the track's end";
    EXPECT_FALSE(box->isDragging());
    // The exact list also proves that a move gives one value event and that the press on the
    // knob's middle gives none.
    EXPECT_EQ(std::vector<std::string>({"drag=1", "value=750", "value=1000", "drag=0"}), gEvents);

    renderAndRead();
    saveScreenshot("back_scroll_after.png");
    EXPECT_TRUE(shows(KNOB, 712, 450)) << "the knob at the track's end";
    EXPECT_TRUE(shows(TRACK, 312, 450));

    // Holding the track makes the value jump there.
    moveTo(412, 450);
    press();
    release();
    // (412 - 312) / 400 * 100 = 25, reached by a press alone.
    EXPECT_FLOAT_EQ(25, box->getValue());
    renderAndRead();
    EXPECT_TRUE(shows(KNOB, 412, 450));
}
