// Visits to the café played in the running game under the test display, on
// the headless clock: its tutorial taught, with the tests' serving aid in
// place of the player's hand (real clicks on the visitors) or with nobody
// serving. What happened is read from the log, what it brought from the
// saved café's money and experience, and what it should bring from the
// default data set's game database.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;
    using cafePlay::gameWindow;
    using tez::test::cProcess;
    using cafePlay::cGameDbText;
    using cafePlay::sVisitLog;
    using cafePlay::sCounters;
    using cafePlay::countersOf;
    using cafePlay::checkPayments;
    using cafePlay::setLevel;

    // The money and experience the quests completed in the log paid.
    std::pair<int, unsigned> questRewards(const std::string& _log)
    {
        std::pair<int, unsigned> paid{0, 0};
        const std::regex complete("Quest '[^']+' is complete: ([0-9]+) experience, ([0-9]+) money");
        for (std::sregex_iterator it(_log.begin(), _log.end(), complete), end; it != end; ++it)
        {
            paid.second += unsigned(std::stoul((*it)[1]));
            paid.first += std::stoi((*it)[2]);
        }
        return paid;
    }

    // The café played with the tests' aid serving each visitor what it wished.
    class cServedCafe : public cafePlay::cPlayedCafe
    {
    public:
        cServedCafe(std::vector<std::string> _env, int _speed, const std::string& _screenshot, int _series)
            : cPlayedCafe(withServing(std::move(_env)), _speed, _screenshot, _series)
        {
        }

    private:
        static std::vector<std::string> withServing(std::vector<std::string> _env)
        {
            _env.push_back("TEZ_TEST_SERVE_WISHES=1");
            return _env;
        }
    };
}

