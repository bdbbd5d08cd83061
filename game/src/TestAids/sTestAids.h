// The aids the tests that play the game may ask for; never game features.
// Read from the environment before the start (each variable's name is
// given with its field); cTestAids applies them to every café visit.
#pragma once

#include "utils/tezTypes.h"

struct sTestAids
{
    // TEZ_TEST_SERVE_WISHES: the click on a visitor whose order the player
    // took serves it what it wished (cWishServingAid).
    tez::Bool mServeWishes = false;
    // TEZ_TEST_SHOW_PLACES: the log tells where the seated visitors, the
    // staff and the devices are seen (cWishServingAid), for the clicks of a
    // test; the player's hand serves.
    tez::Bool mShowPlaces = false;
    // TEZ_TEST_WISH: the Ids of the recipes (up to three, separated by
    // blanks) every customer wishes.
    tez::String mWish;
    // TEZ_TEST_DEVICE: "<configuration Id> <column> <row>", repeated for
    // several: devices a new café has besides its default furniture.
    tez::String mExtraDevice;
    // TEZ_TEST_NEW_RECIPES: the devices of TEZ_TEST_DEVICE are mounted as
    // a bought device is, so the recipes they make possible are announced.
    tez::Bool mAnnounceRecipes = false;
    // TEZ_TEST_HIRE: staff record Ids, separated by blanks, each with
    // ":<shop level>" for a member trained that far: every café
    // hires them as it opens (they come in through the entrance and walk to
    // their places), and the log tells where its staff stand
    // (cStaffWatchAid).
    tez::String mHire;
    // TEZ_TEST_TUTORIAL_TAUGHT: the café starts with every tutorial tip
    // done, as a café whose first day the player has played through.
    tez::Bool mTutorialTaught = false;
    // TEZ_TEST_COMICS_SEEN: a new café starts as one that has shown its
    // opening comics, and opens at once.
    tez::Bool mComicsSeen = false;
    // TEZ_TEST_WATCH_DAY: the log tells the café's day as it goes: the sign,
    // the street light, the clock, the expansion buttons, the floor's free
    // cells and the money (cCafeDayWatchAid), and where its staff stand
    // (cStaffWatchAid).
    tez::Bool mWatchDay = false;
    // TEZ_TEST_AWARD: "<award type> <amount>": every café, once loaded, adds
    // the amount to that award's counter, as if played that far.
    tez::String mAward;
    // TEZ_TEST_QUESTS: story quest Ids, separated by blanks, that begin one
    // a frame as the café opens, in this order, as a completed quest's next
    // quest does.
    tez::String mQuests;
    // TEZ_TEST_DEPOT: every café has the depot window, the crystal market
    // and the inventory (with its window and item panel), which nothing in
    // the game makes; the HUD's depot button shows on its plaque.
    tez::Bool mDepot = false;
    // TEZ_TEST_REWARD: rewards "<reward id>:<item id>:<amount>", separated
    // by blanks, that every café grants as it opens, as a quest does.
    tez::String mRewards;
    // TEZ_TEST_SAVE_EVERY: the café is saved every that many frames and
    // the log tells the play time of each save (cCafeSaveAid); 0: never.
    tez::UInt mSaveEvery = 0;
    // TEZ_TEST_LARGEST_CAFE: every café opens at the player's top level,
    // with the visitors of that level, and with every expansion bought.
    tez::Bool mLargestCafe = false;
    // TEZ_TEST_SOAK_WATCH: every that many frames the log tells the frame
    // times and the longest visit and staff stand (cSoakWatchAid); 0: never.
    tez::UInt mSoakWatch = 0;

    // The aids the environment asks for: a flag's variable set to any
    // value, a count's to a number (anything else: 0); none when no
    // variable is set.
    static sTestAids fromEnvironment();
};
