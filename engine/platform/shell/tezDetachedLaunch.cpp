/*
 * Builds a null-terminated argument array, spawns the child with this process's environment, then
 * leaves a detached thread blocked in waitpid until that child ends.
 */
#include "shell/tezDetachedLaunch.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace tez
{
    Bool launchDetached(const String& _program, const std::vector<String>& _arguments, String& _error)
    {
        std::vector<String> strings;
        strings.reserve(_arguments.size() + 1);
        strings.push_back(_program);
        strings.insert(strings.end(), _arguments.begin(), _arguments.end());
        // Points into strings, which must not change before the spawn returns.
        std::vector<char*> argv;
        for (String& argument : strings)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        pid_t child = 0;
        const int failure = posix_spawnp(&child, _program.c_str(), nullptr, nullptr, argv.data(), environ);
        // posix_spawnp returns the error number itself, so errno is not read.
        if (failure != 0)
        {
            _error = std::strerror(failure);
            return false;
        }
        // Captures the pid by value, since this function may return first.
        std::thread([child]() {
            int status = 0;
            while (waitpid(child, &status, 0) < 0 && errno == EINTR)
            {
            }
        }).detach();
        return true;
    }
}
