// The stop signals: each one is recorded for the main loop instead of ending
// the process, and the first one received is the one told.
#include "shell/tezStopSignals.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
    // Raises _first then _second in a forked child that caught the stop
    // signals; the child's exit status: the signal it was told of, or
    // 128 + the signal that ended it.
    int childTold(int _first, int _second)
    {
        const pid_t child = fork();
        if (child == 0)
        {
            tez::catchStopSignals();
            std::raise(_first);
            std::raise(_second);
            _exit(tez::getStopSignal());
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
}

TEST(StopSignals, TermIntAndHupAreRecordedTheFirstOneKept)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
    {
        SCOPED_TRACE(signal);
        const int other = signal == SIGTERM ? SIGHUP : SIGTERM;
        EXPECT_EQ(signal, childTold(signal, other));
    }
}
