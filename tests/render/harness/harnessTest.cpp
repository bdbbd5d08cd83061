// ui_harness driven through the X server with xdotool: a layout's text input
// and button answer typing and clicks (the click sound reaches the sound
// service's log), and the engine's profile screen of "UI/SelectUser.xml"
// creates, chooses and deletes profiles in the per-user "profiles.xml" and its
// backup, refusing a 16th by the OK button and by Return. Screenshots stay next
// to the test binaries.
#include "core/tezProfile.h"
#include "tezHarnessRun.h"
#include "sound/tezSoundManager.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"
#include "tezTestProfile.h"
#include "utils/tezFileManager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

using namespace tez;
using namespace tez::test;
using namespace std::chrono_literals;

namespace
{
    // The harness's per-user folder below the home folder.
    const std::string kSharedDir = "/Talvory/UIHarness";

    void xdotool(const std::string& _arguments)
    {
        ASSERT_EQ(0, std::system(("xdotool " + _arguments).c_str())) << _arguments;
    }

    // Lets the harness run a few frames.
    void settle()
    {
        std::this_thread::sleep_for(200ms);
    }

    class HarnessTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            if (!std::getenv("DISPLAY"))
                GTEST_SKIP() << "needs a display";
        }

        // Starts the harness and waits until it shows its first frame.
        void start(const std::vector<std::string>& _arguments)
        {
            mHarness = std::make_unique<cHarnessRun>(_arguments, mHome.path());
            const std::string ready = mHarness->waitForLine("ready window ", 60s);
            ASSERT_FALSE(ready.empty()) << "the harness did not start";
            mWindow = ready.substr(13, ready.find(' ', 13) - 13);
            // What the harness printed while it started is read in turn.
            mHarness->rewind();
            xdotool("windowfocus --sync " + mWindow);
        }

        // A left click at "x y" in the window, frames running between its steps.
        void clickAt(const std::string& _place)
        {
            ASSERT_FALSE(_place.empty()) << "no place printed";
            xdotool("mousemove --window " + mWindow + " " + _place);
            settle();
            xdotool("mousedown 1");
            settle();
            xdotool("mouseup 1");
            settle();
        }

        std::string userFolder() const { return mHome.path() + kSharedDir; }
        std::string profilesFolder() const { return userFolder() + "/profiles/"; }

        // Whether both header files list the profile; they must be equal.
        bool listed(const std::string& _name) const
        {
            const std::string header = readTextFile(profilesFolder() + "profiles.xml");
            EXPECT_EQ(header, readTextFile(profilesFolder() + "b_profiles.xml")) << "the backup differs";
            return header.find("Name=\"" + _name + "\"") != std::string::npos;
        }

        cTempDir mHome;
        std::unique_ptr<cHarnessRun> mHarness;
        std::string mWindow;
    };

    std::string writeControlsLayout(const std::string& _folder)
    {
        const std::string path = _folder + "/harness_controls.xml";
        std::ofstream(path)
            << "<Layout>\n"
               "  <Back Visible='1' Enable='1' Position='512 384' Size='1024 768' Color='FF204060'/>\n"
               "  <Name Kind='TextInput' Visible='1' Enable='1' Font='main_16' Position='512 300' Size='300 30'\n"
               "        MaxLength='300' Deep='10' Color='FFFFFFFF'/>\n"
               "  <PlayButton Kind='Button' Visible='1' Enable='1' Picture='ui/button_normal.png'\n"
               "              Position='512 450' Size='160 40' Deep='10'>\n"
               "    <Sounds Click='sounds/click.wav'/>\n"
               "    <Text Visible='1' Enable='1' Font='main_16' String='Play' Color='FFFFFFFF'/>\n"
               "  </PlayButton>\n"
               "</Layout>\n";
        return path;
    }
}

TEST_F(HarnessTest, TypingFillsTheTextInputAndAClickPlaysTheButtonsSound)
{
    const std::string screenshot = std::string(kTestsDir) + "/harness_controls.png";
    std::filesystem::remove(screenshot);
    start({writeControlsLayout(mHome.path()), "--screenshot", screenshot});
    xdotool("type --delay 30 Hello");
    EXPECT_EQ("text Hello", mHarness->waitForLine("text Hello", 10s));
    EXPECT_TRUE(mHarness->printed("text H")) << "every key is a change";

    clickAt("512 450");
    EXPECT_EQ("click PlayButton", mHarness->waitForLine("click ", 10s));
    EXPECT_TRUE(waitForText(userFolder() + "/tez.log", "Sound: play 'sounds/click.wav'", 10s));
    EXPECT_EQ(0, mHarness->stop());
    EXPECT_TRUE(std::filesystem::exists(screenshot));
}

