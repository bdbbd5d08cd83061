/*
 * Forks the harness with its standard output tied to a pipe and gathers what it prints as whole
 * lines. All reading goes through readSome, which fills mPending and moves finished lines to
 * mLines, where waitForLine searches. A negative mPid or mOutput stands for no process or no pipe.
 */
#include "uiHarnessProcess.h"

#include "tezTestPaths.h"

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tez::test
{
    cHarnessProcess::cHarnessProcess(const std::vector<std::string>& _arguments, const std::string& _home)
    {
        const std::string program = std::string(kTestsDir) + "/ui_harness";
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& argument : _arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        // execv finds the end of the arguments by this null; the other pointers reach into program
        // and _arguments, which must stay unchanged until then.
        argv.push_back(nullptr);

        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return;
        mPid = fork();
        if (mPid == 0)
        {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            setenv("XDG_DATA_HOME", _home.c_str(), 1);
            execv(program.c_str(), argv.data());
            // Reached only if execv fails; _exit skips the exit handlers and stream flushes copied
            // from the parent.
            _exit(127);
        }
        // While the parent held a write end, read would never report the end of output.
        close(pipeEnds[1]);
        mOutput = pipeEnds[0];
    }

    cHarnessProcess::~cHarnessProcess()
    {
        if (mPid > 0)
            finish(true, std::chrono::seconds(10));
        if (mOutput >= 0)
            close(mOutput);
    }

    bool cHarnessProcess::readSome(std::chrono::milliseconds _timeout)
    {
        pollfd request = {mOutput, POLLIN, 0};
        // A quiet pipe is not an ended one, so a timeout returns true.
        if (poll(&request, 1, int(_timeout.count())) <= 0)
            return true;
        char buffer[4096];
        const ssize_t count = read(mOutput, buffer, sizeof(buffer));
        if (count <= 0)
            return false;
        mPending.append(buffer, size_t(count));
        // A read may stop mid-line: "ab\ncd" gives the line "ab" and leaves "cd" pending.
        for (size_t end = mPending.find('\n'); end != std::string::npos; end = mPending.find('\n'))
        {
            mLines.push_back(mPending.substr(0, end));
            mPending.erase(0, end + 1);
        }
        return true;
    }

    std::string cHarnessProcess::waitForLine(const std::string& _prefix, std::chrono::milliseconds _timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + _timeout;
        for (;;)
        {
            // mSearchFrom lasts between calls, so lines passed over or returned are not searched
            // again.
            for (; mSearchFrom < mLines.size(); ++mSearchFrom)
                if (mLines[mSearchFrom].rfind(_prefix, 0) == 0)
                    return mLines[mSearchFrom++];
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || mOutput < 0 || !readSome(std::min(left, std::chrono::milliseconds(100))))
                return std::string();
        }
    }

    int cHarnessProcess::finish(bool _terminate, std::chrono::milliseconds _timeout)
    {
        if (mPid <= 0)
            return -1;
        if (_terminate)
            kill(mPid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + _timeout;
        int status = 0;
        while (waitpid(mPid, &status, WNOHANG) == 0)
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                kill(mPid, SIGKILL);
                waitpid(mPid, &status, 0);
                break;
            }
            // Draining while waiting matters: a child blocked on a full pipe could not exit.
            readSome(std::chrono::milliseconds(50));
        }
        // The program is gone: read what it left in the pipe.
        for (int i = 0; i < 1000 && mOutput >= 0 && readSome(std::chrono::milliseconds(10)); ++i)
        {
        }
        // Makes a second finish return -1 and keeps the destructor from signalling a reused pid.
        mPid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
}
