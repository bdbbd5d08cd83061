// A small world for the café floor's tests: an Ogre root without a render
// system, the Xml manager, a captured log, the per-user file manager and a
// temporary folder that becomes the group "GameData" once the test has
// written its "game/pole.xml". Each test writes the floor it walks.
#pragma once

#include "Game/cCafeVisit.h"
#include "Game/scene/cGamePole.h"
#include "shell/tezFileManager.h"
#include "tezTestLog.h"
#include "utils/tezXmlManager.h"

#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace floor_test
{
    // A pole.xml: a root with _attributes around _children.
    inline std::string pole(const std::string& _attributes, const std::string& _children = "")
    {
        return "<Pole " + _attributes + ">" + _children + "</Pole>";
    }

    // A floor of unit cells from rows of text, top row first: '#' is a
    // default blocked cell, anything else a free one.
    inline std::string poleOfRows(const std::vector<std::string>& _rows)
    {
        std::string cells;
        for (size_t row = 0; row < _rows.size(); ++row)
            for (size_t column = 0; column < _rows[row].size(); ++column)
                if (_rows[row][column] == '#')
                    cells += "<cell x=\"" + std::to_string(column) + "\" y=\"" + std::to_string(row) + "\" s=\"2\"/>";
        return pole("CellCountX=\"" + std::to_string(_rows.empty() ? 0 : _rows[0].size()) + "\" CellCountY=\"" +
                        std::to_string(_rows.size()) + "\" CellSize=\"1 1\"",
                    "<DefaultCells>" + cells + "</DefaultCells>");
    }

    class cFloorTest : public ::testing::Test
    {
    protected:
        // Writes a file below the data folder, creating its folders.
        void write(const std::string& _name, const std::string& _bytes)
        {
            const std::filesystem::path path = std::filesystem::path(mDir.path()) / "data" / _name;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << _bytes;
        }

        // Writes "game/pole.xml", mounts the data folder on the first call
        // and builds the floor; its cells are all free until resetCells.
        cGamePole& build(const std::string& _pole)
        {
            write("game/pole.xml", _pole);
            if (!mMounted)
                Ogre::ResourceGroupManager::getSingleton().addResourceLocation(mDir.path() + "/data", "FileSystem",
                                                                               "GameData", true);
            mMounted = true;
            mPole.reset();
            mManager.removeAll();
            mPole = std::make_unique<cGamePole>(mVisit);
            return *mPole;
        }

        std::string userFolder() const { return mDir.path() + "/user/"; }

        tez::test::cCapturedLog mLog;
        Ogre::Root mRoot{"", "", ""};
        tez::cXmlManager mManager;
        tez::cFileManager mFiles;
        tez::test::cTempDir mDir;
        // The visit the floor is made in: a floor on its own, in no café.
        cCafeVisit mVisit;
        std::unique_ptr<cGamePole> mPole;
        bool mMounted = false;
    };
}
