// The windows the played café opens from its game menu and from the window's
// close, with real mouse and key events. Closing the window asks the exit
// question over the darkened, stopped café (its clock stands); No gives the
// café back, playing on from where it stood; Yes saves it and ends the game,
// and the next start brings the café back as it was left. Escape opens the
// game menu, whose Options open the options window: the music slider
// dragged where it is drawn changes the volume, closing the window brings
// the menu back, and the next start keeps the volume. Screenshots of each
// stage are kept in the tests' folder.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestImageReading.h"
#include "tezTestPaths.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"

#include <chrono>
#include <cmath>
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

    const int kMenuSeries = 5;
    // A tenth of a second a frame: the wall clock turns visibly in moments.
    const int kMenuSpeed = 6;
    // The café around the question, away from it and the HUD: its front
    // below the question, the bar right of it.
    const cafePlay::sScreenBox kMenuCafeAroundQuestion[] = {{250, 600, 500, 90}, {810, 250, 100, 200}};
    // The question's face and buttons, where "common/exit.xml" draws them.
    const cafePlay::sScreenBox kMenuQuestion = {300, 300, 420, 200};
    // Window pixels of the 1024 x 768 screen: the game menu's options button
    // ("game/ui/gamemenu.xml"), and the music slider's track and its OK
    // button ("common/options.xml").
    const int kMenuOptionsX = 512, kMenuOptionsY = 314;
    const int kMenuMusicTrackLeft = 362, kMenuMusicTrackWidth = 300, kMenuMusicY = 392;
    const int kMenuOptionsOkX = 512, kMenuOptionsOkY = 510;
    // The music volume the slider is dragged to, in percent.
    const int kMenuDraggedMusic = 25;

    class CafeMenuWindows : public CafePlay
    {
    protected:
        // How many lines of the log match _pattern.
        size_t count(const std::string& _pattern) const
        {
            const std::string text = cafePlay::linesWith(log(), cafePlay::fixedStart(_pattern));
            const std::regex pattern(_pattern);
            return size_t(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
        }

        // The angles of the wall clock the log tells, in order, from _from on.
        std::vector<float> clockAngles(size_t _from = 0) const
        {
            const std::string whole = log();
            const std::string text = cafePlay::linesWith(whole.substr(std::min(_from, whole.size())),
                                                         "Test aid: clock running angle ");
            const std::regex line("Test aid: clock running angle (-?[0-9.]+)");
            std::vector<float> angles;
            for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it)
                angles.push_back(std::stof((*it)[1]));
            return angles;
        }

        // Waits until the game has written _frames more screenshots.
        static bool playOn(const cStageShots& _shots, int _frames)
        {
            const int from = _shots.lastFrame();
            return tez::test::waitUntil([&] { return _shots.lastFrame() >= from + _frames; }, 60s);
        }

        // Escape until the game menu stands.
        bool openGameMenu()
        {
            tez::test::cXdotool keys(cafePlay::gameWindow());
            const size_t stood = count("Game menu stands");
            return tez::test::waitUntil([&] { return count("Game menu stands") > stood; }, 60s,
                                        [&] {
                                            if (count("Game menu stands") == stood)
                                                keys.key("Escape");
                                            tez::test::waitUntil([&] { return count("Game menu stands") > stood; }, 1s);
                                        });
        }

        // The music volume the options stored last as they closed; -1 before.
        int lastClosedMusic() const
        {
            std::vector<std::string> volume;
            return cafePlay::lastMatch(log(), "Options: sound [0-9]+, music ([0-9]+)", volume) ? std::stoi(volume[1])
                                                                                                 : -1;
        }
    };

    TEST_F(CafeMenuWindows, ClosingTheWindowAsksNoPlaysOnAndYesSavesTheCafeThatComesBackAsLeft)
    {
        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_exit_question", kMenuSeries);
        std::vector<std::string> variables = env(1000000);
        variables.push_back("TEZ_TEST_WATCH_DAY=1");
        float leftAngle = 0.0f;
        {
            cPlayedCafe game(variables, kMenuSpeed, shots.series(), kMenuSeries);
            ASSERT_TRUE(game.hasWindow()) << log();
            ASSERT_TRUE(tez::test::waitUntil([&] { return clockAngles().size() >= 3; }, 120s)) << log();
            ASSERT_TRUE(shots.keep("playing"));

            // The question over the darkened café, whose clock stands.
            ASSERT_TRUE(game.askToClose()) << log();
            ASSERT_TRUE(shots.keep("asked"));
            const size_t asked = log().size();
            ASSERT_TRUE(playOn(shots, 200));
            EXPECT_TRUE(clockAngles(asked).empty()) << "the café stands while the question is up";
            cafePlay::expectShadowOver(shots.stage("asked"), shots.stage("playing"), kMenuCafeAroundQuestion);
            EXPECT_GT(cafePlay::changedPixels(tez::test::loadPng(shots.stage("asked")),
                                              tez::test::loadPng(shots.stage("playing")), kMenuQuestion.left,
                                              kMenuQuestion.top, kMenuQuestion.width, kMenuQuestion.height, 0.1f),
                      kMenuQuestion.width * kMenuQuestion.height / 2)
                << "the question is drawn";

            // No: the café plays on from where its clock stood.
            const std::vector<float> before = clockAngles();
            ASSERT_TRUE(game.clickUntilLogged(cafePlay::kExitNoX, cafePlay::kExitAnswersY, "Game menu: the player stays"))
                << log();
            const size_t stayed = log().size();
            ASSERT_TRUE(tez::test::waitUntil([&] { return clockAngles(stayed).size() >= 2; }, 120s)) << log();
            EXPECT_LT(std::fabs(clockAngles(stayed).front() - before.back()), 0.25f) << "the clock goes on";
            ASSERT_TRUE(shots.keep("stayed"));
            const Ogre::Image stayedShot = tez::test::loadPng(shots.stage("stayed"));
            const Ogre::Image playingShot = tez::test::loadPng(shots.stage("playing"));
            for (const cafePlay::sScreenBox& box : kMenuCafeAroundQuestion)
                EXPECT_GT(cafePlay::dimmedShare(stayedShot, playingShot, box), 0.9f) << "no shadow at " << box.left;

            // Yes: the café is saved and the game ends.
            ASSERT_TRUE(game.askToClose()) << log();
            leftAngle = clockAngles().back();
            ASSERT_TRUE(game.clickUntilLogged(cafePlay::kExitYesX, cafePlay::kExitAnswersY,
                                              "Game menu: the player leaves the game"))
                << log();
            ASSERT_EQ(0, game.wait()) << log();
        }
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
        ASSERT_FALSE(saveBlob().empty()) << profiles();

        // The café comes back with its clock where it was left.
        std::filesystem::remove(userFolder() + "tez.log");
        cPlayedCafe again(variables, kMenuSpeed, shots.series(), kMenuSeries);
        ASSERT_TRUE(again.hasWindow()) << log();
        ASSERT_TRUE(tez::test::waitUntil([&] { return !clockAngles().empty(); }, 60s)) << log();
        EXPECT_NE(std::string::npos, log().find("(restored)")) << log();
        EXPECT_LT(std::fabs(clockAngles().front() - leftAngle), 0.25f) << "left at " << leftAngle;
        ASSERT_EQ(0, again.close()) << log();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
    }

    TEST_F(CafeMenuWindows, TheGameMenusOptionsChangeTheMusicVolumeGiveTheMenuBackAndTheVolumeIsKept)
    {
        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_menu_options", kMenuSeries);
        const int knobX = kMenuMusicTrackLeft + kMenuMusicTrackWidth * kMenuDraggedMusic / 100;
        {
            cPlayedCafe game(env(1000000), kMenuSpeed, shots.series(), kMenuSeries);
            ASSERT_TRUE(game.hasWindow()) << log();
            ASSERT_TRUE(tez::test::waitUntil([&] { return log().find("Game regime 0") != std::string::npos; }, 120s))
                << log();
            ASSERT_TRUE(openGameMenu()) << log();
            ASSERT_TRUE(game.clickUntilLogged(kMenuOptionsX, kMenuOptionsY, "Options: open")) << log();
            ASSERT_TRUE(playOn(shots, 30));
            ASSERT_TRUE(shots.keep("options"));

            // The knob is drawn at half the track; dragged to a quarter.
            ASSERT_TRUE(game.drag(kMenuMusicTrackLeft + kMenuMusicTrackWidth / 2, kMenuMusicY, knobX, kMenuMusicY,
                                  [&] { return shots.lastFrame(); }))
                << log();
            ASSERT_TRUE(shots.keep("dragged"));
            EXPECT_GT(cafePlay::changedPixels(tez::test::loadPng(shots.stage("options")),
                                              tez::test::loadPng(shots.stage("dragged")), knobX - 12, kMenuMusicY - 12, 24,
                                              24, 0.1f),
                      100)
                << "the knob moved under the pointer";

            // OK closes the options: the menu comes back.
            const size_t stood = count("Game menu stands");
            ASSERT_TRUE(game.clickUntilLogged(kMenuOptionsOkX, kMenuOptionsOkY, "Options: sound")) << log();
            EXPECT_NEAR(kMenuDraggedMusic, lastClosedMusic(), 2) << log();
            ASSERT_TRUE(tez::test::waitUntil([&] { return count("Game menu stands") > stood; }, 60s)) << log();
            ASSERT_TRUE(shots.keep("menu_back"));
            ASSERT_EQ(0, game.close()) << log();
        }
        const int kept = lastClosedMusic();
        EXPECT_NE(std::string::npos, profiles().find("\"MusicVolume\" Val=\"" + std::to_string(kept) + "\""))
            << profiles();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();

        // The next start keeps the volume: the knob stands where it was left.
        std::filesystem::remove(userFolder() + "tez.log");
        cPlayedCafe again(env(1000000), kMenuSpeed, shots.series(), kMenuSeries);
        ASSERT_TRUE(again.hasWindow()) << log();
        ASSERT_TRUE(tez::test::waitUntil([&] { return log().find("Game regime 0") != std::string::npos; }, 120s))
            << log();
        ASSERT_TRUE(openGameMenu()) << log();
        ASSERT_TRUE(again.clickUntilLogged(kMenuOptionsX, kMenuOptionsY, "Options: open")) << log();
        ASSERT_TRUE(playOn(shots, 30));
        ASSERT_TRUE(shots.keep("options_again"));
        EXPECT_LT(cafePlay::changedPixels(tez::test::loadPng(shots.stage("dragged")),
                                          tez::test::loadPng(shots.stage("options_again")), kMenuMusicTrackLeft - 16,
                                          kMenuMusicY - 16, kMenuMusicTrackWidth + 32, 32, 0.1f),
                  40)
            << "the slider is drawn as it was left";
        ASSERT_TRUE(again.clickUntilLogged(kMenuOptionsOkX, kMenuOptionsOkY, "Options: sound")) << log();
        EXPECT_EQ(kept, lastClosedMusic()) << log();
        ASSERT_EQ(0, again.close()) << log();
    }
}