TEST_F(HarnessTest, TheProfileScreenCreatesChoosesAndDeletesProfiles)
{
    const std::string screenshot = std::string(kTestsDir) + "/harness_select_user.png";
    std::filesystem::remove(screenshot);
    start({"UI/SelectUser.xml", "--screenshot", screenshot});
    const std::vector<std::pair<std::string, bool>> names = {{"Alice", false}, {"Bob", true}, {"Carol", false}};
    for (const auto& [name, byReturn] : names)
    {
        ASSERT_FALSE(mHarness->waitForLine("profile screen", 10s).empty());
        const std::string ok = mHarness->waitForPlace("OkButton");
        // The field shows the current profile's name: empty it first.
        xdotool("key --delay 20 --repeat 12 BackSpace");
        xdotool("type --delay 30 " + name);
        settle();
        if (byReturn)
            xdotool("key Return");
        else
            clickAt(ok);
        EXPECT_EQ("profile ok " + name, mHarness->waitForLine("profile ok", 10s));
        EXPECT_TRUE(listed(name));
    }
    EXPECT_TRUE(listed("Alice") && listed("Bob"));

    // The next visit lists Alice, Bob, Carol; the first row opens Alice at once.
    ASSERT_FALSE(mHarness->waitForLine("profile screen", 10s).empty());
    const std::string deleteButton = mHarness->waitForPlace("DeleteButton");
    const std::string firstRow = mHarness->waitForPlace("Row0");
    EXPECT_FALSE(mHarness->waitForPlace("Row2").empty());
    clickAt(firstRow);
    EXPECT_TRUE(waitForText(profilesFolder() + "profiles.xml", "CurrentUser=\"Alice\"", 10s));

    // Delete asks first; yes removes Alice from both header files.
    clickAt(deleteButton);
    const std::string yes = mHarness->waitForPlace("YesButton");
    EXPECT_TRUE(listed("Alice"));
    clickAt(yes);
    settle();
    EXPECT_FALSE(listed("Alice"));
    EXPECT_TRUE(listed("Bob"));
    EXPECT_TRUE(listed("Carol"));
    EXPECT_EQ(0, mHarness->stop());
    EXPECT_TRUE(std::filesystem::exists(screenshot));
}

TEST_F(HarnessTest, TheSixteenthProfileIsRefusedByTheButtonAndByReturn)
{
    {
        // The profiles as the harness would have made them, written before it starts.
        cCapturedLog log;
        cFileManager files;
        cProfileConstants constants("profiles");
        cSoundManager sound;
        std::filesystem::create_directories(profilesFolder());
        cProfile::setUserFolder(userFolder());
        for (int i = 1; i <= 15; ++i)
            delete new cProfile(UTFString("Guest" + std::to_string(100 + i)));
        cProfile::setUserFolder(String());
        cProfile::clearAllProps();
    }
    ASSERT_TRUE(listed("Guest115"));
    start({"UI/SelectUser.xml", "--screenshot", std::string(kTestsDir) + "/harness_select_full.png"});
    ASSERT_FALSE(mHarness->waitForLine("profile screen", 10s).empty());
    const std::string ok = mHarness->waitForPlace("OkButton");
    EXPECT_FALSE(mHarness->waitForPlace("Row14").empty()) << "15 rows listed";
    xdotool("key --delay 20 --repeat 12 BackSpace");
    xdotool("type --delay 30 Extra");
    settle();
    clickAt(ok);
    xdotool("key Return");
    settle();
    EXPECT_FALSE(mHarness->printed("profile ok"));
    EXPECT_FALSE(listed("Extra"));
    EXPECT_FALSE(std::filesystem::exists(profilesFolder() + "00000016.xml"));
    EXPECT_EQ(0, mHarness->stop());
    EXPECT_FALSE(listed("Extra")) << "nor saved at the end";
}
