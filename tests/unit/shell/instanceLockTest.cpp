// The single-instance lock, checked across real processes.
#include "shell/tezShell.h"
#include "tezTestEnv.h"
#include "tezTestLog.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tez;
using tez::test::cScopedEnv;
using tez::test::cTempDir;

namespace
{
    const char* kSharedDir = "Talvory/Glimmerbrookly";
    const char* kLockName = "Talvory_Talvory_Glimmerbrookly.lock";

    enum eChildAnswer
    {
        kAnsweredFalse = 10,
        kAnsweredTrue = 11
    };

    // Runs _body in a forked child and returns its exit status.
    int runInChild(const std::function<int()>& _body)
    {
        const pid_t child = fork();
        if (child == 0)
            _exit(_body());
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int answerOf(Bool _running)
    {
        return _running ? kAnsweredTrue : kAnsweredFalse;
    }

    int checkInChild()
    {
        return runInChild([] { return answerOf(isAnotherInstanceRunning(kSharedDir)); });
    }

    std::string readFile(const std::string& _path)
    {
        std::ifstream in(_path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    mode_t permissionsOf(const std::string& _path)
    {
        struct stat status;
        return stat(_path.c_str(), &status) == 0 ? (status.st_mode & 07777) : 0;
    }

    // A process that holds the lock until told to end.
    class cLockHolder
    {
    public:
        cLockHolder()
        {
            int toChild[2];
            int fromChild[2];
            if (pipe(toChild) != 0 || pipe(fromChild) != 0)
                throw std::runtime_error("pipe failed");
            mPid = fork();
            if (mPid == 0)
            {
                close(toChild[1]);
                close(fromChild[0]);
                char answer = isAnotherInstanceRunning(kSharedDir) ? 't' : 'f';
                char ignored;
                if (write(fromChild[1], &answer, 1) == 1 && read(toChild[0], &ignored, 1) >= 0)
                    _exit(0);
                _exit(1);
            }
            close(toChild[0]);
            close(fromChild[1]);
            mToChild = toChild[1];
            if (read(fromChild[0], &mAnswer, 1) != 1)
                mAnswer = '?';
            close(fromChild[0]);
        }

        ~cLockHolder() { release(); }

        char answer() const { return mAnswer; }

        void release()
        {
            if (mToChild < 0)
                return;
            close(mToChild); // the child's read returns and it exits
            mToChild = -1;
            waitpid(mPid, nullptr, 0);
        }

    private:
        pid_t mPid = -1;
        int mToChild = -1;
        char mAnswer = '?';
    };

    class cInstanceLockTest : public testing::Test
    {
    protected:
        cTempDir mDataHome;
        cScopedEnv mXdg{"XDG_DATA_HOME", mDataHome.path().c_str()};
        cScopedEnv mDisplay{"DISPLAY", nullptr};
        std::string mFolder = mDataHome.path() + "/Talvory/Glimmerbrookly/";
    };
}

TEST_F(cInstanceLockTest, TheHolderIsAloneAndOthersSeeIt)
{
    EXPECT_FALSE(isAnotherInstanceRunning(kSharedDir));
    // Asking again from the holder: it is still the only instance.
    EXPECT_FALSE(isAnotherInstanceRunning(kSharedDir));
    // A child forked from the holder does not inherit the lock.
    EXPECT_EQ(checkInChild(), kAnsweredTrue);
    EXPECT_FALSE(isAnotherInstanceRunning(kSharedDir));
}

TEST_F(cInstanceLockTest, CreatesPrivateFoldersAndTheNamedLockFile)
{
    EXPECT_FALSE(isAnotherInstanceRunning(kSharedDir));
    EXPECT_EQ(permissionsOf(mDataHome.path() + "/Talvory"), 0700u);
    EXPECT_EQ(permissionsOf(mFolder), 0700u);
    EXPECT_EQ(permissionsOf(mFolder + kLockName), 0600u);
}

TEST_F(cInstanceLockTest, LockEndsWithItsProcess)
{
    cLockHolder holder;
    ASSERT_EQ(holder.answer(), 'f');
    EXPECT_EQ(checkInChild(), kAnsweredTrue);
    holder.release();
    EXPECT_EQ(checkInChild(), kAnsweredFalse);
}

TEST_F(cInstanceLockTest, ProgramsStartedByTheHolderDoNotKeepTheLock)
{
    // The holder starts a long-running program and ends; if the lock file were
    // inherited, that program would keep the lock alive.
    int fromChild[2];
    ASSERT_EQ(pipe(fromChild), 0);
    const int status = runInChild([&] {
        if (isAnotherInstanceRunning(kSharedDir))
            return 1;
        pid_t sleeper = 0;
        char* const argv[] = {const_cast<char*>("sleep"), const_cast<char*>("30"), nullptr};
        if (posix_spawnp(&sleeper, "sleep", nullptr, nullptr, argv, environ) != 0)
            return 2;
        return write(fromChild[1], &sleeper, sizeof(sleeper)) == sizeof(sleeper) ? 0 : 3;
    });
    ASSERT_EQ(status, 0);
    pid_t sleeper = 0;
    ASSERT_EQ(read(fromChild[0], &sleeper, sizeof(sleeper)), ssize_t(sizeof(sleeper)));
    close(fromChild[0]);
    close(fromChild[1]);

    EXPECT_EQ(checkInChild(), kAnsweredFalse);
    kill(sleeper, SIGKILL);
}

TEST_F(cInstanceLockTest, PublishedWindowReplacesTheLockText)
{
    ASSERT_FALSE(isAnotherInstanceRunning(kSharedDir));
    publishInstanceWindow(123456789);
    EXPECT_EQ(readFile(mFolder + kLockName), "123456789\n");
    publishInstanceWindow(7);
    EXPECT_EQ(readFile(mFolder + kLockName), "7\n");
    // Without a display the other process cannot raise it, but still knows.
    EXPECT_EQ(checkInChild(), kAnsweredTrue);
}

TEST_F(cInstanceLockTest, AnUnusableFolderLetsTheProgramRun)
{
    tez::test::cCapturedLog log;
    // A file where the shared folder should be.
    std::ofstream(mDataHome.path() + "/Talvory");
    EXPECT_FALSE(isAnotherInstanceRunning(kSharedDir));
    EXPECT_TRUE(log.contains("Warning: "));
}

// A link in the lock file's place is moved aside, never opened: the file it
// points to keeps its text when the lock is taken and the window published.
TEST_F(cInstanceLockTest, ALinkInTheLockFilesPlaceIsNeverWrittenThrough)
{
    const std::string outside = mDataHome.path() + "/outside.txt";
    std::ofstream(outside) << "not yours";
    ASSERT_EQ(mkdir((mDataHome.path() + "/Talvory").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(mFolder.c_str(), 0700), 0);
    ASSERT_EQ(symlink(outside.c_str(), (mFolder + kLockName).c_str()), 0);

    tez::test::cCapturedLog log;
    EXPECT_FALSE(isAnotherInstanceRunning(kSharedDir));
    EXPECT_TRUE(log.contains("Warning: '" + mFolder + kLockName + "' was not a file of this user; it is kept as '" +
                             mFolder + kLockName + ".odd'"));
    publishInstanceWindow(42);

    EXPECT_EQ(readFile(outside), "not yours");
    struct stat status;
    ASSERT_EQ(lstat((mFolder + kLockName).c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(readFile(mFolder + kLockName), "42\n");
    ASSERT_EQ(lstat((mFolder + kLockName + ".odd").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(checkInChild(), kAnsweredTrue);
}
