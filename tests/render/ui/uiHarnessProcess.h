// Runs the ui_harness program as a child process under the test display and
// reads what it prints.
#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tez::test
{
    class cHarnessProcess
    {
    public:
        // Starts "ui_harness" from the test binaries' folder with _arguments;
        // its per-user files go below _home (XDG_DATA_HOME).
        cHarnessProcess(const std::vector<std::string>& _arguments, const std::string& _home);
        // Stops the program if it still runs.
        ~cHarnessProcess();

        cHarnessProcess(const cHarnessProcess&) = delete;
        cHarnessProcess& operator=(const cHarnessProcess&) = delete;

        // Reads output until a line starting with _prefix arrives (returned)
        // or _timeout passes (empty result).
        std::string waitForLine(const std::string& _prefix, std::chrono::milliseconds _timeout);
        // Every line read so far.
        const std::vector<std::string>& lines() const { return mLines; }
        // Sends SIGTERM unless _terminate is false, waits for the end and
        // returns the exit status (-1 when killed by a signal).
        int finish(bool _terminate = true, std::chrono::milliseconds _timeout = std::chrono::seconds(60));

    private:
        // Reads what is available within _timeout; false at end of output.
        bool readSome(std::chrono::milliseconds _timeout);

        pid_t mPid = -1;
        int mOutput = -1;
        std::string mPending;
        std::vector<std::string> mLines;
        size_t mSearchFrom = 0;
    };
}
