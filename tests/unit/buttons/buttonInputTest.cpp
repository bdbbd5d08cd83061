// Buttons driven by mouse events injected through the UI input router: the
// state machine and the order of the five callbacks, inactive, frozen and
// disabled buttons, and deep processing among overlapping buttons.
#include "tezTestButtons.h"

#include "ui/uiScavenger.h"
#include "ui/views/uiButton.h"

using namespace tez;
using namespace tez::test;

namespace
{
    // Each test places buttons, injects mouse events and compares the callbacks journaled since
    // the last look with an expected list, so order and absence count as much as presence.
    // Callback names carry the button's name, which shows who reacted when buttons overlap.
    // Buttons with deep processing share one answer to which of them is top-most, and that answer
    // holds for a UI frame. Tests that move the pointer to another button, press again or change
    // what lies in front therefore call frame() first, unless the held answer is what they test.
    typedef std::vector<std::string> tJournal;

    class ButtonInput : public cButtonTest
    {
    protected:
        // A 100 x 50 plain button centred on (x, y) with the four test
        // textures, its callbacks journaled under _name.
        cButton* button(const std::string& _name, int _x, int _y, Float _deep = 0, const std::string& _extra = "")
        {
            // Every state has a picture of its own, so the texture alone tells which one is shown.
            // _extra comes last and can add further attributes.
            cButton* made = load<cButton>("Position='" + std::to_string(_x) + " " + std::to_string(_y) +
                                          "' Size='100 50' Deep='" + std::to_string(_deep) +
                                          "' Picture='normal.png' TextureHover='hover.png' "
                                          "TexturePressed='pressed.png' TextureDisabled='disabled.png' " +
                                          _extra);
            cCallbackJournal::watch(made, _name);
            return made;
        }

        // Taking the journal also empties it, so each check sees just the callbacks since the one
        // before; a bare journal() call drops them.
        static tJournal journal() { return cCallbackJournal::take(); }

        // State and the texture shown.
        ::testing::AssertionResult shows(cButton* _button, eButtonState _state, const String& _texture)
        {
            // State and picture are compared separately because they can differ: an inactive
            // button is hovered and still shows the disabled picture.
            if (_button->getState() != _state)
                return ::testing::AssertionFailure() << "state " << _button->getState() << ", expected " << _state;
            if (_button->getPicture() != texture(_texture))
                return ::testing::AssertionFailure() << "the picture is not " << _texture;
            return ::testing::AssertionSuccess();
        }
    };
}

TEST_F(ButtonInput, PressAndReleaseInsideRunTheCallbacksInOrder)
{
    cButton* a = button("a", 100, 100);
    EXPECT_TRUE(shows(a, BS_NORMAL, "normal.png"));

    move(100, 100);
    EXPECT_EQ(tJournal{"a.hover"}, journal());
    EXPECT_TRUE(shows(a, BS_HOVER, "hover.png"));

    EXPECT_TRUE(press(100, 100));
    // The hover ends before the press begins, and on release it returns before the click is
    // reported.
    EXPECT_EQ(tJournal({"a.unhover", "a.press"}), journal());
    EXPECT_TRUE(shows(a, BS_PRESSED, "pressed.png"));

    move(140, 120);   // a pressed button stays pressed
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(shows(a, BS_PRESSED, "pressed.png"));

    // The button reaches from (50, 75) to (150, 125), so this point is still inside and the
    // release counts as a click.
    EXPECT_TRUE(release(140, 120));
    EXPECT_EQ(tJournal({"a.release", "a.hover", "a.click"}), journal());
    EXPECT_TRUE(shows(a, BS_HOVER, "hover.png"));

    move(400, 400);
    EXPECT_EQ(tJournal{"a.unhover"}, journal());
    EXPECT_TRUE(shows(a, BS_NORMAL, "normal.png"));
}

TEST_F(ButtonInput, PressInsideAndReleaseOutsideEndsNormalWithoutClick)
{
    cButton* a = button("a", 100, 100);
    move(100, 100);
    press(100, 100);
    journal();

    move(300, 300);
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(shows(a, BS_PRESSED, "pressed.png"));
    // The pressed button takes the release wherever it happens, else it would stay pressed;
    // outside it ends with an unhover and no click.
    EXPECT_TRUE(release(300, 300));
    EXPECT_EQ(tJournal({"a.release", "a.unhover"}), journal());
    EXPECT_TRUE(shows(a, BS_NORMAL, "normal.png"));

    // A release without a press does nothing.
    release(100, 100);
    EXPECT_TRUE(journal().empty());
}

