// The scroll box: where the knob sits for a value, how dragging the knob or
// the track maps the pointer onto the value (clamped, signed, degenerate
// tracks left alone) and when a drag starts and ends.
#include "tezTestButtons.h"
#include "ui/views/uiScrollBox.h"
#include <cmath>
#include <sstream>

using namespace tez;
using namespace tez::test;

namespace
{
    // The callbacks below are plain functions, so they meet the tests in this one static journal.
    // Value and drag reports share it in call order, which lets a test check how the two kinds
    // follow each other.
    std::vector<std::string>& events()
    {
        static std::vector<std::string> journal;
        return journal;
    }

    void onValue(cView*, Float _value)
    {
        // The stream's default format drops trailing zeros, so 25 becomes "value=25" and 7.5
        // becomes "value=7.5". Expected texts have to be written the same way.
        std::ostringstream text;
        text << "value=" << _value;
        events().push_back(text.str());
    }

    void onDrag(cView*, Bool _dragging)
    {
        events().push_back(_dragging ? "drag=1" : "drag=0");
    }

    // Swapping with a fresh vector hands out the reports and leaves the journal empty, so each
    // check sees only what came since the previous take.
    std::vector<std::string> takeEvents()
    {
        std::vector<std::string> taken;
        taken.swap(events());
        return taken;
    }

    typedef std::vector<std::string> tEvents;

    // A 20 x 20 knob drawn in front of its track.
    const char* const kKnob = "<Slider Visible='1' Enable='1' Size='20 20' Deep='1'/>";

    class ScrollBox : public cButtonTest
    {
    protected:
        // The journal is static and outlives a single test, so reports left by the test before are
        // dropped here.
        ScrollBox() { events().clear(); }

        // Loads a box with the kKnob child. The callbacks are set only after loading, so nothing
        // that loading does to the value can show up in the journal.
        cScrollBox* box(const std::string& _attributes)
        {
            cScrollBox* made = load<cScrollBox>(_attributes, nullptr, kKnob);
            made->setOnValueChanged(onValue);
            made->setOnDrag(onDrag);
            return made;
        }

        // The pointer moves to (x, y) and one UI frame runs.
        void dragTo(int _x, int _y)
        {
            // Moving the pointer alone is not enough: the box turns the pointer into a value when
            // the frame is processed.
            move(_x, _y);
            frame();
        }
    };

    // One layout and the knob centre expected for it. A case that leaves out Min relies on the
    // default of 0.
    struct sKnobCase
    {
        const char* attributes;
        cVector2 knob;
    };

    class KnobPlace : public ScrollBox, public ::testing::WithParamInterface<sKnobCase>
    {
    };

    // One pointer position, the value the box must hold afterwards and whether the change must be
    // reported. The value is checked for silent steps too.
    struct sDragStep
    {
        int x, y;
        Float value;
        bool reported;
    };
}

TEST_F(ScrollBox, StartsHorizontalOverZeroToOneWithItsKnob)
{
    // Made in code without any layout, so these are the constructor's own defaults, including the
    // knob as a child.
    cScrollBox* made = new cScrollBox(mRoot);
    EXPECT_EQ(0, made->getLayout());
    EXPECT_EQ(0, made->getMin());
    EXPECT_EQ(1, made->getMax());
    EXPECT_EQ(0, made->getValue());
    EXPECT_FALSE(made->isDragging());
    ASSERT_NE(nullptr, made->getSlider());
    EXPECT_EQ(made, made->getSlider()->getParent());
    EXPECT_EQ(VT_BUTTON, made->getSlider()->getType());
}

TEST_P(KnobPlace, KnobCentreFollowsTheValueAlongTheTrack)
{
    cScrollBox* made = box(GetParam().attributes);
    // Read straight after loading with no frame in between: loading itself has to place the knob.
    const cVector2& knob = made->getSlider()->getPosition();
    EXPECT_FLOAT_EQ(GetParam().knob.x, knob.x);
    EXPECT_FLOAT_EQ(GetParam().knob.y, knob.y);
}

