// The owner of the current player's profile: replacing saves the profile
// that goes before the next one loads, an empty name leaves none current, and
// the owner's end saves the last one.
#include "core/tezPlayerProfile.h"
#include "tezTestProfile.h"

namespace
{
    using namespace tez;
    using namespace tez::test;

    using PlayerProfile = cProfileTest;

    TEST_F(PlayerProfile, ReplacingSavesTheOneThatGoesAndLoadsTheNext)
    {
        createProfiles({"Ann", "Bob"});
        auto owner = std::make_unique<cPlayerProfile>();

        cProfile* ann = owner->replace(UTFString("Ann"));
        ASSERT_EQ(cProfile::getInstance(), ann);
        ann->setInt("coins", 7);
        cProfile* bob = owner->replace(UTFString("Bob"));
        ASSERT_EQ(cProfile::getInstance(), bob);
        EXPECT_EQ(cXml::decodeUtf8("Bob"), bob->mName);

        EXPECT_EQ(nullptr, owner->replace(UTFString()));
        EXPECT_EQ(nullptr, cProfile::getInstance()) << "an empty name leaves no profile current";
        EXPECT_EQ(7, owner->replace(UTFString("Ann"))->getInt("coins")) << "Ann was saved as she went";

        owner->replace(UTFString("Ann"))->setInt("coins", 9);
        owner.reset();
        EXPECT_EQ(nullptr, cProfile::getInstance());
        EXPECT_EQ(9, open("Ann")->getInt("coins")) << "the owner's end saves the current profile";
    }

    TEST_F(PlayerProfile, ReleaseLeavesNoneAndAFailedLoadLeavesNoneEither)
    {
        cPlayerProfile owner;
        owner.replace(UTFString("Ann"));
        owner.release();
        EXPECT_EQ(nullptr, cProfile::getInstance());
        owner.release();

        // A profile somebody else holds makes a second one impossible: the
        // owner reports it and holds nothing.
        std::unique_ptr<cProfile> other = open("Bob");
        EXPECT_THROW(owner.replace(UTFString("Ann")), String);
        EXPECT_EQ(other.get(), cProfile::getInstance());
    }
}
