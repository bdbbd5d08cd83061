/*
 * Runs the UI harness as a child process and turns what it prints into lines a test can wait for.
 * Bytes from the pipe gather in a pending buffer, are cut into whole lines and stay in one list,
 * which two separate cursors walk: one for searches by prefix, one for input echoes. The waits
 * keep reading the pipe, so the list grows while they look. waitUntilReady must succeed before a
 * click, key or typing, because it creates the input driver for the harness's window.
 */
#include "tezTestHarness.h"

#include "tezTestPaths.h"

#include <csignal>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

namespace tez::test
{
    cHarness::cHarness(const std::vector<std::string>& _arguments, const std::string& _home)
    {
        std::vector<std::string> argv = {std::string(kTestsDir) + "/ui_harness"};
        argv.insert(argv.end(), _arguments.begin(), _arguments.end());
        mProcess = std::make_unique<cProcess>(argv, std::vector<std::string>{"XDG_DATA_HOME=" + _home,
                                                                             "ALSOFT_DRIVERS=null"},
                                              true);
    }

    void cHarness::read(std::chrono::milliseconds _timeout)
    {
        const int output = mProcess->output();
        // poll skips a negative descriptor and would merely sleep out the timeout.
        if (output < 0)
            return;
        pollfd request = {output, POLLIN, 0};
        int timeout = int(_timeout.count());
        // Everything already written, without waiting once something came.
        while (poll(&request, 1, timeout) > 0)
        {
            char buffer[4096];
            const ssize_t count = ::read(output, buffer, sizeof(buffer));
            // Zero is the end of the pipe, which poll goes on reporting as ready, so without this
            // return the loop would spin. A read error ends it too.
            if (count <= 0)
                return;
            mPending.append(buffer, size_t(count));
            // One read may hold several lines or stop in the middle of one. With "ab" pending,
            // reading "c\nde" gives the line "abc" and keeps "de" for the next read.
            for (size_t end = mPending.find('\n'); end != std::string::npos; end = mPending.find('\n'))
            {
                mLines.push_back(mPending.substr(0, end));
                mPending.erase(0, end + 1);
            }
            timeout = 0;
        }
    }

    std::string cHarness::waitUntilReady()
    {
        const std::string prefix = "ready window ";
        const std::string ready = waitForLine(prefix, std::chrono::seconds(60));
        if (ready.empty())
            return ready;
        // The window id stands between the prefix and the next space: "ready window 123 pictures
        // 4" gives "123".
        mInput = std::make_unique<cXdotool>(ready.substr(prefix.size(), ready.find(' ', prefix.size()) - prefix.size()));
        // What the harness printed while it started is read in turn.
        rewind();
        return ready;
    }

    std::string cHarness::waitForLine(const std::string& _prefix, std::chrono::milliseconds _timeout)
    {
        std::string found;
        waitUntil(
            [&] {
                // Lines that do not match are passed for good unless rewind() is called, and the
                // cursor also steps over the match, so the same search repeated finds a later
                // line.
                for (; mSearchFrom < mLines.size(); ++mSearchFrom)
                    if (mLines[mSearchFrom].rfind(_prefix, 0) == 0)
                    {
                        found = mLines[mSearchFrom++];
                        return true;
                    }
                return false;
            },
            _timeout, [this] { read(std::chrono::milliseconds(20)); });
        return found;
    }

    std::string cHarness::waitForPlace(const std::string& _name)
    {
        const std::string prefix = "place " + _name + " ";
        const std::string line = waitForLine(prefix);
        // "place ok 10 20" gives "10 20" for the name "ok", the form clickAt takes.
        return line.empty() ? line : line.substr(prefix.size());
    }

    bool cHarness::printed(const std::string& _prefix)
    {
        // Takes in what already waits in the pipe without blocking. The search below covers the
        // whole list and moves neither cursor.
        read(std::chrono::milliseconds(0));
        for (const std::string& line : mLines)
            if (line.rfind(_prefix, 0) == 0)
                return true;
        return false;
    }

    void cHarness::waitForEcho(const std::string& _line)
    {
        const bool seen = waitUntil(
            [&] {
                // This cursor is separate from the one of waitForLine, so rewind() cannot bring
                // back old echoes. An echo once found is not matched again, which lets two clicks
                // at the same place each wait for their own.
                for (; mEchoFrom < mLines.size(); ++mEchoFrom)
                    if (mLines[mEchoFrom] == _line)
                    {
                        ++mEchoFrom;
                        return true;
                    }
                return false;
            },
            kWaitLimit, [this] { read(std::chrono::milliseconds(20)); });
        EXPECT_TRUE(seen) << "the harness never printed \"" << _line << "\"";
    }

    void cHarness::clickAt(const std::string& _place)
    {
        ASSERT_TRUE(mInput) << "the harness is not ready";
        ASSERT_FALSE(_place.empty()) << "no place printed";
        // "10 20" splits into x = 10 and y = 20; stoi throws when either part is not a number.
        const size_t space = _place.find(' ');
        const int x = std::stoi(_place.substr(0, space)), y = std::stoi(_place.substr(space + 1));
        // A move to where the pointer already is makes no event: from an
        // unknown place, go one pixel aside first.
        if (_place != mPointer)
        {
            if (mPointer.empty())
                mInput->moveTo(x + 1, y);
            mInput->moveTo(x, y);
            // The echo of the step aside does not equal this line, so the wait passes over it.
            waitForEcho("mouse move " + _place);
            mPointer = _place;
        }
        mInput->press();
        waitForEcho("mouse press 0 " + _place);
        mInput->release();
        waitForEcho("mouse release 0 " + _place);
    }

    void cHarness::key(const std::string& _name, int _code, int _repeat)
    {
        ASSERT_TRUE(mInput) << "the harness is not ready";
        mInput->key(_name, _repeat);
        // Each repeat needs a release line of its own: three repeats use up three equal echoes.
        for (int i = 0; i < _repeat; ++i)
            waitForEcho("key release " + std::to_string(_code));
    }

    void cHarness::type(const std::string& _text, const std::string& _echo)
    {
        ASSERT_TRUE(mInput) << "the harness is not ready";
        mInput->type(_text);
        // The search goes by prefix but the comparison wants the whole line, so "text abc" fails
        // for the echo "text ab", as does the empty result of a timeout.
        EXPECT_EQ(_echo, waitForLine(_echo)) << "typed \"" << _text << "\"";
    }

    int cHarness::waitForExit()
    {
        // A harness blocked on a full pipe never ends: keep reading.
        int code = -1;
        waitUntil(
            [&] {
                // A zero timeout only checks, so reading goes on between checks. -1 keeps the wait
                // going and is also what the caller gets when the minute runs out.
                code = mProcess->wait(std::chrono::milliseconds(0));
                return code != -1;
            },
            std::chrono::seconds(60), [this] { read(std::chrono::milliseconds(20)); });
        // What the harness printed before it ended.
        read(std::chrono::milliseconds(0));
        return code;
    }

    int cHarness::stop()
    {
        mProcess->signal(SIGTERM);
        return waitForExit();
    }
}
