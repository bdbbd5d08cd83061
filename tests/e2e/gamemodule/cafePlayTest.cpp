// The cafe executable played headless, as scripts/play.sh --headless does:
// straight into the last player's café, a screenshot, and an end that saves
// the café for the next start.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestImageReading.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"
#include "tezTestPixels.h"
#include "tezTestPlaySteps.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"

#include <OgreDataStream.h>
#include <OgreImage.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace
{
    using namespace std::chrono_literals;
    using tez::Color;
    using tez::test::cProcess;
    using tez::test::readTextFile;
    using cafePlay::CafePlay;
    using cafePlay::changedPixels;
    using cafePlay::gameWindow;
    using tez::test::loadPng;
    namespace fs = std::filesystem;

    // Where the screenshot shows what, on the game's 1024 x 768 window.
    struct sSpot
    {
        const char* name;
        int x;
        int y;
    };
    const sSpot ROOM[] = {{"floor in the middle", 512, 440}, {"back wall", 690, 200}, {"side wall", 400, 210}};
    // The money counter's light field and the game menu button.
    const sSpot MONEY_FIELD = {"money field", 140, 36};
    const sSpot CRYSTAL_FIELD = {"crystal field", 140, 90};
    const sSpot MENU_BUTTON = {"menu button", 970, 50};
    // A corner of the grounds around the room, which no part of the room reaches.
    const sSpot CORNER = {"corner", 8, 760};

    // Where the café save holds the cooking state of the first device of
    // configuration _config: the café's row (id, configuration, cell) is
    // followed by the device's own section (id, configuration, four point
    // counters, the mounted flag), then cook time, cook timer, portions to
    // cook and the ready portions of output 0. npos when there is none.
    size_t cookingStateOf(const std::string& _blob, const std::string& _config)
    {
        std::string name(4, '\0');
        const uint32_t length = uint32_t(_config.size());
        std::memcpy(&name[0], &length, 4);
        name += _config;
        // The café's row: name, column and row; then the device's id and name again.
        for (size_t at = _blob.find(name); at != std::string::npos; at = _blob.find(name, at + 1))
        {
            const size_t section = at + name.size() + 8;
            if (_blob.compare(section + 4, name.size(), name) == 0)
                return section + 4 + name.size() + 16 + 1;
        }
        return std::string::npos;
    }

    struct sCookingState
    {
        float cookTime;
        float cookTimer;
        uint32_t toCook;
        uint32_t ready;
        // The ready portions of the second output, after the first's.
        uint32_t ready1 = 0;
    };

    sCookingState readCooking(const std::string& _blob, size_t _at)
    {
        sCookingState state{};
        std::memcpy(&state.cookTime, &_blob[_at], 4);
        std::memcpy(&state.cookTimer, &_blob[_at + 4], 4);
        std::memcpy(&state.toCook, &_blob[_at + 8], 4);
        std::memcpy(&state.ready, &_blob[_at + 12], 4);
        std::memcpy(&state.ready1, &_blob[_at + 16], 4);
        return state;
    }

    void writeCooking(std::string& _blob, size_t _at, const sCookingState& _state)
    {
        std::memcpy(&_blob[_at], &_state.cookTime, 4);
        std::memcpy(&_blob[_at + 4], &_state.cookTimer, 4);
        std::memcpy(&_blob[_at + 8], &_state.toCook, 4);
        std::memcpy(&_blob[_at + 12], &_state.ready, 4);
        std::memcpy(&_blob[_at + 16], &_state.ready1, 4);
    }

    Color at(const Ogre::Image& _shot, const sSpot& _spot)
    {
        return _shot.getColourAt(size_t(_spot.x) * _shot.getWidth() / 1024, size_t(_spot.y) * _shot.getHeight() / 768,
                                 0);
    }
}

