// A café saved again and again by a process that is killed at random
// moments: the profile on disk always holds the last whole café or the one
// before it.
#include "cafeSaveWorld.h"

#include "Hud/cGameMoney.h"
#include "tezTestProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <random>
#include <thread>
#include <unistd.h>

namespace cafe::test
{
    namespace
    {
        const char* const kChildFolderVariable = "TEZ_SAVE_CHILD_FOLDER";
        const int kKills = 100;
        const std::chrono::seconds kChildDeadline{60};

        std::string childFolder()
        {
            const char* folder = std::getenv(kChildFolderVariable);
            return folder ? folder : "";
        }

        std::string selfPath()
        {
            char path[4096];
            const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
            return length > 0 ? std::string(path, size_t(length)) : std::string();
        }

        // The child's reports, one "saved <money>" line after each save.
        class cReports
        {
        public:
            explicit cReports(int _fd) : mFd(_fd) {}

            // Waits until _count saves were reported; false at the deadline
            // or when the child's output ends.
            bool waitForSaves(int _count, std::chrono::steady_clock::time_point _deadline)
            {
                while (mSaves < _count)
                {
                    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        _deadline - std::chrono::steady_clock::now());
                    if (left.count() <= 0)
                        return false;
                    pollfd ready{mFd, POLLIN, 0};
                    if (::poll(&ready, 1, int(left.count())) <= 0)
                        continue;
                    char buffer[256];
                    const ssize_t got = ::read(mFd, buffer, sizeof(buffer));
                    if (got <= 0)
                        return false;
                    take(std::string(buffer, size_t(got)));
                }
                return true;
            }

            // Reads what the ended child wrote, up to the end of its output.
            void drain()
            {
                char buffer[256];
                for (ssize_t got; (got = ::read(mFd, buffer, sizeof(buffer))) > 0;)
                    take(std::string(buffer, size_t(got)));
            }

            int saves() const { return mSaves; }
            // The money of the last reported save; -1 before the first.
            long lastMoney() const { return mLastMoney; }

        private:
            void take(const std::string& _bytes)
            {
                mPending += _bytes;
                for (size_t end; (end = mPending.find('\n')) != std::string::npos; mPending.erase(0, end + 1))
                {
                    const std::string line = mPending.substr(0, end);
                    if (line.rfind("saved ", 0) == 0)
                    {
                        mLastMoney = std::atol(line.c_str() + 6);
                        ++mSaves;
                    }
                }
            }

            int mFd;
            int mSaves = 0;
            long mLastMoney = -1;
            std::string mPending;
        };

        // The café of the folder the parent names, saved in a loop with one
        // coin more each time.
        class cSaveChild : public cSaveTest
        {
        protected:
            cSaveChild() : cSaveTest(childFolder()) {}
        };

        class cCafeSaveKill : public cSaveTest
        {
        };
    }

    TEST_F(cSaveChild, DISABLED_SavesInALoopUntilKilled)
    {
        if (childFolder().empty())
            GTEST_SKIP() << "run by cCafeSaveKill";
        if (mProfile->getBool(cGameProfile::kSavedKey))
            mCafe->load();
        else
            buildBusyCafe();
        ASSERT_FALSE(loadFailed());
        for (;;)
        {
            mMoney->setMoney(mMoney->getMoney() + 1, true);
            mCafe->save();
            std::printf("saved %d\n", mMoney->getMoney());
            std::fflush(stdout);
        }
    }

    TEST_F(cCafeSaveKill, AKilledSaveLeavesTheLastOrThePreviousCafe)
    {
        // The child writes the profile alone.
        mProfile.reset();
        mVisit.seatStanding();
        std::mt19937 random(20261214);
        const std::vector<std::string> command = {selfPath(), "--gtest_also_run_disabled_tests",
                                                  "--gtest_filter=cSaveChild.DISABLED_SavesInALoopUntilKilled"};
        for (int kill = 0; kill < kKills; ++kill)
        {
            SCOPED_TRACE("kill " + std::to_string(kill));
            long reported = -1;
            {
                tez::test::cProcess child(command, {std::string(kChildFolderVariable) + "=" + mUserFolder,
                                                    "ALSOFT_DRIVERS=null"},
                                          true);
                ASSERT_TRUE(child.started());
                cReports reports(child.output());
                ASSERT_TRUE(reports.waitForSaves(1 + int(random() % 3), std::chrono::steady_clock::now() + kChildDeadline));
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
                child.signal(SIGKILL);
                ASSERT_EQ(128 + SIGKILL, child.wait(std::chrono::seconds(10)));
                reports.drain();
                reported = reports.lastMoney();
            }
            mProfile = std::make_unique<tez::cProfile>(tez::UTFString("Tester"));
            mVisit.seatStanding();
            mLog.clear();
            reloadCafe();
            ASSERT_FALSE(loadFailed());
            ASSERT_TRUE(mMoney->getMoney() == reported || mMoney->getMoney() == reported + 1)
                << "money " << mMoney->getMoney() << ", last reported save " << reported;
            mProfile.reset();
            tez::cProfile::clearAllProps();
            mVisit.seatStanding();
        }
        // Writing the profile again removed what the killed saves left.
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(mUserFolder + "/profiles"))
            EXPECT_EQ(std::string::npos, entry.path().filename().string().find(".tmp.")) << entry.path();
    }
}
