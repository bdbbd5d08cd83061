// The UI input router: binding tables, delivery to every bound handler over a
// snapshot, pointer conversion to UI units, shut-down checks and the small
// listener bases.
#include "tezFakeInputService.h"
#include "tezTestDiscard.h"
#include "ui/input/uiDebugUI.h"
#include "ui/input/uiInputManager.h"
#include "ui/input/uiKeyEvents.h"
#include "ui/input/uiMouseEvents.h"
#include "ui/uiSpriteManager.h"
#include "ui/views/uiView.h"

#include <OgreException.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace tez;

namespace
{
    // What the handlers saw: "<handler>@<view name>:<x>,<y>".
    std::vector<std::string> gCalls;
    // Pairs each view made by makeView with its readable name. SetUp empties it, so an address
    // from an earlier test cannot lend its old name to a new view that happens to get the same
    // address.
    std::vector<std::pair<cView*, std::string>> gNames;
    // Becomes the answer of pressA. pressB answers false whatever happens, so in the two-handler
    // tests this flag alone decides the combined result.
    Bool gResultA = false;
    // A handler may unbind this pair while it runs.
    cView* gUnbindOwner = nullptr;
    // Read by pressA only while gUnbindOwner is set, so the two are set together.
    fMouseHandler gUnbindHandler = nullptr;

    // Linear search by address. An unknown view gives "?", so a wrong owner shows up as a mismatch
    // in the compared call list instead of stopping the run.
    std::string nameOf(cView* _view)
    {
        for (const auto& entry : gNames)
            if (entry.first == _view)
                return entry.second;
        return "?";
    }

    // Logs the absolute position from the state the handler received, that is, after the router's
    // conversion. One string comparison therefore checks handler, owner, delivery order and
    // coordinates together.
    void record(const char* _handler, cView* _owner, const OIS::MouseState& _state)
    {
        gCalls.push_back(std::string(_handler) + "@" + nameOf(_owner) + ":" + std::to_string(_state.X.abs) +
                         "," + std::to_string(_state.Y.abs));
    }

    Bool pressA(cView* _owner, const OIS::MouseEvent& _event, OIS::MouseButtonID)
    {
        record("A", _owner, _event.state);
        // Goes through the singleton, since a plain function cannot reach the fixture; getInstance
        // has to return the fixture's mRouter for this to work. The call is logged first, so the
        // record does not depend on the unbinding.
        if (gUnbindOwner)
            cInputManagerUI::getInstance()->unbindMousePress(gUnbindOwner, gUnbindHandler);
        return gResultA;
    }

    Bool pressB(cView* _owner, const OIS::MouseEvent& _event, OIS::MouseButtonID)
    {
        record("B", _owner, _event.state);
        return false;
    }

    // Answers true so that a test can see the router pass a handler's result back from mouseMoved.
    Bool moveM(cView* _owner, const OIS::MouseEvent& _event)
    {
        record("M", _owner, _event.state);
        return true;
    }

    // One function serves both the key press and the key release table. Key events carry no
    // position, so the key code takes the place of the coordinates, such as "K@v:28" for the
    // return key.
    Bool keyK(cView* _owner, const OIS::KeyEvent& _event)
    {
        gCalls.push_back("K@" + nameOf(_owner) + ":" + std::to_string(int(_event.key)));
        return false;
    }

    Bool releaseThrows(cView*, const OIS::MouseEvent&, OIS::MouseButtonID)
    {
        // Throws a String, not an exception object, because String is the type to which the router
        // appends its own trace line.
        throw String("handler failed");
    }

    OIS::MouseState mouseAt(int _x, int _y, int _relX = 0, int _relY = 0)
    {
        OIS::MouseState state;
        state.X.abs = _x;
        state.Y.abs = _y;
        state.X.rel = _relX;
        state.Y.rel = _relY;
        // The wheel value and the window size are fixed, recognisable numbers, so a test can tell
        // whether a conversion has touched fields it should leave as they are.
        state.Z.abs = 7;
        state.width = 1024;
        state.height = 768;
        return state;
    }

