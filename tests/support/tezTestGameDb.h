// A small resource world for database tests: an Ogre root without a render
// system, the Xml manager, a captured log and a temporary folder that becomes
// the group "GameData" once the test has written its files. Documents are
// written whole, so each test shows the fixture it loads.
#pragma once

#include "Data/cGameDb.h"
#include "tezTestLog.h"
#include "utils/tezXmlManager.h"

#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <memory>

namespace gamedb::test
{
    // A root with every root value and one level, around the lists given.
    inline std::string document(const std::string& _lists, const std::string& _levels = R"(<LevelList><Level Id="0"/></LevelList>)")
    {
        return R"(<GameDb StartMoney="500" StartCrystal="5" HandBonus2x="0.1" HandBonus3x="0.25" )"
               R"(GarbageProbability="0.3" FirstGarbage="2" FirstCaramelEspresso="3" ExterierUnlockLevel="4" )"
               R"(ExpertModeMoodReductionFactor="2">)" +
               _levels + _lists + "</GameDb>";
    }

    class cGameDbTest : public ::testing::Test
    {
    protected:
        cGameDbTest() { write("Game/Sounds.xml", "<Sounds/>"); }

        // Writes a file below the data folder, creating its folders.
        void write(const std::string& _name, const std::string& _bytes)
        {
            const std::filesystem::path path = std::filesystem::path(mDir.path()) / _name;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << _bytes;
        }

        // Writes "game/gamedb.xml", mounts the folder and builds the database;
        // a load failure fails the test with its trace.
        const cGameDb& load(const std::string& _document)
        {
            mount(_document);
            try
            {
                mDb = std::make_unique<cGameDb>();
            }
            catch (const std::string& _trace)
            {
                ADD_FAILURE() << "the database did not load:\n" << _trace << "\n" << logText();
                throw;
            }
            return *mDb;
        }

        // Builds the database from _document and expects the load to fail;
        // returns the log and the trace, one text.
        std::string loadFailure(const std::string& _document)
        {
            mount(_document);
            try
            {
                mDb = std::make_unique<cGameDb>();
            }
            catch (const std::string& _trace)
            {
                return logText() + "\n" + _trace;
            }
            ADD_FAILURE() << "the database loaded";
            return {};
        }

        // Writes the document; the folder is mounted at the first load, so
        // later loads may only rewrite files written before it.
        void mount(const std::string& _document)
        {
            write("game/gamedb.xml", _document);
            if (mMounted)
                return;
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(mDir.path(), "FileSystem", "GameData",
                                                                           true);
            mMounted = true;
        }

        std::string logText() const
        {
            std::string text;
            for (const std::string& line : mLog.lines())
                text += line + "\n";
            return text;
        }

        // The captured lines that start with _prefix.
        std::vector<std::string> linesStartingWith(const std::string& _prefix) const
        {
            std::vector<std::string> found;
            for (const std::string& line : mLog.lines())
                if (line.rfind(_prefix, 0) == 0)
                    found.push_back(line);
            return found;
        }

        tez::test::cCapturedLog mLog;
        Ogre::Root mRoot{"", "", ""};
        tez::cXmlManager mManager;
        tez::test::cTempDir mDir;
        std::unique_ptr<cGameDb> mDb;
        bool mMounted = false;
    };
}
