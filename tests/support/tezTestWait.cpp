#include "tezTestWait.h"

#include <thread>

namespace tez::test
{
    bool waitUntil(const std::function<bool()>& _done, std::chrono::milliseconds _timeout,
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
