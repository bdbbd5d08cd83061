// The played café killed with SIGKILL at random moments, round after round
// in one per-user folder: while it starts, while it plays and while it
// saves (a test aid saves it every few frames and tells the play time of
// each save). After every kill the profile on disk holds the café of the
// last save the log told of, or of the one after it that was on disk before
// its line was written; the next start loads that café (its play time goes
// on from there), never a new or a damaged one, and every start comes up.
// The seed is printed; TEZ_KILL_SEED plays the same rounds again.
#include "cafePlay.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <regex>
#include <string>
#include <poll.h>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;

    const int kRounds = 50;
    // A fifth of a second of play a frame, a save every fifth frame: a
    // second of play between two saves.
    const int kKillSpeed = 12;
    const int kSaveEvery = 5;
    const unsigned kSecondsPerSave = kSaveEvery * kKillSpeed / 60;
    // More frames than any round plays before its kill.
    const int kEndlessFrames = 1000000;
    // A round is killed within its first frames of play (counted by the
    // frames its log tells, ten at a time, and then up to a frame's time
    // more, so that the kill lands anywhere in a frame), or while it starts.
    const int kLongestPlayFrames = 90;
    const int kLongestFrameMs = 20;
    const int kLongestStartMs = 1200;

    // The play time at the head of a café save; the reserved word comes first.
    bool playTimeOf(const std::string& _blob, uint32_t& _seconds)
    {
        if (_blob.size() < 8)
            return false;
        std::memcpy(&_seconds, &_blob[4], 4);
        return true;
    }

    // What one round's log tells: the play time of the café it loaded (-1:
    // it did not come that far) and of each save.
    struct sRoundLog
    {
        explicit sRoundLog(const std::string& _log)
        {
            static const std::regex loadedLine("Test aid: café loaded at ([0-9]+) s of play");
            static const std::regex savedLine("Test aid: café saved at ([0-9]+) s of play");
            std::smatch m;
            if (std::regex_search(_log, m, loadedLine))
                loaded = std::stol(m[1]);
            for (std::sregex_iterator it(_log.begin(), _log.end(), savedLine), end; it != end; ++it)
                saves.push_back(unsigned(std::stoul((*it)[1])));
        }

        long loaded = -1;
        std::vector<unsigned> saves;
    };

    class CafeKill : public CafePlay
    {
    protected:
        // The environment of a round of _frames frames of play and its saves.
        std::vector<std::string> roundEnv(int _frames = kEndlessFrames) const
        {
            std::vector<std::string> variables = env(_frames);
            variables.insert(variables.end(), {"TEZ_TEST_TUTORIAL_TAUGHT=1",
                                               "TEZ_HEADLESS_SPEED=" + std::to_string(kKillSpeed),
                                               "TEZ_TEST_SAVE_EVERY=" + std::to_string(kSaveEvery)});
            return variables;
        }

        // Whether a killed save left its temporary file in the profiles' folder.
        bool killedWhileWriting() const
        {
            const std::string folder = userFolder() + "profiles";
            std::error_code error;
            for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
                if (it->path().filename().string().find(".tmp.") != std::string::npos)
                    return true;
            return false;
        }

        // Waits until a save starts to write its temporary file in the
        // profiles' folder (woken by the folder's change itself, to kill
        // the writer in the middle); false when none does before the
        // deadline. The wait takes in the café's start, which a loaded
        // machine makes slow: only a start that never ends meets it.
        bool waitForWriting() const
        {
            const std::string folder = userFolder() + "profiles";
            if (!tez::test::waitUntil([&] { return std::filesystem::exists(folder); }, tez::test::kStallLimit))
                return false;
            const int watch = ::inotify_init1(IN_CLOEXEC);
            if (watch < 0)
                return false;
            bool writing = false;
            const auto deadline = std::chrono::steady_clock::now() + tez::test::kStallLimit;
            if (::inotify_add_watch(watch, folder.c_str(), IN_CREATE) >= 0)
                while (!writing && std::chrono::steady_clock::now() < deadline)
                {
                    pollfd ready{watch, POLLIN, 0};
                    if (::poll(&ready, 1, 100) <= 0)
                        continue;
                    alignas(inotify_event) char events[4096];
                    const ssize_t got = ::read(watch, events, sizeof(events));
                    for (ssize_t at = 0; at < got && !writing;)
                    {
                        const inotify_event* event = reinterpret_cast<const inotify_event*>(events + at);
                        writing = event->len > 0 && std::strstr(event->name, ".tmp.") != nullptr;
                        at += ssize_t(sizeof(inotify_event) + event->len);
                    }
                }
            ::close(watch);
            return writing;
        }

        static unsigned seed()
        {
            if (const char* given = std::getenv("TEZ_KILL_SEED"))
                return unsigned(std::strtoul(given, nullptr, 10));
            return std::random_device()();
        }
    };

    TEST_F(CafeKill, EveryStartAfterAKillLoadsTheLastSaveOrTheOneBefore)
    {
        const unsigned used = seed();
        std::cout << "Kill rounds seeded with TEZ_KILL_SEED=" << used << std::endl;
        RecordProperty("seed", std::to_string(used));
        std::mt19937 random(used);

        bool saved = false;
        uint32_t onDisk = 0;
        int startKills = 0, writeKills = 0;
        for (int round = 0; round < kRounds; ++round)
        {
            SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(used));
            // One round in five is killed while it starts, one as a save
            // begins to write, the others at a random moment of play.
            const unsigned kind = random() % 5;
            const bool duringStart = kind == 0, asWriting = kind == 1;
            const int frames = int(random() % kLongestPlayFrames);
            const auto delay =
                std::chrono::milliseconds(asWriting ? 0 : random() % (duringStart ? kLongestStartMs : kLongestFrameMs));
            // A round killed before its log is made leaves none of its own.
            std::filesystem::remove(userFolder() + "tez.log");
            {
                tez::test::cProcess game({cafe()}, roundEnv());
                ASSERT_TRUE(game.started());
                if (duringStart)
                    ++startKills;
                else
                    ASSERT_TRUE(tez::test::waitForText(userFolder() + "tez.log", "Test aid: café loaded at",
                                                       tez::test::kStallLimit))
                        << "the café did not come up\n" << log();
                if (asWriting)
                {
                    ASSERT_TRUE(waitForWriting()) << "no save began";
                }
                else if (!duringStart)
                {
                    const auto played = [&] { return cafePlay::playedFrames(userFolder() + "tez.log"); };
                    ASSERT_TRUE(tez::test::waitWhilePlaying([&] { return played() >= frames; }, played, frames + 1))
                        << "the café stopped playing\n" << log();
                }
                std::this_thread::sleep_for(delay);
                game.signal(SIGKILL);
                ASSERT_EQ(128 + SIGKILL, game.wait(tez::test::kStallLimit));
            }
            const std::string text = log();
            ASSERT_EQ(std::string::npos, text.find("cannot be loaded")) << text;
            const sRoundLog told(text);
            // It went on from the café the last round left.
            if (told.loaded >= 0 && saved)
            {
                EXPECT_GE(told.loaded, long(onDisk));
                EXPECT_LE(told.loaded, long(onDisk) + 1) << "a start went on from another café than the saved one";
            }
            if (killedWhileWriting())
                ++writeKills;
            if (!saved && told.saves.empty())
                continue;
            uint32_t now = 0;
            ASSERT_TRUE(playTimeOf(saveBlob(), now)) << "no café save on disk after the kill";
            EXPECT_GE(now, onDisk) << "the save went back in time";
            if (!told.saves.empty())
            {
                // The last save told of, or the next one, on disk before its line.
                EXPECT_GE(now, told.saves.back());
                EXPECT_LE(now, told.saves.back() + kSecondsPerSave + 1);
            }
            else if (now != onDisk)
            {
                // Its first save, on disk before its line.
                EXPECT_GE(told.loaded, 0) << "a round that did not come up changed the save";
                EXPECT_GE(long(now), told.loaded);
                EXPECT_LE(long(now), told.loaded + long(kSecondsPerSave) + 1);
            }
            onDisk = now;
            saved = true;
        }

        // A last start that is not killed comes up with the last round's café and ends well.
        {
            tez::test::cProcess game({cafe()}, roundEnv(60));
            ASSERT_EQ(0, cafePlay::waitForEnd(game, userFolder() + "tez.log")) << log();
        }
        const sRoundLog last(log());
        ASSERT_TRUE(saved) << "no round saved";
        EXPECT_GE(last.loaded, long(onDisk));
        EXPECT_LE(last.loaded, long(onDisk) + 1);
        EXPECT_EQ(std::string::npos, log().find("cannot be loaded"));
        std::cout << "Kill rounds: " << kRounds << ", " << startKills << " while starting, " << writeKills
                  << " while a save was being written; last play time " << onDisk << " s" << std::endl;
        EXPECT_GT(onDisk, uint32_t(kRounds / 2)) << "the rounds played too little to be worth killing";
        EXPECT_GT(writeKills, 0) << "no kill landed while a save was being written";
    }
}
