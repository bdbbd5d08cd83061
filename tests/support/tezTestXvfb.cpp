#include "tezTestXvfb.h"

#include "tezTestProcess.h"
#include "tezTestWait.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tez::test
{
    namespace
    {
        using namespace std::chrono_literals;

        // How long a server may take to come up or to go on a loaded machine.
        constexpr std::chrono::milliseconds kServerLimit = 60s;

        // The same server the scripts start (scripts/xvfb.sh): a screen of
        // _size, 24-bit, GLX; it never resets, since a reset when the last
        // client leaves would refuse the next one for a moment; local clients
        // only.
        std::vector<std::string> serverArguments(int _displayFd, const std::string& _size)
        {
            return {"Xvfb", "-displayfd", std::to_string(_displayFd), "-screen", "0", _size + "x24",
                    "-nolisten", "tcp", "-noreset", "+extension", "GLX"};
        }
    }

    cXvfb::cXvfb(const std::string& _size)
    {
        int ready[2] = {-1, -1};
        if (pipe2(ready, O_CLOEXEC) != 0)
        {
            mError = "no pipe for Xvfb's display number";
            return;
        }
        // What the server says goes to a file, for the error of a failed start.
        std::string errors = (std::filesystem::temp_directory_path() / "tez-xvfb-XXXXXX").string();
        const int errorFd = mkostemp(errors.data(), O_CLOEXEC);

        // Everything the child uses is made before the fork: between fork and
        // exec a threaded parent's child may only make plain system calls.
        std::vector<std::string> arguments = serverArguments(ready[1], _size);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const pid_t parent = getpid();

        mPid = fork();
        if (mPid == 0)
        {
            // The server goes when this process goes, however it ends.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent)
                _exit(127);
            fcntl(ready[1], F_SETFD, 0);
            const int quiet = open("/dev/null", O_RDWR);
            dup2(quiet, STDIN_FILENO);
            dup2(errorFd >= 0 ? errorFd : quiet, STDOUT_FILENO);
            dup2(errorFd >= 0 ? errorFd : quiet, STDERR_FILENO);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(ready[1]);
        if (errorFd >= 0)
            close(errorFd);
        if (mPid < 0)
            mError = "Xvfb could not be started";
        else
            mDisplay = readDisplay(ready[0], errors);
        close(ready[0]);
        if (errorFd >= 0)
            std::remove(errors.c_str());
    }

    std::string cXvfb::readDisplay(int _fd, const std::string& _errors)
    {
        std::string number;
        bool ended = false;
        const bool told = waitUntil(
            [&] {
                pollfd waiting{_fd, POLLIN, 0};
                if (poll(&waiting, 1, 50) <= 0)
                    return false;
                char got[16];
                const ssize_t size = read(_fd, got, sizeof(got));
                if (size <= 0)
                    return ended = (size == 0 || errno != EINTR);
                number.append(got, size_t(size));
                return number.find('\n') != std::string::npos;
            },
            kServerLimit);
        if (told && !ended && number.size() > 1)
            return ":" + number.substr(0, number.find('\n'));
        mError = (told ? "Xvfb ended before it was ready: " : "Xvfb was not ready in time: ") + readTextFile(_errors);
        return "";
    }

    cXvfb::~cXvfb()
    {
        if (mPid <= 0)
            return;
        kill(mPid, SIGTERM);
        int status = 0;
        if (!waitUntil([&] { return waitpid(mPid, &status, WNOHANG) == mPid; }, kServerLimit))
        {
            kill(mPid, SIGKILL);
            waitpid(mPid, &status, 0);
        }
    }
}
