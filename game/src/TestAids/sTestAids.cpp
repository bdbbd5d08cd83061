/*
 * Turns environment variables into one sTestAids value, with a reader each for flags, texts and
 * counts. The result holds copies, so later changes to the environment do not reach it.
 */
#include "TestAids/sTestAids.h"

#include <algorithm>
#include <cstdlib>

namespace
{
    // Presence alone decides, so a variable set to "0" also turns its flag on.
    tez::Bool isSet(const char* _name)
    {
        return std::getenv(_name) != nullptr;
    }

    // The variable's text; empty when it is not set.
    tez::String text(const char* _name)
    {
        const char* value = std::getenv(_name);
        return value ? value : "";
    }

    // Negative numbers are cut to 0 before the cast, which would otherwise wrap them to huge
    // counts: "-5" gives 0, "60" gives 60.
    tez::UInt count(const char* _name)
    {
        return tez::UInt(std::max(0, std::atoi(text(_name).c_str())));
    }
}

sTestAids sTestAids::fromEnvironment()
{
    sTestAids aids;
    aids.mServeWishes = isSet("TEZ_TEST_SERVE_WISHES");
    aids.mShowPlaces = isSet("TEZ_TEST_SHOW_PLACES");
    aids.mWish = text("TEZ_TEST_WISH");
    aids.mExtraDevice = text("TEZ_TEST_DEVICE");
    aids.mAnnounceRecipes = isSet("TEZ_TEST_NEW_RECIPES");
    aids.mHire = text("TEZ_TEST_HIRE");
    aids.mTutorialTaught = isSet("TEZ_TEST_TUTORIAL_TAUGHT");
    aids.mComicsSeen = isSet("TEZ_TEST_COMICS_SEEN");
    aids.mWatchDay = isSet("TEZ_TEST_WATCH_DAY");
    aids.mAward = text("TEZ_TEST_AWARD");
    aids.mQuests = text("TEZ_TEST_QUESTS");
    aids.mDepot = isSet("TEZ_TEST_DEPOT");
    aids.mRewards = text("TEZ_TEST_REWARD");
    aids.mSaveEvery = count("TEZ_TEST_SAVE_EVERY");
    aids.mLargestCafe = isSet("TEZ_TEST_LARGEST_CAFE");
    aids.mSoakWatch = count("TEZ_TEST_SOAK_WATCH");
    return aids;
}
