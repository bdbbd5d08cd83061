// Waiting in tests: for a condition with a deadline, never for a set time.
#pragma once

#include <chrono>
#include <functional>

namespace tez::test
{
    // How long a test waits for something that arrives within a frame or two
    // on an idle machine: generous, so a loaded machine only makes it slower.
    constexpr std::chrono::seconds kWaitLimit{20};

    // Runs _step (a frame, a read of the input, nothing) and then checks _done,
    // again and again a few milliseconds apart, until _done holds (true) or
    // _timeout has passed (false).
    bool waitUntil(const std::function<bool()>& _done, std::chrono::milliseconds _timeout = kWaitLimit,
                   const std::function<void()>& _step = nullptr);
}
