// Starts of the game with a per-user folder or an environment a player could
// have damaged: no display, a resolution no window can have, a folder or a
// named pipe where a file belongs, a list of players replaced by another
// document, another player's file in place of one's own. Each start ends in
// time with the exit code it should, and the players' files are kept.
#include "tezTestDisplay.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace
{
    using namespace std::chrono_literals;
    using tez::test::cProcess;
    using tez::test::readTextFile;
    namespace fs = std::filesystem;

    // Far more than a start takes on a loaded machine; a start that hangs or
    // spins never ends.
    const auto kStartLimit = 180s;

    const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // The list as the game writes it when Ann, who played last, quits.
    const std::string kList = kDeclaration + "\n<Profiles NextID=\"3\" CurrentUser=\"Ann\" NowPlaying=\"0\" >\n"
                                             "<Profile Name=\"Ann\" ID=\"1\" />\n<Profile Name=\"Bob\" ID=\"2\" />\n"
                                             "</Profiles>";

    // A value only _player's files hold.
    std::string marker(const std::string& _player)
    {
        return _player + "-marker";
    }

    // A property file of _player holding the String "Marker" = _player's marker.
    std::string propertyFile(const std::string& _player)
    {
        return kDeclaration + "<Props Player=\"" + _player + "\" ><prop Name=\"Marker\" Val=\"" + marker(_player) +
               "\" Type=\"String\" /></Props>";
    }

    class CafeHostileFolder : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            TEZ_REQUIRE_DISPLAY();
            writeFile("profiles/profiles.xml", kList);
            writeFile("profiles/b_profiles.xml", kList);
            for (const auto& [id, player] : {std::make_pair("00000001", "Ann"), std::make_pair("00000002", "Bob")})
            {
                writeFile(std::string("profiles/") + id + ".xml", propertyFile(player));
                writeFile(std::string("profiles/") + id + "_b.xml", propertyFile(player));
            }
        }

        std::string userFolder() const { return mHome.path() + "/Talvory/Glimmerbrookly/"; }
        std::string at(const std::string& _name) const { return userFolder() + _name; }
        std::string log() const { return readTextFile(at("tez.log")); }

        void writeFile(const std::string& _name, const std::string& _bytes) const
        {
            fs::create_directories(fs::path(at(_name)).parent_path());
            std::ofstream(at(_name), std::ios::binary | std::ios::trunc) << _bytes;
        }

        // Every regular file below the per-user folder with its bytes, but the
        // log and the files the sound library and the instance lock write.
        std::map<std::string, std::string> playerFiles() const
        {
            std::map<std::string, std::string> files;
            for (const auto& entry : fs::recursive_directory_iterator(userFolder()))
            {
                const std::string name = fs::relative(entry.path(), userFolder()).string();
                if (entry.is_regular_file() && name.rfind("profiles/", 0) == 0)
                    files[name] = readTextFile(entry.path().string());
            }
            return files;
        }

        // A headless start of a few frames in the last player's café; its exit code.
        int play(const std::vector<std::string>& _extra = {}) const
        {
            std::vector<std::string> env = {"XDG_DATA_HOME=" + mHome.path(), "ALSOFT_DRIVERS=null",
                                            "TEZ_HEADLESS_FRAMES=5", "TEZ_TEST_COMICS_SEEN=1",
                                            "TEZ_TEST_TUTORIAL_TAUGHT=1"};
            env.insert(env.end(), _extra.begin(), _extra.end());
            cProcess game({std::string(tez::test::kRuntimeDir) + "/cafe"}, env);
            return game.wait(kStartLimit);
        }

        // The player's own property file after a start: a regular file that
        // names the player and still holds the player's values.
        void expectOwnFile(const std::string& _id, const std::string& _player) const
        {
            for (const std::string& name : {_id + ".xml", _id + "_b.xml"})
            {
                SCOPED_TRACE(name);
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at("profiles/" + name))));
                const std::string text = readTextFile(at("profiles/" + name));
                EXPECT_NE(std::string::npos, text.find("<Props Player=\"" + _player + "\" >")) << text;
                EXPECT_NE(std::string::npos, text.find("Val=\"" + marker(_player) + "\"")) << text;
            }
        }

        tez::test::cTempDir mHome;
    };

    // Without a display, or with one that is not there, the start ends with a
    // failure code and says why, and no file of the player changes.
    TEST_F(CafeHostileFolder, AStartWithoutADisplayEndsWithAMessageAndTouchesNoFile)
    {
        writeFile("common/settings.xml", kDeclaration + "<main><graph resolution=\"800 600\" /></main>");
        const std::map<std::string, std::string> before = playerFiles();
        const std::string settings = readTextFile(at("common/settings.xml"));
        for (const std::string display : {"-u DISPLAY", "DISPLAY=:4711"})
        {
            SCOPED_TRACE(display);
            const std::string console = mHome.path() + "/console.txt";
            const std::string command = "exec env " + display + " '" + std::string(tez::test::kRuntimeDir) +
                                        "/cafe' >'" + console + "' 2>&1";
            cProcess game({"/bin/sh", "-c", command}, {"XDG_DATA_HOME=" + mHome.path(), "ALSOFT_DRIVERS=null"});
            EXPECT_EQ(1, game.wait(kStartLimit)) << readTextFile(console) << log();
            const std::string said = readTextFile(console);
            EXPECT_NE(std::string::npos, said.find("Call stack: \n")) << said;
            EXPECT_NE(std::string::npos, said.find("Cause: ")) << said;
            EXPECT_NE(std::string::npos, log().find("-*- Shutdown engine -*-")) << log();
            EXPECT_EQ(before, playerFiles());
            EXPECT_EQ(settings, readTextFile(at("common/settings.xml")));
        }
    }

    // A saved resolution no window can have gives way to the default, with a
    // warning, and the game starts.
    TEST_F(CafeHostileFolder, AResolutionNoWindowCanHaveGivesWayToTheDefault)
    {
        for (const std::string resolution : {"0 0", "-1 -1", "99999 99999", "nan nan", "800.5 600"})
        {
            SCOPED_TRACE(resolution);
            writeFile("common/settings.xml",
                      kDeclaration + "<main><graph full_screen=\"0\" resolution=\"" + resolution + "\" /></main>");
            const std::string shot = mHome.path() + "/shot.png";
            fs::remove(shot);
            EXPECT_EQ(0, play({"TEZ_HEADLESS_SCREENSHOT=" + shot})) << log();
            EXPECT_NE(std::string::npos, log().find("Warning: The saved resolution '" + resolution +
                                                    "' is not one a window can have; the window opens at 1024 768"))
                << log();
            const std::string png = readTextFile(shot);
            ASSERT_GE(png.size(), 24u);
            auto be32 = [&](size_t _at) {
                return uint32_t(uint8_t(png[_at])) << 24 | uint32_t(uint8_t(png[_at + 1])) << 16 |
                       uint32_t(uint8_t(png[_at + 2])) << 8 | uint32_t(uint8_t(png[_at + 3]));
            };
            EXPECT_EQ(1024u, be32(16));
            EXPECT_EQ(768u, be32(20));
            EXPECT_NE(std::string::npos, readTextFile(at("common/settings.xml")).find("resolution=\"1024 768\""));
        }
    }

    // A folder or a named pipe where the game reads a file of the player's is
    // passed over with a warning: the start neither spins nor waits, and
    // the players keep their files.
    TEST_F(CafeHostileFolder, AFolderOrAPipeInPlaceOfAFileIsPassedOver)
    {
        const struct
        {
            const char* name;
            bool folder;
            const char* warning;
        } cases[] = {
            {"common/settings.xml", true, "Warning: Settings file '%' is not read"},
            {"common/settings.xml", false, "Warning: Settings file '%' is not read"},
            {"profiles/00000001.xml", false, "Error: Can't read '%': Cannot open file: % (not a regular file)"},
            {"profiles/profiles.xml", false, "Error: Can't read '%': Cannot open file: % (not a regular file)"},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + (c.folder ? " folder" : " pipe"));
            SetUp();
            const std::map<std::string, std::string> before = playerFiles();
            fs::remove(at(c.name));
            fs::create_directories(fs::path(at(c.name)).parent_path());
            if (c.folder)
                fs::create_directory(at(c.name));
            else
                ASSERT_EQ(0, ::mkfifo(at(c.name).c_str(), 0600));

            EXPECT_EQ(0, play()) << log();
            std::string warning = c.warning;
            for (size_t place = warning.find('%'); place != std::string::npos; place = warning.find('%'))
                warning.replace(place, 1, at(c.name));
            EXPECT_NE(std::string::npos, log().find(warning)) << log();
            expectOwnFile("00000001", "Ann");
            EXPECT_EQ(kList, readTextFile(at("profiles/profiles.xml")));
            EXPECT_EQ(kList, readTextFile(at("profiles/b_profiles.xml")));
            for (const char* bobs : {"profiles/00000002.xml", "profiles/00000002_b.xml"})
                EXPECT_EQ(before.at(bobs), readTextFile(at(bobs))) << bobs;
            if (std::string(c.name) == "common/settings.xml")
            {
                EXPECT_EQ(c.folder, fs::is_directory(at(c.name)));
            }
            fs::remove_all(userFolder());
        }
    }

    // The list replaced by another well-formed document, or by a list whose
    // IDs are no numbers, is restored from its backup: both players stay,
    // nobody gets a new café, and the backup is never overwritten.
    TEST_F(CafeHostileFolder, AListThatIsNotAListOfPlayersIsRestoredFromItsBackup)
    {
        const std::string forgeries[] = {
            propertyFile("Ann"),
            kDeclaration + "<html><body><p>Profiles</p></body></html>",
            kDeclaration + "\n<Profiles NextID=\"3\" CurrentUser=\"Ann\" NowPlaying=\"0\" >\n"
                           "<Profile Name=\"Ann\" ID=\"one\" />\n<Profile Name=\"Bob\" ID=\"2\" />\n</Profiles>",
        };
        for (const std::string& forgery : forgeries)
        {
            SCOPED_TRACE(forgery);
            SetUp();
            writeFile("profiles/profiles.xml", forgery);
            const std::map<std::string, std::string> before = playerFiles();

            EXPECT_EQ(0, play()) << log();
            EXPECT_NE(std::string::npos, log().find("Error: Profile file '" + at("profiles/profiles.xml") +
                                                    "' is damaged: "))
                << log();
            EXPECT_EQ(kList, readTextFile(at("profiles/profiles.xml")));
            EXPECT_EQ(kList, readTextFile(at("profiles/b_profiles.xml")));
            expectOwnFile("00000001", "Ann");
            for (const char* bobs : {"profiles/00000002.xml", "profiles/00000002_b.xml"})
                EXPECT_EQ(before.at(bobs), readTextFile(at(bobs))) << bobs;
            EXPECT_FALSE(fs::exists(at("profiles/00000003.xml"))) << "no new profile";
            fs::remove_all(userFolder());
        }
    }

    // Ann's file replaced by a copy of Bob's, or by a link to it: Ann plays
    // her own café from her backup, and Bob's files are never written.
    TEST_F(CafeHostileFolder, AnotherPlayersFileInPlaceOfOnesOwnIsDamage)
    {
        for (const bool link : {false, true})
        {
            SCOPED_TRACE(link ? "link" : "copy");
            SetUp();
            const std::string anns = at("profiles/00000001.xml"), bobs = at("profiles/00000002.xml");
            fs::remove(anns);
            if (link)
                fs::create_symlink(bobs, anns);
            else
                fs::copy_file(bobs, anns);
            const std::map<std::string, std::string> before = playerFiles();

            EXPECT_EQ(0, play()) << log();
            EXPECT_NE(std::string::npos, log().find("Error: Profile file '" + anns +
                                                    "' is damaged: it is the file of the player 'Bob', not of 'Ann'"))
                << log();
            expectOwnFile("00000001", "Ann");
            EXPECT_EQ(before.at("profiles/00000002.xml"), readTextFile(bobs));
            EXPECT_EQ(before.at("profiles/00000002_b.xml"), readTextFile(at("profiles/00000002_b.xml")));
            EXPECT_EQ(kList, readTextFile(at("profiles/profiles.xml")));
            fs::remove_all(userFolder());
        }
    }
}