    class InputRouter : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The handlers are plain functions and share these globals, which outlive the fixture
            // object. Without the reset a test would see calls or an unbind request left by the
            // one before it.
            gCalls.clear();
            gNames.clear();
            gResultA = false;
            gUnbindOwner = nullptr;
            gUnbindHandler = nullptr;
        }

        void TearDown() override
        {
            // Views must leave the router before they go.
            for (cView* view : mViews)
            {
                // The same list runs for each view whatever the test bound, because unbinding a
                // pair that is not in the table does nothing.
                mRouter.unbindMousePress(view, pressA);
                mRouter.unbindMousePress(view, pressB);
                mRouter.unbindMouseRelease(view, releaseThrows);
                mRouter.unbindMouseMove(view, moveM);
                mRouter.unbindKeyPress(view, keyK);
                mRouter.unbindKeyRelease(view, keyK);
                test::discardNow(view);
            }
        }

        cView* makeView(const std::string& _name)
        {
            // The view is held by a raw pointer in mViews until TearDown discards it, so tests
            // must not delete it themselves.
            mViews.push_back(new cView(nullptr));
            gNames.emplace_back(mViews.back(), _name);
            return mViews.back();
        }

        Bool press(int _x, int _y)
        {
            // An OIS mouse event refers to its state instead of copying it, so the state is kept
            // in a local that lives through the whole call.
            const OIS::MouseState state = mouseAt(_x, _y);
            return mRouter.mousePressed(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
        }

        // Members are built in declaration order and destroyed in reverse, so the fake service
        // exists before the router and is still there when the router goes.
        test::cFakeInputService mInput;
        cInputManagerUI mRouter;
        std::vector<cView*> mViews;
    };
}

TEST_F(InputRouter, BindingKeepsEachHandlerOnceAndDropsEmptiedEntries)
{
    cView* view = makeView("v");
    // pressA is bound twice and pressB once, yet one press logs A a single time: the second
    // binding of the same pair adds nothing. Within one view the handlers run in the order they
    // were bound.
    mRouter.bindMousePress(view, pressA);
    mRouter.bindMousePress(view, pressA);
    mRouter.bindMousePress(view, pressB);
    EXPECT_TRUE(mRouter.isMousePressBinded(view, pressA));
    EXPECT_FALSE(mRouter.isMouseReleaseBinded(view, pressA)) << "tables are separate";
    press(1, 1);
    EXPECT_EQ((std::vector<std::string>{"A@v:1,1", "B@v:1,1"}), gCalls);

    mRouter.unbindMousePress(view, pressA);
    EXPECT_FALSE(mRouter.isMousePressBinded(view, pressA)) << "one unbind removes a twice-bound handler";
    mRouter.unbindMousePress(view, pressA);  // not bound: nothing happens
    mRouter.unbindMousePress(view, pressB);
    gCalls.clear();
    press(1, 1);
    EXPECT_TRUE(gCalls.empty());
    // The emptied entry is gone, so shut-down finds no leftover binding.
    EXPECT_NO_THROW(mRouter.shutdown());
}

TEST_F(InputRouter, EveryBoundHandlerGetsThePressInCreationOrderAndResultsAreOred)
{
    cView* first = makeView("first");
    cView* second = makeView("second");
    // Bound in the opposite order: delivery still follows creation order.
    mRouter.bindMousePress(second, pressB);
    mRouter.bindMousePress(first, pressA);

    // pressB contributes false both times, so the expected results are false or false = false,
    // then true or false = true.
    gResultA = false;
    EXPECT_FALSE(press(5, 6));
    gResultA = true;
    EXPECT_TRUE(press(5, 6)) << "one consuming handler makes the press consumed";
    // The log is not cleared between the two presses, so it holds two calls from each. The last
    // "B@second" follows a pressA that had answered true.
    EXPECT_EQ((std::vector<std::string>{"A@first:5,6", "B@second:5,6", "A@first:5,6", "B@second:5,6"}), gCalls)
        << "consuming does not stop delivery";
}

