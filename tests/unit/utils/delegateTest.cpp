// The one-argument method delegate: calling and comparing.
#include "utils/tezMethodDelegate1.h"

#include <gtest/gtest.h>
#include <memory>

namespace delegate_test
{
    // Both methods have the same signature, so delegates to them have the same type and differ
    // only in the member pointer they hold.
    struct sCounter
    {
        void add(int _amount) { mTotal += _amount; }
        void subtract(int _amount) { mTotal -= _amount; }
        int mTotal = 0;
    };

    typedef tez::delegates::IDelegate1<int> tDelegate;
    typedef tez::delegates::cMethodDelegate1<sCounter, int> tCounterDelegate;

    // A delegate of another class.
    class cOtherDelegate : public tDelegate
    {
    public:
        tez::Bool isType(const std::type_info& _type) const override { return _type == typeid(cOtherDelegate); }
        void invoke(int) override {}
        tez::Bool compare(const tDelegate* _other) const override { return _other == this; }
    };

    TEST(delegateTest, InvokeCallsTheMemberOnTheObject)
    {
        sCounter counter;
        // The first argument is the link, a plain address kept for later comparison. It may be
        // null and plays no part in the call, which goes to the counter: 5 + 2 = 7.
        std::unique_ptr<tDelegate> add = std::make_unique<tCounterDelegate>(nullptr, &counter, &sCounter::add);
        add->invoke(5);
        add->invoke(2);
        EXPECT_EQ(7, counter.mTotal);
    }

    TEST(delegateTest, DelegatesAreEqualWhenTheyCallTheSameMemberOnTheSameObject)
    {
        sCounter first;
        sCounter second;
        const tCounterDelegate addFirst(nullptr, &first, &sCounter::add);
        // Has another link but the same object and member, and must still equal addFirst:
        // comparing two delegates ignores the link.
        const tCounterDelegate addFirstAgain(&second, &first, &sCounter::add);
        const tCounterDelegate addSecond(nullptr, &second, &sCounter::add);
        const tCounterDelegate subtractFirst(nullptr, &first, &sCounter::subtract);
        // Shares the interface but not the class, so compare has to find out the type before it
        // looks at an object or member.
        const cOtherDelegate otherClass;
        const struct
        {
            const char* name;
            const tDelegate* other;
            bool equal;
        } cases[] = {
            {"same object and member, other link", &addFirstAgain, true},
            {"other object", &addSecond, false},
            {"other member", &subtractFirst, false},
            {"other delegate class", &otherClass, false},
            {"none", nullptr, false},
        };
        for (const auto& test : cases)
        {
            SCOPED_TRACE(test.name);
            EXPECT_EQ(test.equal, addFirst.compare(test.other));
        }
        EXPECT_TRUE(addFirst.isType(typeid(tCounterDelegate)));
        EXPECT_FALSE(addFirst.isType(typeid(cOtherDelegate)));
    }

    TEST(delegateTest, ComparingWithALinkMatchesTheLinkItWasMadeWith)
    {
        sCounter counter;
        int link = 0;
        const tCounterDelegate linked(&link, &counter, &sCounter::add);
        const tCounterDelegate unlinked(nullptr, &counter, &sCounter::add);
        // The const void pointer selects the overload that compares links instead of delegates.
        EXPECT_TRUE(linked.compare(static_cast<const void*>(&link)));
        // The address of the called object is not the link, so it does not match.
        EXPECT_FALSE(linked.compare(static_cast<const void*>(&counter)));
        // A null link is a value like any other: a delegate made without a link matches null.
        EXPECT_TRUE(unlinked.compare(static_cast<const void*>(nullptr)));
    }
}