// Position is the centre, so 200 wide around x 200 is a track from 100 to 300. Value 2.5 of 10 is
// a quarter of it: 100 + 0.25 * 200 = 150. The vertical track runs from y 0 to 200, and 1 of 4
// lands on 50.
INSTANTIATE_TEST_SUITE_P(
    Values, KnobPlace,
    ::testing::Values(
        sKnobCase{"Position='200 100' Size='200 20' Max='10' Value='0'", {100, 100}},
        sKnobCase{"Position='200 100' Size='200 20' Max='10' Value='10'", {300, 100}},
        sKnobCase{"Position='200 100' Size='200 20' Max='10' Value='5'", {200, 100}},
        sKnobCase{"Position='200 100' Size='200 20' Max='10' Value='2.5'", {150, 100}},
        sKnobCase{"Position='200 100' Size='200 20' Min='-1' Max='1' Value='0'", {200, 100}},
        sKnobCase{"Position='200 100' Size='20 200' Layout='1' Max='4' Value='0'", {200, 0}},
        sKnobCase{"Position='200 100' Size='20 200' Layout='1' Max='4' Value='4'", {200, 200}},
        sKnobCase{"Position='200 100' Size='20 200' Layout='1' Max='4' Value='1'", {200, 50}},
        // Any other layout has no track: the knob sits on the centre.
        sKnobCase{"Position='200 100' Size='200 20' Layout='2' Max='10' Value='7'", {200, 100}},
        // No range: the knob stays at the track's start instead of nowhere.
        sKnobCase{"Position='200 100' Size='200 20' Min='3' Max='3' Value='3'", {100, 100}}));

TEST_F(ScrollBox, DraggingTheKnobMapsThePointerClampedToTheTrack)
{
    cScrollBox* made = box("Position='200 100' Size='200 20' Max='10' Value='5'");
    EXPECT_TRUE(press(200, 100));
    EXPECT_EQ(tEvents{"drag=1"}, takeEvents());
    EXPECT_TRUE(made->isDragging());

    // The steps depend on their order: a report is due only when the value differs from the one
    // the step before left. Moving from x 50 to x 20 stays at 0 and is silent.
    const sDragStep steps[] = {
        {150, 100, 2.5f, true},  {150, 130, 2.5f, false}, // across the track: no change
        {50, 100, 0, true},      {20, 100, 0, false},     // held at Min
        {-50, 100, 0, false},    {400, 100, 10, true},    // held at Max
        {350, 90, 10, false},    {250, 100, 7.5f, true},
    };
    for (const sDragStep& step : steps)
    {
        dragTo(step.x, step.y);
        std::ostringstream expected;
        expected << "value=" << step.value;
        EXPECT_EQ(step.reported ? tEvents{expected.str()} : tEvents{}, takeEvents()) << "at x " << step.x;
        EXPECT_FLOAT_EQ(step.value, made->getValue()) << "at x " << step.x;
        // The track starts at x 100 and spreads 10 units of value over 200, so each unit is 20
        // wide; 2.5 gives 150.
        EXPECT_FLOAT_EQ(100 + step.value * 20, made->getSlider()->getPosition().x) << "at x " << step.x;
        EXPECT_FLOAT_EQ(100, made->getSlider()->getPosition().y);
    }

    // Released away from the knob: the drag ends all the same.
    release(600, 500);
    EXPECT_EQ(tEvents{"drag=0"}, takeEvents());
    EXPECT_FALSE(made->isDragging());
    // With the drag still running this move would give 2.5; the value has to stay at 7.5.
    dragTo(150, 100);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_FLOAT_EQ(7.5f, made->getValue());
}

TEST_F(ScrollBox, PressingTheTrackJumpsToThePointerAlsoLeftOfTheScreen)
{
    // A wide screen puts UI x below 0; the track runs from -100 to 100.
    cScrollBox* made = box("Position='0 100' Size='200 20' Max='100' Value='0'");
    // The knob stands at -100 and covers -110 to -90, so this press hits the bare track. The
    // pointer is 50 into a track of 200, which makes 25 of 100.
    EXPECT_TRUE(press(-50, 100));
    EXPECT_EQ(tEvents{"drag=1"}, takeEvents());
    EXPECT_EQ(0, made->getValue()) << "the value moves at the next processed frame";
    frame();
    EXPECT_EQ(tEvents{"value=25"}, takeEvents());
    EXPECT_FLOAT_EQ(-50, made->getSlider()->getPosition().x);
    dragTo(-150, 100);
    EXPECT_EQ(tEvents{"value=0"}, takeEvents());
    release(-150, 100);
    EXPECT_EQ(tEvents{"drag=0"}, takeEvents());
}

