#include "tezTestProcess.h"

#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace tez::test
{
    namespace
    {
        // Pointers into the strings, ending with the null an exec call expects.
        std::vector<char*> pointers(std::vector<std::string>& _strings)
        {
            std::vector<char*> result;
            for (std::string& entry : _strings)
                result.push_back(entry.data());
            result.push_back(nullptr);
            return result;
        }
    }

    cProcess::cProcess(const std::vector<std::string>& _argv, const std::vector<std::string>& _env)
    {
        // The first of two entries with one name is the one a program reads.
        std::vector<std::string> env = _env;
        for (char** entry = environ; *entry; ++entry)
            env.push_back(*entry);
        std::vector<std::string> args = _argv;
        std::vector<char*> envp = pointers(env);
        std::vector<char*> argv = pointers(args);
        if (args.empty() || posix_spawn(&mPid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
            mPid = -1;
    }

    cProcess::~cProcess()
    {
        if (mPid > 0 && !mExited)
        {
            kill(mPid, SIGKILL);
            waitpid(mPid, nullptr, 0);
        }
    }

    int cProcess::wait(std::chrono::milliseconds _timeout)
    {
        if (mPid <= 0)
            return -2;
        if (mExited)
            return mExitCode;
        const auto end = std::chrono::steady_clock::now() + _timeout;
        while (std::chrono::steady_clock::now() < end)
        {
            int status = 0;
            if (waitpid(mPid, &status, WNOHANG) == mPid)
            {
                mExited = true;
                mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                return mExitCode;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

    std::string readTextFile(const std::string& _path)
    {
        std::ifstream in(_path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    bool waitForText(const std::string& _path, const std::string& _text, std::chrono::seconds _timeout)
    {
        const auto end = std::chrono::steady_clock::now() + _timeout;
        while (std::chrono::steady_clock::now() < end)
        {
            if (readTextFile(_path).find(_text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
}
