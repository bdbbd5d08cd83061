// A small resource world for the XML tests: a captured log, an Ogre root
// without a render system, the Xml manager, and a temporary folder that
// becomes the group "GameData" once the test has written its files.
#pragma once

#include "tezTestLog.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tez::test
{
    class cXmlTest : public ::testing::Test
    {
    protected:
        // Writes the bytes to the file of that name below _folder (the data
        // folder when empty), creating its folders.
        void write(const std::string& _name, const std::string& _bytes, const std::string& _folder = "")
        {
            const std::filesystem::path path = std::filesystem::path(folder(_folder)) / _name;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << _bytes;
        }

        std::string read(const std::string& _name, const std::string& _folder = "") const
        {
            std::ifstream file(std::filesystem::path(folder(_folder)) / _name, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }

        // Makes a folder below the temporary one a location of "GameData".
        // Files must be written first: a location is indexed when it is added.
        void mount(const std::string& _folder = "")
        {
            std::filesystem::create_directories(folder(_folder));
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folder(_folder), "FileSystem",
                                                                           "GameData", true);
        }

        iXml* document(const std::string& _name)
        {
            XmlResourcePtr resource = cXmlManager::getXmlResource(_name);
            return resource->getXml();
        }

        std::string folder(const std::string& _sub) const
        {
            return _sub.empty() ? mDir.path() + "/data" : mDir.path() + "/" + _sub;
        }

        // Every captured line that starts with "Error: ".
        std::vector<std::string> errors() const
        {
            std::vector<std::string> found;
            for (const std::string& line : mLog.lines())
                if (line.rfind("Error: ", 0) == 0)
                    found.push_back(line);
            return found;
        }

        cCapturedLog mLog;
        Ogre::Root mRoot{"", "", ""};
        cXmlManager mManager;
        cTempDir mDir;
    };
}
