// Waiting in tests: for a condition with a deadline, never for a set time.
// While a played game's clock is set (cPlayClock), deadlines are measured in
// the game's time rather than the machine's.
#pragma once

#include <chrono>
#include <functional>

namespace tez::test
{
    class cPlaySteps;

    // How long a test waits for something that arrives within a frame or two
    // on an idle machine: generous, so a loaded machine only makes it slower.
    constexpr std::chrono::seconds kWaitLimit{20};

    // How long a played game may go without telling of a frame before a wait
    // on it gives up: it hangs or has ended. Far beyond the slowest frame (a
    // sanitized build on a loaded machine), so that only a stopped game meets it.
    constexpr std::chrono::seconds kStallLimit{180};

    // Runs _step (a frame, a read of the input, nothing) and then checks _done,
    // again and again a few milliseconds apart, until _done holds (true) or
    // _timeout has passed (false). While a cPlayClock is set, _timeout counts
    // frames of that game instead, kFramesPerSecond to a second, and a game
    // that tells of no new frame for kStallLimit ends the wait: a slow machine
    // makes the wait longer, never shorter in the game's time.
    bool waitUntil(const std::function<bool()>& _done, std::chrono::milliseconds _timeout = kWaitLimit,
                   const std::function<void()>& _step = nullptr);

    // A wait measured by the game's own clock: runs _step and checks _done as
    // waitUntil does, until _done holds (true), or _played() (the frames the
    // game tells it has played, growing) has grown by _frames since the call,
    // or has not grown for kStallLimit (false). While the clock set is of a
    // game in step with the test, each look lets it play a step further.
    bool waitWhilePlaying(const std::function<bool()>& _done, const std::function<int()>& _played, int _frames,
                          const std::function<void()>& _step = nullptr);

    // The clock of a game the test plays while the object lives: _played()
    // gives the frames the game tells it has played so far. Waits count
    // their timeouts on it (the newest clock when several are set). A
    // timeout's second is kFramesPerSecond frames: more than a fast machine
    // plays in one, so that no wait gives a game less time than it had
    // when it was measured in the machine's seconds. The clock of a game in
    // step with the test (_steps) lets it play on at every look of a wait.
    class cPlayClock
    {
    public:
        static constexpr int kFramesPerSecond = 120;

        explicit cPlayClock(std::function<int()> _played, const cPlaySteps* _steps = nullptr);
        ~cPlayClock();

        int played() const { return mPlayed(); }
        const cPlaySteps* steps() const { return mSteps; }

        cPlayClock(const cPlayClock&) = delete;
        cPlayClock& operator=(const cPlayClock&) = delete;

    private:
        std::function<int()> mPlayed;
        const cPlaySteps* mSteps;
        cPlayClock* mOuter;
    };
}