TEST_F(InputRouter, HandlerUnboundDuringDispatchStillGetsThatEventOnly)
{
    cView* first = makeView("first");
    cView* second = makeView("second");
    mRouter.bindMousePress(first, pressA);
    mRouter.bindMousePress(second, pressB);
    // The first view's handler runs before the second's, so pressA removes pressB from the table
    // before pressB has had its turn in the same event.
    gUnbindOwner = second;
    gUnbindHandler = pressB;

    press(3, 4);
    EXPECT_EQ((std::vector<std::string>{"A@first:3,4", "B@second:3,4"}), gCalls);
    // The table has already changed although B was still called: delivery walks the snapshot taken
    // for the event, and the removal counts from the next event on.
    EXPECT_FALSE(mRouter.isMousePressBinded(second, pressB));
    gCalls.clear();
    // The unbind request is still set, so pressA asks again for a pair that has gone, which is
    // harmless.
    press(3, 4);
    EXPECT_EQ((std::vector<std::string>{"A@first:3,4"}), gCalls);
}

TEST_F(InputRouter, WindowedClickArrivesInWindowPixels)
{
    // updateScale is not called on this manager, so it keeps its one-to-one mapping and the
    // expected positions equal the input pixels.
    cSpriteManager sprites;  // windowed mapping: UI units are pixels
    cView* view = makeView("v");
    mRouter.bindMousePress(view, pressA);
    mRouter.bindMouseMove(view, moveM);

    const OIS::MouseState state = mouseAt(512, 384, -3, 9);
    EXPECT_TRUE(mRouter.mouseMoved(OIS::MouseEvent(nullptr, state)));
    press(512, 384);
    EXPECT_EQ((std::vector<std::string>{"M@v:512,384", "A@v:512,384"}), gCalls);
    // The position is kept in the router after the event, so code that handles no mouse event can
    // still ask for it.
    EXPECT_EQ(cVector2(512, 384), mRouter.getPointerPosition());

    const OIS::MouseState converted = cInputManagerUI::toUICoordinates(state);
    EXPECT_EQ(-3, converted.X.rel);
    EXPECT_EQ(9, converted.Y.rel);
    EXPECT_EQ(7, converted.Z.abs) << "the wheel is left alone";
    EXPECT_EQ(1024, converted.width);
}

TEST_F(InputRouter, FullScreenPointerMapsIntoTheCentred4By3Area)
{
    cSpriteManager sprites;
    // The scale is the smaller of 1920 / 1024 = 1.875 and 1080 / 768 = 1.40625. The interface is
    // then 1024 * 1.40625 = 1440 pixels wide, which leaves (1920 - 1440) / 2 = 240 pixels on
    // either side. A screen x of 1680 becomes (1680 - 240) / 1.40625 = 1024.
    sprites.updateScale(true, cVector2(1920, 1080), cVector2(1024, 768));
    struct
    {
        int x, y;
        int uiX, uiY;
    } const cases[] = {
        {240, 0, 0, 0},
        {1680, 1080, 1024, 768},
        {960, 540, 512, 384},
        {0, 0, -170, 0},       // left of the 4:3 area: negative UI x, truncated toward zero
        {241, 1, 0, 0},        // 1 / 1.40625 truncates to 0
    };
    for (const auto& c : cases)
    {
        // The relative movement is the same for all cases, since it must depend on the scale
        // alone. Adding the 240 pixel offset to a distance would make the pointer jump.
        const OIS::MouseState converted = cInputManagerUI::toUICoordinates(mouseAt(c.x, c.y, 15, -15));
        EXPECT_EQ(c.uiX, converted.X.abs) << c.x << "," << c.y;
        EXPECT_EQ(c.uiY, converted.Y.abs) << c.x << "," << c.y;
        EXPECT_EQ(10, converted.X.rel) << "15 / 1.40625 = 10.67 truncates to 10";
        // Truncation goes toward zero on both sides, so -10.67 gives -10, where rounding down
        // would give -11. Equal movements left and right thus stay equal in size.
        EXPECT_EQ(-10, converted.Y.rel);
    }
    // The same mapping for a vector: (960 - 240) / 1.40625 = 512 and 540 / 1.40625 = 384.
    EXPECT_EQ(cVector2(512, 384), cInputManagerUI::screenToUI(cVector2(960, 540)));

    cView* view = makeView("v");
    mRouter.bindMousePress(view, pressA);
    press(1680, 1080);
    EXPECT_EQ((std::vector<std::string>{"A@v:1024,768"}), gCalls);
    // The stored pointer position is in UI units too, the same pair the handler received, not the
    // screen pixels 1680 and 1080.
    EXPECT_EQ(cVector2(1024, 768), mRouter.getPointerPosition());
}