// A visitor alone and a group walk in and sit down; real clicks take their
// orders and serve them what they wished; they eat, pay what the payment
// rule gives for their wishes and mood (the saved money and experience rise
// by that), get up, the FirstGarbage-th of them leaving garbage, and walk
// out. A group nobody serves falls to the worst mood and leaves unpaid.
TEST_F(CafePlay, VisitorsServedByClicksPayAndLeaveAndANeglectedGroupLeavesInTheWorstMood)
{
    const cGameDbText db;
    ASSERT_EQ(0, play(60)) << log();
    std::string blob = saveBlob();
    const sCounters before = countersOf(blob);
    // A level whose draw sends groups as well; not the top one, where
    // experience no longer counts.
    const uint32_t level = db.lastLevel() - 1;
    setLevel(blob, level);
    setSaveBlob(blob);

    const std::string stem = std::string(tez::test::kTestsDir) + "/cafe_visit";
    for (const auto& entry : std::filesystem::directory_iterator(tez::test::kTestsDir))
        if (entry.path().filename().string().rfind("cafe_visit-", 0) == 0)
            std::filesystem::remove(entry.path());
    // A day's draw may bring no servable visitor alone: the sign opens the next.
    std::vector<std::string> variables = env(1000000);
    variables.push_back("TEZ_TEST_WATCH_DAY=1");
    cServedCafe cafe(variables, 3, stem + ".png", 600);
    ASSERT_TRUE(cafe.hasWindow()) << log();

    // Everyone alone is served, and the first group that sits down wishing
    // what the café makes (a kind of a higher level may wish nothing this
    // new café makes); the next group to sit is neglected.
    unsigned servedGroup = 0, neglectedGroup = 0;
    auto done = [&](const sVisitLog& _visits) {
        bool singlePaid = false;
        for (const auto& [name, v] : _visits.visitors)
            singlePaid = singlePaid || (v.group == 0 && v.pays >= 0 && v.left >= 0);
        auto allLeft = [&](unsigned _group) {
            const std::vector<std::string> members = _visits.members(_group);
            return _group != 0 && !members.empty() && std::all_of(members.begin(), members.end(), [&](const std::string& _name) {
                       return _visits.visitors.at(_name).left >= 0;
                   });
        };
        const bool garbage = std::find(_visits.garbageAt.begin(), _visits.garbageAt.end(), db.firstGarbage()) !=
                             _visits.garbageAt.end();
        return singlePaid && allLeft(servedGroup) && allLeft(neglectedGroup) && garbage;
    };
    auto step = [&] {
        const std::string text = log();
        if (cafe.openNextDay(text))
            return;
        const sVisitLog visits(text);
        for (const auto& [name, v] : visits.visitors)
        {
            if (v.group == 0 || v.turnedAway || v.sits < 0)
                continue;
            const std::vector<std::string> members = visits.members(v.group);
            const bool allSeated = std::all_of(members.begin(), members.end(), [&](const std::string& _name) {
                return visits.visitors.at(_name).sits >= 0;
            });
            // A member that found nothing it wishes walked on: a group
            // counts with two or more at its table.
            if (!allSeated || members.size() < 2)
                continue;
            const bool servable = std::none_of(members.begin(), members.end(), [&](const std::string& _name) {
                return visits.visitors.at(_name).wishesNothing;
            });
            if (servedGroup == 0 && servable)
                servedGroup = v.group;
            else if (neglectedGroup == 0 && v.group != servedGroup)
                neglectedGroup = v.group;
        }
        for (const auto& [name, v] : visits.visitors)
            if ((v.group == 0 || v.group == servedGroup) && v.sits >= 0 && v.served < 0 && v.left < 0)
                cafe.click(name, v);
    };
    const bool played = tez::test::waitUntil([&] { return done(sVisitLog(log())); }, 420s, step);
    std::cout << "screenshots: " << stem << "-<frame>.png, every 600 frames" << std::endl;
    ASSERT_EQ(0, cafe.close()) << log();
    const std::string text = log();
    ASSERT_TRUE(played) << "served group " << servedGroup << ", neglected group " << neglectedGroup << ": " << text;
    EXPECT_EQ(std::string::npos, text.find("Error")) << text;

    const sVisitLog visits(text);
    // A visitor alone, from the door to the way out.
    const auto single = std::find_if(visits.visitors.begin(), visits.visitors.end(), [](const auto& _entry) {
        return _entry.second.group == 0 && _entry.second.pays >= 0 && _entry.second.left >= 0;
    });
    ASSERT_NE(visits.visitors.end(), single);
    const sVisitLog::sVisitor& alone = single->second;
    EXPECT_LT(alone.comesIn, alone.sits);
    EXPECT_LT(alone.sits, alone.served);
    EXPECT_LT(alone.served, alone.pays);
    EXPECT_LT(alone.pays, alone.left);
    EXPECT_TRUE(alone.leftServed);
    EXPECT_NE(std::string::npos, text.find(single->first + ".eating")) << "it ate what it was served";

    // The served group: every member served, one payment for all of them
    // by one member, everyone gone.
    const std::vector<std::string> served = visits.members(servedGroup);
    ASSERT_GE(served.size(), 2u);
    int payers = 0;
    for (const std::string& name : served)
    {
        const sVisitLog::sVisitor& member = visits.visitors.at(name);
        EXPECT_GE(member.served, 0) << name;
        EXPECT_TRUE(member.leftServed) << name;
        payers += member.pays >= 0 && std::count_if(visits.payments.begin(), visits.payments.end(),
                                                    [&](const auto& _p) { return _p.visitor == name; }) == 1;
    }
    EXPECT_EQ(int(served.size()), payers) << "each member's share paid once";

    // The neglected group: unpaid, gone, one of them in the worst mood.
    const std::vector<std::string> neglected = visits.members(neglectedGroup);
    ASSERT_GE(neglected.size(), 2u);
    bool worst = false;
    for (const std::string& name : neglected)
    {
        const sVisitLog::sVisitor& member = visits.visitors.at(name);
        EXPECT_LT(member.pays, 0) << name;
        EXPECT_FALSE(member.leftServed) << name;
        worst = worst || member.leftMood == "mood1";
    }
    EXPECT_TRUE(worst) << "the group left when its mood fell to mood1";

    // What the visits brought, and the rewards of the quests they completed,
    // reached the saved counters.
    const auto [money, experience] = checkPayments(db, visits);
    const auto [questMoney, questExperience] = questRewards(log());
    const sCounters after = countersOf(saveBlob());
    EXPECT_EQ(level, after.level);
    EXPECT_EQ(before.money + uint32_t(money + questMoney), after.money);
    EXPECT_EQ(before.experience + experience + questExperience, after.experience);
}

