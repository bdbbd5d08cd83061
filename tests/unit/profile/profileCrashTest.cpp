// A process that is killed while it saves profiles leaves every profile
// loadable, with either its old or its new values. The child tells the test
// through a pipe when each save begins and ends; the test kills it right
// after a save began and checks the files against what it was told.
#include "tezTestProfile.h"
#include "tezTestWait.h"

#include <csignal>
#include <map>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
    using namespace tez;
    using namespace tez::test;

    const std::vector<String> kNames = {"Ann", "Bob", "Cid"};
    // Each child's generations start at its run number times this.
    const UInt kRunStride = 1000000;
    // Kills that must land between a save's start and its end.
    const int kKillsInsideSaves = 40;
    // Runs at most: a kill lands after the save's end only when the machine
    // lets the child run on, which cannot happen every time.
    const int kMaxRuns = 2000;

    // The values of one generation: several types and a text long enough
    // that writing it takes a while.
    String blobOf(UInt _generation)
    {
        String blob;
        for (int i = 0; i < 1500; ++i)
            blob += std::to_string(_generation) + ";";
        return blob;
    }

    void writeGeneration(cProfile& _profile, UInt _generation)
    {
        _profile.setUInt("generation", _generation);
        _profile.setInt("negated", -Int(_generation));
        _profile.setBool("odd", _generation % 2 == 1);
        _profile.setString("blob", blobOf(_generation));
    }

    // What the child reports: a save of one profile with one generation
    // begins or has ended.
    struct sReport
    {
        char kind;   // 'B' begins, 'E' ended
        UInt name;   // index into kNames
        UInt generation;
    };

    class ProfileCrash : public cProfileTest
    {
    protected:
        // Saves the profiles round and round, never returning, and reports
        // around every save: the explicit one and the one the profile makes
        // when it is closed.
        [[noreturn]] void runChild(UInt _firstGeneration, int _report)
        {
            alarm(60);   // in case the test dies before it kills this process
            try
            {
                for (UInt generation = _firstGeneration;; ++generation)
                    for (UInt name = 0; name < kNames.size(); ++name)
                    {
                        std::unique_ptr<cProfile> profile = open(kNames[name]);
                        writeGeneration(*profile, generation);
                        report(_report, {'B', name, generation});
                        profile->save();
                        report(_report, {'E', name, generation});
                        writeGeneration(*profile, generation + 1);
                        report(_report, {'B', name, generation + 1});
                        profile.reset();
                        report(_report, {'E', name, generation + 1});
                    }
            }
            catch (...)
            {
                _exit(2);
            }
        }

        static void report(int _pipe, const sReport& _report)
        {
            if (write(_pipe, &_report, sizeof(_report)) != ssize_t(sizeof(_report)))
                _exit(3);
        }

        // The next report; false at the end of the pipe or when none comes in time.
        static bool nextReport(int _pipe, sReport& _report)
        {
            pollfd request = {_pipe, POLLIN, 0};
            const int timeout = int(std::chrono::milliseconds(kWaitLimit).count());
            return poll(&request, 1, timeout) > 0 && read(_pipe, &_report, sizeof(_report)) == ssize_t(sizeof(_report));
        }

        // Loads every profile; each must hold one whole generation: the one
        // last saved, or the one whose save was cut short. Remembers what it found.
        void checkProfiles(std::map<UInt, UInt>& _saved, const std::map<UInt, UInt>& _cutShort)
        {
            for (UInt name = 0; name < kNames.size(); ++name)
            {
                SCOPED_TRACE(kNames[name]);
                std::unique_ptr<cProfile> profile = open(kNames[name]);
                const UInt generation = profile->getUInt("generation");
                EXPECT_EQ(profile->getInt("negated"), -Int(generation));
                EXPECT_EQ(profile->getBool("odd"), generation % 2 == 1);
                EXPECT_EQ(profile->getString("blob"), blobOf(generation));
                const auto cut = _cutShort.find(name);
                const bool known = generation == _saved[name] || (cut != _cutShort.end() && generation == cut->second);
                EXPECT_TRUE(known) << "generation " << generation << ", last saved " << _saved[name];
                _saved[name] = generation;
                EXPECT_EQ(namesOf(*profile), kNames);
            }
        }
    };

    TEST_F(ProfileCrash, KilledWhileSavingEveryProfileStillLoads)
    {
        std::map<UInt, UInt> saved;
        for (UInt name = 0; name < kNames.size(); ++name)
        {
            writeGeneration(*open(kNames[name]), 0);
            saved[name] = 0;
        }
        const std::map<String, String> ids = {{"Ann", "00000001"}, {"Bob", "00000002"}, {"Cid", "00000003"}};

        // Which save of a run is cut: the first begun, or one of the next few.
        std::mt19937 random(20240521);
        std::uniform_int_distribution<int> savesBeforeTheCut(0, 7);
        int killsInside = 0;
        int run = 1;
        for (; run <= kMaxRuns && killsInside < kKillsInsideSaves; ++run)
        {
            SCOPED_TRACE("run " + std::to_string(run));
            int pipeEnds[2];
            ASSERT_EQ(0, pipe(pipeEnds));
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0)
            {
                close(pipeEnds[0]);
                runChild(UInt(run) * kRunStride, pipeEnds[1]);
            }
            close(pipeEnds[1]);

            // Kill right after the chosen save began.
            int begun = -1;
            const int cut = savesBeforeTheCut(random);
            sReport report{};
            while (begun < cut)
            {
                ASSERT_TRUE(nextReport(pipeEnds[0], report)) << "the child stopped reporting";
                if (report.kind == 'B')
                    ++begun;
                else
                    saved[report.name] = report.generation;
            }
            ASSERT_EQ(0, kill(child, SIGKILL));
            int status = 0;
            ASSERT_EQ(child, waitpid(child, &status, 0));
            ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;

            // What the child reported before it died: the save that began
            // last is cut short unless its end came too.
            std::map<UInt, UInt> cutShort = {{report.name, report.generation}};
            while (nextReport(pipeEnds[0], report))
            {
                if (report.kind == 'B')
                    cutShort = {{report.name, report.generation}};
                else
                {
                    saved[report.name] = report.generation;
                    cutShort.clear();
                }
            }
            close(pipeEnds[0]);
            killsInside += cutShort.empty() ? 0 : 1;

            checkProfiles(saved, cutShort);
            for (const String& name : kNames)
                EXPECT_EQ(open(name)->getProfileID(), ids.at(name));
            if (HasFailure())
                break;
        }
        EXPECT_EQ(kKillsInsideSaves, killsInside) << "kills that landed inside a save in " << run - 1 << " runs";
        EXPECT_TRUE(errorLines().empty());
        for (const String& name : fileNames())
            EXPECT_EQ(name.find(".damaged"), String::npos) << name;
    }
}
