// The first story quest of a new café in the played game, on the headless
// clock: it begins as the café opens, and each visitor served by real
// clicks and paying counts towards it; the count is kept in the café's save
// and goes on from there when the café is played again, until the quest is
// complete, pays its reward and the next story quest begins.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestPaths.h"
#include "tezTestWait.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;
    using cafePlay::cPlayedCafe;
    using cafePlay::lastMatch;
    using cafePlay::sVisitLog;

    // The first story quest of the default data set, its guests and its reward.
    const char* const kFirstQuest = "story0_client_service";
    const int kQuestGuests = 3;

    // The last count the log tells of the first quest's serving task; -1
    // before any.
    int servedCount(const std::string& _log)
    {
        std::vector<std::string> match;
        if (!lastMatch(_log, std::string("Quest '") + kFirstQuest + "' counts \"client_service\": ([0-9]+)/[0-9]+",
                       match))
            return -1;
        return std::stoi(match[1]);
    }

    class CafeQuest : public CafePlay
    {
    protected:
        // Plays the café, clicking every seated visitor not yet served,
        // until the first quest has counted _count visitors; then closes it.
        void serveUntil(int _count, const std::string& _screenshot, const std::string& _until = "")
        {
            std::vector<std::string> withServing = env(1000000);
            withServing.push_back("TEZ_TEST_SERVE_WISHES=1");
            cPlayedCafe cafe(withServing, 3, _screenshot, 0);
            ASSERT_TRUE(cafe.hasWindow()) << log();
            const bool counted = tez::test::waitUntil([&] {
                return servedCount(log()) >= _count && (_until.empty() || log().find(_until) != std::string::npos);
            }, 240s, [&] {
                const sVisitLog visits(log());
                for (const auto& [name, v] : visits.visitors)
                    if (v.sits >= 0 && v.served < 0 && v.left < 0)
                        cafe.click(name, v);
            });
            EXPECT_EQ(0, cafe.close());
            ASSERT_TRUE(counted) << log();
        }
    };
}

TEST_F(CafeQuest, ServingVisitorsAdvancesTheFirstStoryQuestAndTheCountIsKept)
{
    const std::string stem = std::string(tez::test::kTestsDir) + "/cafe_quest";
    serveUntil(1, stem + "_first.png");
    const std::string first = log();
    EXPECT_NE(std::string::npos, first.find(std::string("Quest '") + kFirstQuest + "' begins")) << first;
    const int counted = servedCount(first);
    ASSERT_GE(counted, 1);
    EXPECT_LT(counted, kQuestGuests) << "the test stops before the quest is complete";
    EXPECT_EQ(std::string::npos, first.find("Error")) << first;

    // Played again from its save (a new log): the count goes on from 1, and
    // the quest is complete when its guests are served: its reward flies
    // into the counters, and the next story quest begins.
    serveUntil(kQuestGuests, stem + "_again.png", "Quest 'story0_first_brew' begins");
    const std::string again = log();
    EXPECT_EQ(std::string::npos, again.find(std::string("Quest '") + kFirstQuest + "' begins"))
        << "the quest came back active from the save";
    EXPECT_NE(std::string::npos, again.find(std::string("Quest '") + kFirstQuest + "' counts \"client_service\": " +
                                            std::to_string(counted + 1) + "/"))
        << again;
    EXPECT_NE(std::string::npos, again.find(std::string("Quest '") + kFirstQuest + "' is complete: 15 experience, 40 money"))
        << again;
    EXPECT_EQ(std::string::npos, again.find("Error")) << again;
}
