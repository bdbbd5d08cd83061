// ui_harness run as a child process under the test display: its per-user
// files below a home folder (XDG_DATA_HOME), OpenAL on its null output, its
// stdout kept in a file the test reads line by line.
#pragma once

#include "tezTestProcess.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace tez::test
{
    class cHarnessRun
    {
    public:
        // Starts "ui_harness" from the test binaries' folder with _arguments.
        cHarnessRun(const std::vector<std::string>& _arguments, const std::string& _home);

        // Reads output until a line starting with _prefix arrives after the
        // last one found (returned) or _timeout passes (empty result).
        std::string waitForLine(const std::string& _prefix, std::chrono::milliseconds _timeout);
        // The "x y" of the next "place <_name> x y" line, as xdotool arguments;
        // empty when none comes.
        std::string waitForPlace(const std::string& _name);
        // The next search starts again at the first line.
        void rewind() { mSearchFrom = 0; }
        // Whether any line read so far starts with _prefix.
        bool printed(const std::string& _prefix);
        // Sends SIGTERM and returns the exit code.
        int stop();

    private:
        void readLines();

        std::string mOutput;
        std::string mPidFile;
        std::unique_ptr<cProcess> mProcess;
        std::vector<std::string> mLines;
        size_t mSearchFrom = 0;
    };
}
