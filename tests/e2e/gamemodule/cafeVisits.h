// What the tests of the played café read and drive: the default data set's
// game database as text, the visits the log tells of, the player's counters
// at the head of the café save, and the café played in a window of its own
// with real clicks.
#pragma once

#include "cafePlay.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"
#include "tezTestPixels.h"
#include "tezTestPlaySteps.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace cafePlay
{
    using namespace std::chrono_literals;
    using tez::test::cProcess;
    using tez::test::readTextFile;


    // The default data set's game database, read as text.
    class cGameDbText
    {
    public:
        cGameDbText() : mText(readTextFile(std::string(tez::test::kSourceDir) + "/data/game/game/GameDb.xml")) {}

        // The whole text.
        const std::string& text() const { return mText; }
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
        // The tip _tip of a visit paying _money with _atOnce products (2 or
        // 3) handed over at once: raised by the whole of (money + tip) times
        // the root's "HandBonus2x" or "HandBonus3x", and one more.
        int tipAtOnce(int _money, int _tip, int _atOnce) const
        {
            std::smatch root;
            if (!std::regex_search(mText, root, std::regex("<GameDb [^>]*>")))
                return _tip;
            const float coef = number(root.str(), _atOnce == 3 ? "HandBonus3x" : "HandBonus2x");
            return int(float(_money + _tip) * coef) + _tip + 1;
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
            // A line is searched only for the forms whose fixed words it holds:
            // the logs of long plays are read again at every look.
            const auto holds = [](const std::string& _line, const char* _words) {
                return _line.find(_words) != std::string::npos;
            };
            std::istringstream lines(_log);
            std::string line;
            for (int number = 0; std::getline(lines, line); ++number)
            {
                std::smatch m;
                const bool visitor = holds(line, "Visitor '"), aid = holds(line, "Test aid: ");
                if (!visitor && !aid)
                    continue;
                if (visitor && holds(line, ") comes in ") && std::regex_search(line, m, comes))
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
                else if (aid && std::regex_search(line, m, sits))
                {
                    // Said again as others sit down: where to click it now.
                    sVisitor& v = visitors[m[1]];
                    if (v.sits < 0)
                        v.sits = number;
                    v.x = std::stoi(m[2]);
                    v.y = std::stoi(m[3]);
                }
                else if (aid && std::regex_search(line, m, served))
                    visitors[m[1]].served = number;
                else if (visitor && holds(line, ") pays ") && std::regex_search(line, m, pays))
                {
                    visitors[m[1]].pays = number;
                    sPayment payment{m[1], m[2], m[6], m[7], std::stoi(m[3]), std::stoi(m[4]), {}};
                    std::istringstream names(m[5].str());
                    for (std::string name; names >> name;)
                        payment.recipes.push_back(name.substr(1, name.size() - 2));
                    payments.push_back(payment);
                }
                else if (visitor && holds(line, "' gives ") && std::regex_search(line, m, gives))
                    experience.push_back({m[1], unsigned(std::stoul(m[2])), m[3]});
                else if (visitor && holds(line, ") has left the caf") && std::regex_search(line, m, left))
                {
                    sVisitor& v = visitors[m[1]];
                    v.kind = m[2];
                    v.left = number;
                    v.leftMood = m[3];
                    v.leftServed = m[4] == "served";
                    v.leftAt = std::stoi(m[5]);
                }
                else if (visitor && holds(line, "' leaves garbage ") && std::regex_search(line, m, garbage))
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

    inline sCounters countersOf(const std::string& _blob)
    {
        sCounters counters{};
        if (_blob.size() < kMoneyAt + 4)
            return counters;
        std::memcpy(&counters.level, &_blob[kLevelAt], 4);
        std::memcpy(&counters.experience, &_blob[kExperienceAt], 4);
        std::memcpy(&counters.money, &_blob[kMoneyAt], 4);
        return counters;
    }

    // Every payment is what the rule gives for its wishes, its mood and the
    // products handed over at once; the money and experience they add up to.
    inline std::pair<int, unsigned> checkPayments(const cGameDbText& _db, const sVisitLog& _visits)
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
            int tip = _db.tip(payment.kind, payment.money, payment.mood);
            std::smatch atOnce;
            if (std::regex_match(payment.rest, atOnce, std::regex(", ([23]) at once")))
                tip = _db.tipAtOnce(payment.money, tip, std::stoi(atOnce[1]));
            else
                EXPECT_EQ("", payment.rest) << "one recipe at a time, or two or three at once, as wished";
            EXPECT_EQ(tip, payment.tip) << "at mood " << payment.mood << payment.rest;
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

    // The lines of the log that hold _words, each with its line end, in
    // order. The tests look into a long play's log again and again while it
    // plays: a pattern that lies within a line and begins with those words
    // is searched in these alone, which leaves the cores to the game.
    inline std::string linesWith(const std::string& _log, const std::string& _words)
    {
        if (_words.empty())
            return _log;
        std::string lines;
        for (size_t at = _log.find(_words); at != std::string::npos;)
        {
            const size_t lineEnd = _log.rfind('\n', at);
            const size_t begin = lineEnd == std::string::npos ? 0 : lineEnd + 1;
            const size_t end = _log.find('\n', at);
            const size_t next = end == std::string::npos ? _log.size() : end + 1;
            lines.append(_log, begin, next - begin);
            at = _log.find(_words, next);
        }
        return lines;
    }

    // The words every match of the pattern _pattern begins with: its
    // characters up to the first special one; none when it has alternatives
    // or may match a line end, and so reach over lines (a line end, a set
    // of all but some characters, a space or not-a-kind class).
    inline std::string fixedStart(const std::string& _pattern)
    {
        for (const char* reachesOver : {"|", "\n", "\\n", "[^", "\\s", "\\S", "\\D", "\\W"})
            if (_pattern.find(reachesOver) != std::string::npos)
                return "";
        const size_t special = _pattern.find_first_of(".^$?*+()[]{}\\");
        std::string words = _pattern.substr(0, special);
        // A repeat or an option takes the character before it.
        if (special != std::string::npos && !words.empty() && std::strchr("?*+{", _pattern[special]))
            words.pop_back();
        return words;
    }

    // The groups of the last match of _pattern in the log (the whole match
    // first); false when there is none.
    inline bool lastMatch(const std::string& _log, const std::string& _pattern, std::vector<std::string>& _groups)
    {
        const std::regex line(_pattern);
        const std::string held = linesWith(_log, fixedStart(_pattern));
        bool found = false;
        for (std::sregex_iterator it(held.begin(), held.end(), line), end; it != end; ++it)
        {
            _groups.assign(it->begin(), it->end());
            found = true;
        }
        return found;
    }

    // The lines of the log that match _pattern, in order, a line that says
    // what the one before it said (its time aside) left out: a failure's
    // story short enough to be read where the whole log is cut.
    inline std::string linesMatching(const std::string& _log, const std::string& _pattern)
    {
        const std::regex line(_pattern);
        std::istringstream lines(_log);
        std::string story, said;
        for (std::string text; std::getline(lines, text);)
        {
            if (!std::regex_search(text, line))
                continue;
            const size_t stamp = text.find(": ");
            const std::string saying = stamp == std::string::npos ? text : text.substr(stamp + 2);
            if (saying != said)
                story += text + "\n";
            said = saying;
        }
        return story;
    }

    // The last point the log gives for "Test aid: <_what> at <x> <y>".
    inline bool pointOf(const std::string& _log, const std::string& _what, int& _x, int& _y)
    {
        std::vector<std::string> groups;
        if (!lastMatch(_log, "Test aid: " + _what + " at ([0-9]+) ([0-9]+)", groups))
            return false;
        _x = std::stoi(groups[1]);
        _y = std::stoi(groups[2]);
        return true;
    }

    // Where the player clicks to furnish the café, in window pixels of the
    // 1024 x 768 layout: the HUD's shop button, the shop's furniture tab,
    // close button and row of buy buttons, the yes and no buttons of a
    // confirmation standing at (x, y) from that place, and the level-up
    // window's OK.
    const int kShopButton[2] = {968, 610};
    const int kShopFurnitureTab[2] = {256, 510};
    const int kShopCloseButton[2] = {996, 548};
    const int kShopBuyRow = 720;
    const int kConfirmYesAt[2] = {-26, -4};
    const int kConfirmNoAt[2] = {26, -4};
    const int kLevelUpOk[2] = {512, 548};
    // The award panel's OK.
    const int kAwardOk[2] = {512, 516};
    // The first drink finger's place in the hand ("MovingParams" of
    // "game/ui/gamehand.xml"), pressed before a component joins the cup.
    const int kDrinkFinger[2] = {72, 708};
    // The new-recipes panel's back button, its y for one, two, three and
    // four cards.
    const int kNewRecipesBackX = 512;
    const int kNewRecipesBackY[] = {474, 530, 586, 530};

    // The boxes the shop's group _group shows first in _log, by their
    // devices' Ids; empty when it does not show there.
    inline std::vector<std::string> shopBoxes(const std::string& _log, int _group)
    {
        const std::regex shows("Device shop: group " + std::to_string(_group) + " shows [0-9]+ boxes:([^\n]*)");
        std::smatch match;
        if (!std::regex_search(_log, match, shows))
            return {};
        std::istringstream words(match[1].str());
        std::vector<std::string> boxes;
        for (std::string id; words >> id;)
            boxes.push_back(id);
        return boxes;
    }

    // The x of the box of _id among the shown _boxes: up to a windowed page
    // centred, more from the strip's origin; -1 when it is not shown.
    inline int shopBoxX(const std::vector<std::string>& _boxes, const std::string& _id)
    {
        const auto found = std::find(_boxes.begin(), _boxes.end(), _id);
        if (found == _boxes.end())
            return -1;
        const int index = int(found - _boxes.begin()), count = int(_boxes.size());
        if (count <= 6)
            return 512 - (count - 1) * 75 + 150 * index;
        return 75 + 150 * index;
    }

    // Where the confirmation named _panel ("Put-device", "Apply-style")
    // came to rest in the log _logFrom() reads: its last logged place once
    // three looks a frame apart see no new one.
    template <typename tLogFrom>
    bool restingPlace(tLogFrom _logFrom, const std::string& _panel, int& _x, int& _y)
    {
        const std::regex stands(_panel + " panel stands at (-?[0-9]+) (-?[0-9]+)");
        size_t seen = 0;
        int still = 0;
        return tez::test::waitUntil(
            [&] {
                const std::string rest = _logFrom();
                size_t count = 0;
                for (auto it = std::sregex_iterator(rest.begin(), rest.end(), stands); it != std::sregex_iterator();
                     ++it)
                {
                    ++count;
                    _x = std::stoi((*it)[1]);
                    _y = std::stoi((*it)[2]);
                }
                still = count > 0 && count == seen ? still + 1 : 0;
                seen = count;
                return still >= 3;
            },
            60s);
    }

    // The screenshots the played café writes every _series frames as
    // "<stem>_series-<frame>.png": a stage keeps a whole one written after
    // it as "<stem>_<stage>.png"; the series goes with the object.
    class cStageShots
    {
    public:
        // The series of an earlier run goes; its kept stages are written
        // over. (Other tests' stems may begin with this one: their files,
        // maybe being written now, stay.)
        cStageShots(const std::string& _stem, int _series) : mStem(_stem), mSeries(_series)
        {
            removeStartingWith(mStem + "_series-");
        }
        ~cStageShots() { removeStartingWith(mStem + "_series-"); }
        cStageShots(const cStageShots&) = delete;
        cStageShots& operator=(const cStageShots&) = delete;

        // The second screenshot written from now on, once the one after it
        // shows that it is whole: the first may have been drawn before the
        // frame that took in what the test just saw in the log.
        bool keep(const std::string& _stage)
        {
            const int from = lastFrame();
            if (!tez::test::waitWhilePlaying([&] { return lastFrame() > from + 2 * mSeries; },
                                             [this] { return lastFrame(); }, 3 * mSeries))
                return false;
            const std::string kept = stage(_stage);
            std::filesystem::copy_file(frameFile(from + 2 * mSeries), kept,
                                       std::filesystem::copy_options::overwrite_existing);
            std::cout << "screenshot: " << kept << std::endl;
            return true;
        }

        // The file a kept stage is copied to.
        std::string stage(const std::string& _stage) const { return mStem + "_" + _stage + ".png"; }
        // The screenshot the series is named after.
        std::string series() const { return mStem + "_series.png"; }
        // The frame of the last series screenshot; 0 before the first.
        int lastFrame() const
        {
            int last = 0;
            while (std::filesystem::exists(frameFile(last + mSeries)))
                last += mSeries;
            return last;
        }

    private:
        std::string frameFile(int _frame) const { return mStem + "_series-" + std::to_string(_frame) + ".png"; }
        static void removeStartingWith(const std::string& _prefix)
        {
            const std::filesystem::path prefix(_prefix);
            for (const auto& entry : std::filesystem::directory_iterator(prefix.parent_path()))
                if (entry.path().filename().string().rfind(prefix.filename().string(), 0) == 0)
                    std::filesystem::remove(entry.path());
        }

        std::string mStem;
        int mSeries;
    };

    // The answers of the exit question the window's close asks, where
    // "common/exit.xml" puts them in a window of the UI's size.
    const int kExitYesX = 422, kExitNoX = 602, kExitAnswersY = 480;

    // The café played in a window of its own with its tutorial taught (unless
    // _taught is false) and the tests' aids _env asks for, until closed:
    // _frames headless frames of _speed sixtieths of a second. It plays in
    // step with the test, kFramesPerLook frames between two looks of a wait
    // (the last of them drawn), and its waits and clicks go by the game's
    // clock (the frames its log tells of), so that a slow machine makes them
    // longer, never different in game time.
    class cPlayedCafe
    {
    public:
        static constexpr int kFramesPerLook = 4;

        cPlayedCafe(std::vector<std::string> _env, int _speed, const std::string& _screenshot, int _series,
                    bool _taught = true)
            : mLogPath(logPathOf(_env)), mSpeed(std::max(_speed, 1)),
              mSteps(std::make_unique<tez::test::cPlaySteps>(homeOf(_env) + "/steps", kFramesPerLook))
        {
            // A play in step draws where the test looks: a count of frames to
            // draw that the variables ask for is left out.
            _env.erase(std::remove_if(_env.begin(), _env.end(),
                                      [](const std::string& _entry) {
                                          return _entry.rfind("TEZ_HEADLESS_DRAW_EVERY=", 0) == 0;
                                      }),
                       _env.end());
            _env.push_back(mSteps->variable());
            if (_taught)
                _env.push_back("TEZ_TEST_TUTORIAL_TAUGHT=1");
            _env.push_back("TEZ_HEADLESS_SPEED=" + std::to_string(_speed));
            _env.push_back("TEZ_HEADLESS_SCREENSHOT=" + _screenshot);
            if (_series > 0)
                _env.push_back("TEZ_HEADLESS_SERIES=" + std::to_string(_series));
            // A window of an earlier play may linger while it closes: the
            // window is the one that was not there before.
            const std::vector<unsigned long> before = gameWindows();
            mGame = std::make_unique<cProcess>(std::vector<std::string>{std::string(tez::test::kRuntimeDir) + "/cafe"},
                                               _env);
            unsigned long window = 0;
            const auto isNew = [&] {
                for (unsigned long candidate : gameWindows())
                    if (std::find(before.begin(), before.end(), candidate) == before.end())
                        return (window = candidate) != 0;
                return false;
            };
            // A slow start on a loaded machine is no fault; only one that never ends is.
            if (tez::test::waitUntil(isNew, tez::test::kStallLimit))
                mPointer = std::make_unique<tez::test::cXdotool>(window);
            // From now on every wait of the test counts the game's time.
            mClock = std::make_unique<tez::test::cPlayClock>([this] { return played(); }, mSteps.get());
        }

        // Its clock is set while it lives: it stays where it was made.
        cPlayedCafe(const cPlayedCafe&) = delete;
        cPlayedCafe& operator=(const cPlayedCafe&) = delete;

        bool hasWindow() const { return mPointer != nullptr; }

        // The frames played so far, as the game tells them.
        int played() const { return playedFrames(mLogPath); }
        // The frames that make _seconds of game time.
        int framesOf(double _seconds) const { return int(_seconds * 60.0 / mSpeed) + 1; }
        // Waits until _done holds (true) or the game has played _seconds of
        // game time first (false), running _step before each look.
        bool waitFor(const std::function<bool()>& _done, double _seconds, const std::function<void()>& _step = nullptr)
        {
            return tez::test::waitWhilePlaying(_done, [this] { return played(); }, framesOf(_seconds), _step);
        }

        // Clicks the visitor where it sits, once the game has taken in the
        // last click on it (a click takes its order, the next one serves it).
        void click(const std::string& _name, const sVisitLog::sVisitor& _visitor)
        {
            if (isDue(_name))
                press(_visitor.x, _visitor.y);
        }

        // Clicks the window's pixel (_x, _y), once the game has taken in the
        // last click there.
        // True when it clicked.
        bool clickAt(int _x, int _y)
        {
            if (!isDue(std::to_string(_x) + " " + std::to_string(_y)))
                return false;
            press(_x, _y);
            return true;
        }

        // With the café's day watched (TEZ_TEST_WATCH_DAY): once the day
        // has run out and the café stands closed ("Game regime 8" last in
        // _log), clicks its sign to open the next day; true while closed.
        // The sign's point may lie under something else that answers
        // clicks: the clicks go round the points of its body in turn.
        bool openNextDay(const std::string& _log)
        {
            static const std::vector<sOffset> kSignBody = {{0, 0}, {0, 12}, {-6, 18}, {0, -12}, {6, 6}};
            std::vector<std::string> regime, sign;
            if (!lastMatch(_log, "Game regime ([0-9]+)", regime) || regime[1] != "8")
                return false;
            if (lastMatch(_log.substr(_log.rfind("Game regime 8")), "Test aid: sign shown at ([0-9]+) ([0-9]+)", sign))
                clickAround(std::stoi(sign[1]), std::stoi(sign[2]), kSignBody);
            return true;
        }

        // A point relative to a target's point.
        struct sOffset
        {
            int x, y;
        };
        // Clicks the next of _offsets round the window's pixel (_x, _y)
        // (see clickAt): a target partly covered by another (a seated
        // visitor, a mood bar) still takes one of the clicks. True when it
        // clicked.
        bool clickAround(int _x, int _y, const std::vector<sOffset>& _offsets)
        {
            size_t& next = mNextOffset[&_offsets];
            const sOffset& offset = _offsets[next % _offsets.size()];
            if (!clickAt(_x + offset.x, _y + offset.y))
                return false;
            ++next;
            return true;
        }

        // Presses the window's pixel (_x, _y), moves the pointer to (_toX,
        // _toY) in four steps and lets go there, each step once the game
        // has played on (_played() has grown: the frames it tells of).
        template <typename tPlayed>
        bool drag(int _x, int _y, int _toX, int _toY, tPlayed _played)
        {
            const auto playOn = [&] {
                const int from = _played();
                return tez::test::waitWhilePlaying([&] { return _played() > from; }, _played, 1);
            };
            mPointer->moveTo(_x + 1, _y);
            mPointer->moveTo(_x, _y);
            if (!playOn())
                return false;
            mPointer->press();
            const int kSteps = 4;
            for (int step = 1; step <= kSteps; ++step)
            {
                mPointer->moveTo(_x + (_toX - _x) * step / kSteps, _y + (_toY - _y) * step / kSteps);
                if (!playOn())
                    return false;
            }
            mPointer->release();
            return playOn();
        }

        // Turns the mouse wheel a notch with the pointer on the window's
        // pixel (_x, _y): up (button 4) or down (button 5).
        void wheelAt(int _x, int _y, bool _up)
        {
            mPointer->moveTo(_x, _y);
            mPointer->click(_up ? 4 : 5);
        }

        // Waits for the game to end by itself (its frames played); its exit code.
        int wait() { return waitForEnd(*mGame, mLogPath); }

        // Closes the window as its close button would: true once the café
        // has asked its exit question.
        bool askToClose()
        {
            const size_t asked = logged(kAsked);
            cProcess wmclose({std::string(tez::test::kTestsDir) + "/wmclose", "Glimmerbrook Cafe", "--timeout", "20"}, {});
            EXPECT_EQ(0, wmclose.wait(30s));
            return tez::test::waitUntil([&] { return logged(kAsked) > asked; }, 60s);
        }

        // Clicks the window's pixel (_x, _y) until the log tells _text once
        // more than before; false when it never does.
        bool clickUntilLogged(int _x, int _y, const std::string& _text)
        {
            const size_t before = logged(_text);
            return tez::test::waitUntil(
                [&] {
                    if (logged(_text) > before)
                        return true;
                    clickAt(_x, _y);
                    return false;
                },
                60s);
        }

        // Closes the window and answers the café's exit question Yes; the
        // game saves and ends. Its exit code, -1 when it did not end.
        int close()
        {
            if (!askToClose() || !clickUntilLogged(kExitYesX, kExitAnswersY, "Game menu: the player leaves the game"))
                return -1;
            // Saving and shutting down takes seconds; a sanitized build on a
            // busy machine takes far longer.
            return wait();
        }

        // How often the game's log tells _text.
        size_t logged(const std::string& _text) const
        {
            const std::string text = tez::test::readTextFile(mLogPath);
            size_t found = 0;
            for (size_t at = text.find(_text); at != std::string::npos; at = text.find(_text, at + 1))
                ++found;
            return found;
        }

    private:
        // The game has played kClickFrames since the last click on _what: it
        // has read that click's events and answered it (a click more before
        // then would land in the same frame or undo what the first did).
        bool isDue(const std::string& _what)
        {
            static const int kClickFrames = 12;
            const int now = played();
            const auto last = mLastClick.find(_what);
            if (last != mLastClick.end() && now - last->second < kClickFrames)
                return false;
            mLastClick[_what] = now;
            return true;
        }

        // The folder of per-user folders _env names (or the test's own).
        static std::string homeOf(const std::vector<std::string>& _env)
        {
            static const std::string kHome = "XDG_DATA_HOME=";
            std::string home = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
            for (const std::string& entry : _env)
                if (entry.rfind(kHome, 0) == 0)
                    home = entry.substr(kHome.size());
            return home;
        }
        // The game's log in the per-user folder _env names.
        static std::string logPathOf(const std::vector<std::string>& _env)
        {
            return homeOf(_env) + "/Talvory/Glimmerbrookly/tez.log";
        }

        // The café picks what is under the pointer when it moves: a pointer
        // resting on the spot already (from a click before, or from the play
        // before) moves off and back.
        void press(int _x, int _y)
        {
            mPointer->moveTo(_x + 1, _y);
            mPointer->moveTo(_x, _y);
            mPointer->click();
        }

        static constexpr const char* kAsked = "Game menu: the exit question is asked";

        std::string mLogPath;
        int mSpeed;
        std::unique_ptr<tez::test::cPlaySteps> mSteps;
        std::unique_ptr<cProcess> mGame;
        std::unique_ptr<tez::test::cXdotool> mPointer;
        std::unique_ptr<tez::test::cPlayClock> mClock;
        std::map<std::string, int> mLastClick;
        std::map<const std::vector<sOffset>*, size_t> mNextOffset;
    };

    // Sets the player's level of the café save.
    inline void setLevel(std::string& _blob, uint32_t _level)
    {
        std::memcpy(&_blob[kLevelAt], &_level, 4);
    }

    // The mean of red, green and blue over the box at (_left, _top).
    inline float meanBrightness(const Ogre::Image& _image, int _left, int _top, int _width, int _height)
    {
        float sum = 0.0f;
        for (int y = _top; y < _top + _height; ++y)
            for (int x = _left; x < _left + _width; ++x)
            {
                const Ogre::ColourValue colour = _image.getColourAt(size_t(x), size_t(y), 0);
                sum += (colour.r + colour.g + colour.b) / 3.0f;
            }
        return _width > 0 && _height > 0 ? sum / float(_width * _height) : 0.0f;
    }

    // A box of the 1024 x 768 window.
    struct sScreenBox
    {
        int left, top, width, height;
    };

    // The brightness of _box in _shadowed as a share of its brightness in
    // _clear: about a half where the modal shadow dims the café, 1 where
    // nothing dims it, near 0 where the café is lost behind it.
    inline float dimmedShare(const Ogre::Image& _shadowed, const Ogre::Image& _clear, const sScreenBox& _box)
    {
        const float clear = meanBrightness(_clear, _box.left, _box.top, _box.width, _box.height);
        const float shadowed = meanBrightness(_shadowed, _box.left, _box.top, _box.width, _box.height);
        return clear > 0.0f ? shadowed / clear : 0.0f;
    }

    // A modal window's shadow darkens the café around it, the café still in sight.
    const float kShadowDarkest = 0.3f, kShadowLightest = 0.75f;

    // The modal shadow stood in _shadowed over each of _boxes, compared with
    // the same boxes in _clear: darkened, the café still in sight under it.
    template <size_t tCount>
    void expectShadowOver(const std::string& _shadowed, const std::string& _clear, const sScreenBox (&_boxes)[tCount])
    {
        const Ogre::Image shadowed = tez::test::loadPng(_shadowed);
        const Ogre::Image clear = tez::test::loadPng(_clear);
        for (const sScreenBox& box : _boxes)
        {
            const float share = dimmedShare(shadowed, clear, box);
            EXPECT_LT(share, kShadowLightest) << "darkened at " << box.left << " " << box.top;
            EXPECT_GT(share, kShadowDarkest) << "in sight at " << box.left << " " << box.top;
        }
    }

    // How many pixels of the box at (_left, _top) (on the 1024 x 768 window)
    // differ by more than _tolerance between two shots.
    inline int changedPixels(const Ogre::Image& _a, const Ogre::Image& _b, int _left, int _top, int _width,
                             int _height, float _tolerance)
    {
        int changed = 0;
        for (int y = _top; y < _top + _height; ++y)
            for (int x = _left; x < _left + _width; ++x)
                if (!tez::test::nearColour(_a.getColourAt(size_t(x), size_t(y), 0),
                                           _b.getColourAt(size_t(x), size_t(y), 0), _tolerance))
                    ++changed;
        return changed;
    }
}
