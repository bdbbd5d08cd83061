/*
 * Builds the data that the currency and effect tests run on and makes it known to OGRE's resource
 * groups. SetUpTestSuite creates one temporary folder per suite, held in gData, and writes the
 * level database into it; the constructor then registers that folder, the game's own data and the
 * layouts folder for each test. The static helpers work on gData, so they need SetUpTestSuite to
 * have run first. Files written by one test stay in the folder for the later tests of the suite.
 */
#include "moneyFixture.h"

#include "Data/cGameDb.h"
#include "tezTestPaths.h"

#include <OgreResourceGroupManager.h>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace money::test
{
    namespace fs = std::filesystem;

    // The index is the level's Id in database(), whose loop counts to 10 and must be kept in step
    // with the size here.
    const tez::UInt kThresholds[10] = {0, 50, 80, 100, 150, 200, 300, 400, 500, 700};

    namespace
    {
        tez::test::cTempDir* gData = nullptr;

        std::string database()
        {
            std::string levels;
            for (tez::UInt i = 0; i < 10; ++i)
                levels += "<Level Id=\"" + std::to_string(i) + "\" Exp=\"" + std::to_string(kThresholds[i]) +
                          "\" Money=\"0\" Real=\"0\"/>";
            return "<GameDb StartMoney=\"300\" StartCrystal=\"5\"><LevelList>" + levels + "</LevelList></GameDb>";
        }

        std::string layoutsFolder()
        {
            return gData->path() + "/layouts";
        }
    }

    void cMoneyTest::SetUpTestSuite()
    {
        gData = new tez::test::cTempDir();
        // writeLayout opens its files without creating folders, so "test" has to exist beforehand.
        fs::create_directories(fs::path(layoutsFolder()) / "test");
        writeDbFile("game/gamedb.xml", database());
    }

    void cMoneyTest::writeDbFile(const std::string& _name, const std::string& _text)
    {
        const fs::path path = fs::path(gData->path()) / "db" / _name;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << _text;
    }

    std::string cMoneyTest::readSourceFile(const std::string& _name)
    {
        std::ifstream file(fs::path(tez::test::kSourceDir) / "data" / "game" / _name);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    void cMoneyTest::TearDownTestSuite()
    {
        delete gData;
        gData = nullptr;
    }

    cMoneyTest::cMoneyTest()
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        // The test database comes first, so it is found before the game's own.
        groups.addResourceLocation(gData->path() + "/db", "FileSystem", "GameData", true);
        groups.addResourceLocation(tez::String(tez::test::kSourceDir) + "/data/game", "FileSystem", "GameData", true);
        groups.addResourceLocation(layoutsFolder(), "FileSystem", "GameData", true);
        mDb = std::make_unique<cGameDb>();
    }

    // Defined here and not in the header, where cGameDb is only declared: std::unique_ptr needs
    // the complete type to delete it.
    cMoneyTest::~cMoneyTest() = default;

    void cMoneyTest::writeLayout(const std::string& _name, const std::string& _xml) const
    {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the folder is listed again.
        std::ofstream(fs::path(layoutsFolder()) / "test" / _name) << _xml;
        // A location lists its files when it is added: add it again.
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.removeResourceLocation(layoutsFolder(), "GameData");
        groups.addResourceLocation(layoutsFolder(), "FileSystem", "GameData", true);
    }
}
