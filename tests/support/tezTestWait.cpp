#include "tezTestWait.h"

#include "tezTestPlaySteps.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace tez::test
{
    namespace
    {
        // The newest clock set; each keeps the one before it.
        cPlayClock*& currentClock()
        {
            static cPlayClock* clock = nullptr;
            return clock;
        }

        // Waits on the machine's clock.
        bool waitOnMachineTime(const std::function<bool()>& _done, std::chrono::milliseconds _timeout,
                               const std::function<void()>& _step)
        {
            const auto deadline = std::chrono::steady_clock::now() + _timeout;
            for (;;)
            {
                if (_step)
                    _step();
                if (_done())
                    return true;
                if (std::chrono::steady_clock::now() >= deadline)
                    return false;
                // Lets the other side (X server, child process, audio thread) run.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
    }

    cPlayClock::cPlayClock(std::function<int()> _played, const cPlaySteps* _steps)
        : mPlayed(std::move(_played)), mSteps(_steps), mOuter(currentClock())
    {
        currentClock() = this;
    }

    cPlayClock::~cPlayClock()
    {
        currentClock() = mOuter;
    }

    bool waitUntil(const std::function<bool()>& _done, std::chrono::milliseconds _timeout,
                   const std::function<void()>& _step)
    {
        // No time at all is one look, on any clock.
        const cPlayClock* clock = currentClock();
        if (!clock || _timeout.count() <= 0)
            return waitOnMachineTime(_done, _timeout, _step);
        const long long frames = _timeout.count() * cPlayClock::kFramesPerSecond / 1000;
        return waitWhilePlaying(_done, [clock] { return clock->played(); }, int(std::max(frames, 1LL)), _step);
    }

    bool waitWhilePlaying(const std::function<bool()>& _done, const std::function<int()>& _played, int _frames,
                          const std::function<void()>& _step)
    {
        const int from = _played();
        int last = from;
        auto lastGrown = std::chrono::steady_clock::now();
        for (;;)
        {
            if (_step)
                _step();
            if (_done())
                return true;
            const int played = _played();
            const auto now = std::chrono::steady_clock::now();
            if (played != last)
            {
                last = played;
                lastGrown = now;
            }
            // What happened in the frames that ran past the end still counts.
            if (played - from >= _frames || now - lastGrown >= kStallLimit)
                return _done();
            // A game in step plays its next step; any other is looked at
            // every few frames, which leaves the cores to the game (what it
            // tells is read from its files).
            const cPlayClock* clock = currentClock();
            if (clock && clock->steps())
                clock->steps()->advance();
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
}
