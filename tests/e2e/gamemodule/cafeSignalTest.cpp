// A logout, a shutdown or Ctrl+C in the middle of play: SIGTERM, SIGINT and
// SIGHUP end the game as leaving it does, exit 0, and the café saved then
// comes back at the next start with the play since its last save.
#include "cafePlay.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;

    // A fifth of a second of play a frame.
    const int kSignalSpeed = 12;
    // Game seconds played after the last save before the signal comes.
    const int kPlayedSeconds = 30;

    // The play time at the head of a café save, after its reserved word.
    uint32_t playTimeOf(const std::string& _blob)
    {
        uint32_t seconds = 0;
        if (_blob.size() >= 8)
            std::memcpy(&seconds, &_blob[4], 4);
        return seconds;
    }

    // The number of the first match's group 1 in _text; -1 without a match.
    int firstNumber(const std::string& _text, const std::regex& _pattern)
    {
        std::smatch match;
        return std::regex_search(_text, match, _pattern) ? std::stoi(match[1]) : -1;
    }

    class CafeSignal : public CafePlay
    {
    protected:
        // Endless play on the headless clock; the café tells the play time it loaded at.
        std::vector<std::string> endless() const
        {
            std::vector<std::string> variables = env(1000000);
            variables.insert(variables.end(), {"TEZ_TEST_TUTORIAL_TAUGHT=1",
                                               "TEZ_HEADLESS_SPEED=" + std::to_string(kSignalSpeed),
                                               "TEZ_TEST_SAVE_EVERY=100000000"});
            return variables;
        }
    };

    TEST_F(CafeSignal, TermIntAndHupEndThePlayAsLeavingDoesAndTheCaféComesBackAsLeft)
    {
        ASSERT_EQ(0, play(60)) << log();
        const tez::test::cPlayClock clock = playClock();
        const std::regex loadedAt("Test aid: café loaded at ([0-9]+) s of play");
        for (int signal : {SIGTERM, SIGINT, SIGHUP})
        {
            SCOPED_TRACE("signal " + std::to_string(signal));
            const uint32_t before = playTimeOf(saveBlob());
            // Each run writes its log anew: the one before must not answer for it.
            std::filesystem::remove(userFolder() + "tez.log");
            tez::test::cProcess game({cafe()}, endless());
            ASSERT_TRUE(game.started());
            ASSERT_TRUE(tez::test::waitForText(userFolder() + "tez.log", "Test aid: café loaded at", 120s)) << log();
            // The café plays on past its last save, counted by its own
            // frames: no visitor need come, as none does once its day has
            // run out.
            const auto played = [&] { return cafePlay::playedFrames(userFolder() + "tez.log"); };
            const int playedTo = played() + kPlayedSeconds * 60 / kSignalSpeed;
            ASSERT_TRUE(tez::test::waitUntil([&] { return played() >= playedTo; }, 120s)) << log();
            EXPECT_EQ(int(before), firstNumber(log(), loadedAt)) << "it went on from the saved café";
            game.signal(signal);
            ASSERT_EQ(0, cafePlay::waitForEnd(game, userFolder() + "tez.log")) << log();
            const std::string text = log();
            EXPECT_NE(std::string::npos, text.find("Signal " + std::to_string(signal) + " received")) << text;
            EXPECT_EQ(std::string::npos, text.find("Error")) << text;
            EXPECT_GE(playTimeOf(saveBlob()), before + kPlayedSeconds - 10)
                << "the play since the last save was saved";
        }

        // The next start comes up with the café as the last signal left it.
        const uint32_t left = playTimeOf(saveBlob());
        ASSERT_EQ(0, play(120, "", 0, {"TEZ_TEST_SAVE_EVERY=100000000"})) << log();
        EXPECT_EQ(int(left), firstNumber(log(), loadedAt)) << log();
        EXPECT_EQ(std::string::npos, log().find("cannot be loaded")) << log();
    }
}
