// The cafe executable played headless, as scripts/play.sh --headless does,
// in a per-user folder of the test's own: its runs, its log and its saved
// café, for the tests of the played café.
#pragma once

#include "tezTestImageReading.h"
#include "tezTestLog.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"

#include <OgreImage.h>

#include <string>
#include <vector>

namespace cafePlay
{
    class CafePlay : public tez::test::cImageReadingTest
    {
    protected:
        void SetUp() override;

        // The environment of one headless play of _frames frames: the
        // per-user folder, OpenAL's null output, the frames, every fourth
        // frame drawn (the software renderer's time is most of a frame's;
        // what the screen shows is at most three frames behind the play; a
        // play in step with its test draws where the test looks instead)
        // and a new café that opens without its opening comics.
        std::vector<std::string> env(int _frames) const;
        // The cafe executable.
        static std::string cafe();
        // One headless play of _frames frames, its tutorial taught, with the
        // test aids _aids ("NAME=value"); the exit code.
        // With _series, a screenshot "<_screenshot without .png>-<frame>.png"
        // after every _series-th frame as well.
        int play(int _frames, const std::string& _screenshot = "", int _series = 0,
                 const std::vector<std::string>& _aids = {});
        // One headless play in the environment _variables, waited for as
        // long as it goes on playing; its exit code.
        int playWith(const std::vector<std::string>& _variables);

        std::string userFolder() const { return mHome.path() + "/Talvory/Glimmerbrookly/"; }
        std::string log() const;
        // The clock of the headless play that writes this test's log: while
        // it lives, the test's waits count that play's frames, so a loaded
        // machine makes them longer, never shorter in game time.
        tez::test::cPlayClock playClock() const;

        // Every profile file's text.
        std::string profiles() const;

        // The profile's saved café: its file and the bytes of its save blob.
        std::string profilePath() const { return userFolder() + "profiles/00000001.xml"; }
        std::string saveBlob() const;
        void setSaveBlob(const std::string& _blob) const;

        static constexpr const char* kSaveKey = "\"saveData\" Val=\"";
        tez::test::cTempDir mHome;
    };

    // The frames a headless play has told its log at _logPath of so far
    // ("Headless play: <n> frames"): the game's clock; 0 before the first.
    int playedFrames(const std::string& _logPath);
    // Waits until _game ends, as long as it goes on playing (its log at
    // _logPath tells of new frames within tez::test::kStallLimit); its exit
    // code, -1 when it stopped playing and did not end.
    int waitForEnd(tez::test::cProcess& _game, const std::string& _logPath);

    // The game's windows on the test display, by their title.
    std::vector<unsigned long> gameWindows();
    // The game's window on the test display, by its title; 0 when there is none.
    unsigned long gameWindow();
}
