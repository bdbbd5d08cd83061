// Visits to the café played in the running game under the test display, on
// the headless clock: its tutorial taught, with the tests' serving aid in
// place of the player's hand (real clicks on the visitors) or with nobody
// serving. What happened is read from the log, what it brought from the
// saved café's money and experience, and what it should bring from the
// default data set's game database.
#include "cafePlay.h"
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
#include <vector>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;
    using cafePlay::gameWindow;
    using tez::test::cProcess;
    using tez::test::readTextFile;

    // The default data set's game database, read as text.
    class cGameDbText
    {
    public:
        cGameDbText() : mText(readTextFile(std::string(tez::test::kSourceDir) + "/data/game/game/GameDb.xml")) {}

        // The start tag of the first element <_tag Id="_id" ...> that has
        // the attribute _having; empty when there is none.
        std::string element(const std::string& _tag, const std::string& _id, const std::string& _having) const
        {
            const std::regex start("<" + _tag + " Id=\"" + _id + "\"[^>]*>");
            for (std::sregex_iterator it(mText.begin(), mText.end(), start), end; it != end; ++it)
                if (it->str().find(" " + _having + "=\"") != std::string::npos)
                    return it->str();
            return "";
        }
        // The attribute's text in a start tag; empty when it has none.
        static std::string attribute(const std::string& _element, const std::string& _name)
        {
            std::smatch match;
            if (std::regex_search(_element, match, std::regex(" " + _name + "=\"([^\"]*)\"")))
                return match[1];
            return "";
        }
        static float number(const std::string& _element, const std::string& _name)
        {
            const std::string text = attribute(_element, _name);
            return text.empty() ? 0.0f : std::stof(text);
        }

        // A recipe's price: its "Cost", or without one the prices of its products.
        int price(const std::string& _recipe) const
        {
            const std::string recipe = element("Recipe", _recipe, "MainProduct");
            EXPECT_FALSE(recipe.empty()) << "no recipe " << _recipe;
            int cost = int(number(recipe, "Cost"));
            if (cost != 0)
                return cost;
            for (const char* product : {"MainProduct", "Component1", "Component2", "Component3"})
                if (!attribute(recipe, product).empty())
                    cost += int(number(element("Product", attribute(recipe, product), "Price"), "Price"));
            return cost;
        }
        // The tip of a visit of that kind paying _money at _mood (empty:
        // without a mood), one recipe given at a time: the kind's and the
        // mood's "TipAmount" percent of the money, whole, one more when the
        // rest is above 0.01.
        int tip(const std::string& _kind, int _money, const std::string& _mood) const
        {
            float tip = number(element("Customer", _kind, "TipAmount"), "TipAmount") * 0.01f * float(_money);
            if (!_mood.empty())
                tip *= number(element("Mood", _mood, "ExpAmount"), "TipAmount") * 0.01f;
            const int whole = int(tip);
            return tip - float(whole) > 0.01f ? whole + 1 : whole;
        }
        // The experience a satisfied visitor at _mood gives: its "ExpAmount", whole.
        unsigned experience(const std::string& _mood) const
        {
            return unsigned(std::max(0.0f, number(element("Mood", _mood, "ExpAmount"), "ExpAmount")));
        }
        // The longest stage of a kind's mood, in seconds.
        float longestStage(const std::string& _kind) const
        {
            std::istringstream range(attribute(element("Customer", _kind, "StageWaitTime"), "StageWaitTime"));
            float shortest = 0.0f, longest = 0.0f;
            range >> shortest >> longest;
            return longest;
        }
        // The count of seated departures at which garbage is left for sure.
        int firstGarbage() const { return int(number(root(), "FirstGarbage")); }
        // The highest player level.
        unsigned lastLevel() const
        {
            unsigned last = 0;
            const std::regex level("<Level Id=\"([0-9]+)\" Exp=");
            for (std::sregex_iterator it(mText.begin(), mText.end(), level), end; it != end; ++it)
                last = std::max(last, unsigned(std::stoul((*it)[1])));
            return last;
        }

    private:
        // The start tag of the database's root.
        std::string root() const
        {
            const size_t start = mText.find("<GameDb ");
            return start == std::string::npos ? "" : mText.substr(start, mText.find('>', start) - start + 1);
        }

        std::string mText;
    };

    // What the log tells of the visitors, line by line in order.
    struct sVisitLog
    {
        struct sVisitor
        {
            std::string kind;
            unsigned group = 0;
            bool turnedAway = false;
            // It came in wishing nothing the café makes: nothing serves it.
            bool wishesNothing = false;
            int arrivedAt = -1;
            // Line numbers of what happened to it (the first time); -1: not yet.
            int comesIn = -1, sits = -1, served = -1, pays = -1, left = -1;
            int leftAt = -1;
            std::string leftMood;
            bool leftServed = false;
            int x = 0, y = 0;
        };
        struct sPayment
        {
            std::string visitor, kind, mood, rest;
            int money = 0, tip = 0;
            std::vector<std::string> recipes;
        };

        explicit sVisitLog(const std::string& _log)
        {
            static const std::regex comes(
                "Visitor '(\\w+)' \\((\\w+)\\) comes in (?:alone|with group ([0-9]+) '\\w+')( and is turned away)? at ([0-9]+) s of play, wishing( nothing)?");
            static const std::regex sits("Test aid: visitor '(\\w+)' sits at ([0-9]+) ([0-9]+)");
            static const std::regex served("Test aid: served '(\\w+)'");
            static const std::regex pays("Visitor '(\\w+)' \\((\\w+)\\) pays ([0-9]+) and a tip of ([0-9]+) for((?: '\\w+')+) "
                                         "(?:at mood '(\\w+)'|without a mood)(.*)");
            static const std::regex gives("Visitor '(\\w+)' gives ([0-9]+) experience at mood '(\\w+)'");
            static const std::regex left("Visitor '(\\w+)' \\((\\w+)\\) has left the café (?:at mood '(\\w+)'|without a mood), "
                                         "(served|not served), at ([0-9]+) s of play");
            static const std::regex garbage("Visitor '(\\w+)' leaves garbage on its seat, departure ([0-9]+)");
            std::istringstream lines(_log);
            std::string line;
            for (int number = 0; std::getline(lines, line); ++number)
            {
                std::smatch m;
                if (std::regex_search(line, m, comes))
                {
                    sVisitor& v = visitors[m[1]];
                    v.kind = m[2];
                    v.group = m[3].matched ? unsigned(std::stoul(m[3])) : 0;
                    // Turned away at the door, or walking on for want of anything it wishes.
                    v.turnedAway = m[4].matched || line.find(", and walks on") != std::string::npos;
                    v.arrivedAt = std::stoi(m[5]);
                    v.wishesNothing = m[6].matched;
                    v.comesIn = number;
                }
                else if (std::regex_search(line, m, sits))
                {
                    // Said again as others sit down: where to click it now.
                    sVisitor& v = visitors[m[1]];
                    if (v.sits < 0)
                        v.sits = number;
                    v.x = std::stoi(m[2]);
                    v.y = std::stoi(m[3]);
                }
                else if (std::regex_search(line, m, served))
                    visitors[m[1]].served = number;
                else if (std::regex_search(line, m, pays))
                {
                    visitors[m[1]].pays = number;
                    sPayment payment{m[1], m[2], m[6], m[7], std::stoi(m[3]), std::stoi(m[4]), {}};
                    std::istringstream names(m[5].str());
                    for (std::string name; names >> name;)
                        payment.recipes.push_back(name.substr(1, name.size() - 2));
                    payments.push_back(payment);
                }
                else if (std::regex_search(line, m, gives))
                    experience.push_back({m[1], unsigned(std::stoul(m[2])), m[3]});
                else if (std::regex_search(line, m, left))
                {
                    sVisitor& v = visitors[m[1]];
                    v.kind = m[2];
                    v.left = number;
                    v.leftMood = m[3];
                    v.leftServed = m[4] == "served";
                    v.leftAt = std::stoi(m[5]);
                }
                else if (std::regex_search(line, m, garbage))
                    garbageAt.push_back(std::stoi(m[2]));
            }
        }

        // The members of a group that came in and were not turned away.
        std::vector<std::string> members(unsigned _group) const
        {
            std::vector<std::string> names;
            for (const auto& [name, v] : visitors)
                if (v.group == _group && v.comesIn >= 0 && !v.turnedAway)
                    names.push_back(name);
            return names;
        }

        struct sExperience
        {
            std::string visitor;
            unsigned amount;
            std::string mood;
        };
        std::map<std::string, sVisitor> visitors;
        std::vector<sPayment> payments;
        std::vector<sExperience> experience;
        std::vector<int> garbageAt;
    };

    // The player's level, experience and money at the head of the café save.
    struct sCounters
    {
        uint32_t level, experience, money;
    };
    constexpr size_t kLevelAt = 12, kExperienceAt = 16, kMoneyAt = 20;

    sCounters countersOf(const std::string& _blob)
    {
        sCounters counters{};
        if (_blob.size() < kMoneyAt + 4)
            return counters;
        std::memcpy(&counters.level, &_blob[kLevelAt], 4);
        std::memcpy(&counters.experience, &_blob[kExperienceAt], 4);
        std::memcpy(&counters.money, &_blob[kMoneyAt], 4);
        return counters;
    }

    // Every payment is what the rule gives for its wishes and mood; the
    // money and experience they add up to.
    std::pair<int, unsigned> checkPayments(const cGameDbText& _db, const sVisitLog& _visits)
    {
        int money = 0;
        for (const sVisitLog::sPayment& payment : _visits.payments)
        {
            SCOPED_TRACE(payment.visitor);
            int price = 0;
            for (const std::string& recipe : payment.recipes)
                price += _db.price(recipe);
            EXPECT_GT(price, 0);
            EXPECT_EQ(price, payment.money) << "the price of its wishes";
            EXPECT_EQ("", payment.rest) << "one recipe at a time, as wished";
            EXPECT_EQ(_db.tip(payment.kind, payment.money, payment.mood), payment.tip) << "at mood " << payment.mood;
            money += payment.money + payment.tip;
        }
        unsigned experience = 0;
        for (const sVisitLog::sExperience& given : _visits.experience)
        {
            EXPECT_EQ(_db.experience(given.mood), given.amount) << given.visitor << " at " << given.mood;
            experience += given.amount;
        }
        return {money, experience};
    }

    // The café played with the tests' aids in a window of its own, until
    // closed: _frames headless frames of _speed sixtieths of a second.
    class cServedCafe
    {
    public:
        cServedCafe(std::vector<std::string> _env, int _speed, const std::string& _screenshot, int _series)
        {
            _env.push_back("TEZ_TEST_TUTORIAL_TAUGHT=1");
            _env.push_back("TEZ_TEST_SERVE_WISHES=1");
            _env.push_back("TEZ_HEADLESS_SPEED=" + std::to_string(_speed));
            _env.push_back("TEZ_HEADLESS_SCREENSHOT=" + _screenshot);
            if (_series > 0)
                _env.push_back("TEZ_HEADLESS_SERIES=" + std::to_string(_series));
            mGame = std::make_unique<cProcess>(std::vector<std::string>{std::string(tez::test::kRuntimeDir) + "/cafe"},
                                               _env);
            unsigned long window = 0;
            if (tez::test::waitUntil([&] { return (window = gameWindow()) != 0; }, 60s))
                mPointer = std::make_unique<tez::test::cXdotool>(window);
        }

        bool hasWindow() const { return mPointer != nullptr; }

        // Clicks the visitor where it sits, at most every half second (a
        // click takes its order, the next one serves it).
        void click(const std::string& _name, const sVisitLog::sVisitor& _visitor)
        {
            const auto now = std::chrono::steady_clock::now();
            auto& last = mLastClick[_name];
            if (now - last < 500ms)
                return;
            last = now;
            // The café picks what is under the pointer when it moves: a
            // pointer resting on the spot already (from a click before, or
            // from the play before) moves off and back.
            mPointer->moveTo(_visitor.x + 1, _visitor.y);
            mPointer->moveTo(_visitor.x, _visitor.y);
            mPointer->click();
        }

        // Waits for the game to end by itself (its frames played); its exit code.
        int wait() { return mGame->wait(120s); }

        // Closes the window as its close button would; the game saves and ends.
        int close()
        {
            cProcess wmclose({std::string(tez::test::kTestsDir) + "/wmclose", "Glimmerbrook Cafe", "--timeout", "20"}, {});
            EXPECT_EQ(0, wmclose.wait(30s));
            return mGame->wait(60s);
        }

    private:
        std::unique_ptr<cProcess> mGame;
        std::unique_ptr<tez::test::cXdotool> mPointer;
        std::map<std::string, std::chrono::steady_clock::time_point> mLastClick;
    };

    // Sets the player's level of the café save.
    void setLevel(std::string& _blob, uint32_t _level)
    {
        std::memcpy(&_blob[kLevelAt], &_level, 4);
    }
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
        if (entry.path().filename().string().rfind("cafe_visit", 0) == 0)
            std::filesystem::remove(entry.path());
    cServedCafe cafe(env(1000000), 3, stem + ".png", 600);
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
        const sVisitLog visits(log());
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
    const bool played = tez::test::waitUntil([&] { return done(sVisitLog(log())); }, 240s, step);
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

    // What the visits brought reached the saved counters.
    const auto [money, experience] = checkPayments(db, visits);
    const sCounters after = countersOf(saveBlob());
    EXPECT_EQ(level, after.level);
    EXPECT_EQ(before.money + uint32_t(money), after.money);
    EXPECT_EQ(before.experience + experience, after.experience);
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
    ASSERT_EQ(0, game.wait(280s)) << log();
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
        cServedCafe cafe(env(2400), 1, mHome.path() + "/first.png", 0);
        ASSERT_TRUE(cafe.hasWindow()) << log();
        // The first visitor's order is taken; then the play runs out.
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
        // The play runs out and saves the café.
        ASSERT_EQ(0, cafe.wait()) << log();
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