// Three minutes of a café nobody serves: visitors keep coming in, each
// leaves within the time its mood's stages allow (or is still inside within
// it at the end), and nothing is logged as an error.
TEST_F(CafePlay, ThreeMinutesOfAnUnservedCafeLetVisitorsComeAndGo)
{
    const cGameDbText db;
    constexpr int kSpeed = 3;
    constexpr int kPlayed = 180;
    // Walking in from the door to a seat and out again takes seconds in this café.
    constexpr int kWalking = 20;
    std::vector<std::string> variables = env(kPlayed * 60 / kSpeed);
    variables.push_back("TEZ_TEST_TUTORIAL_TAUGHT=1");
    variables.push_back("TEZ_HEADLESS_SPEED=" + std::to_string(kSpeed));
    const std::string shot = std::string(tez::test::kTestsDir) + "/cafe_three_minutes.png";
    variables.push_back("TEZ_HEADLESS_SCREENSHOT=" + shot);
    cProcess game({cafe()}, variables);
    ASSERT_EQ(0, cafePlay::waitForEnd(game, userFolder() + "tez.log")) << log();
    std::cout << "screenshot: " << shot << std::endl;
    const std::string text = log();
    EXPECT_EQ(std::string::npos, text.find("Error")) << text;

    const sVisitLog visits(text);
    int arrived = 0, left = 0;
    for (const auto& [name, v] : visits.visitors)
    {
        SCOPED_TRACE(name);
        ASSERT_GE(v.arrivedAt, 0) << "every visitor came in during the play";
        ++arrived;
        // The mood falls one level a stage, from the best to the worst in five.
        const int bound = int(std::ceil(5 * db.longestStage(v.kind))) + kWalking;
        if (v.left >= 0)
        {
            ++left;
            EXPECT_LE(v.leftAt - v.arrivedAt, bound);
            EXPECT_FALSE(v.leftServed);
            EXPECT_TRUE(v.turnedAway || v.leftMood == "mood1") << "left at " << v.leftMood;
        }
        else
            EXPECT_LE(kPlayed - v.arrivedAt, bound) << "still inside past its bound";
    }
    EXPECT_GE(arrived, 4) << text;
    EXPECT_GE(left, 1) << text;
}

// A café saved while its visitors sit waiting (the first for its food)
// comes back with them at their seats; they carry on, and one of them is
// served, pays and leaves.
TEST_F(CafePlay, AVisitSavedMidWayResumesAndEnds)
{
    const cGameDbText db;
    std::string waiting;
    sVisitLog::sVisitor seat;
    {
        // The draw may send visitors that wish nothing this café makes
        // first: the play goes on until one sits down and orders.
        cServedCafe cafe(env(1000000), 1, mHome.path() + "/first.png", 0);
        ASSERT_TRUE(cafe.hasWindow()) << log();
        // The first visitor's order is taken; then the player leaves.
        ASSERT_TRUE(tez::test::waitUntil(
            [&] { return !waiting.empty() && log().find(waiting + ".hello") != std::string::npos; }, 60s, [&] {
                const std::string text = log();
                const sVisitLog visits(text);
                for (const auto& [name, v] : visits.visitors)
                    if (v.sits >= 0 && (waiting.empty() || waiting == name))
                    {
                        waiting = name;
                        seat = v;
                        // Only the click that takes the order: the next would serve.
                        if (text.find(name + ".hello") == std::string::npos)
                            cafe.click(name, v);
                    }
            }))
            << log();
        // Leaving saves the café as it stands.
        ASSERT_EQ(0, cafe.close()) << log();
    }
    std::string text = log();
    const sVisitLog first(text);
    ASSERT_LT(first.visitors.at(waiting).served, 0) << "still waiting for its food when saved";
    ASSERT_LT(first.visitors.at(waiting).left, 0);

    cServedCafe cafe(env(1000000), 1, mHome.path() + "/second.png", 0);
    ASSERT_TRUE(cafe.hasWindow()) << log();
    ASSERT_TRUE(tez::test::waitForText(userFolder() + "tez.log", "(restored)", 60s)) << log();
    // The visitor back at its seat is the one that did not come in anew.
    std::string restored;
    auto paidAndGone = [&] {
        const sVisitLog visits(log());
        for (const auto& [name, v] : visits.visitors)
            if (v.comesIn < 0 && v.served >= 0)
                restored = name;
        return !restored.empty() && visits.visitors.at(restored).left >= 0;
    };
    // The visitor clicked before the save, at its seat, and any other
    // visitor back at its seat until one of them is served.
    const bool ended = tez::test::waitUntil(paidAndGone, 120s, [&] {
        if (!restored.empty())
            return;
        cafe.click(waiting, seat);
        const sVisitLog visits(log());
        for (const auto& [name, v] : visits.visitors)
            if (v.comesIn < 0 && v.sits >= 0 && name != waiting)
                cafe.click(name, v);
    });
    ASSERT_EQ(0, cafe.close()) << log();
    text = log();
    ASSERT_TRUE(ended) << "clicked " << waiting << "'s seat at " << seat.x << " " << seat.y << ": " << text;
    EXPECT_EQ(std::string::npos, text.find("Error")) << text;
    EXPECT_EQ(std::string::npos, text.find(restored + ".moving_action_point")) << "it did not walk in anew";
    const sVisitLog second(text);
    const sVisitLog::sVisitor& visitor = second.visitors.at(restored);
    EXPECT_LT(visitor.served, visitor.pays);
    EXPECT_LT(visitor.pays, visitor.left);
    EXPECT_TRUE(visitor.leftServed);
    EXPECT_NE(std::string::npos, text.find(restored + ".eating")) << "it ate what it was served";
    checkPayments(db, second);
}
