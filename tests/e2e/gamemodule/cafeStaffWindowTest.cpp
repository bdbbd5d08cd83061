// The staff window in the played café, on the headless clock, with real
// mouse events. A player of the barista's level, with the money for two
// hires and a training, closes the first day, opens the staff window from
// the HUD and hires the barista (the money falls by its hire price and it
// walks in), trains it a level, fires it and hires it again with the last of
// the money. The café opens; unpaid on its payday, the barista quits: its
// notice slides in over the café, and once OK has slid it out the café
// plays on. The log tells each step; screenshots of each stage are kept in
// the tests' folder.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestPixels.h"
#include "tezTestPaths.h"
#include "tezTestWait.h"

#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;
    using cafePlay::cGameDbText;
    using cafePlay::cPlayedCafe;
    using cafePlay::cStageShots;

    const int kStaffWindowSeries = 5;
    // A fifth of a second a frame: the longest frame a walk takes whole.
    const int kStaffWindowSpeed = 12;
    // Where the HUD and the windows put their buttons (UI points).
    const int kPersonnelX = 968, kPersonnelY = 520;
    const int kHireX = 640, kHireY = 512;
    const int kLevel1X = 590, kLevel1Y = 526;
    const int kFireX = 306, kFireY = 556;
    const int kBackX = 512, kBackY = 622;
    const int kNoticeOkX = 590, kNoticeOkY = 468;
    // The notice's card ("game/ui/FiredPanel.xml": 520 x 280 around the
    // screen's centre) and a blank patch of its face below the texts.
    const int kNoticeLeft = 262, kNoticeTop = 254, kNoticeWidth = 500, kNoticeHeight = 260;
    const int kNoticeFace[4] = {700, 470, 40, 30};
    // The café around the notice, away from the card and the HUD: the front
    // of the café below the card, the bar and its floor right of it.
    const cafePlay::sScreenBox kCafeAroundNotice[] = {{300, 530, 400, 150}, {770, 250, 130, 200}};

    void setMoneyOf(std::string& _blob, uint32_t _money)
    {
        std::memcpy(&_blob[cafePlay::kMoneyAt], &_money, 4);
    }

    int priceOf(const cGameDbText& _db, const char* _attribute)
    {
        return int(cGameDbText::number(_db.element("Personal", "barista1", _attribute), _attribute));
    }

    // The first level's price of the barista's record.
    int firstLevelPrice(const cGameDbText& _db)
    {
        std::smatch m;
        if (!std::regex_search(_db.text(), m,
                               std::regex("<Personal Id=\"barista1\"[\\s\\S]*?<LevelPrices>\\s*<Price price=\"([0-9]+)\"")))
            return -1;
        return std::stoi(m[1]);
    }

    class CafeStaffWindow : public CafePlay
    {
    protected:
        // The position in the log of the first line after _from that matches
        // _pattern, waiting up to _time; npos when none came.
        size_t waitFor(const std::string& _pattern, size_t _from, std::chrono::seconds _time = 60s)
        {
            size_t at = std::string::npos;
            tez::test::waitUntil([&] { return (at = lineOf(_pattern, _from)) != std::string::npos; }, _time);
            return at;
        }
        size_t lineOf(const std::string& _pattern, size_t _from) const
        {
            const std::string text = log();
            if (_from >= text.size())
                return std::string::npos;
            std::smatch m;
            const std::string rest = text.substr(_from);
            if (!std::regex_search(rest, m, std::regex(_pattern)))
                return std::string::npos;
            return _from + size_t(m.position(0)) + 1;
        }
        // Clicks (_x, _y) until a line matching _pattern comes after _from.
        size_t clickUntil(cPlayedCafe& _game, int _x, int _y, const std::string& _pattern, size_t _from)
        {
            size_t at = std::string::npos;
            tez::test::waitUntil(
                [&] {
                    if ((at = lineOf(_pattern, _from)) != std::string::npos)
                        return true;
                    _game.clickAt(_x, _y);
                    return false;
                },
                60s);
            return at;
        }
    };

    TEST_F(CafeStaffWindow, ABaristaIsHiredTrainedFiredAndHiredAgainAndUnpaidItLeavesWithItsNotice)
    {
        const cGameDbText db;
        const int hirePrice = priceOf(db, "hire_price");
        const int trainPrice = firstLevelPrice(db);
        const int unlockLevel = priceOf(db, "UnlockLevel");
        ASSERT_GT(hirePrice, 0);
        ASSERT_GT(trainPrice, 0);

        // A new café of a player at the barista's level, with the money for
        // two hires and a training.
        ASSERT_EQ(0, play(60)) << log();
        std::string blob = saveBlob();
        cafePlay::setLevel(blob, uint32_t(unlockLevel));
        const int money = 2 * hirePrice + trainPrice;
        setMoneyOf(blob, uint32_t(money));
        setSaveBlob(blob);

        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_staff_window", kStaffWindowSeries);
        std::vector<std::string> variables = env(1000000);
        variables.push_back("TEZ_TEST_WATCH_DAY=1");
        cPlayedCafe game(variables, kStaffWindowSpeed, shots.series(), kStaffWindowSeries);
        ASSERT_TRUE(game.hasWindow()) << log();

        // The first day runs out; closed for arranging, the HUD's staff
        // button is in reach.
        const size_t closed = waitFor("Game regime 8", 0, 300s);
        ASSERT_NE(std::string::npos, closed) << log();
        std::vector<std::string> sign;
        ASSERT_TRUE(tez::test::waitUntil(
            [&] { return cafePlay::lastMatch(log().substr(closed), "Test aid: sign shown at ([0-9]+) ([0-9]+)", sign); },
            30s))
            << log();

        const size_t shown = clickUntil(game, kPersonnelX, kPersonnelY, "Staff window shown at tab 0", closed);
        ASSERT_NE(std::string::npos, shown) << log();
        ASSERT_TRUE(shots.keep("offer"));

        // Hired: its price goes, and it comes in through the entrance.
        const std::string hired = "Staff window: 'barista1' hired for " + std::to_string(hirePrice) + ", money left ";
        const size_t first = clickUntil(game, kHireX, kHireY, hired + std::to_string(money - hirePrice), shown);
        ASSERT_NE(std::string::npos, first) << log();
        ASSERT_TRUE(shots.keep("hired"));

        // Trained one level: the first level's price goes.
        const int afterTraining = money - hirePrice - trainPrice;
        const size_t trained = clickUntil(game, kLevel1X, kLevel1Y,
                                          "Staff window: 'barista1' raised to level 1 for " +
                                              std::to_string(trainPrice) + ", money left " +
                                              std::to_string(afterTraining),
                                          first);
        ASSERT_NE(std::string::npos, trained) << log();
        ASSERT_TRUE(shots.keep("trained"));

        // Fired: nothing is refunded, and the offer is back.
        const size_t fired = clickUntil(game, kFireX, kFireY, "Staff window: 'barista1' fired", trained);
        ASSERT_NE(std::string::npos, fired) << log();
        ASSERT_EQ(std::string::npos, lineOf("Fired notice of 'barista1' shown", fired))
            << "the player who fires needs no notice";
        ASSERT_TRUE(shots.keep("fired"));

        // Hired again with the last of the money, then the window closes.
        const size_t again = clickUntil(game, kHireX, kHireY, hired + "0", fired);
        ASSERT_NE(std::string::npos, again) << log();
        const size_t back = clickUntil(game, kBackX, kBackY, "Staff window closed", again);
        ASSERT_NE(std::string::npos, back) << log();

        // The café opens; the barista cannot be paid on its payday and, after
        // its notice time, quits. The sign opens each new day.
        size_t notice = std::string::npos;
        const int signX = std::stoi(sign[1]), signY = std::stoi(sign[2]);
        size_t day = back;
        ASSERT_TRUE(tez::test::waitUntil(
            [&] {
                if ((notice = lineOf("Fired notice of 'barista1' shown", back)) != std::string::npos)
                    return true;
                const size_t open = lineOf("Game regime 0", day);
                if (open == std::string::npos)
                    game.clickAt(signX, signY);
                else if (lineOf("Game regime 8", open) != std::string::npos)
                    day = lineOf("Game regime 8", open);
                return false;
            },
            300s))
            << log();
        const size_t stands = waitFor("Fired notice of 'barista1' stands", notice);
        ASSERT_NE(std::string::npos, stands) << log();
        ASSERT_TRUE(shots.keep("notice"));

        // OK slides the notice out; then the café plays on and the HUD
        // takes clicks again.
        const size_t gone = clickUntil(game, kNoticeOkX, kNoticeOkY, "Fired notice of 'barista1' closed", notice);
        ASSERT_NE(std::string::npos, gone) << log();
        ASSERT_TRUE(shots.keep("after_notice"));
        ASSERT_NE(std::string::npos, clickUntil(game, kPersonnelX, kPersonnelY, "Staff window shown at tab 0", gone))
            << log();

        // The notice's card stood whole over the café: its face is one even
        // colour where the café shows through without it.
        {
            const Ogre::Image withNotice = tez::test::loadPng(shots.stage("notice"));
            const Ogre::Image without = tez::test::loadPng(shots.stage("after_notice"));
            EXPECT_GT(cafePlay::changedPixels(withNotice, without, kNoticeLeft, kNoticeTop, kNoticeWidth,
                                              kNoticeHeight, 0.05f),
                      kNoticeWidth * kNoticeHeight / 2)
                << "the notice covers the café";
            const tez::Color face = withNotice.getColourAt(kNoticeFace[0], kNoticeFace[1], 0);
            int uneven = 0;
            for (int y = kNoticeFace[1]; y < kNoticeFace[1] + kNoticeFace[3]; ++y)
                for (int x = kNoticeFace[0]; x < kNoticeFace[0] + kNoticeFace[2]; ++x)
                    if (!tez::test::nearColour(face, withNotice.getColourAt(size_t(x), size_t(y), 0), 0.03f))
                        ++uneven;
            EXPECT_EQ(0, uneven) << "the card is opaque";
        }

        // The modal shadow darkened the café around the notice, the café
        // still in sight under it.
        cafePlay::expectShadowOver(shots.stage("notice"), shots.stage("after_notice"), kCafeAroundNotice);

        ASSERT_EQ(0, game.close()) << log();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
    }
}
