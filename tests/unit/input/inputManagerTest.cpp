// The input manager without a window: listener registries, dispatch of
// synthetic device events, touch replay to mouse listeners, shut-down.
#include "input/tezInputManager.h"
#include "tezTestInputRecorder.h"
#include "tezTestLog.h"

#include <OgreException.h>
#include <functional>
#include <gtest/gtest.h>

using namespace tez;

namespace
{
    using test::cInputRecorder;

    // Gives each test a fresh manager, an empty journal and three recorders that write into it
    // under their own letter. The order of the members matters, because C++ constructs them from
    // top to bottom and destroys them in reverse.
    class InputManagerTest : public testing::Test
    {
    protected:
        // Declared before the manager so that it is there first and goes last. Lines logged while
        // the manager is built or destroyed fall within its lifetime.
        test::cCapturedLog mLog;
        cInputManager mInput;
        // Must stay above the recorders, whose initialisers use it. Sharing one journal is what
        // makes the order between different listeners visible.
        std::vector<std::string> mJournal;
        cInputRecorder mA{"A", mJournal};
        cInputRecorder mB{"B", mJournal};
        cInputRecorder mC{"C", mJournal};
    };

    // Builds a touch whose six axis values all differ, whatever the tests pass for X and Y here,
    // so a swapped axis or a mix-up of abs and rel shows in the replay test. The 640 by 480 size
    // also differs from a mouse state's default of 50 by 50.
    OIS::MultiTouchState touchAt(int _x, int _y)
    {
        OIS::MultiTouchState touch;
        touch.width = 640;
        touch.height = 480;
        touch.X.abs = _x;
        touch.X.rel = 3;
        touch.Y.abs = _y;
        touch.Y.rel = -4;
        touch.Z.abs = 7;
        touch.Z.rel = 1;
        return touch;
    }

    // One kind of listener registry, reached through the manager.
    struct sRegistryCase
    {
        // Put into the failure messages, since one loop runs all the registries and a line number
        // alone would not tell which one failed.
        const char* kind;
        std::function<void(cInputManager&, cInputRecorder*)> add;
        std::function<void(cInputManager&, cInputRecorder*)> remove;
        std::function<bool(cInputManager&, cInputRecorder*)> has;
        // The expected exception descriptions, for adding a listener twice and for removing one
        // that is not there.
        const char* already;
        const char* missing;
        // The expected exception sources. They are compared as whole strings, so renaming a method
        // or its parameter in the manager's text means changing the table too.
        const char* addSource;
        const char* removeSource;
    };

    // Lambdas hide the differently named methods, so one test body can serve every kind. A
    // recorder pointer converts to whichever listener interface the method takes. The texts differ
    // in small ways between rows, such as "MultiTouch" and "multitouch", and have to match letter
    // for letter.
    const sRegistryCase REGISTRIES[] = {
        {"key",
         [](cInputManager& m, cInputRecorder* l) { m.registerKeyListener(l); },
         [](cInputManager& m, cInputRecorder* l) { m.unregisterKeyListener(l); },
         [](cInputManager& m, cInputRecorder* l) { return m.hasKeyListener(l); },
         "Key listener already registered", "Specified key listener doesn't exist",
         "void cInputManager::registerKeyListener(KeyListener *keyListener)",
         "void cInputManager::unregisterKeyListener(KeyListener *keyListener)"},
        {"mouse",
         [](cInputManager& m, cInputRecorder* l) { m.registerMouseListener(l); },
         [](cInputManager& m, cInputRecorder* l) { m.unregisterMouseListener(l); },
         [](cInputManager& m, cInputRecorder* l) { return m.hasMouseListener(l); },
         "Mouse listener already registered", "Specified mouse listener doesn't exist",
         "void cInputManager::registerMouseListener(MouseListener *mouseListener)",
         "void cInputManager::unregisterMouseListener(MouseListener *mouseListener)"},
        {"multi-touch",
         [](cInputManager& m, cInputRecorder* l) { m.registerMultiTouchListener(l); },
         [](cInputManager& m, cInputRecorder* l) { m.unregisterMultiTouchListener(l); },
         [](cInputManager& m, cInputRecorder* l) { return m.hasMultiTouchListener(l); },
         "MultiTouch listener already registered", "Specified multitouch listener doesn't exist",
         "void cInputManager::registerMultiTouchListener(MultiTouchListener *multiTouchListener)",
         "void cInputManager::unregisterMultiTouchListener(MultiTouchListener *multiTouchListener)"},
        {"zoom",
         [](cInputManager& m, cInputRecorder* l) { m.registerZoomListener(l); },
         [](cInputManager& m, cInputRecorder* l) { m.unregisterZoomListener(l); },
         [](cInputManager& m, cInputRecorder* l) { return m.hasZoomListener(l); },
         "Zoom listener already registered", "Specified zoom listener doesn't exist",
         "void cInputManager::registerZoomListener(ZoomListener *zoomListener)",
         "void cInputManager::unregisterZoomListener(ZoomListener *zoomListener)"},
    };