TEST_F(ButtonInput, InactiveButtonHoversButTakesNoPress)
{
    cButton* a = button("a", 100, 100);
    a->setInactive(true);
    // Inactive is not a state of its own: the button goes on between normal and hover, and only
    // its picture is the disabled one.
    EXPECT_TRUE(shows(a, BS_NORMAL, "disabled.png"));

    move(100, 100);
    EXPECT_EQ(tJournal{"a.hover"}, journal());
    EXPECT_TRUE(shows(a, BS_HOVER, "disabled.png"));

    // The press is consumed although the button does nothing with it.
    EXPECT_TRUE(press(100, 100));
    EXPECT_TRUE(release(100, 100));
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(shows(a, BS_HOVER, "disabled.png"));

    move(400, 400);
    EXPECT_EQ(tJournal{"a.unhover"}, journal());
    EXPECT_TRUE(shows(a, BS_NORMAL, "disabled.png"));

    a->setInactive(false);
    EXPECT_TRUE(shows(a, BS_NORMAL, "normal.png"));
}

TEST_F(ButtonInput, ButtonEnabledUnderThePointerIsHoveredAtOnce)
{
    cButton* a = button("a", 100, 100);
    a->disable();
    EXPECT_TRUE(shows(a, BS_DISABLED, "disabled.png"));
    move(100, 100);
    press(100, 100);
    EXPECT_TRUE(journal().empty()) << "a disabled button hears no mouse";
    EXPECT_TRUE(shows(a, BS_DISABLED, "disabled.png"));

    frame();
    a->enable();
    // The hover comes from enable() itself, as the pointer has rested on the button since before
    // and no move follows.
    EXPECT_EQ(tJournal{"a.hover"}, journal());
    EXPECT_TRUE(shows(a, BS_HOVER, "hover.png"));

    // Enabled away from the pointer: normal, no callback.
    a->disable();
    move(400, 400);
    a->enable();
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(shows(a, BS_NORMAL, "normal.png"));
}

TEST_F(ButtonInput, OnlyTheDeepestOfOverlappingButtonsReacts)
{
    cButton* back = button("back", 100, 100, 1);
    cButton* front = button("front", 140, 100, 2);

    // The buttons share x from 90 to 150, so both 120 and 125 hit the two of them. The one behind
    // hears an unhover although it was never hovered.
    move(120, 100);
    EXPECT_EQ(tJournal({"back.unhover", "front.hover"}), journal());
    move(125, 100);
    EXPECT_EQ(tJournal{"back.unhover"}, journal()) << "the one behind is unhovered on every move";

    press(125, 100);
    EXPECT_EQ(tJournal({"front.unhover", "front.press"}), journal());
    release(125, 100);
    EXPECT_EQ(tJournal({"front.release", "front.hover", "front.click"}), journal());
    EXPECT_TRUE(shows(back, BS_NORMAL, "normal.png"));
    EXPECT_TRUE(shows(front, BS_HOVER, "hover.png"));

    // A new frame is needed before the pointer moves to x 60, where only the back button lies;
    // otherwise the front one would still count as top-most.
    frame();
    move(60, 100);
    EXPECT_EQ(tJournal({"back.hover", "front.unhover"}), journal());
}

TEST_F(ButtonInput, TheTopMostAnswerHoldsForTheWholeUIFrame)
{
    button("left", 100, 100, 1);
    cButton* right = button("right", 300, 100, 1);
    move(100, 100);
    EXPECT_EQ(tJournal{"left.hover"}, journal());

    move(300, 100);
    // The first move made "left" the answer for this frame. "right" is under the pointer but not
    // the answer, so it gets an unhover and stays normal.
    EXPECT_EQ(tJournal({"left.unhover", "right.unhover"}), journal()) << "still the answer of the first move";
    EXPECT_EQ(BS_NORMAL, right->getState());

    frame();
    move(301, 100);
    EXPECT_EQ(tJournal{"right.hover"}, journal());
}

TEST_F(ButtonInput, OneDeepProcessingPressPerUIFrame)
{
    cButton* a = button("a", 100, 100);
    move(100, 100);
    // This click uses up the frame's one press for deep processing.
    click(100, 100);
    journal();

    // The second press in the same frame is consumed but starts nothing: no callback, and the
    // button stays hovered.
    EXPECT_TRUE(press(100, 100));
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(BS_HOVER, a->getState());

    frame();
    press(100, 100);
    EXPECT_EQ(tJournal({"a.unhover", "a.press"}), journal());
}

TEST_F(ButtonInput, ButtonWithoutDeepProcessingReactsWhateverLiesInFront)
{
    // With the flag off, this button does not ask which one is top-most, so a single press reaches
    // both.
    button("back", 100, 100, 1, "IsDeepProcessing='0'");
    button("front", 120, 100, 2);
    move(110, 100);
    EXPECT_EQ(tJournal({"back.hover", "front.hover"}), journal());
    press(110, 100);
    EXPECT_EQ(tJournal({"back.unhover", "back.press", "front.unhover", "front.press"}), journal());
}