TEST_F(CafePlay, HeadlessPlayShowsTheCafeRoomUnderItsHud)
{
    const std::string path = std::string(tez::test::kTestsDir) + "/cafe_play.png";
    std::remove(path.c_str());
    ASSERT_EQ(0, play(240, path)) << log();
    std::cout << "screenshot: " << path << std::endl;
    const Ogre::Image shot = loadPng(path);
    ASSERT_GT(shot.getWidth(), 0u);
    const Color background = at(shot, CORNER);

    // The room: warm surfaces, red over green over blue, on the background.
    for (const sSpot& spot : ROOM)
    {
        const Color c = at(shot, spot);
        EXPECT_TRUE(c.r > c.g && c.g > c.b) << spot.name << ": " << c;
        EXPECT_FALSE(tez::test::nearColour(background, c, 0.05f)) << spot.name;
    }
    // The HUD over it: the counters' light fields and the menu button.
    for (const sSpot& spot : {MONEY_FIELD, CRYSTAL_FIELD})
    {
        const Color c = at(shot, spot);
        EXPECT_GT(c.r, 0.85f) << spot.name << ": " << c;
        EXPECT_GT(c.g, 0.85f) << spot.name << ": " << c;
        EXPECT_GT(c.b, 0.8f) << spot.name << ": " << c;
    }
    EXPECT_FALSE(tez::test::nearColour(background, at(shot, MENU_BUTTON), 0.05f));

    const std::string text = log();
    EXPECT_NE(std::string::npos, text.find("startRunning")) << text;
    EXPECT_EQ(std::string::npos, text.find("Error")) << text;
}

TEST_F(CafePlay, TheCafeIsSavedAtTheEndAndRestoredAtTheNextStart)
{
    ASSERT_EQ(0, play(60)) << log();
    const std::string first = profiles();
    EXPECT_NE(std::string::npos, first.find("\"saved\" Val=\"true\"")) << first;
    EXPECT_NE(std::string::npos, first.find("saveData")) << first;

    ASSERT_EQ(0, play(60)) << log();
    const std::string text = log();
    EXPECT_NE(std::string::npos, text.find("startRunning")) << text;
    EXPECT_EQ(std::string::npos, text.find("cannot be loaded")) << text;
    EXPECT_EQ(std::string::npos, text.find("Error")) << text;
    // One player: the second start took the first one's profile.
    EXPECT_TRUE(fs::exists(userFolder() + "profiles/00000001.xml"));
    EXPECT_FALSE(fs::exists(userFolder() + "profiles/00000002.xml"));
}

// A play in step with its test plays exactly the frames the test allows and
// stands still where it stopped; let go, it plays its frames out and tells
// that its play is over.
TEST_F(CafePlay, APlayInStepPlaysOnlyTheFramesItIsAllowed)
{
    const int kFramesPerLook = 5, kFrames = 40;
    tez::test::cPlaySteps steps(mHome.path() + "/steps", kFramesPerLook);
    std::vector<std::string> variables = env(kFrames);
    variables.insert(variables.end(), {"TEZ_TEST_TUTORIAL_TAUGHT=1", steps.variable()});
    cProcess game({cafe()}, variables);
    for (int look = 1; look <= 3; ++look)
    {
        ASSERT_TRUE(steps.advance()) << log();
        EXPECT_EQ(look * kFramesPerLook, steps.played());
        EXPECT_FALSE(steps.ended());
    }
    // Held after its fifteenth frame: the tenth was told, the twentieth never.
    EXPECT_NE(std::string::npos, log().find("Headless play: 10 frames")) << log();
    EXPECT_EQ(std::string::npos, log().find("Headless play: 20 frames")) << log();

    steps.release();
    EXPECT_EQ(0, cafePlay::waitForEnd(game, userFolder() + "tez.log")) << log();
    EXPECT_TRUE(steps.ended());
    EXPECT_EQ(kFrames, steps.played());
    EXPECT_NE(std::string::npos, log().find("Headless play: 40 frames")) << log();
}

// Saves that cannot be written do not stop the game: with a file where the
// profiles folder must be (which stops root as well), the café is played and
// the log says once that progress is not being saved.
TEST_F(CafePlay, ACafeWhoseProgressCannotBeSavedIsStillPlayed)
{
    fs::create_directories(userFolder());
    std::ofstream(userFolder() + "profiles") << "in the way";
    ASSERT_EQ(0, play(60)) << log();
    const std::string text = log();
    EXPECT_NE(std::string::npos, text.find("startRunning")) << text;
    const std::string notSaved = "progress is not being saved";
    EXPECT_NE(std::string::npos, text.find(notSaved)) << text;
    EXPECT_EQ(text.find(notSaved), text.rfind(notSaved)) << "said once: " << text;
    EXPECT_EQ("in the way", readTextFile(userFolder() + "profiles"));
}