    // The duplicate-item and item-not-found codes are one code in this OGRE:
    // what tells the errors apart is their text.
    void expectItemError(const std::function<void()>& _call, const char* _description,
                         const char* _source, const char* _kind)
    {
        // Only the item exception is caught. Another type passes through to GoogleTest and fails
        // the test there.
        try
        {
            _call();
            // Reached only when the call returned normally. The failure is not fatal, so the loop
            // over the registries goes on and reports the others too.
            ADD_FAILURE() << _kind << ": no exception for \"" << _description << "\"";
        }
        catch (const Ogre::ItemIdentityException& e)
        {
            EXPECT_EQ(_description, e.getDescription()) << _kind;
            EXPECT_EQ(_source, e.getSource()) << _kind;
            // The file is a C string, so its characters are compared. EXPECT_EQ on two such
            // pointers would compare addresses.
            EXPECT_STREQ("src/input/tezInputManager", e.getFile()) << _kind;
        }
    }
}

TEST_F(InputManagerTest, IsTheInputSingletonAndOnlyOne)
{
    EXPECT_EQ(&mInput, iInputManager::getInstance());
    // The constructor itself has to throw. The check after it makes sure the failed attempt
    // neither replaced nor cleared the instance already in place.
    EXPECT_THROW(cInputManager second, Ogre::ItemIdentityException);
    EXPECT_EQ(&mInput, iInputManager::getInstance());
}

TEST_F(InputManagerTest, RegistriesRefuseDuplicatesAndUnknownListenersWithTheirTexts)
{
    // Takes each registry through the same steps: remove an unknown listener, add two, add one
    // again, remove it, remove it again. The second recorder is there to show that neither the
    // refused add nor the removal disturbs its neighbour.
    for (const sRegistryCase& c : REGISTRIES)
    {
        EXPECT_FALSE(c.has(mInput, &mA)) << c.kind;
        expectItemError([&] { c.remove(mInput, &mA); }, c.missing,
                        c.removeSource, c.kind);

        c.add(mInput, &mA);
        c.add(mInput, &mB);
        EXPECT_TRUE(c.has(mInput, &mA)) << c.kind;
        expectItemError([&] { c.add(mInput, &mA); }, c.already,
                        c.addSource, c.kind);

        c.remove(mInput, &mA);
        EXPECT_FALSE(c.has(mInput, &mA)) << c.kind;
        EXPECT_TRUE(c.has(mInput, &mB)) << c.kind;
        // A listener that was removed must give the same error as one that was never added.
        expectItemError([&] { c.remove(mInput, &mA); }, c.missing,
                        c.removeSource, c.kind);
        c.remove(mInput, &mB);
    }
}

TEST_F(InputManagerTest, RegistriesAreSeparatePerKind)
{
    // One recorder implements all the listener interfaces, so a registry shared between kinds
    // would show up as a true answer in one of the checks below.
    mInput.registerKeyListener(&mA);
    EXPECT_TRUE(mInput.hasKeyListener(&mA));
    EXPECT_FALSE(mInput.hasMouseListener(&mA));
    EXPECT_FALSE(mInput.hasMultiTouchListener(&mA));
    EXPECT_FALSE(mInput.hasZoomListener(&mA));
    mInput.registerMouseListener(&mA); // the same object in another registry is fine
    mInput.unregisterKeyListener(&mA);
    mInput.unregisterMouseListener(&mA);
}

