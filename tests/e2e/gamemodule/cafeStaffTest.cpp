// Staff at work in the played café, on the headless clock, with real mouse
// events. A barista hired as the café opens (a test aid) comes in through
// the entrance, walks to its place behind the bar and idles there; the
// player drags it onto another free cell, where it stands; on its payday
// the money counter falls by its salary and the salary flies off the hand;
// the café saved at the end holds the money left. A barista and a waiter in
// a café with bar stools and a serving table serve its visitors without a
// click; closed in the middle of a service and played again, the café goes
// on: bar-seat visitors served by the barista, a table group by the waiter
// in one pass (what it fetches itself, and drinks the barista cooks from the
// serving table), and the waiter clears the tables. The log tells where the
// staff stand, each payday (a test aid) and what the staff do. Screenshots
// of each stage are kept in the tests' folder.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"

#include <chrono>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;
    using cafePlay::cGameDbText;
    using cafePlay::cPlayedCafe;
    using cafePlay::lastMatch;
    using cafePlay::cStageShots;

    // Every how many frames the played café writes a screenshot.
    const int kStaffSeries = 5;
    // A fifth of a second a frame: the longest frame a walk takes whole.
    const int kStaffSpeed = 12;

    // What the log tells of the staff's service, line by line in order.
    struct sServiceLog
    {
        struct sLine
        {
            int number = 0;
            std::string member, what, recipe, visitor;
            std::vector<std::string> clients;
        };

        explicit sServiceLog(const std::string& _log)
        {
            static const std::regex serves("Staff '(\\w+)' serves((?: '\\w+')+)");
            static const std::regex hands("Staff '(\\w+)' hands '(\\w+)' to '(\\w+)'");
            static const std::regex puts("Staff '(\\w+)' puts an order of '(\\w+)' on the serving table");
            static const std::regex ready("Staff '(\\w+)' puts '(\\w+)' on the serving table ready");
            static const std::regex takes("Staff '(\\w+)' takes '(\\w+)' from the serving table");
            static const std::regex clears("Staff '(\\w+)' clears the leftovers at");
            std::istringstream text(_log);
            std::string line;
            for (int number = 0; std::getline(text, line); ++number)
            {
                // The log is read again at every look: only staff lines are searched.
                if (line.find("Staff '") == std::string::npos)
                    continue;
                std::smatch m;
                if (std::regex_search(line, m, serves))
                {
                    sLine served{number, m[1], "serves", "", "", {}};
                    std::istringstream names(m[2].str());
                    for (std::string name; names >> name;)
                        served.clients.push_back(name.substr(1, name.size() - 2));
                    lines.push_back(served);
                }
                else if (std::regex_search(line, m, hands))
                    lines.push_back({number, m[1], "hands", m[2], m[3], {}});
                else if (std::regex_search(line, m, puts))
                    lines.push_back({number, m[1], "puts", m[2], "", {}});
                else if (std::regex_search(line, m, ready))
                    lines.push_back({number, m[1], "ready", m[2], "", {}});
                else if (std::regex_search(line, m, takes))
                    lines.push_back({number, m[1], "takes", m[2], "", {}});
                else if (std::regex_search(line, m, clears))
                    lines.push_back({number, m[1], "clears", "", "", {}});
            }
        }

        // The first line at or after _from of _member doing _what (with
        // _recipe, when given); null for none.
        const sLine* find(size_t _from, const std::string& _member, const std::string& _what,
                          const std::string& _recipe = "") const
        {
            for (size_t i = _from; i < lines.size(); ++i)
                if (lines[i].member == _member && lines[i].what == _what && (_recipe.empty() || lines[i].recipe == _recipe))
                    return &lines[i];
            return nullptr;
        }

        std::vector<sLine> lines;
    };

    // One pass of the waiter that served two members or more of a group, each
    // handed a recipe before its next pass; one of the recipes came from the
    // serving table (put there by the waiter, made ready by the barista, taken
    // by the waiter), one the waiter fetched itself.
    struct sGroupPass
    {
        std::vector<std::string> clients;
        std::string fromTable, fetched;
    };

    bool findGroupPass(const sServiceLog& _service, const cafePlay::sVisitLog& _visits, sGroupPass& _pass)
    {
        const std::vector<sServiceLog::sLine>& lines = _service.lines;
        for (size_t i = 0; i < lines.size(); ++i)
        {
            const sServiceLog::sLine& start = lines[i];
            if (start.member != "waiter1" || start.what != "serves" || start.clients.size() < 2)
                continue;
            const unsigned group = _visits.visitors.count(start.clients[0]) ? _visits.visitors.at(start.clients[0]).group : 0;
            if (group == 0)
                continue;
            std::set<std::string> handed;
            std::string fromTable, fetched;
            std::set<std::string> putOnTable, madeReady, taken;
            for (size_t j = i + 1; j < lines.size(); ++j)
            {
                const sServiceLog::sLine& line = lines[j];
                if (line.member == "waiter1" && line.what == "serves")
                    break;
                if (line.what == "puts" && line.member == "waiter1")
                    putOnTable.insert(line.recipe);
                else if (line.what == "ready" && line.member == "barista1" && putOnTable.count(line.recipe))
                    madeReady.insert(line.recipe);
                else if (line.what == "takes" && line.member == "waiter1" && madeReady.count(line.recipe))
                    taken.insert(line.recipe);
                else if (line.what == "hands" && line.member == "waiter1")
                {
                    handed.insert(line.visitor);
                    if (taken.count(line.recipe))
                        fromTable = line.recipe;
                    else if (!putOnTable.count(line.recipe))
                        fetched = line.recipe;
                }
            }
            const bool everyone = std::all_of(start.clients.begin(), start.clients.end(),
                                              [&](const std::string& _name) { return handed.count(_name) > 0; });
            if (everyone && !fromTable.empty() && !fetched.empty())
            {
                _pass = {start.clients, fromTable, fetched};
                return true;
            }
        }
        return false;
    }

    class CafeStaff : public CafePlay
    {
    protected:
        // The floor's entrance cell, "<column> <row>".
        static std::string entrance()
        {
            const std::string pole =
                tez::test::readTextFile(std::string(tez::test::kSourceDir) + "/data/game/game/pole.xml");
            std::smatch x, y;
            std::regex_search(pole, x, std::regex("EnterPointX=\"([0-9]+)\""));
            std::regex_search(pole, y, std::regex("EnterPointY=\"([0-9]+)\""));
            return x[1].str() + " " + y[1].str();
        }
    };

    TEST_F(CafeStaff, AHiredBaristaWalksToItsPlaceIsDraggedElsewhereAndIsPaidOnItsPayday)
    {
        const cGameDbText db;
        const std::string record = db.element("Personal", "barista1", "PreferCellX");
        ASSERT_FALSE(record.empty());
        const std::string home = cGameDbText::attribute(record, "PreferCellX") + " " +
                                 cGameDbText::attribute(record, "PreferCellY");
        // Hired at its first salary step.
        std::smatch first;
        ASSERT_TRUE(std::regex_search(db.text(), first,
                                      std::regex("<Personal Id=\"barista1\"[\\s\\S]*?<Level salary=\"([0-9]+)\"")));
        const int salary = std::stoi(first[1]);

        // A new café, saved after a moment: the money to start from.
        ASSERT_EQ(0, play(60)) << log();
        const uint32_t start = cafePlay::countersOf(saveBlob()).money;

        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_staff", kStaffSeries);
        std::vector<std::string> variables = env(1000000);
        variables.push_back("TEZ_TEST_HIRE=barista1");
        variables.push_back("TEZ_TEST_SHOW_PLACES=1");
        cPlayedCafe game(variables, kStaffSpeed, shots.series(), kStaffSeries);
        ASSERT_TRUE(game.hasWindow()) << log();

        // In through the entrance, then home, idling.
        std::vector<std::string> at;
        // Where the café says the member can be pressed, then where it is seen.
        const std::string idleAtHome = "Test aid: staff 'barista1' on " + home +
                                       " at ([0-9]+) ([0-9]+) idle\n[0-9:]+: Test aid: staff 'barista1' stands at "
                                       "([0-9]+) ([0-9]+)";
        ASSERT_TRUE(tez::test::waitUntil([&] { return lastMatch(log(), idleAtHome, at); }, 60s)) << log();
        const std::string played = log();
        std::smatch entered;
        ASSERT_TRUE(std::regex_search(played, entered, std::regex("Test aid: staff 'barista1' on ([0-9]+ [0-9]+) at")));
        EXPECT_EQ(entrance(), entered[1].str()) << "it appears on the floor's entrance cell";
        const int x = std::stoi(at[3]), y = std::stoi(at[4]);
        ASSERT_TRUE(shots.keep("home"));

        // Dragged with the mouse onto the free cell in front of the bar.
        std::vector<std::string> drop;
        ASSERT_TRUE(lastMatch(log(), "Test aid: staff 'barista1' drop cell ([0-9]+ [0-9]+) at ([0-9]+) ([0-9]+)", drop))
            << log();
        const std::string dropCell = drop[1];
        // The drop point is told as the press point of a member standing
        // there: the same point of the body as the one taken.
        const int toX = std::stoi(drop[2]) + x - std::stoi(at[1]), toY = std::stoi(drop[3]) + y - std::stoi(at[2]);
        ASSERT_TRUE(game.drag(x, y, toX, toY, [&] { return shots.lastFrame(); })) << log();
        ASSERT_TRUE(tez::test::waitUntil(
            [&] { return log().find("Test aid: staff 'barista1' on " + dropCell + " at") != std::string::npos; }, 30s))
            << log();
        ASSERT_TRUE(shots.keep("dragged"));

        // Its payday: the money counter falls by the salary and the salary flies.
        std::vector<std::string> payday;
        const std::string paid = "Test aid: staff 'barista1' payday, money ([0-9]+), salaries flying ([0-9]+)";
        ASSERT_TRUE(tez::test::waitUntil([&] { return lastMatch(log(), paid, payday); }, 120s)) << log();
        EXPECT_EQ(int(start) - salary, std::stoi(payday[1])) << "the start money less one salary";
        EXPECT_GE(std::stoi(payday[2]), 1) << "the salary flies off the hand";
        ASSERT_TRUE(shots.keep("payday"));

        ASSERT_EQ(0, game.close()) << log();
        const cafePlay::sCounters saved = cafePlay::countersOf(saveBlob());
        EXPECT_EQ(start - uint32_t(salary), saved.money) << "the saved café holds the money left";
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
    }

    TEST_F(CafeStaff, ABaristaAndAWaiterServeTheBarAndATableGroupInOnePassAndClearTheTables)
    {
        const cafePlay::cGameDbText db;
        // A new café with two stools at the bar and a serving table behind it.
        const std::string devices = "TEZ_TEST_DEVICE=bar_chair1 5 4 bar_chair1 6 4 oficiant_table0_0 13 1";
        std::vector<std::string> opening = env(60);
        opening.push_back(devices);
        ASSERT_EQ(0, playWith(opening)) << log();
        std::string blob = saveBlob();
        // A level whose draw sends groups as well.
        cafePlay::setLevel(blob, db.lastLevel() - 1);
        setSaveBlob(blob);

        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_service", kStaffSeries);
        std::vector<std::string> variables = env(1000000);
        // The waiter trained to serve two of a group at once; every visitor
        // wishes a drink the barista makes and a pastry the waiter fetches.
        variables.push_back("TEZ_TEST_HIRE=barista1 waiter1:1");
        variables.push_back("TEZ_TEST_WISH=espresso croissant");
        {
            // Closed while the first recipe rides on a salver: the save holds
            // a service in the middle.
            cPlayedCafe game(variables, kStaffSpeed, shots.series(), kStaffSeries);
            ASSERT_TRUE(game.hasWindow()) << log();
            ASSERT_TRUE(tez::test::waitUntil([&] { return log().find("' on the salver") != std::string::npos; }, 120s))
                << log();
            ASSERT_TRUE(shots.keep("salver"));
            ASSERT_EQ(0, game.close()) << log();
        }
        const std::string first = log();
        EXPECT_EQ(std::string::npos, first.find("Error")) << first;

        // Played again from that save, the staff serve on.
        std::filesystem::remove(userFolder() + "tez.log");
        cPlayedCafe game(variables, kStaffSpeed, shots.series(), kStaffSeries);
        ASSERT_TRUE(game.hasWindow()) << log();
        // A bar-seat visitor served by the barista pays, with no click.
        auto barServed = [&](const std::string& _log) {
            const sServiceLog service(_log);
            const cafePlay::sVisitLog visits(_log);
            for (const sServiceLog::sLine& line : service.lines)
                if (line.member == "barista1" && line.what == "hands" && visits.visitors.count(line.visitor) &&
                    visits.visitors.at(line.visitor).pays > line.number)
                    return true;
            return false;
        };
        // A table group served in one pass, and the tables cleared.
        sGroupPass pass;
        auto tablesServed = [&](const std::string& _log) {
            const sServiceLog service(_log);
            return findGroupPass(service, cafePlay::sVisitLog(_log), pass) && service.find(0, "waiter1", "clears");
        };
        ASSERT_TRUE(tez::test::waitUntil(
            [&] {
                const std::string text = log();
                return barServed(text) && tablesServed(text);
            },
            200s))
            << log();
        ASSERT_TRUE(shots.keep("served"));
        std::cout << "the waiter served " << pass.clients.size() << " of a group in one pass: '" << pass.fetched
                  << "' fetched, '" << pass.fromTable << "' from the serving table" << std::endl;
        ASSERT_EQ(0, game.close()) << log();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
    }
}
