// The musician and its band in the played café, on the headless clock, with
// real mouse clicks. A café with the stage on the floor hires the musician
// with its whole band (a test aid) as it opens: the band walks in to the
// stage; clicks on the musician start a melody, which cheers the seated
// visitors (the log tells how many gained mood and a tip). Closed in the
// middle of the melody, the café saves; played again from that save, the
// band stands on its stage, plays again on a click and rests after the
// melody, when a click opens the rest bubble. Screenshots of each stage are kept in the tests' folder.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;
    using cafePlay::cPlayedCafe;
    using cafePlay::cStageShots;
    using cafePlay::lastMatch;

    const int kBandSeries = 5;
    const int kBandSpeed = 12;
    // The stage with the musician's stage cell (16, 9) in the middle of its back row.
    const char* const kStage = "TEZ_TEST_DEVICE=scener 16 9";
    const char* const kPlays = "Musician 'musician1' plays '(music/band_trio_[0-9]\\.ogg)' for ([0-9]+) visitors";
    // Where the musician stands on its stage cell, as the café tells it.
    const char* const kOnStage = "Test aid: staff 'musician1' on 16 9 at ([0-9]+) ([0-9]+)";
    // Game time for the band to walk in, for a performance for seated
    // visitors (whole café days, a melody and the rest after it among them)
    // and for a melody to end.
    const double kWalkInSeconds = 300.0;
    const double kPerformanceSeconds = 1800.0;
    const double kMelodySeconds = 600.0;
    // What a failure tells first: the band, the café's day, its money and
    // the shop (the whole log may be cut where it is read).
    const char* const kStory = "Musician|staff 'musician1'|Game regime|Test aid: money|Test aid: sign|Device shop: slid|Error";

    class CafeMusician : public CafePlay
    {
    protected:
        // The performances the log tells of so far.
        int performances() const
        {
            const std::string text = cafePlay::linesWith(log(), cafePlay::fixedStart(kPlays));
            const std::regex plays(kPlays);
            return int(std::distance(std::sregex_iterator(text.begin(), text.end(), plays), std::sregex_iterator()));
        }

        // Clicks the band until the log tells of performance number _count
        // (for at least one visitor with _cheered); the last one's groups.
        // Each click aims at where the café last told the musician stands
        // ((_x, _y) until it tells: the watched day tells where the staff
        // stand, in a café played again too) and the next one waits until the game
        // has answered it; they go round points over the musician's body
        // (its click mask is 35 by 93 about that point): a visitor seated
        // before the stage, or a mood bar, may cover some of them.
        bool clickUntilPlaying(cPlayedCafe& _game, int _x, int _y, int _count, bool _cheered,
                               std::vector<std::string>& _plays)
        {
            static const std::vector<cPlayedCafe::sOffset> kBody = {
                {0, 0},   {12, -30}, {-12, 30}, {12, 10},  {-12, -10}, {0, -30},
                {12, 30}, {-12, 10}, {0, 20},   {12, -10}, {-12, -30}, {0, -15}};
            return _game.waitFor(
                [&] {
                    const std::string text = log();
                    if (performances() >= _count && lastMatch(text, kPlays, _plays) &&
                        (!_cheered || std::stoi(_plays[2]) > 0))
                        return true;
                    // A day run out leaves nobody seated to cheer: the sign opens the next.
                    if (_game.openNextDay(text))
                        return false;
                    std::vector<std::string> at;
                    const int x = lastMatch(text, kOnStage, at) ? std::stoi(at[1]) : _x;
                    const int y = at.empty() ? _y : std::stoi(at[2]);
                    _game.clickAround(x, y, kBody);
                    return false;
                },
                kPerformanceSeconds);
        }
    };

    TEST_F(CafeMusician, TheBandWalksToTheStagePlaysOnAClickCheersTheVisitorsAndPlaysOnAfterASave)
    {
        // A new café with the stage, saved after a moment.
        std::vector<std::string> opening = env(60);
        opening.push_back(kStage);
        ASSERT_EQ(0, playWith(opening)) << log();

        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_musician", kBandSeries);
        std::vector<std::string> variables = env(1000000);
        variables.push_back("TEZ_TEST_HIRE=musician1:2");
        variables.push_back("TEZ_TEST_WATCH_DAY=1");
        variables.push_back("TEZ_LOG_VERBOSE=1");
        int x = 0, y = 0;
        {
            cPlayedCafe game(variables, kBandSpeed, shots.series(), kBandSeries);
            ASSERT_TRUE(game.hasWindow()) << log();
            std::vector<std::string> at;
            ASSERT_TRUE(game.waitFor(
                [&] { return lastMatch(log(), std::string(kOnStage) + " idle", at); }, kWalkInSeconds))
                << log();
            x = std::stoi(at[1]);
            y = std::stoi(at[2]);
            ASSERT_TRUE(shots.keep("stage"));

            // The first melody for seated visitors: their mood and a tip; the
            // café closed in the middle of it.
            std::vector<std::string> plays;
            ASSERT_TRUE(clickUntilPlaying(game, x, y, 1, true, plays)) << cafePlay::linesMatching(log(), kStory);
            std::cout << "the band plays " << plays[1] << " for " << plays[2] << " visitors" << std::endl;
            ASSERT_TRUE(shots.keep("playing"));
            ASSERT_EQ(std::string::npos, log().find("Musician 'musician1' rests")) << "still playing";
            ASSERT_EQ(0, game.close()) << log();
        }
        const std::string first = log();
        EXPECT_EQ(std::string::npos, first.find("Error")) << first;

        // Played again from that save: the band on its stage plays on a click.
        std::filesystem::remove(userFolder() + "tez.log");
        std::vector<std::string> again = env(1000000);
        again.push_back("TEZ_TEST_WATCH_DAY=1");
        again.push_back("TEZ_LOG_VERBOSE=1");
        cPlayedCafe game(again, kBandSpeed, shots.series(), kBandSeries);
        ASSERT_TRUE(game.hasWindow()) << log();
        std::vector<std::string> plays;
        ASSERT_TRUE(clickUntilPlaying(game, x, y, 1, false, plays))
            << "first play:\n" << cafePlay::linesMatching(first, kStory) << "played again:\n"
            << cafePlay::linesMatching(log(), kStory);
        ASSERT_TRUE(shots.keep("restored"));
        // The melody ends and the band rests.
        ASSERT_TRUE(game.waitFor(
            [&] { return log().find("Musician 'musician1' rests for 45 s") != std::string::npos; }, kMelodySeconds))
            << log();
        // A click now opens the rest bubble over the musician.
        game.clickAt(x, y);
        ASSERT_TRUE(shots.keep("resting"));
        ASSERT_EQ(0, game.close()) << log();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
    }
}
