// Runs the cafe executable under the test display as a player would start it.
#include "tezTestLog.h"
#include "tezTestPaths.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
    using namespace std::chrono_literals;
    namespace fs = std::filesystem;

    std::string readFile(const std::string& _path)
    {
        std::ifstream in(_path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // A child process with extra environment variables.
    class cProcess
    {
    public:
        cProcess(const std::vector<std::string>& _argv, const std::vector<std::string>& _env)
        {
            std::vector<std::string> env = _env;
            for (char** e = environ; *e; ++e)
                env.push_back(*e);
            std::vector<char*> envp, argv;
            for (std::string& e : env)
                envp.push_back(e.data());
            envp.push_back(nullptr);
            std::vector<std::string> args = _argv;
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            if (posix_spawn(&mPid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
                mPid = -1;
        }

        ~cProcess()
        {
            if (mPid > 0 && !mExited)
            {
                kill(mPid, SIGKILL);
                waitpid(mPid, nullptr, 0);
            }
        }

        // The exit code, -1 when the process did not end in time, -2 when it never started.
        int wait(std::chrono::milliseconds _timeout)
        {
            if (mPid <= 0)
                return -2;
            const auto end = std::chrono::steady_clock::now() + _timeout;
            while (std::chrono::steady_clock::now() < end)
            {
                int status = 0;
                if (waitpid(mPid, &status, WNOHANG) == mPid)
                {
                    mExited = true;
                    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                }
                std::this_thread::sleep_for(50ms);
            }
            return -1;
        }

        bool started() const { return mPid > 0; }

    private:
        pid_t mPid = -1;
        bool mExited = false;
    };

    bool waitForText(const std::string& _file, const std::string& _text, std::chrono::seconds _timeout)
    {
        const auto end = std::chrono::steady_clock::now() + _timeout;
        while (std::chrono::steady_clock::now() < end)
        {
            if (readFile(_file).find(_text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    std::string windowTitle()
    {
        const std::string constants = readFile(std::string(tez::test::kSourceDir) + "/data/game/common/constants.xml");
        std::smatch match;
        std::regex_search(constants, match, std::regex("window_title=\"([^\"]*)\""));
        return match[1];
    }

    // Width and height from a PNG file's header.
    std::pair<uint32_t, uint32_t> pngSize(const std::string& _path)
    {
        const std::string data = readFile(_path);
        if (data.size() < 24)
            return {0, 0};
        auto be32 = [&](size_t at) {
            return uint32_t(uint8_t(data[at])) << 24 | uint32_t(uint8_t(data[at + 1])) << 16 |
                   uint32_t(uint8_t(data[at + 2])) << 8 | uint32_t(uint8_t(data[at + 3]));
        };
        return {be32(16), be32(20)};
    }

    class CafeTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            if (!std::getenv("DISPLAY"))
                GTEST_SKIP() << "needs a display";
        }

        std::vector<std::string> env() const { return {"XDG_DATA_HOME=" + mHome.path()}; }
        std::string userFolder() const { return mHome.path() + "/Talvory/Glimmerbrookly/"; }
        std::string cafe() const { return std::string(tez::test::kRuntimeDir) + "/cafe"; }

        tez::test::cTempDir mHome;
    };
}

TEST_F(CafeTest, RunsAsASingleInstanceAndClosesOnACloseRequest)
{
    const std::string log = userFolder() + "tez.log";
    cProcess game({cafe()}, env());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitForText(log, "-*- Initialize main loop -*-", 60s)) << readFile(log);
    EXPECT_NE(std::string::npos, readFile(log).find("-*- Initialize engine version: 0.1.0 (cantoravelin) rev. 0 -*-"));

    const auto logSize = fs::file_size(log);
    cProcess second({cafe()}, env());
    EXPECT_EQ(0, second.wait(20s)) << "a second start must end at once";
    EXPECT_EQ(logSize, fs::file_size(log)) << "a second start must not touch the log";

    cProcess close({std::string(tez::test::kTestsDir) + "/wmclose", windowTitle(), "--timeout", "20"}, {});
    EXPECT_EQ(0, close.wait(30s));
    EXPECT_EQ(0, game.wait(30s));
    const std::string text = readFile(log);
    EXPECT_NE(std::string::npos, text.find("-*- Shutdown main loop -*-"));
    EXPECT_NE(std::string::npos, text.find("-*- Shutdown engine -*-"));
    EXPECT_TRUE(fs::exists(userFolder() + "common/settings.xml"));
}

TEST_F(CafeTest, OpensAtTheSavedResolution)
{
    fs::create_directories(userFolder() + "common");
    std::ofstream(userFolder() + "common/settings.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><main><graph full_screen=\"0\" fsaa=\"0\" "
           "resolution=\"800 600\" vsync=\"1\"/><sound music_volume=\"50\" sound_volume=\"50\"/></main>";
    const std::string shot = mHome.path() + "/shot.png";
    cProcess game({cafe()}, {"XDG_DATA_HOME=" + mHome.path(), "TEZ_HEADLESS_FRAMES=3",
                             "TEZ_HEADLESS_SCREENSHOT=" + shot});
    EXPECT_EQ(0, game.wait(60s)) << readFile(userFolder() + "tez.log");
    EXPECT_EQ(std::make_pair(800u, 600u), pngSize(shot));
}

TEST_F(CafeTest, AFatalErrorIsTracedAndEndsWithAFailureCode)
{
    // A copy of the game without its data folder cannot mount its packs.
    tez::test::cTempDir bare;
    fs::copy_file(cafe(), bare.path() + "/cafe");
    fs::permissions(bare.path() + "/cafe", fs::perms::owner_all);
    cProcess game({bare.path() + "/cafe"}, env());
    EXPECT_NE(0, game.wait(60s));
    const std::string text = readFile(userFolder() + "tez.log");
    EXPECT_NE(std::string::npos, text.find("Call stack: \n")) << text;
    EXPECT_NE(std::string::npos, text.find("\"Restart game please\""));
}
