// Test helpers for end-to-end tests: a child process such as the game
// itself, and ways to watch the files it writes.
#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tez::test
{
    // A program started with the test's environment plus some variables
    // (those given here win over the test's own). Killed and reaped when the
    // object goes while the program still runs.
    class cProcess
    {
    public:
        // _argv[0] is the program's path; _env holds "NAME=value" entries.
        // With _captureOutput the program's stdout goes into a pipe whose
        // read end output() gives.
        cProcess(const std::vector<std::string>& _argv, const std::vector<std::string>& _env,
                 bool _captureOutput = false);
        ~cProcess();

        // The exit code (128 + the signal for a killed program), the same
        // again on later calls; -1 when the program did not end in time, -2
        // when it never started.
        int wait(std::chrono::milliseconds _timeout);
        // Sends _signal unless the program has ended.
        void signal(int _signal);

        bool started() const { return mPid > 0; }
        // The read end of the program's stdout; -1 without _captureOutput.
        int output() const { return mOutput; }

        cProcess(const cProcess&) = delete;
        cProcess& operator=(const cProcess&) = delete;

    private:
        // Whether the program has ended; reaps it then.
        bool reaped();

        pid_t mPid = -1;
        int mOutput = -1;
        bool mExited = false;
        int mExitCode = 0;
    };

    // The whole file; empty when it cannot be read.
    std::string readTextFile(const std::string& _path);

    // Reads the file again and again until it holds _text; false when
    // _timeout passes first.
    bool waitForText(const std::string& _path, const std::string& _text, std::chrono::milliseconds _timeout);
}
