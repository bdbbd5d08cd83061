// ui_harness driven through the X server with xdotool: a layout's text input
// and button answer typing and clicks (the click sound reaches the sound
// service's log), and the engine's profile screen of "UI/SelectUser.xml"
// creates, chooses and deletes profiles in the per-user "profiles.xml" and its
// backup, refusing a 16th by the OK button and by Return. Screenshots stay next
// to the test binaries.
#include "core/tezProfile.h"
#include "shell/tezFileManager.h"
#include "sound/tezSoundManager.h"
#include "tezTestDisplay.h"
#include "tezTestHarness.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"
#include "tezTestProfile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace tez;
using namespace tez::test;

namespace
{
    // The harness's per-user folder below the home folder.
    const std::string kSharedDir = "/Talvory/UIHarness";

    // OIS key codes of the keys the tests press.
    const int kBackSpace = 14, kReturn = 28;
    // The refusal the screen logs for a 16th profile.
    const std::string kRefused = "Warning: no new profile: 15 profiles exist already";

    class HarnessTest : public ::testing::Test
    {
    protected:
        void SetUp() override { TEZ_REQUIRE_DISPLAY(); }

        // Starts the harness and waits until it shows its first frame.
        void start(const std::vector<std::string>& _arguments)
        {
            mHarness = std::make_unique<cHarness>(_arguments, mHome.path());
            ASSERT_FALSE(mHarness->waitUntilReady().empty()) << "the harness did not start";
            mHarness->focus();
        }

        // Empties the name field (it shows the current profile's name), types
        // _name and waits until the screen shows it.
        void enterName(const std::string& _name)
        {
            mHarness->key("BackSpace", kBackSpace, 12);
            mHarness->type(_name, "name " + _name);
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

        // Waits until the header file and its backup agree on whether they
        // list _name (the harness writes one after the other).
        bool becomesListed(const std::string& _name, bool _listed) const
        {
            return waitUntil([&] {
                const std::string header = readTextFile(profilesFolder() + "profiles.xml");
                const bool found = header.find("Name=\"" + _name + "\"") != std::string::npos;
                return found == _listed && header == readTextFile(profilesFolder() + "b_profiles.xml");
            });
        }

        cTempDir mHome;
        std::unique_ptr<cHarness> mHarness;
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
    mHarness->type("Hello", "text Hello");
    EXPECT_TRUE(mHarness->printed("text H")) << "every key is a change";

    mHarness->clickAt("512 450");
    EXPECT_EQ("click PlayButton", mHarness->waitForLine("click "));
    EXPECT_TRUE(waitForText(userFolder() + "/tez.log", "Sound: play 'sounds/click.wav'", kWaitLimit));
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
        ASSERT_FALSE(mHarness->waitForLine("profile screen").empty());
        const std::string ok = mHarness->waitForPlace("OkButton");
        enterName(name);
        if (byReturn)
            mHarness->key("Return", kReturn);
        else
            mHarness->clickAt(ok);
        EXPECT_EQ("profile ok " + name, mHarness->waitForLine("profile ok"));
        EXPECT_TRUE(becomesListed(name, true)) << name;
    }
    EXPECT_TRUE(listed("Alice") && listed("Bob"));

    // The next visit lists Alice, Bob, Carol; the first row opens Alice at once.
    ASSERT_FALSE(mHarness->waitForLine("profile screen").empty());
    const std::string deleteButton = mHarness->waitForPlace("DeleteButton");
    const std::string firstRow = mHarness->waitForPlace("Row0");
    EXPECT_FALSE(mHarness->waitForPlace("Row2").empty());
    mHarness->clickAt(firstRow);
    EXPECT_TRUE(waitForText(profilesFolder() + "profiles.xml", "CurrentUser=\"Alice\"", kWaitLimit));

    // Delete asks first; yes removes Alice from both header files.
    mHarness->clickAt(deleteButton);
    const std::string yes = mHarness->waitForPlace("YesButton");
    EXPECT_TRUE(listed("Alice"));
    mHarness->clickAt(yes);
    EXPECT_TRUE(becomesListed("Alice", false));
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
    ASSERT_FALSE(mHarness->waitForLine("profile screen").empty());
    const std::string ok = mHarness->waitForPlace("OkButton");
    EXPECT_FALSE(mHarness->waitForPlace("Row14").empty()) << "15 rows listed";
    enterName("Extra");
    // The OK button is disabled for a new name: its click does nothing. The
    // Return after it reaches the screen's check, which logs its refusal; an
    // accepted click would have printed "profile ok" before that.
    mHarness->clickAt(ok);
    mHarness->key("Return", kReturn);
    const std::string log = userFolder() + "/tez.log";
    EXPECT_TRUE(waitForText(log, kRefused, kWaitLimit)) << "Return was refused";
    EXPECT_FALSE(mHarness->printed("profile ok"));
    EXPECT_FALSE(listed("Extra"));
    EXPECT_FALSE(std::filesystem::exists(profilesFolder() + "00000016.xml"));
    EXPECT_EQ(0, mHarness->stop());
    EXPECT_FALSE(listed("Extra")) << "nor saved at the end";
}