TEST_F(ScrollBox, VerticalTrackFollowsThePointersY)
{
    cScrollBox* made = box("Position='100 300' Size='20 200' Layout='1' Min='10' Max='20' Value='10'");
    EXPECT_TRUE(press(100, 200));
    // The track runs from y 200 to 400, so 350 is three quarters along it: 10 + 0.75 * 10 = 17.5.
    // The x of 500 must not matter.
    dragTo(500, 350);
    EXPECT_EQ(tEvents({"drag=1", "value=17.5"}), takeEvents());
    EXPECT_FLOAT_EQ(350, made->getSlider()->getPosition().y);
    EXPECT_FLOAT_EQ(100, made->getSlider()->getPosition().x);
}

TEST_F(ScrollBox, DegenerateTracksKeepTheirValueWhileDragged)
{
    for (const char* attributes : {"Position='200 100' Size='200 20' Min='3' Max='3' Value='3'",
                                   "Position='200 100' Size='200 20' Layout='2' Max='10' Value='7'",
                                   "Position='200 100' Size='0 20' Max='10' Value='7'"})
    {
        cScrollBox* made = box(attributes);
        const Float value = made->getValue();
        const cVector2 knob = made->getSlider()->getPosition();
        // Started directly instead of by a press, because a box of zero width offers no track to
        // hit.
        made->beginDrag();
        for (int x : {0, 150, 260, 400})
            dragTo(x, 100);
        EXPECT_EQ(tEvents{"drag=1"}, takeEvents()) << attributes;
        EXPECT_EQ(value, made->getValue()) << attributes;
        EXPECT_EQ(knob, made->getSlider()->getPosition()) << attributes;
        EXPECT_FALSE(std::isnan(made->getSlider()->getPosition().x)) << attributes;
        made->endDrag();
        // Drops the report of the drag's end, so the next layout starts with an empty journal.
        takeEvents();
        made->hide();
    }
}

TEST_F(ScrollBox, HidingTheKnobOrTheOwnerEndsTheDragOnce)
{
    cScrollBox* made = box("Position='200 100' Size='200 20' Max='10' Value='5'");
    press(200, 100);
    made->hide();   // hides the knob too, which reports the end however often it hears of it
    // No frame runs between press and hide, and x 200 already stands for the value 5, so no value
    // report joins the pair.
    EXPECT_EQ(tEvents({"drag=1", "drag=0"}), takeEvents());
    EXPECT_FALSE(made->isDragging());

    made->show();
    frame();
    press(200, 100);
    made->clicked();   // a press while dragging starts nothing new
    made->endDrag();
    release(200, 100);  // the knob's release after the owner broke the drag
    EXPECT_EQ(tEvents({"drag=1", "drag=0"}), takeEvents());
}

TEST_F(ScrollBox, LoadingWithoutLayoutMakesTheBoxHorizontalAgain)
{
    cScrollBox* made = box("Position='200 100' Size='200 20' Layout='1' Min='1' Max='5' Value='2'");
    EXPECT_EQ(1, made->getLayout());
    made->loadXML(layout("<Box Visible='1' Enable='1' Position='200 100' Size='200 20' Value='3'/>").get());
    EXPECT_EQ(0, made->getLayout());
    EXPECT_EQ(1, made->getMin()) << "absent range attributes keep their values";
    EXPECT_EQ(5, made->getMax());
    EXPECT_EQ(3, made->getValue());
    // With the kept range of 1 to 5 the value 3 is the middle, which is the box's centre.
    EXPECT_FLOAT_EQ(200, made->getSlider()->getPosition().x);
    // The second layout has no Slider child, so this size can only stem from the first load.
    EXPECT_EQ(cVector2(20, 20), made->getSlider()->getSize()) << "the knob keeps its own layout";
}

TEST_F(ScrollBox, OwnerSetsTheValueAndPlacesTheKnob)
{
    cScrollBox* made = box("Position='200 100' Size='200 20' Max='10'");
    made->setValue(8);
    EXPECT_FLOAT_EQ(100, made->getSlider()->getPosition().x) << "storing alone moves nothing";
    made->placeSlider();
    // 8 of 10 on the track from 100 to 300: 100 + 0.8 * 200 = 260.
    EXPECT_FLOAT_EQ(260, made->getSlider()->getPosition().x);
    EXPECT_TRUE(takeEvents().empty()) << "values set by the owner are not reported";
}
