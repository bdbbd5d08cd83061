// The first story quest of a new café in the played game, on the headless
// clock: it begins as the café opens, and each visitor served by real
// clicks and paying counts towards it; the count is kept in the café's save
// and goes on from there when the café is played again.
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

    const char* const kFirstQuest = "story0_client_service";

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
        void serveUntil(int _count, const std::string& _screenshot)
        {
            std::vector<std::string> withServing = env(1000000);
            withServing.push_back("TEZ_TEST_SERVE_WISHES=1");
            cPlayedCafe cafe(withServing, 3, _screenshot, 0);
            ASSERT_TRUE(cafe.hasWindow()) << log();
            const bool counted = tez::test::waitUntil([&] { return servedCount(log()) >= _count; }, 240s, [&] {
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
    EXPECT_EQ(1, servedCount(first)) << "one paying visitor, one count";
    EXPECT_EQ(std::string::npos, first.find("Error")) << first;

    // Played again from its save (a new log): the count goes on from 1.
    serveUntil(2, stem + "_again.png");
    const std::string again = log();
    EXPECT_EQ(2, servedCount(again)) << again;
    EXPECT_EQ(std::string::npos, again.find(std::string("Quest '") + kFirstQuest + "' begins"))
        << "the quest came back active from the save";
}
