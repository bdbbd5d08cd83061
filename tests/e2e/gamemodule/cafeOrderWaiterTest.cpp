// The café saved while an order a waiter put down waits on the serving table
// for the barista, then started again: the order is still the waiter's, who
// takes it when it is ready and hands it to the visitor. A test aid saves the
// café every few frames and tells the play time of each save; the game is
// killed right after a save that holds such an order, and the play time of
// the save on disk tells which save it was.
#include "cafePlay.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;

    // A fifth of a second of play a frame, a save every fifth frame.
    const int kOrderSpeed = 12;
    const int kOrderSaveEvery = 5;

    // Whether the log tells of a save made while an order waiter1 put down
    // waited on the serving table: any such save with _playTime below 0,
    // else the one of that play time.
    bool savedWithWaitersOrder(const std::string& _log, long _playTime)
    {
        static const std::regex puts("Staff 'waiter1' puts an order of '\\w+' on the serving table$");
        static const std::regex takes("Staff 'waiter1' takes '\\w+' from the serving table");
        static const std::regex saved("Test aid: café saved at ([0-9]+) s of play");
        std::istringstream text(_log);
        int waiting = 0;
        for (std::string line; std::getline(text, line);)
        {
            // The log is read again at every look: only the waiter's and the save's lines are searched.
            if (line.find("Staff 'waiter1' ") == std::string::npos && line.find("Test aid: café saved") == std::string::npos)
                continue;
            std::smatch m;
            if (std::regex_search(line, puts))
                ++waiting;
            else if (std::regex_search(line, takes))
                waiting = std::max(0, waiting - 1);
            else if (std::regex_search(line, m, saved) && waiting > 0 && (_playTime < 0 || std::stol(m[1]) == _playTime))
                return true;
        }
        return false;
    }

    using CafeOrderWaiter = CafePlay;

    TEST_F(CafeOrderWaiter, ASavedOrderKeepsItsWaiterAndIsDeliveredAfterARestart)
    {
        const tez::test::cPlayClock clock = playClock();
        {
            // A new café with a serving table behind the bar.
            std::vector<std::string> opening = env(60);
            opening.push_back("TEZ_TEST_DEVICE=oficiant_table0_0 13 1");
            ASSERT_EQ(0, playWith(opening)) << log();
        }
        std::vector<std::string> variables = env(1000000);
        variables.insert(variables.end(), {"TEZ_TEST_TUTORIAL_TAUGHT=1", "TEZ_HEADLESS_SPEED=" + std::to_string(kOrderSpeed),
                                           "TEZ_TEST_WISH=espresso"});

        // Played with a barista and a waiter until a save holds an order the
        // waiter put down; a save after it may reach the disk before the kill,
        // so a few tries are allowed.
        bool held = false;
        for (int attempt = 0; attempt < 3 && !held; ++attempt)
        {
            std::filesystem::remove(userFolder() + "tez.log");
            std::vector<std::string> saving = variables;
            saving.push_back("TEZ_TEST_HIRE=barista1 waiter1");
            saving.push_back("TEZ_TEST_SAVE_EVERY=" + std::to_string(kOrderSaveEvery));
            tez::test::cProcess game({cafe()}, saving);
            const bool seen = tez::test::waitUntil([&] { return savedWithWaitersOrder(log(), -1); }, 300s);
            game.signal(SIGKILL);
            game.wait(10s);
            ASSERT_TRUE(seen) << log();
            const std::string blob = saveBlob();
            ASSERT_GE(blob.size(), 8u);
            uint32_t playTime = 0;
            std::memcpy(&playTime, &blob[4], 4);
            held = savedWithWaitersOrder(log(), long(playTime));
        }
        ASSERT_TRUE(held) << log();

        // Started again from that save, the waiter takes its order and serves it.
        std::filesystem::remove(userFolder() + "tez.log");
        tez::test::cProcess game({cafe()}, variables);
        std::smatch handed;
        ASSERT_TRUE(tez::test::waitUntil(
            [&] {
                const std::string text = log();
                const size_t taken = text.find("Staff 'waiter1' takes 'espresso' from the serving table");
                return taken != std::string::npos &&
                       text.find("Staff 'waiter1' hands 'espresso' to '", taken) != std::string::npos;
            },
            300s))
            << log();
        const std::string text = log();
        EXPECT_EQ(std::string::npos, text.find("is not in the café")) << text;
        EXPECT_EQ(std::string::npos, text.find("cannot be loaded")) << text;
        EXPECT_EQ(std::string::npos, text.find("Error")) << text;
    }
}
