/*
 * Builds the world the award tests run in. Once per suite it writes a small game database and an
 * announcement layout into a temporary directory; then, for each test, the constructor registers
 * that directory with Ogre, loads the database, and creates a player profile and a shown award
 * manager. The order matters: resource locations come before the database, and the user folder
 * before the profile. The destructor undoes the static profile settings so that they do not reach
 * the next test.
 */
#include "awardsFixture.h"

#include "Awards/cAwardManager.h"
#include "Data/cGameDb.h"
#include "tezTestPaths.h"

#include <OgreResourceGroupManager.h>
#include <filesystem>
#include <fstream>

namespace awards::test
{
    namespace fs = std::filesystem;

    namespace
    {
        // Shared by the whole suite: created in SetUpTestSuite, read by the constructor of each
        // test, and deleted in TearDownTestSuite.
        tez::test::cTempDir* gData = nullptr;

        // Builds texts that name their own origin: "wb1" is the window text for bronze of award 1,
        // "sg2" the screen text for gold of award 2. The leading space lets the result follow
        // another attribute directly.
        std::string texts(const std::string& _n)
        {
            return " DescTextWindowBronze='wb" + _n + "' DescTextScreenBronze='sb" + _n + "' DescTextScreenSilver='ss" +
                   _n + "' DescTextWindowSilver='ws" + _n + "' DescTextScreenGold='sg" + _n +
                   "' DescTextWindowGold='wg" + _n + "' NameTextScreen='screen" + _n + "' NameTextWindow='window" +
                   _n + "'";
        }

        // The panel tests spell out A1's thresholds, amounts and texts, so a change here has to be
        // made there too.
        std::string database()
        {
            return "<GameDb><LevelList><Level Id='0' Exp='0' Money='0' Real='0'/><Level Id='1' Exp='50' Money='0' Real='0'/></LevelList><RewardList>"
                   "<Reward Id='exp' Desc='Experience' Picture='icons/rewards/experience.png'/>"
                   "<Reward Id='monet' Desc='Money' Picture='icons/rewards/money.png'/>"
                   "<Reward Id='real' Desc='Crystals' Picture='icons/rewards/crystal.png'/>"
                   "</RewardList><Awards>"
                   "<A1 Bronze='3' Silver='5' Gold='8'" + texts("1") + ">"
                   "<BronzeReward><Reward id='exp' amount='10'/><Reward id='monet' amount='20'/>"
                   "<Reward id='real' amount='7' time='5'/></BronzeReward>"
                   "<SilverReward><Reward id='monet' amount='50'/></SilverReward>"
                   "<GoldReward><Reward id='gift'/></GoldReward></A1>"
                   "<A2 Bronze='1' Silver='2' Gold='3'" + texts("2") + "/>"
                   "<A3 Bronze='1' Silver='2' Gold='3'" + texts("3") + "/>"
                   "<A4 Bronze='1' Silver='2' Gold='3'" + texts("4") + "/>"
                   "<A5 Bronze='2' Silver='4'" + texts("5") + "/>"
                   "<A6 Bronze='2' Silver='4' Gold='6'" + texts("6") + "/>"
                   "<A7 Bronze='1' Silver='1' Gold='1'" + texts("7") + "/>"
                   "</Awards></GameDb>";
        }
    }

    void cAwardsTest::SetUpTestSuite()
    {
        gData = new tez::test::cTempDir();
        // Both spellings are written so that either one is found on a case-sensitive file system;
        // elsewhere the second write just repeats the first.
        for (const char* name : {"gamedb.xml", "GameDb.xml"})
        {
            const fs::path path = fs::path(gData->path()) / "game" / name;
            fs::create_directories(path.parent_path());
            // The temporary stream closes at the end of the statement, so the file is complete
            // before a test reads it.
            std::ofstream(path) << database();
        }
        // The announcement without its particle effect: the kit is not
        // started here.
        const fs::path panel = fs::path(gData->path()) / "common" / "AwardInfoPanel.xml";
        // An output stream creates no directories, so the folder has to exist first.
        fs::create_directories(panel.parent_path());
        std::ofstream(panel) << "<AwardInfoPanel Position='512 384' Size='600 440' Deep='960'>"
                                "<OkBtn Visible='1' Enable='1' Position='512 516' Size='220 56'/>"
                                "<Exit Visible='1' Enable='1' Position='776 250' Size='36 36'/></AwardInfoPanel>";
    }

    void cAwardsTest::TearDownTestSuite()
    {
        delete gData;
        gData = nullptr;
    }

    cAwardsTest::cAwardsTest()
    {
        // The singleton exists because the mOgre member is constructed before this body runs.
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        // The test database is found before the game's own.
        groups.addResourceLocation(gData->path(), "FileSystem", "GameData", true);
        groups.addResourceLocation(tez::String(tez::test::kSourceDir) + "/data/game", "FileSystem", "GameData", true);
        mDb = std::make_unique<cGameDb>();
        tez::cProfile::setUserFolder(mProfileDir.path() + "/user");
        fs::create_directories(mProfileDir.path() + "/user/profiles");
        mProfile = std::make_unique<tez::cProfile>(tez::cXml::decodeUtf8("Player"));
        mAwards = new cAwardManager(mKit);
        mAwards->show();
    }

    cAwardsTest::~cAwardsTest()
    {
        // The profile goes first, while the user folder it was created under is still set.
        mProfile.reset();
        tez::cProfile::setUserFolder(tez::String());
        tez::cProfile::clearAllProps();
    }
}
