// The owner of a window made on its first use: asking whether the window is
// there makes nothing, the first caller that opens it makes it once under
// every type it is asked by, the owner's end takes it away, and a second
// owner of the same window is refused.
#include "Base/tLazyView.h"
#include "tezTestDiscard.h"
#include "tezTestUi.h"
#include "utils/tezSingleton.h"

#include <OgreException.h>
#include <gtest/gtest.h>
#include <memory>

namespace
{
    // What a caller that cannot see the window's header knows of it.
    class iProbeFace : public tez::cSingleton<iProbeFace>
    {
    public:
        virtual tez::Bool isShown() const = 0;

    protected:
        // Protected, so a caller that holds only this face cannot delete the window through it.
        ~iProbeFace() override = default;
    };

    // One object is the instance of two singletons, its own and the face's. Both bases bring a
    // getInstance, so the using-declaration below is needed to make the plain name mean the
    // window's.
    class cProbeWindow : public tez::cControl, public tez::cSingleton<cProbeWindow>, public iProbeFace
    {
    public:
        using tez::cSingleton<cProbeWindow>::getInstance;

        explicit cProbeWindow(tez::cView* _parent) : tez::cControl(_parent) { ++msMade; }

        tez::Bool isShown() const override { return isVisible(); }

        // Static, so the counts outlive the windows and can be read after a window is gone.
        static inline int msMade = 0;
        static inline int msDeleted = 0;

    protected:
        ~cProbeWindow() override { ++msDeleted; }
    };

    // The first type is the one the maker creates; the second is a further type under which the
    // same window can be asked for.
    typedef tLazyView<cProbeWindow, iProbeFace> tProbeOwner;

    class LazyView : public tez::test::cUITest
    {
    protected:
        // The counters would carry over from one test to the next. A new fixture is built for each
        // test, so clearing them here starts every test at zero.
        LazyView()
        {
            cProbeWindow::msMade = 0;
            cProbeWindow::msDeleted = 0;
        }

        // An owner that makes the window under the test's root.
        std::unique_ptr<tProbeOwner> owner()
        {
            auto made = std::make_unique<tProbeOwner>();
            // The maker only captures the fixture; mRoot is read when the window is really made.
            // Setting the maker is also the step a second owner is refused at, as the last test
            // shows.
            made->setMaker([this] { return new cProbeWindow(mRoot); });
            return made;
        }

        void TearDown() override
        {
            // Owners are locals of the test bodies, so they have ended by now. The root goes
            // before the base fixture is torn down.
            tez::test::discardNow(mRoot);
            cUITest::TearDown();
        }

        tez::cView* mRoot = new tez::cView(nullptr);
    };

    TEST_F(LazyView, AskingWhetherTheWindowIsThereMakesNothing)
    {
        const std::unique_ptr<tProbeOwner> windows = owner();
        EXPECT_EQ(nullptr, cProbeWindow::getInstance());
        EXPECT_EQ(nullptr, iProbeFace::getInstance());
        EXPECT_EQ(nullptr, windows->find());
        EXPECT_EQ(0, cProbeWindow::msMade);
    }

    TEST_F(LazyView, TheFirstCallerThatOpensItMakesItOnceUnderEveryTypeItIsAskedBy)
    {
        const std::unique_ptr<tProbeOwner> windows = owner();
        // The first request goes through the face, which proves that a caller who cannot name the
        // window's class can still cause it to be made. The request by the window's own type below
        // must then find that same object.
        iProbeFace* face = tLazyAccess<iProbeFace>::obtain();
        ASSERT_NE(nullptr, face);
        EXPECT_EQ(1, cProbeWindow::msMade);
        cProbeWindow* window = tLazyAccess<cProbeWindow>::obtain();
        EXPECT_EQ(static_cast<iProbeFace*>(window), face);
        EXPECT_EQ(window, windows->get());
        EXPECT_EQ(window, windows->find());
        EXPECT_EQ(window, cProbeWindow::getInstance());
        EXPECT_EQ(mRoot, window->getParent());
        EXPECT_EQ(1, cProbeWindow::msMade);
    }

    TEST_F(LazyView, WithoutAnOwnerNothingIsMadeButAWindowMadeElsewhereIsFound)
    {
        EXPECT_EQ(nullptr, tLazyAccess<cProbeWindow>::obtain());
        // This owner is a temporary that dies with the statement, so no owner is around when the
        // window below is made by hand.
        EXPECT_EQ(nullptr, tProbeOwner().get()) << "an owner without a maker makes nothing";
        EXPECT_EQ(0, cProbeWindow::msMade);

        // Made before any owner exists. The one construction counted at the end is this one, so
        // the owner's maker never ran.
        cProbeWindow* own = new cProbeWindow(mRoot);
        const std::unique_ptr<tProbeOwner> windows = owner();
        EXPECT_EQ(own, tLazyAccess<cProbeWindow>::obtain());
        EXPECT_EQ(static_cast<iProbeFace*>(own), tLazyAccess<iProbeFace>::obtain());
        EXPECT_EQ(1, cProbeWindow::msMade) << "the window there is the one opened";
    }

    TEST_F(LazyView, TheOwnersEndTakesTheWindowAwayAndANewOwnerMakesItAfresh)
    {
        {
            // The inner scope ends this owner while the test goes on, so what its end leaves
            // behind can be checked.
            const std::unique_ptr<tProbeOwner> windows = owner();
            cProbeWindow* window = tLazyAccess<cProbeWindow>::obtain();
            EXPECT_EQ(static_cast<iProbeFace*>(window), iProbeFace::getInstance());
        }
        // Emptied before the count is read, so the check holds even if the window's deletion was
        // put off until now.
        tez::cScavenger::freeAll();
        EXPECT_EQ(1, cProbeWindow::msDeleted);
        EXPECT_EQ(nullptr, cProbeWindow::getInstance());
        EXPECT_EQ(nullptr, tLazyAccess<iProbeFace>::obtain()) << "no owner answers any more";

        const std::unique_ptr<tProbeOwner> next = owner();
        cProbeWindow* again = tLazyAccess<cProbeWindow>::obtain();
        ASSERT_NE(nullptr, again);
        EXPECT_EQ(again, next->find());
        // One window from each owner: the ended owner's window is not revived.
        EXPECT_EQ(2, cProbeWindow::msMade);
    }

    TEST_F(LazyView, ASecondLivingOwnerIsRefusedAndTheFirstStillAnswers)
    {
        const std::unique_ptr<tProbeOwner> first = owner();
        // Creating a second owner is allowed; only giving it a maker throws.
        tProbeOwner second;
        EXPECT_THROW(second.setMaker([this] { return new cProbeWindow(mRoot); }), Ogre::Exception);
        cProbeWindow* window = tLazyAccess<cProbeWindow>::obtain();
        EXPECT_EQ(window, first->find());
        // The window exists by now, yet the refused owner reports none: its find does not fall
        // back on the window's singleton.
        EXPECT_EQ(nullptr, second.find());
        EXPECT_EQ(1, cProbeWindow::msMade);
    }
}
