// ui_harness run as a child process under the test display, the one driver
// of the harness for every test: its per-user files below a home folder
// (XDG_DATA_HOME), OpenAL on its null output, its stdout read line by line
// through a pipe while it runs, and the pointer and keys driven with xdotool,
// each step waiting until the harness reports that it took the input in.
#pragma once

#include "tezTestProcess.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace tez::test
{
    class cHarness
    {
    public:
        // Starts "ui_harness" from the test binaries' folder with _arguments.
        cHarness(const std::vector<std::string>& _arguments, const std::string& _home);

        // Waits for the "ready window <id> pictures <count>" line; returns it
        // (empty when it never came) and aims the input at that window.
        std::string waitUntilReady();

        // Reads output until a line starting with _prefix arrives after the
        // last one found (returned) or _timeout passes (empty result).
        std::string waitForLine(const std::string& _prefix, std::chrono::milliseconds _timeout = kWaitLimit);
        // The "x y" of the next "place <_name> x y" line; empty when none comes.
        std::string waitForPlace(const std::string& _name);
        // The next search starts again at the first line.
        void rewind() { mSearchFrom = 0; }
        // Whether any line printed so far starts with _prefix.
        bool printed(const std::string& _prefix);
        // Every line read so far.
        const std::vector<std::string>& lines() const { return mLines; }

        // Input, each waiting until the harness printed the event it made.
        // A left click at the place "x y" (window pixels, which are UI units
        // in the harness's 1024 x 768 window).
        void clickAt(const std::string& _place);
        // Presses and releases a key by its X name; _code is its OIS key code.
        void key(const std::string& _name, int _code, int _repeat = 1);
        // Types _text and waits for the line _echo (such as "text <_text>").
        void type(const std::string& _text, const std::string& _echo);
        // The window's pointer and keyboard, for input whose echo the test
        // checks itself; valid once the harness is ready.
        const cXdotool& input() const { return *mInput; }
        // Gives the window the keyboard focus.
        void focus() { mInput->focus(); }

        // Waits for the harness to end by itself (--frames), reading what it
        // prints meanwhile; returns the exit code (see cProcess::wait).
        int waitForExit();
        // Sends SIGTERM, then waits for the end as above.
        int stop();

    private:
        // Takes in what the harness printed: waits at most _timeout for more.
        void read(std::chrono::milliseconds _timeout);
        // Waits for the exact line _line after the last input echo found.
        void waitForEcho(const std::string& _line);

        std::unique_ptr<cProcess> mProcess;
        std::unique_ptr<cXdotool> mInput;
        std::string mPending;
        std::vector<std::string> mLines;
        size_t mSearchFrom = 0;
        size_t mEchoFrom = 0;
        // The place the last click moved the pointer to; empty at first.
        std::string mPointer;
    };
}
