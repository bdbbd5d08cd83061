// Test helper: an Ogre root with the image codec plugin (made only when no
// root exists yet) and a temporary folder mounted in the resource group
// "GameData" while the helper lives.
#pragma once

#include "tezTestLog.h"
#include <OgreRoot.h>
#include <memory>
#include <string>

namespace tez::test
{
    class cGameDataFolder
    {
    public:
        cGameDataFolder();
        ~cGameDataFolder();

        // The full path of a file in the folder.
        std::string path(const std::string& _name) const;
        // Writes a file of these bytes into the folder and makes it visible in "GameData".
        void write(const std::string& _name, const std::string& _bytes) const;
        // Makes files written into the folder by other means visible in "GameData".
        void refresh() const;

    private:
        std::unique_ptr<Ogre::Root> mRoot;
        cTempDir mDir;
        bool mOwnGroup = false;
    };
}