TEST_F(InputRouter, KeyEventsReachKeyTablesAndLeaveThePointerAlone)
{
    cView* view = makeView("v");
    mRouter.bindKeyPress(view, keyK);
    // No mouse handler is bound, so this press merely places the pointer at a known spot that the
    // key events must not disturb.
    press(10, 20);
    gCalls.clear();

    // Both results are false for different reasons: keyK runs and answers false for the press,
    // while the release finds no handler at all.
    EXPECT_FALSE(mRouter.keyPressed(OIS::KeyEvent(nullptr, OIS::KC_RETURN, 0)));
    EXPECT_FALSE(mRouter.keyReleased(OIS::KeyEvent(nullptr, OIS::KC_RETURN, 0)));
    EXPECT_EQ((std::vector<std::string>{"K@v:28"}), gCalls) << "the release table is empty";
    EXPECT_EQ(cVector2(10, 20), mRouter.getPointerPosition());
}

TEST_F(InputRouter, ReleaseErrorsCarryTheRouterTrace)
{
    cView* view = makeView("v");
    mRouter.bindMouseRelease(view, releaseThrows);
    const OIS::MouseState state = mouseAt(0, 0);
    try
    {
        mRouter.mouseReleased(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
        FAIL() << "the handler's error must propagate";
    }
    catch (const String& trace)
    {
        // The router catches the String, adds a line break and its own method name, and throws it
        // on. The whole text is compared, so renaming the method in the trace breaks this check.
        EXPECT_EQ("handler failed\ncInputManagerUI::mouseReleased", trace);
    }
}

TEST_F(InputRouter, ShutdownUnregistersThenReportsTheFirstLeftoverTable)
{
    // Bindings pile up from case to case, and the newest one is named each time although the older
    // tables are still filled. Shut-down must therefore check in the reverse of this list: key
    // press, key release, mouse move, mouse press, mouse release.
    struct
    {
        void (*bind)(cInputManagerUI&, cView*);
        const char* message;
    } const cases[] = {
        {[](cInputManagerUI& r, cView* v) { r.bindMouseRelease(v, pressA); }, "There are binded mouse release events"},
        {[](cInputManagerUI& r, cView* v) { r.bindMousePress(v, pressA); }, "There are binded mouse press events"},
        {[](cInputManagerUI& r, cView* v) { r.bindMouseMove(v, moveM); }, "There are binded mouse move events"},
        {[](cInputManagerUI& r, cView* v) { r.bindKeyRelease(v, keyK); }, "There are binded key release events"},
        {[](cInputManagerUI& r, cView* v) { r.bindKeyPress(v, keyK); }, "There are binded key press events"},
    };
    cView* view = makeView("v");
    // Each case adds one more table; the earliest in check order is reported.
    for (const auto& c : cases)
    {
        c.bind(mRouter, view);
        // The previous round's failed shut-down took the listeners away, so the router has to
        // register again. This also shows that it can be initialised after such a failure.
        mRouter.initialise();
        EXPECT_TRUE(mInput.hasKeyListener(&mRouter));
        EXPECT_TRUE(mInput.hasMouseListener(&mRouter));
        // Initialising registers the router for keys and mouse but not for touch; the touch test
        // below calls the router directly.
        EXPECT_FALSE(mInput.hasMultiTouchListener(&mRouter));
        try
        {
            mRouter.shutdown();
            // Does not leave the test function as FAIL would, so the listener checks and the
            // remaining cases still run.
            ADD_FAILURE() << "shutdown with bindings must throw";
        }
        catch (const Ogre::InternalErrorException& error)
        {
            EXPECT_EQ(c.message, error.getDescription());
            EXPECT_EQ("void cInputManagerUI::shutdown()", error.getSource());
            EXPECT_STREQ("components/ui/input/uiInputManager", error.getFile());
        }
        EXPECT_FALSE(mInput.hasKeyListener(&mRouter)) << "listeners leave before the check";
        EXPECT_FALSE(mInput.hasMouseListener(&mRouter));
    }
}

TEST_F(InputRouter, TouchTablesStayEmptyAndTouchEventsStillMoveThePointer)
{
    cView* view = makeView("v");
    // A null handler is accepted here: the question is answered with false, and the unbinding that
    // follows changes nothing.
    EXPECT_FALSE(mRouter.isTouchPressedBinded(view, nullptr));
    mRouter.unbindTouchPressed(view, nullptr);
    OIS::MultiTouchState touch;
    touch.X.abs = 30;
    touch.Y.abs = 40;
    EXPECT_FALSE(mRouter.touchPressed(OIS::MultiTouchEvent(nullptr, touch)));
    // The position is updated although no touch handler exists. Without a sprite manager in this
    // test, the pixels arrive unchanged.
    EXPECT_EQ(cVector2(30, 40), mRouter.getPointerPosition());
}

TEST(UIListenerBases, RegisterForTheirLifeAndAnswerTrueByDefault)
{
    // Declared before the listeners because their constructors register with the service, which
    // must still exist when they are destroyed.
    test::cFakeInputService input;
    const OIS::MouseState state;
    const OIS::MouseEvent mouse(nullptr, state);
    auto keys = std::make_unique<cKeyEvents>();
    auto mice = std::make_unique<cMouseEvents>();
    // The service knows a listener by its base class address. After the reset below this pointer
    // serves just for that lookup and must not be dereferenced.
    OIS::KeyListener* keyListener = keys.get();
    OIS::MouseListener* mouseListener = mice.get();
    EXPECT_TRUE(input.hasKeyListener(keyListener));
    EXPECT_TRUE(input.hasMouseListener(mouseListener));
    EXPECT_TRUE(keys->keyPressed(OIS::KeyEvent(nullptr, OIS::KC_A, 0)));
    EXPECT_TRUE(keys->keyReleased(OIS::KeyEvent(nullptr, OIS::KC_A, 0)));
    EXPECT_TRUE(mice->mouseMoved(mouse));
    EXPECT_TRUE(mice->mousePressed(mouse, OIS::MB_Left));
    EXPECT_TRUE(mice->mouseReleased(mouse, OIS::MB_Right));

    keys.reset();
    EXPECT_FALSE(input.hasKeyListener(keyListener));
    // A mouse base that someone else unregistered goes quietly.
    input.unregisterMouseListener(mouseListener);
    EXPECT_NO_THROW(mice.reset());
}

TEST(UIListenerBases, NeedAnInputService)
{
    // No fake service is alive in this test, so the constructors have nothing to register with and
    // must throw instead of leaving a listener that hears nothing.
    EXPECT_THROW(cKeyEvents(), Ogre::InvalidStateException);
    EXPECT_THROW(cMouseEvents(), Ogre::InvalidStateException);
}

TEST(DebugUI, F9TogglesBatchColoursAndNoKeyIsConsumed)
{
    test::cFakeInputService input;
    cSpriteManager sprites;
    cDebugUI debug;
    EXPECT_TRUE(input.hasKeyListener(&debug));

    input.pressKey(OIS::KC_F9);
    // toggleDebugColours flips the switch and returns the new state, so asking also changes it. F9
    // turned the colours on and this call turns them off. Had F9 done nothing, the call would
    // return true.
    EXPECT_TRUE(sprites.toggleDebugColours() == false) << "F9 switched it on, so toggling turns it off";
    input.pressKey(OIS::KC_F8);
    // The colours were off after the previous toggle and F8 leaves them so, which is why this
    // toggle returns true.
    EXPECT_TRUE(sprites.toggleDebugColours()) << "other keys change nothing";
    EXPECT_FALSE(debug.keyPressed(OIS::KeyEvent(nullptr, OIS::KC_F9, 0)));
    EXPECT_FALSE(debug.keyReleased(OIS::KeyEvent(nullptr, OIS::KC_F9, 0)));
}