TEST_F(ButtonInput, ShownDisabledButtonInFrontShieldsTheOneBehind)
{
    cButton* back = button("back", 100, 100, 1);
    cButton* front = button("front", 100, 100, 2);
    front->disable();
    move(100, 100);
    // The disabled button reports nothing itself but still counts as the top-most, which keeps
    // hover and press from the one behind.
    EXPECT_EQ(tJournal{"back.unhover"}, journal());
    press(100, 100);
    EXPECT_TRUE(journal().empty());

    // Hiding ends the shielding that disabling did not; the new frame lets the next move find the
    // back button.
    front->hide();
    frame();
    move(101, 100);
    EXPECT_EQ(tJournal{"back.hover"}, journal());
    EXPECT_EQ(back, cButtonPrototype::findTopMostAt(101, 100));
}

TEST_F(ButtonInput, DestroyedFrontButtonLeavesDeepProcessing)
{
    button("back", 100, 100, 1);
    cButton* front = button("front", 100, 100, 2);
    move(100, 100);
    EXPECT_EQ(tJournal({"back.unhover", "front.hover"}), journal());

    // A destroyed button must drop out of the search for the top-most one, or it would go on
    // blocking the button behind.
    discard(front);
    frame();
    move(101, 100);
    EXPECT_EQ(tJournal{"back.hover"}, journal());
}

TEST_F(ButtonInput, AmongEqualDepthsTheButtonDrawnInFrontWins)
{
    cButton* first = button("first", 100, 100, 1);
    cButton* second = button("second", 120, 100, 1);
    move(110, 100);
    // Both have depth 1 and overlap from x 70 to 150; the one created later is drawn in front and
    // wins.
    EXPECT_EQ(tJournal({"first.unhover", "second.hover"}), journal());
    EXPECT_EQ(second, cButtonPrototype::findTopMostAt(110, 100));
    EXPECT_TRUE(cButtonPrototype::isTopMost(second));
    EXPECT_FALSE(cButtonPrototype::isTopMost(first));
}

TEST_F(ButtonInput, RightAndMiddleButtonsAreNotConsumedAndChangeNothing)
{
    cButton* a = button("a", 100, 100);
    move(100, 100);
    journal();
    for (OIS::MouseButtonID id : {OIS::MB_Right, OIS::MB_Middle})
    {
        // The false result tells that the UI left the event alone, even with the pointer on a
        // button.
        EXPECT_FALSE(press(100, 100, id)) << id;
        EXPECT_FALSE(release(100, 100, id)) << id;
        EXPECT_TRUE(journal().empty()) << id;
        EXPECT_TRUE(shows(a, BS_HOVER, "hover.png")) << id;
    }

    // The right button does not end a left press either.
    press(100, 100);
    journal();
    EXPECT_FALSE(release(100, 100, OIS::MB_Right));
    // The left press is still held, so the left release that follows ends in a normal click.
    EXPECT_EQ(BS_PRESSED, a->getState());
    EXPECT_TRUE(release(100, 100));
    EXPECT_EQ(tJournal({"a.release", "a.hover", "a.click"}), journal());
}

TEST_F(ButtonInput, FrozenButtonIgnoresTheMouse)
{
    cButton* a = button("a", 100, 100);
    a->freeze();
    move(100, 100);
    click(100, 100);
    EXPECT_TRUE(journal().empty());
    // Unlike a disabled button, a frozen one keeps its normal state and picture.
    EXPECT_TRUE(shows(a, BS_NORMAL, "normal.png"));

    a->unfreeze();
    frame();
    move(101, 100);
    EXPECT_EQ(tJournal{"a.hover"}, journal());
}

TEST_F(ButtonInput, DeepQueriesFollowDepthVisibilityAndTheFlag)
{
    cButton* back = button("back", 100, 100, 1);
    cButton* front = button("front", 140, 100, 2);
    // The front button covers x 90 to 190 and the back one 50 to 150: 120 lies in both, 60 in the
    // back one alone.
    EXPECT_EQ(front, cButtonPrototype::findTopMostAt(120, 100));
    EXPECT_EQ(front, cButtonPrototype::findTopMost(cVector2(120, 100)));
    EXPECT_EQ(back, cButtonPrototype::findTopMostAt(60, 100));
    EXPECT_EQ(nullptr, cButtonPrototype::findTopMostAt(500, 500));
    EXPECT_TRUE(cButtonPrototype::isTopMost(front));

    // Without the flag the front button is passed over although it is still visible. The queries
    // see this at once, with no frame() in between, unlike the answer held for mouse moves.
    front->setDeepProcessing(false);
    EXPECT_EQ(back, cButtonPrototype::findTopMostAt(120, 100));
    EXPECT_TRUE(cButtonPrototype::isTopMost(back));

    front->setDeepProcessing(true);
    back->hide();
    EXPECT_EQ(front, cButtonPrototype::findTopMostAt(120, 100));
    // A hidden button is not found even where nothing covers it.
    EXPECT_EQ(nullptr, cButtonPrototype::findTopMostAt(60, 100));
    back->show();
    EXPECT_EQ(back, cButtonPrototype::findTopMostAt(60, 100));
}
