/*
 * Starts ui_harness through a shell and follows its output by reading the output file again on
 * each search. The shell leaves its process ID in a second file, which stop() uses to send the
 * signal. mSearchFrom carries the search position from one wait to the next, so the order of the
 * waits matters unless rewind() comes between them.
 */
#include "tezHarnessRun.h"

#include "tezTestPaths.h"

#include <csignal>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace tez::test
{
    cHarnessRun::cHarnessRun(const std::vector<std::string>& _arguments, const std::string& _home)
        : mOutput(_home + "/harness.out"), mPidFile(_home + "/harness.pid")
    {
        // The shell writes its process ID, then becomes the harness.
        std::string command = "echo $$ > '" + mPidFile + "'; exec '" + std::string(kTestsDir) + "/ui_harness'";
        // The quotes keep spaces in an argument together; the argument must not contain a single
        // quote itself.
        for (const std::string& argument : _arguments)
            command += " '" + argument + "'";
        command += " > '" + mOutput + "'";
        mProcess = std::make_unique<cProcess>(std::vector<std::string>{"/bin/sh", "-c", command},
                                              std::vector<std::string>{"XDG_DATA_HOME=" + _home,
                                                                       "ALSOFT_DRIVERS=null"});
    }

    void cHarnessRun::readLines()
    {
        std::istringstream text(readTextFile(mOutput));
        std::vector<std::string> lines;
        // The last line counts once it is complete.
        for (std::string line; std::getline(text, line);)
            if (!text.eof())
                lines.push_back(line);
        mLines = lines;
    }

    std::string cHarnessRun::waitForLine(const std::string& _prefix, std::chrono::milliseconds _timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + _timeout;
        for (;;)
        {
            // The file is read before the deadline is checked, so a timeout of 0 still searches
            // everything printed so far. Lines that don't match are passed over as well, and later
            // calls see them only after rewind().
            readLines();
            for (; mSearchFrom < mLines.size(); ++mSearchFrom)
                if (mLines[mSearchFrom].rfind(_prefix, 0) == 0)
                    return mLines[mSearchFrom++];
            if (std::chrono::steady_clock::now() > deadline)
                return std::string();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    std::string cHarnessRun::waitForPlace(const std::string& _name)
    {
        const std::string prefix = "place " + _name + " ";
        const std::string line = waitForLine(prefix, std::chrono::seconds(10));
        // For "place YesButton 512 300" the prefix is 16 characters long, which leaves "512 300".
        return line.empty() ? line : line.substr(prefix.size());
    }

    bool cHarnessRun::printed(const std::string& _prefix)
    {
        // Looks through all lines from the first and leaves mSearchFrom alone, so a following
        // waitForLine is not affected.
        readLines();
        for (const std::string& line : mLines)
            if (line.rfind(_prefix, 0) == 0)
                return true;
        return false;
    }

    int cHarnessRun::stop()
    {
        // exec kept the shell's process ID, so the signal reaches the harness itself. An empty
        // file gives 0, and kill(0) would signal the test's own process group.
        const int pid = std::atoi(readTextFile(mPidFile).c_str());
        if (pid > 0)
            kill(pid, SIGTERM);
        return mProcess->wait(std::chrono::seconds(60));
    }
}
