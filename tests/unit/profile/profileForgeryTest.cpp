// Profile files that parse but are not what the game writes there: another
// XML document in place of the list, an entry whose ID is no number, another
// player's file copied or linked in place of one's own, a pipe, a file too
// large, a Bool the game never writes. Each is damage: the backup copy holds,
// and no other player's file is written.
#include "tezTestProfile.h"

#include "core/tezProfileFilePair.h"
#include "core/tezProfileProperties.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace
{
    using namespace tez;
    using namespace tez::test;
    namespace fs = std::filesystem;

    using ProfileForgery = cProfileTest;

    // Heads the forged lists, so that they are refused for their one planted fault and not for
    // broken XML.
    const String kForgedHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

    // Looks for part of a line, so a caller may give just the start of a message: the case of the
    // file too large stops at "it holds" and leaves the rest open.
    bool anyLineHas(const cCapturedLog& _log, const String& _text)
    {
        for (const String& line : _log.lines())
            if (line.find(_text) != String::npos)
                return true;
        return false;
    }

    // Ann (ID 1, "number" 0) and Bob (ID 2, "number" 1), Bob played last.
    TEST_F(ProfileForgery, AListThatIsNotAListOfPlayersIsRestoredFromItsBackup)
    {
        const String list = "<Profiles NextID=\"3\" CurrentUser=\"Bob\" NowPlaying=\"0\" >\n";
        const struct
        {
            const char* what;
            String text;
            const char* fault;
        } cases[] = {
            {"a property file", "", "its root is 'Props', not a list of profiles"},
            {"another root", kForgedHead + "<Players NextID=\"3\" NowPlaying=\"0\"/>",
             "its root is 'Players', not a list of profiles"},
            {"an entry of another kind", kForgedHead + list + "<Player Name=\"Ann\" ID=\"1\" />\n</Profiles>",
             "its entry 1 is 'Player', not a profile"},
            {"an ID that is no number",
             kForgedHead + list + "<Profile Name=\"Ann\" ID=\"1\" />\n<Profile Name=\"Bob\" ID=\"two\" />\n</Profiles>",
             "its entry 2 has the ID 'two', not a number"},
            {"a negative ID", kForgedHead + list + "<Profile Name=\"Bob\" ID=\"-2\" />\n</Profiles>",
             "its entry 1 has the ID '-2', not a number"},
            {"an entry without a name", kForgedHead + list + "<Profile ID=\"1\" />\n</Profiles>",
             "its entry 1 names no player"},
            {"a NextID that is no number",
             kForgedHead + "<Profiles NextID=\"3x\" CurrentUser=\"Bob\" NowPlaying=\"0\" ></Profiles>",
             "its NextID '3x' is not a number"},
            {"a NowPlaying the game never writes",
             kForgedHead + "<Profiles NextID=\"3\" CurrentUser=\"Bob\" NowPlaying=\"yes!\" ></Profiles>",
             "its NowPlaying 'yes!' is neither 1 nor 0"},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.what);
            useFreshFolder();
            createProfiles({"Ann", "Bob"});
            // Bob was created last, so these bytes name him as the current user, with NowPlaying
            // 0. That is why the test opens Bob and not Ann: her name would go into the list, and
            // the comparison with these bytes would fail.
            const String backup = readFile("b_profiles.xml");
            const std::vector<String> files = fileNames();
            // An empty text stands for Ann's property file. The table can't hold those bytes
            // itself, since the file exists only after createProfiles has run in this round.
            writeFile("profiles.xml", c.text.empty() ? readFile("00000001.xml") : c.text);
            mLog.clear();
            {
                // The block ends Bob's object before the files are compared. While a profile is
                // open the list says NowPlaying 1; the destructor puts it back to 0.
                std::unique_ptr<cProfile> bob = open("Bob");
                EXPECT_EQ(bob->getProfileID(), "00000002");
                // An Int that was not loaded reads as 0, so 1 shows that Bob's own file was read,
                // found by the ID 2 from the restored list.
                EXPECT_EQ(bob->getInt("number"), 1);
                EXPECT_EQ(namesOf(*bob), (std::vector<String>{"Ann", "Bob"}));
            }
            EXPECT_TRUE(anyLineHas(mLog, "Error: Profile file '" + folder() + "profiles.xml' is damaged: " + c.fault));
            EXPECT_EQ(readFile("profiles.xml"), backup);
            EXPECT_EQ(readFile("b_profiles.xml"), backup);
            EXPECT_EQ(fileNames(), files) << "no new profile, nothing put aside";
            // Comes after the comparisons, because opening Ann makes her the current user in the
            // list.
            EXPECT_EQ(open("Ann")->getInt("number"), 0);
        }
    }

    // Ann's file replaced by a copy of Bob's, by a link to it, or by
    // something that is not a file at all: Ann plays with her backup, her
    // file is her own again, and Bob's files are never written.
    TEST_F(ProfileForgery, AnotherPlayersFileInPlaceOfOnesOwnIsDamagedAndNeverWrittenThrough)
    {
        const struct
        {
            const char* what;
            // Runs inside the loop, once the fresh folder holds the files of both players, because
            // the forged files are made from those.
            std::function<void()> forge;
            const char* fault;
        } cases[] = {
            {"a copy", [this] { writeFile("00000001.xml", readFile("00000002.xml")); },
             "Profile file '%00000001.xml' is damaged: it is the file of the player 'Bob', not of 'Ann'"},
            {"a link",
             [this] {
                 fs::remove(folder() + "00000001.xml");
                 fs::create_symlink(folder() + "00000002.xml", folder() + "00000001.xml");
             },
             "Profile file '%00000001.xml' is damaged: it is the file of the player 'Bob', not of 'Ann'"},
            {"the list", [this] { writeFile("00000001.xml", readFile("profiles.xml")); },
             "Profile file '%00000001.xml' is damaged: its root is 'Profiles', not a profile's values"},
            {"a pipe",
             [this] {
                 fs::remove(folder() + "00000001.xml");
                 // A blocking open of a pipe for reading waits until someone opens it for writing.
                 // The kind of the file must be found out without such an open, or this case hangs
                 // instead of failing.
                 ASSERT_EQ(::mkfifo((folder() + "00000001.xml").c_str(), 0600), 0);
             },
             "Can't read '%00000001.xml': Cannot open file: %00000001.xml (not a regular file)"},
            {"a file too large",
             [this] {
                 // The changed value tells the files apart: if the large file were accepted, Ann's
                 // number would be 99 and not the 0 of her copy.
                 String text = readFile("00000001_b.xml");
                 text.replace(text.find("Val=\"0\""), 7, "Val=\"99\"");
                 // Spaces between two tags keep the text well-formed, so its size is the one
                 // ground for refusing it. The added spaces alone reach the limit, and the text
                 // around them puts the file over it, whatever the limit is. The search minds
                 // case, so it passes over "Props" and stops at the first entry.
                 text.insert(text.find("<prop"), cProfileFilePair::MAX_FILE_BYTES, ' ');
                 writeFile("00000001.xml", text);
             },
             "Profile file '%00000001.xml' is damaged: it holds"},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.what);
            useFreshFolder();
            createProfiles({"Ann", "Bob"});
            const String bobs = readFile("00000002.xml");
            c.forge();
            mLog.clear();
            {
                // Closing Ann at the end of the block saves her file. In the link case, a save
                // that wrote through the old path would land in Bob's file, which the comparisons
                // below would show.
                std::unique_ptr<cProfile> ann = open("Ann");
                EXPECT_EQ(ann->getInt("number"), 0);
                ann->setInt("coins", 5);
            }
            String fault = c.fault;
            for (size_t at = fault.find('%'); at != String::npos; at = fault.find('%'))
                fault.replace(at, 1, folder());
            EXPECT_TRUE(anyLineHas(mLog, fault)) << fault;
            EXPECT_EQ(readFile("00000002.xml"), bobs);
            EXPECT_EQ(readFile("00000002_b.xml"), bobs);
            // symlink_status looks at the link itself and not at its target; status would follow
            // it and accept a link still in place.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder() + "00000001.xml")));
            EXPECT_NE(readFile("00000001.xml").find("<Props Player=\"Ann\" >"), String::npos);
            EXPECT_EQ(readFile("00000001.xml"), readFile("00000001_b.xml"));
            EXPECT_EQ(open("Ann")->getInt("coins"), 5);
            EXPECT_EQ(open("Bob")->getInt("number"), 1);
        }
    }

    // A Bool reads only as the game writes it; anything else is false, and
    // the log says so.
    TEST_F(ProfileForgery, ABoolReadsOnlyAsTheGameWritesIt)
    {
        const struct
        {
            const char* text;
            Bool value;
            bool warned;
        } cases[] = {{"true", true, false}, {"false", false, false}, {"yes!", false, true}, {"true!", false, true},
                     {"1", false, true},    {"TRUE", false, true},   {" true", false, true}, {"", false, true}};
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.text);
            mLog.clear();
            cProfileProperties properties;
            properties.setFromText("Bool", UTFString("saved"), UTFString(c.text));
            EXPECT_EQ(properties.mBools.get(UTFString("saved")), c.value);
            // Compared with the flag in both directions, so a warning for "true" fails the test
            // just as a missing one for "TRUE" does.
            EXPECT_EQ(anyLineHas(mLog, "Warning: The profile value 'saved' of the type Bool reads '" + String(c.text) +
                                       "', which is none of the type; it takes the default"),
                      c.warned);
        }
    }
}
