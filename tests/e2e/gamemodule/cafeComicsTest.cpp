// The opening comics of a new café as the player meets it, on the headless
// clock, with real mouse events: the story plays over the hidden café from
// black; Next moves on through the first scene's picture to the next scene,
// Skip ends a scene (also one clicked in its first second), and after the
// last one the café opens (regime 0) with
// its HUD. A café that has seen them does not play them again. Screenshots
// of each scene are kept in the tests' folder.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestPaths.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;
    using cafePlay::cPlayedCafe;
    using cafePlay::cStageShots;

    const int kComicsSeries = 5;
    const int kComicsSpeed = 2;
    // The buttons where "game/Comics/Comics.xml" puts them, in a window of the UI's size.
    const int kNextX = 880;
    const int kSkipX = 144;
    const int kButtonsY = 700;
    // How far into a scene its screenshot is kept and Next or Skip is
    // clicked: its captions are up, and it has more than a second of its
    // eight left (a scene at kComicsSpeed lasts 240 frames).
    const int kIntoScene = 150;

    class CafeComics : public CafePlay
    {
    protected:
        bool logged(const std::string& _text) const { return log().find(_text) != std::string::npos; }

        // The frame at which the log told _text first: the frames it told
        // last before it (-1 when it has not told _text). A scene's time
        // counts from there, however late the test reads the log.
        int frameOf(const std::string& _text) const
        {
            static const std::string kTold = "Headless play: ";
            const std::string text = log();
            const size_t at = text.find(_text);
            if (at == std::string::npos)
                return -1;
            const size_t told = text.rfind(kTold, at);
            return told == std::string::npos ? 0 : std::atoi(text.c_str() + told + kTold.size());
        }

        // Waits until the series has a screenshot _frames after the frame
        // at which the log told _text.
        bool waitIntoScene(const cStageShots& _shots, const std::string& _text, int _frames) const
        {
            const int start = frameOf(_text);
            return start >= 0 && tez::test::waitUntil([&] { return _shots.lastFrame() >= start + _frames; }, 60s);
        }

        // The environment without the aid that skips the comics.
        std::vector<std::string> withComics() const
        {
            std::vector<std::string> variables = env(1000000);
            variables.erase(std::remove(variables.begin(), variables.end(), "TEZ_TEST_COMICS_SEEN=1"), variables.end());
            return variables;
        }
    };

    TEST_F(CafeComics, ANewCafeOpensAfterItsComicsAndNextAndSkipMoveThemOn)
    {
        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_comics", kComicsSeries);
        {
            cPlayedCafe game(withComics(), kComicsSpeed, shots.series(), kComicsSeries);
            ASSERT_TRUE(game.hasWindow()) << log();
            ASSERT_TRUE(tez::test::waitUntil([&] { return logged("Comics episode 1 plays"); }, 60s)) << log();
            EXPECT_FALSE(logged("Game regime 0")) << "the café waits for its story";

            // The first scene: its panel and both captions, then Next.
            ASSERT_TRUE(waitIntoScene(shots, "Comics episode 1 plays", kIntoScene));
            ASSERT_TRUE(shots.keep("dream"));
            EXPECT_FALSE(logged("Comics scene 2")) << "a scene lasts its time";
            game.clickAt(kNextX, kButtonsY);
            ASSERT_TRUE(tez::test::waitUntil([&] { return logged("Comics scene 2 of episode 1"); }, 30s)) << log();

            // The second scene, then Skip.
            ASSERT_TRUE(waitIntoScene(shots, "Comics scene 2 of episode 1", kIntoScene));
            ASSERT_TRUE(shots.keep("empty_room"));
            game.clickAt(kSkipX, kButtonsY);
            ASSERT_TRUE(tez::test::waitUntil([&] { return logged("Comics scene 3 of episode 1"); }, 30s)) << log();

            // The third, skipped as well: the comics end and the café opens.
            ASSERT_TRUE(waitIntoScene(shots, "Comics scene 3 of episode 1", kIntoScene));
            ASSERT_TRUE(shots.keep("opening_day"));
            EXPECT_FALSE(logged("Game regime 0"));
            game.clickAt(kSkipX, kButtonsY);
            ASSERT_TRUE(tez::test::waitUntil([&] { return logged("Comics episode 1 ends"); }, 30s)) << log();
            ASSERT_TRUE(tez::test::waitUntil([&] { return logged("Game regime 0"); }, 30s)) << log();
            ASSERT_TRUE(shots.keep("cafe_opened"));
            EXPECT_EQ(0, game.close());
        }
        EXPECT_FALSE(logged("Error")) << log();

        // The café comes back without its story.
        {
            cPlayedCafe again(withComics(), kComicsSpeed, shots.series(), kComicsSeries);
            ASSERT_TRUE(again.hasWindow()) << log();
            ASSERT_TRUE(tez::test::waitUntil([&] { return logged("(restored)"); }, 60s)) << log();
            const int from = shots.lastFrame();
            ASSERT_TRUE(tez::test::waitUntil([&] { return shots.lastFrame() >= from + 30; }, 60s));
            EXPECT_EQ(0, again.close());
        }
        // Each run writes its own log.
        EXPECT_FALSE(logged("Comics episode")) << log();
        EXPECT_TRUE(logged("Game regime 0 (restored)")) << log();
        EXPECT_FALSE(logged("Error")) << log();
    }

    // A new player who never taught the tutorial waits on the Skip button
    // through the loading and clicks as soon as the story shows, without a
    // move: the click skips the first scene. The pointer comes to rest there
    // once the game's input is open: while the input opens, the input
    // library takes the pointer to its own pixel and the game puts it back
    // where it was, so a move in that instant is lost whoever makes it. A
    // pointer resting before the input opens is the input's window tests' case.
    TEST_F(CafeComics, SkipInTheFirstSecondSkipsTheScene)
    {
        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_comics_skip", kComicsSeries);
        cPlayedCafe game(withComics(), 1, shots.series(), kComicsSeries, false);
        ASSERT_TRUE(game.hasWindow()) << log();
        // The keyboard opens after the mouse is done with the pointer.
        ASSERT_TRUE(tez::test::waitUntil([&] { return logged("Create keyboard device"); }, 60s)) << log();
        const tez::test::cXdotool pointer(cafePlay::gameWindow());
        pointer.moveTo(kSkipX, kButtonsY);
        ASSERT_TRUE(tez::test::waitUntil([&] { return logged("Comics episode 1 plays"); }, 60s)) << log();
        pointer.click();
        ASSERT_TRUE(tez::test::waitUntil([&] { return logged("Comics: Skip at "); }, 30s)) << log();
        const std::string text = log();
        const float at = std::stof(text.substr(text.find("Comics: Skip at ") + 16));
        EXPECT_LT(at, 1.0f) << "the click came in the first second of the story";
        ASSERT_TRUE(tez::test::waitUntil([&] { return logged("Comics scene 2 of episode 1"); }, 30s)) << log();
        // The first scene lasts eight seconds; the change waits only for the fade from black.
        EXPECT_LT(frameOf("Comics scene 2 of episode 1") - frameOf("Comics episode 1 plays"), game.framesOf(2.0))
            << log();
        EXPECT_FALSE(logged("Error")) << log();
        EXPECT_EQ(0, game.close());
    }
}
