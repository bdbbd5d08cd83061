/*
 * Exercises the single-instance base class, the trace that rethrowTraced extends, and the name
 * generators and constant tables. A thrown value passes through nested handlers; each hands
 * rethrowTraced its signature and throws the lengthened trace on as a String. That trace also
 * lives in the one string behind callStack(), which outlasts a test, so the cases that depend on
 * its earlier content set or clear it first.
 */
#include "tezTestLog.h"
#include "utils/tezCallStack.h"
#include "utils/tezGlobals.h"
#include "utils/tezSingleton.h"

#include <OgreException.h>
#include <gtest/gtest.h>

using namespace tez;

namespace
{
    class cService : public cSingleton<cService>
    {
    public:
        explicit cService(int _id) : mId(_id) {}
        int mId;
    };

    void inner()
    {
        try
        {
            throw String("disk full");
        }
        catch (...)
        {
            // Only the signature is passed, so the call has to stand inside a handler, where the
            // exception in flight can still be looked up.
            rethrowTraced("void cInner::save()");
        }
    }

    void outer()
    {
        try
        {
            inner();
        }
        catch (...)
        {
            rethrowTraced("void cOuter::run()");
        }
    }
}

TEST(Singleton, SecondInstanceThrowsAndKeepsTheFirst)
{
    cService first(1);
    try
    {
        cService second(2);
        FAIL() << "a second instance was built";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ("Object already exist.", e.getDescription());
    }
    // The second object never finished its construction, so no cService destructor ran for it and
    // the first stays published.
    ASSERT_EQ(&first, cService::getInstance());
    EXPECT_EQ(1, cService::getInstance()->mId);
}

namespace
{
    struct sOtherBase
    {
        // Gives this base a size of its own, so that a base listed after it can lie at a nonzero
        // offset.
        virtual ~sOtherBase() = default;
        int mPadding = 7;
    };

    // The singleton base second: the published pointer must be the whole object's.
    class cSecondBase : public sOtherBase, public cSingleton<cSecondBase>
    {
    public:
        int mValue = 5;
    };
}

TEST(Singleton, TheInstanceIsTheWholeObjectWhereverTheBaseLies)
{
    cSecondBase service;
    EXPECT_EQ(&service, cSecondBase::getInstance());
    EXPECT_EQ(5, cSecondBase::getInstance()->mValue);
}

TEST(Singleton, DeletedInstanceCanBeBuiltAgain)
{
    {
        cService first(1);
    }
    EXPECT_EQ(nullptr, cService::getInstance());
    cService again(3);
    EXPECT_EQ(&again, cService::getInstance());
}

TEST(CallStack, StringThrownTwoMethodsDeepGivesThreeLines)
{
    try
    {
        outer();
        FAIL();
    }
    catch (const String& e)
    {
        // inner() handles the exception before outer(), so the innermost signature comes first.
        EXPECT_EQ("disk full\nvoid cInner::save()\nvoid cOuter::run()", e);
        EXPECT_EQ(e, callStack());
        EXPECT_EQ("Call stack: \ndisk full\nvoid cInner::save()\nvoid cOuter::run()\n\"Restart game please\"",
                  formatFatalError(e));
    }
}

TEST(CallStack, CharPointerStartsANewTrace)
{
    // Leftover text that must be gone from the result, since a thrown character pointer replaces
    // the trace.
    callStack() = "old trace";
    try
    {
        try
        {
            throw "no memory";
        }
        catch (...)
        {
            rethrowTraced("void cA::f()");
        }
    }
    catch (const String& e)
    {
        EXPECT_EQ("no memory\nvoid cA::f()", e);
    }
}

TEST(CallStack, LibraryExceptionAppendsToThePresentTraceAndLogsItsText)
{
    test::cCapturedLog log;
    callStack().clear();
    try
    {
        try
        {
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "bad size", "here");
        }
        catch (...)
        {
            rethrowTraced("void cA::g()");
        }
    }
    catch (const String& e)
    {
        // The cleared trace gains only a newline and the signature; the library's text goes to the
        // log.
        EXPECT_EQ("\nvoid cA::g()", e);
    }
    EXPECT_TRUE(log.contains("bad size"));
    // The trace keeps only signatures; the cause is kept for the fatal-error report.
    EXPECT_EQ("bad size", lastErrorCause());
}

TEST(Globals, NameGeneratorsCountFromOneAndAwardKeysSkipThree)
{
    // The counters live on between calls, so these numbers hold only if nothing in the process
    // drew a name earlier.
    EXPECT_EQ("Sound_1", nameGenerator(NG_SOUND).generate());
    EXPECT_EQ("Sound_2", nameGenerator(NG_SOUND).generate());
    EXPECT_EQ("table_order1", nameGenerator(NG_TABLE_ORDER).generate());
    EXPECT_STREQ("AWARD04_X_COURIER_DEPARTURE", AWARD_KEYS[2]);
    EXPECT_STREQ("GameData", GAME_DATA_GROUP);
    EXPECT_EQ(64u, String(BASE64_ALPHABET).size());
}
