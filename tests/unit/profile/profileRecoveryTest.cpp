// A list of profiles that cannot be trusted, and a folder that cannot be
// written: every player keeps their own values, and the game goes on.
#include "tezTestProcess.h"
#include "tezTestProfile.h"

#include <filesystem>
#include <fstream>

namespace
{
    using namespace tez;
    using namespace tez::test;

    using ProfileRecovery = cProfileTest;

    const String kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const String kDamagedHeader = "<?xml version=\"1.0\"?><Profiles NextID=\"9\" <damaged";

    // A property file holding the Int "coins"; _player empty writes it as a
    // file that names no player.
    String coinsFile(const String& _player, Int _coins)
    {
        const String root = _player.empty() ? "<Props>" : "<Props Player=\"" + _player + "\" >";
        return kXmlDeclaration + root + "<prop Name=\"coins\" Val=\"" + std::to_string(_coins) +
               "\" Type=\"Int\" /></Props>";
    }

    size_t linesWith(const cCapturedLog& _log, const String& _text)
    {
        size_t count = 0;
        for (const String& line : _log.lines())
            count += line.find(_text) != String::npos;
        return count;
    }

    // Both header files damaged: each profile file that names its player
    // brings that player back with their values; one that names none is
    // listed under its ID, as before.
    TEST_F(ProfileRecovery, DamagedHeadersAreRebuiltFromThePlayersTheFilesName)
    {
        const String zoe = "Zo\xC3\xAB \"<&>\"";
        const std::vector<std::pair<String, Int>> players{{"Ann", 7}, {"Bob", 9}, {zoe, 11}};
        for (const auto& player : players)
            open(player.first)->setInt("coins", player.second);   // IDs 1, 2, 3
        writeFile("00000004.xml", coinsFile("", 5));
        writeFile("profiles.xml", kDamagedHeader);
        writeFile("b_profiles.xml", kDamagedHeader);

        {
            std::unique_ptr<cProfile> bob = open("Bob");
            EXPECT_EQ(bob->getProfileID(), "00000002");
            EXPECT_EQ(bob->getInt("coins"), 9);
            EXPECT_EQ(namesOf(*bob), (std::vector<String>{"Ann", "Bob", "Player 4", zoe}));
        }
        EXPECT_TRUE(mLog.contains("Warning: Profile 'Bob' is recovered from its profile file 00000002"));
        EXPECT_TRUE(mLog.contains("Warning: Profile '" + zoe + "' is recovered from its profile file 00000003"));
        for (const auto& player : players)
        {
            SCOPED_TRACE(player.first);
            EXPECT_EQ(open(player.first)->getInt("coins"), player.second);
        }
        EXPECT_EQ(open("Player 4")->getInt("coins"), 5);
    }

    // A file written before files named their player gets the name at its
    // next save, so that a later rebuild finds its player.
    TEST_F(ProfileRecovery, AFileThatNamesNoPlayerGetsItsPlayersNameAtTheNextSave)
    {
        writeFile("profiles.xml", kXmlDeclaration + "<Profiles NextID=\"2\" CurrentUser=\"Ann\" NowPlaying=\"0\" >"
                                                 "<Profile Name=\"Ann\" ID=\"1\" /></Profiles>");
        writeFile("00000001.xml", coinsFile("", 7));
        open("Ann");
        EXPECT_NE(readFile("00000001.xml").find("<Props Player=\"Ann\" >"), String::npos);
        EXPECT_EQ(readFile("00000001_b.xml"), readFile("00000001.xml"));

        writeFile("profiles.xml", kDamagedHeader);
        writeFile("b_profiles.xml", kDamagedHeader);
        std::unique_ptr<cProfile> ann = open("Ann");
        EXPECT_EQ(ann->getProfileID(), "00000001");
        EXPECT_EQ(ann->getInt("coins"), 7);
    }

    // Ann and Zed listed under one ID: the file is the player's it names;
    // when it names neither, each keeps a copy. Whoever plays first, each
    // player then finds their own values, and the other's come back too.
    TEST_F(ProfileRecovery, PlayersListedUnderOneIdEachKeepTheirOwnValues)
    {
        struct sCase
        {
            const char* filePlayer;
            Int annCoins;
            const char* annId;
            Int zedCoins;
            const char* zedId;
            const char* warning;
        };
        const sCase cases[] = {
            {"", 7, "00000001", 7, "00000002",
             "Warning: Profile 'Zed' shared the profile file 00000001 with another profile; it gets the ID 2 "
             "with a copy of it"},
            {"Zed", 0, "00000002", 7, "00000001", "Warning: Profile 'Ann' had the ID of another profile"},
            {"Ann", 7, "00000001", 0, "00000002", "Warning: Profile 'Zed' had the ID of another profile"},
        };
        for (const sCase& current : cases)
            for (const char* first : {"Ann", "Zed"})
            {
                SCOPED_TRACE(String("file of '") + current.filePlayer + "', " + first + " plays first");
                useFreshFolder();
                mLog.clear();
                const String header = kXmlDeclaration + "<Profiles NextID=\"2\" CurrentUser=\"Ann\" NowPlaying=\"0\" >"
                                                     "<Profile Name=\"Ann\" ID=\"1\" />"
                                                     "<Profile Name=\"Zed\" ID=\"1\" /></Profiles>";
                writeFile("profiles.xml", header);
                writeFile("b_profiles.xml", header);
                writeFile("00000001.xml", coinsFile(current.filePlayer, 7));
                for (const char* player : {first, String(first) == "Ann" ? "Zed" : "Ann"})
                {
                    SCOPED_TRACE(player);
                    const bool ann = String(player) == "Ann";
                    std::unique_ptr<cProfile> profile = open(player);
                    EXPECT_EQ(profile->getProfileID(), ann ? current.annId : current.zedId);
                    EXPECT_EQ(profile->getInt("coins"), ann ? current.annCoins : current.zedCoins);
                }
                EXPECT_EQ(linesWith(mLog, current.warning), 1u);
            }
    }

    // A file where the profiles folder must be stops every writer, root
    // included. The player plays on; the log says once that nothing is saved.
    TEST_F(ProfileRecovery, AFolderThatCannotBeWrittenLetsThePlayerPlayUnsaved)
    {
        const String blocked = folder().substr(0, folder().size() - 1);
        std::filesystem::remove_all(blocked);
        std::ofstream(blocked) << "in the way";

        std::unique_ptr<cProfile> ann;
        ASSERT_NO_THROW(ann = open("Ann"));
        ann->setInt("coins", 3);
        EXPECT_NO_THROW(ann->save());
        EXPECT_EQ(ann->getInt("coins"), 3);
        ann.reset();

        EXPECT_EQ(linesWith(mLog, "Error: The profiles can't be written, progress is not being saved"), 1u);
        EXPECT_EQ(readTextFile(blocked), "in the way");
    }
}