TEST_F(InputManagerTest, DeviceEventsReachTheirListenersInRegistrationOrder)
{
    // Keys are registered B then A, the mouse A then B. The opposite orders make sure the journal
    // follows registration and not the recorders' names or addresses.
    mInput.registerKeyListener(&mB);
    mInput.registerKeyListener(&mA);
    mInput.registerMouseListener(&mA);
    mInput.registerMouseListener(&mB);
    // Registered but absent from the expected journal: key and mouse events must not reach touch
    // listeners.
    mInput.registerMultiTouchListener(&mC);

    OIS::MouseState state;
    state.X.abs = 100;
    state.Y.abs = 90;
    const OIS::MouseEvent mouse(nullptr, state);
    EXPECT_TRUE(mInput.keyPressed(OIS::KeyEvent(nullptr, OIS::KC_A, 'a')));
    EXPECT_TRUE(mInput.keyReleased(OIS::KeyEvent(nullptr, OIS::KC_A, 'a')));
    EXPECT_TRUE(mInput.mouseMoved(mouse));
    EXPECT_TRUE(mInput.mousePressed(mouse, OIS::MB_Right));
    EXPECT_TRUE(mInput.mouseReleased(mouse, OIS::MB_Middle));

    // The numbers are OIS codes: KC_A is 30, MB_Right is 1 and MB_Middle is 2.
    const std::vector<std::string> expected = {
        "B:keyPressed 30", "A:keyPressed 30", "B:keyReleased 30", "A:keyReleased 30",
        "A:mouseMoved", "B:mouseMoved", "A:mousePressed 1", "B:mousePressed 1",
        "A:mouseReleased 2", "B:mouseReleased 2"};
    EXPECT_EQ(expected, mJournal);
    EXPECT_EQ(100, mB.mLastMouseState.X.abs);
    EXPECT_EQ(90, mB.mLastMouseState.Y.abs);

    // The recorders are declared after the manager and so destroyed before it. Taking them out
    // here keeps the manager from holding pointers to objects that are gone.
    mInput.unregisterKeyListener(&mA);
    mInput.unregisterKeyListener(&mB);
    mInput.unregisterMouseListener(&mA);
    mInput.unregisterMouseListener(&mB);
    mInput.unregisterMultiTouchListener(&mC);
}

TEST_F(InputManagerTest, ChangesDuringADispatchCountFromTheNextEvent)
{
    mInput.registerMouseListener(&mA);
    mInput.registerMouseListener(&mB);
    // A leaves and brings C in while the first event is being handed out.
    mA.mOnMouse = [this] {
        // Runs inside A's own handler, so the registry changes while the manager is still handing
        // out the event.
        mInput.unregisterMouseListener(&mA);
        mInput.registerMouseListener(&mC);
    };

    const OIS::MouseState state;
    mInput.mouseMoved(OIS::MouseEvent(nullptr, state));
    mInput.mouseMoved(OIS::MouseEvent(nullptr, state));

    // The first event goes to A and B, as registered when it began: A's leaving does not make it
    // skip B, and C is not yet served. The second goes to B and then C, which was registered last.
    const std::vector<std::string> expected = {"A:mouseMoved", "B:mouseMoved", "B:mouseMoved",
                                               "C:mouseMoved"};
    EXPECT_EQ(expected, mJournal);

    // A listener removing a later one does not stop that one getting the current event.
    mJournal.clear();
    mB.mOnMouse = [this] { mInput.unregisterMouseListener(&mC); };
    mInput.mouseMoved(OIS::MouseEvent(nullptr, state));
    mInput.mouseMoved(OIS::MouseEvent(nullptr, state));
    // The first event still reaches B and C. The second reaches B alone.
    EXPECT_EQ((std::vector<std::string>{"B:mouseMoved", "C:mouseMoved", "B:mouseMoved"}), mJournal);
    mInput.unregisterMouseListener(&mB);
}

