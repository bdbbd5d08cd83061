// A process that is killed while it saves profiles leaves every profile
// loadable, with either its old or its new values.
#include "tezTestProfile.h"

#include <chrono>
#include <csignal>
#include <map>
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

    class ProfileCrash : public cProfileTest
    {
    protected:
        // Saves the profiles round and round, never returning.
        [[noreturn]] void runChild(UInt _firstGeneration)
        {
            alarm(30);   // in case the test dies before it kills this process
            try
            {
                for (UInt generation = _firstGeneration;; ++generation)
                    for (const String& name : kNames)
                    {
                        std::unique_ptr<cProfile> profile = open(name);
                        writeGeneration(*profile, generation);
                        profile->save();
                        writeGeneration(*profile, generation + 1);
                    }
            }
            catch (...)
            {
                _exit(2);
            }
        }

        // Loads every profile; each must hold one whole generation, not
        // older than the one seen before. Returns whether any moved on.
        bool checkProfiles(std::map<String, UInt>& _seen)
        {
            bool movedOn = false;
            for (const String& name : kNames)
            {
                SCOPED_TRACE(name);
                std::unique_ptr<cProfile> profile = open(name);
                const UInt generation = profile->getUInt("generation");
                EXPECT_EQ(profile->getInt("negated"), -Int(generation));
                EXPECT_EQ(profile->getBool("odd"), generation % 2 == 1);
                EXPECT_EQ(profile->getString("blob"), blobOf(generation));
                EXPECT_GE(generation, _seen[name]);
                movedOn = movedOn || generation > _seen[name];
                _seen[name] = generation;
                EXPECT_EQ(namesOf(*profile), kNames);
            }
            return movedOn;
        }
    };

    TEST_F(ProfileCrash, KilledWhileSavingEveryProfileStillLoads)
    {
        std::map<String, UInt> seen;
        for (size_t i = 0; i < kNames.size(); ++i)
            writeGeneration(*open(kNames[i]), 0);
        const std::map<String, String> ids = {{"Ann", "00000001"}, {"Bob", "00000002"}, {"Cid", "00000003"}};

        std::mt19937 random(20240521);
        std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(12);
        int kills = 0;
        int runsThatSaved = 0;
        for (UInt run = 1; run <= 200 && std::chrono::steady_clock::now() < deadline; ++run)
        {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0)
                runChild(run * kRunStride);
            usleep(useconds_t(delayMicroseconds(random)));
            ASSERT_EQ(kill(child, SIGKILL), 0);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
            ++kills;

            SCOPED_TRACE("run " + std::to_string(run));
            runsThatSaved += checkProfiles(seen) ? 1 : 0;
            for (const String& name : kNames)
                EXPECT_EQ(open(name)->getProfileID(), ids.at(name));
            if (HasFailure())
                break;
        }
        EXPECT_GE(kills, 50);
        EXPECT_GT(runsThatSaved, 0);   // the kills did land while the child was saving
        EXPECT_TRUE(errorLines().empty());
        for (const String& name : fileNames())
            EXPECT_EQ(name.find(".damaged"), String::npos) << name;
    }
}