// The first visitor of a new café comes in at the door and walks to a seat:
// between two shots of the walk the floor by the door changes while the far
// side of the room does not. A café ended mid-walk is saved with the walk,
// and the next start carries it on to the seat instead of starting it anew.
// Past the tutorial a visitor wishes what the café makes only by chance: here
// every visitor wishes an espresso.
TEST_F(CafePlay, TheFirstVisitorWalksInAndAWalkSavedMidWayCarriesOn)
{
    const std::string stem = std::string(tez::test::kTestsDir) + "/cafe_walk_in";
    const std::vector<std::string> espresso = {"TEZ_TEST_WISH=espresso"};
    ASSERT_EQ(0, play(90, stem + ".png", 30, espresso)) << log();
    std::string text = log();
    EXPECT_EQ(std::string::npos, text.find("Error")) << text;
    const size_t setOff = text.find(".moving_action_point");
    ASSERT_NE(std::string::npos, setOff) << "a visitor set off: " << text;
    ASSERT_EQ(std::string::npos, text.find(".ocupy_action_point")) << "still walking at the end: " << text;
    // The walker's name stands before its first action on its log line.
    const std::string walker = text.substr(text.rfind(' ', setOff) + 1, setOff - text.rfind(' ', setOff) - 1);

    std::cout << "screenshots: " << stem << "-60.png, " << stem << "-90.png" << std::endl;
    const Ogre::Image before = loadPng(stem + "-60.png");
    const Ogre::Image after = loadPng(stem + "-90.png");
    ASSERT_EQ(1024u, before.getWidth());
    EXPECT_GT(changedPixels(before, after, 220, 220, 160, 140, 0.02f), 200) << "the floor by the door";
    EXPECT_EQ(0, changedPixels(before, after, 560, 560, 120, 80, 0.02f)) << "the far side of the room";

    // Long enough for the slowest walker to reach the farthest seat; the
    // next visitor may come in meanwhile and walk on its own.
    ASSERT_EQ(0, play(720, "", 0, espresso)) << log();
    text = log();
    EXPECT_EQ(std::string::npos, text.find("Error")) << text;
    EXPECT_EQ(std::string::npos, text.find(walker + ".moving_action_point")) << "the walk is carried on, not restarted: " << text;
    EXPECT_NE(std::string::npos, text.find(walker + ".ocupy_action_point")) << walker << " reached its seat: " << text;
}

// A save cut short is kept aside and a new café is played instead, with its
// clock, sign and street light made afresh while those of the failed load go.
TEST_F(CafePlay, ACafeSaveCutShortGivesANewCafeAndTheGamePlaysOn)
{
    ASSERT_EQ(0, play(120)) << log();
    const std::string path = userFolder() + "profiles/00000001.xml";
    std::string profile = readTextFile(path);
    const std::string key = "\"saveData\" Val=\"";
    const size_t start = profile.find(key);
    ASSERT_NE(std::string::npos, start) << profile;
    const size_t from = start + key.size();
    const size_t to = profile.find('"', from);
    // Half of the saved bytes, in whole groups of four Base64 characters.
    const size_t kept = (to - from) / 2 / 4 * 4;
    profile.erase(from + kept, to - from - kept);
    std::ofstream(path, std::ios::trunc) << profile;

    ASSERT_EQ(0, play(120)) << log();
    const std::string text = log();
    EXPECT_NE(std::string::npos, text.find("The saved café cannot be loaded, a new café starts")) << text;
    EXPECT_EQ(std::string::npos, text.find("Call stack")) << text;
    EXPECT_NE(std::string::npos, readTextFile(path).find("saveData_bad")) << "the damaged save is kept aside";
}