TEST_F(InputManagerTest, TouchEventsGoToTouchListenersThenToMouseListenersAsLeftButton)
{
    // One kind of touch event and the complete journal it must leave, touch listener first.
    struct sCase
    {
        std::function<bool(cInputManager&, const OIS::MultiTouchEvent&)> raise;
        std::vector<std::string> journal;
    };
    // Move, press and release are replayed to the mouse listeners, with button 0, the left one,
    // for press and release. A cancelled touch is not replayed, so its journal has one entry.
    const sCase cases[] = {
        {[](cInputManager& m, const OIS::MultiTouchEvent& e) { return m.touchMoved(e); },
         {"C:touchMoved", "A:mouseMoved", "B:mouseMoved"}},
        {[](cInputManager& m, const OIS::MultiTouchEvent& e) { return m.touchPressed(e); },
         {"C:touchPressed", "A:mousePressed 0", "B:mousePressed 0"}},
        {[](cInputManager& m, const OIS::MultiTouchEvent& e) { return m.touchReleased(e); },
         {"C:touchReleased", "A:mouseReleased 0", "B:mouseReleased 0"}},
        {[](cInputManager& m, const OIS::MultiTouchEvent& e) { return m.touchCancelled(e); },
         {"C:touchCancelled"}},
    };
    mInput.registerMouseListener(&mA);
    mInput.registerMouseListener(&mB);
    mInput.registerMultiTouchListener(&mC);

    const OIS::MultiTouchState touch = touchAt(120, 80);
    for (const sCase& c : cases)
    {
        mJournal.clear();
        // A non-null marker, so that finding nullptr afterwards proves the replay set it. The
        // touch event carries a different marker, 2, so passing on the touch's device would be
        // noticed as well. Neither address points at an object, so nothing on the way may
        // dereference them.
        mB.mLastDevice = reinterpret_cast<const OIS::Object*>(1);
        // Without this reset the state left by the previous case could satisfy the checks below.
        mB.mLastMouseState = OIS::MouseState();
        EXPECT_TRUE(c.raise(mInput, OIS::MultiTouchEvent(reinterpret_cast<OIS::Object*>(2), touch)));
        EXPECT_EQ(c.journal, mJournal);
        // A single entry means only the touch listener was called, so there is no mouse state to
        // look at.
        if (c.journal.size() == 1)
            continue;

        // The replayed mouse event: the touch's axes in a default-sized state, no device.
        const OIS::MouseState& state = mB.mLastMouseState;
        EXPECT_EQ(nullptr, mB.mLastDevice);
        // 50 by 50 is what OIS gives a new mouse state. The touch's 640 by 480 must not be copied
        // into it.
        EXPECT_EQ(50, state.width);
        EXPECT_EQ(50, state.height);
        // Stays 0 even for a press: the left button is passed only as the argument of the call,
        // not as a bit in the state.
        EXPECT_EQ(0, state.buttons);
        EXPECT_EQ(120, state.X.abs);
        EXPECT_EQ(3, state.X.rel);
        EXPECT_EQ(80, state.Y.abs);
        EXPECT_EQ(-4, state.Y.rel);
        EXPECT_EQ(7, state.Z.abs);
        EXPECT_EQ(1, state.Z.rel);
    }

    mInput.unregisterMouseListener(&mA);
    mInput.unregisterMouseListener(&mB);
    mInput.unregisterMultiTouchListener(&mC);
}

TEST_F(InputManagerTest, TouchWithoutMouseListenersReachesOnlyTouchListeners)
{
    mInput.registerMultiTouchListener(&mA);
    mInput.registerMultiTouchListener(&mB);
    // With no mouse listener there is nobody to replay to, and the touch listeners must still be
    // served, in the order they registered.
    mInput.touchPressed(OIS::MultiTouchEvent(nullptr, touchAt(1, 2)));
    EXPECT_EQ((std::vector<std::string>{"A:touchPressed", "B:touchPressed"}), mJournal);
    mInput.unregisterMultiTouchListener(&mA);
    mInput.unregisterMultiTouchListener(&mB);
}

TEST_F(InputManagerTest, WithoutDevicesKeysAreUpAndThereIsNoCursor)
{
    // No device has been created, so this must return without one to poll.
    mInput.capture();
    EXPECT_FALSE(mInput.isKeyDown(OIS::KC_A));
    // The request has to be accepted quietly and change nothing, as there is no mouse to show a
    // cursor for.
    mInput.setCursorVisible(true);
    EXPECT_FALSE(mInput.isCursorVisible());
}

TEST_F(InputManagerTest, ShutdownWithLeftoverListenersLogsErrorsAndGoesOn)
{
    mInput.registerKeyListener(&mA);
    mInput.registerMouseListener(&mA);
    mInput.registerMultiTouchListener(&mA);
    // A zoom listener is left behind too, but the expected log has no line for it.
    mInput.registerZoomListener(&mA);

    EXPECT_NO_THROW(mInput.shutdown());

    const std::vector<std::string> expected = {
        "-*- Shutdown Input manager -*-",
        "Error: There are registered key listeners. Check if you have unregister all listeners, before shutdown",
        "Error: There are registered mouse listeners. Check if you have unregister all listeners, before shutdown",
        "Error: There are registered multitouch listeners. Check if you have unregister all listeners, before shutdown"};
    // The whole log is compared, so an extra line or another order of the errors fails the test as
    // much as a lost one.
    EXPECT_EQ(expected, mLog.lines());
}

TEST_F(InputManagerTest, ShutdownWithOnlyAZoomListenerLeftIsClean)
{
    mInput.registerZoomListener(&mA);
    EXPECT_NO_THROW(mInput.shutdown());
    EXPECT_EQ(std::vector<std::string>{"-*- Shutdown Input manager -*-"}, mLog.lines());
    // Shutting down does not empty this registry: the listener is still found afterwards.
    EXPECT_TRUE(mInput.hasZoomListener(&mA));
}
