/*
 * Starts a program with posix_spawn, follows it by polling waitpid, and reads the files it writes.
 * Once the program is reaped, its exit code is kept and its process ID is no longer used, since
 * the system may give that ID to another process.
 */
#include "tezTestProcess.h"

#include "tezTestWait.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace tez::test
{
    namespace
    {
        // How often a refused start is tried, a wait doubling from 0.1 s between.
        const int kSpawnAttempts = 5;

        // Pointers into the strings, ending with the null an exec call expects.
        std::vector<char*> pointers(std::vector<std::string>& _strings)
        {
            // The result is valid only while the strings stay unchanged, so both lists must be
            // complete before this is called.
            std::vector<char*> result;
            for (std::string& entry : _strings)
                result.push_back(entry.data());
            result.push_back(nullptr);
            return result;
        }
    }

    cProcess::cProcess(const std::vector<std::string>& _argv, const std::vector<std::string>& _env,
                       bool _captureOutput)
    {
        // One entry a name: a shell would read the last of two, other
        // programs the first.
        std::vector<std::string> env = _env;
        const auto given = [&](const char* _entry) {
            const char* end = std::strchr(_entry, '=');
            const std::string name(_entry, end ? size_t(end - _entry) : std::strlen(_entry));
            // Comparing with the "=" included keeps HOME from matching an entry for HOMEPATH.
            for (const std::string& entry : _env)
                if (entry.compare(0, name.size() + 1, name + "=") == 0)
                    return true;
            return false;
        };
        for (char** entry = environ; *entry; ++entry)
            if (!given(*entry))
                env.push_back(*entry);
        std::vector<std::string> args = _argv;
        std::vector<char*> envp = pointers(env);
        std::vector<char*> argv = pointers(args);
        if (args.empty())
            return;

        int pipeEnds[2] = {-1, -1};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (_captureOutput)
        {
            // Both pipe ends close by themselves when the program starts; the duplicate made on
            // its stdout does not inherit that flag and stays open.
            if (pipe2(pipeEnds, O_CLOEXEC) != 0)
            {
                posix_spawn_file_actions_destroy(&actions);
                return;
            }
            posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        }
        // A loaded machine may refuse a process for a moment (EAGAIN), and a
        // program just written may still be open for writing (ETXTBSY).
        int refused = 0;
        for (int attempt = 0; attempt < kSpawnAttempts; ++attempt)
        {
            refused = posix_spawn(&mPid, argv[0], &actions, nullptr, argv.data(), envp.data());
            if (refused != EAGAIN && refused != ETXTBSY)
                break;
            // The waits are 100, 200, 400, 800 and 1600 ms, the last one after the final attempt,
            // so a start refused each time takes about 3.1 s.
            std::this_thread::sleep_for(std::chrono::milliseconds(100 << attempt));
        }
        if (refused != 0)
            mPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        if (_captureOutput)
        {
            // While the parent kept its own write end open, a reader would never see the end of
            // the output.
            close(pipeEnds[1]);
            if (mPid > 0)
                mOutput = pipeEnds[0];
            else
                close(pipeEnds[0]);
        }
    }

    cProcess::~cProcess()
    {
        if (mPid > 0 && !mExited)
        {
            // SIGKILL cannot be caught or ignored, so the blocking wait that follows comes to an
            // end.
            kill(mPid, SIGKILL);
            waitpid(mPid, nullptr, 0);
        }
        if (mOutput >= 0)
            close(mOutput);
    }

    bool cProcess::reaped()
    {
        int status = 0;
        // waitpid gives 0 while the program runs. The test of mExited comes first because a
        // process can be reaped only once.
        if (mExited || waitpid(mPid, &status, WNOHANG) != mPid)
            return mExited;
        mExited = true;
        // An exit with 3 gives 3, and a kill by SIGKILL, signal 9, gives 137.
        mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    }

    int cProcess::wait(std::chrono::milliseconds _timeout)
    {
        if (mPid <= 0)
            return -2;
        return waitUntil([this] { return reaped(); }, _timeout) ? mExitCode : -1;
    }

    void cProcess::signal(int _signal)
    {
        // A program that ended but is not yet reaped still holds its ID, so the signal cannot
        // reach a stranger.
        if (mPid > 0 && !reaped())
            kill(mPid, _signal);
    }

    std::string readTextFile(const std::string& _path)
    {
        std::ifstream in(_path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    bool waitForText(const std::string& _path, const std::string& _text, std::chrono::milliseconds _timeout)
    {
        // A file that does not exist yet reads as empty, so waiting may begin before the program
        // creates it.
        return waitUntil([&] { return readTextFile(_path).find(_text) != std::string::npos; }, _timeout);
    }
}