// An espresso machine stopped in the middle of its batch is saved with it:
// the next start carries the batch on from where it was, keeps it over a
// short play, and ends it with exactly its one portion on the output.
TEST_F(CafePlay, AMachineSavedMidBatchCarriesOnWithTheSamePortions)
{
    ASSERT_EQ(0, play(60)) << log();
    std::string blob = saveBlob();
    const size_t at = cookingStateOf(blob, "espresso");
    ASSERT_NE(std::string::npos, at) << "the new café has an espresso machine";
    const sCookingState fresh = readCooking(blob, at);
    EXPECT_EQ(0.0f, fresh.cookTime) << "a new café's machine is idle";
    EXPECT_EQ(0u, fresh.ready);

    // Half-way through a batch of 6 s with one portion to come.
    writeCooking(blob, at, {3.0f, 3.0f, 1, 0});
    setSaveBlob(blob);
    ASSERT_EQ(0, play(60)) << log();
    std::string text = log();
    EXPECT_EQ(std::string::npos, text.find("cannot be loaded")) << text;
    EXPECT_EQ(std::string::npos, text.find("Error")) << text;
    blob = saveBlob();
    const sCookingState carried = readCooking(blob, cookingStateOf(blob, "espresso"));
    EXPECT_GT(carried.cookTime, 0.0f) << "still brewing after a short play";
    EXPECT_LT(carried.cookTime, 3.0f) << "the batch went on";
    EXPECT_EQ(1u, carried.toCook);
    EXPECT_EQ(0u, carried.ready);

    const std::string stem = std::string(tez::test::kTestsDir) + "/cafe_mid_batch";
    ASSERT_EQ(0, play(400, stem + ".png", 50)) << log();
    std::cout << "screenshots: " << stem << "-50.png (brewing), " << stem << ".png (done)" << std::endl;
    text = log();
    EXPECT_EQ(std::string::npos, text.find("Error")) << text;
    blob = saveBlob();
    const sCookingState done = readCooking(blob, cookingStateOf(blob, "espresso"));
    EXPECT_EQ(0.0f, done.cookTime) << "the batch ended";
    EXPECT_EQ(0u, done.toCook);
    EXPECT_EQ(1u, done.ready) << "one portion, not one a frame";
    // The machine's tray: the brewing stream, then the cup.
    const Ogre::Image brewing = loadPng(stem + "-50.png");
    const Ogre::Image served = loadPng(stem + ".png");
    EXPECT_GT(changedPixels(brewing, served, 520, 212, 30, 25, 0.02f), 10) << "the cup stands on the machine";
    EXPECT_EQ(0, changedPixels(brewing, served, 560, 560, 120, 80, 0.02f)) << "the far side of the room";
}

// A counter emptied of both its products shows its refill marker when the
// café comes back, and stays empty without the player; the player's clicks
// on the marker refill the first product, and the second follows by itself.
TEST_F(CafePlay, ClickingAnEmptiedCountersMarkerRefillsItsProducts)
{
    ASSERT_EQ(0, play(60)) << log();
    std::string blob = saveBlob();
    const size_t at = cookingStateOf(blob, "icecream_case1");
    ASSERT_NE(std::string::npos, at) << "the new café has a pastry case";
    const sCookingState full = readCooking(blob, at);
    ASSERT_GT(full.ready, 0u) << "a new café's case starts full";
    writeCooking(blob, at, {0.0f, 0.0f, 0, 0, 0});
    setSaveBlob(blob);

    const std::string stem = std::string(tez::test::kTestsDir) + "/cafe_marker";
    ASSERT_EQ(0, play(200, stem + ".png")) << log();
    std::cout << "screenshot: " << stem << ".png (the marker over the empty case)" << std::endl;
    blob = saveBlob();
    const sCookingState waiting = readCooking(blob, cookingStateOf(blob, "icecream_case1"));
    EXPECT_EQ(0u, waiting.ready) << "an emptied case waits for the player";
    EXPECT_EQ(0u, waiting.ready1);

    // Played again in a window of its own, every visitor wishing an
    // espresso so that nobody empties the case again: the marker bobs
    // around this point above the case (by less than half its size, so the
    // point is on it whenever the click comes), and clicks on it refill the
    // case; each click waits until the game has answered the one before.
    std::vector<std::string> variables = env(1000000);
    variables.push_back("TEZ_TEST_WISH=espresso");
    cafePlay::cPlayedCafe game(variables, 3, stem + "_refilled.png", 0);
    ASSERT_TRUE(game.hasWindow()) << log();
    ASSERT_TRUE(game.waitFor(
        [&] {
            if (log().find("Device 'icecream_case1' refills output") != std::string::npos)
                return true;
            game.clickAt(568, 183);
            return false;
        },
        300.0))
        << log();
    // Both products load, the second following the first by itself.
    const auto loaded = [&] {
        const std::string text = log();
        int count = 0;
        for (size_t line = text.find("Device 'icecream_case1' has loaded output"); line != std::string::npos;
             line = text.find("Device 'icecream_case1' has loaded output", line + 1))
            ++count;
        return count;
    };
    ASSERT_TRUE(game.waitFor([&] { return loaded() >= 2; }, 300.0)) << log();
    ASSERT_EQ(0, game.close()) << log();
    const std::string text = log();
    EXPECT_EQ(std::string::npos, text.find("Error")) << text;
    blob = saveBlob();
    const sCookingState refilled = readCooking(blob, cookingStateOf(blob, "icecream_case1"));
    EXPECT_EQ(full.ready, refilled.ready) << "the clicked marker refilled the first product";
    EXPECT_EQ(full.ready1, refilled.ready1) << "the second product's load followed by itself";
}
