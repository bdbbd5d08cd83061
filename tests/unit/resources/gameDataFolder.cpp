/*
 * Mounts a temporary folder in the "GameData" resource group while the object lives, using the
 * Ogre root and group that exist and making them where they do not. New files become visible by
 * unmounting and mounting the folder again, because Ogre indexes a folder when it is added.
 */
#include "gameDataFolder.h"

#include "utils/tezGlobals.h"
#include <OgreCodec.h>
#include <OgreResourceGroupManager.h>
#include <fstream>

namespace tez::test
{
    cGameDataFolder::cGameDataFolder()
    {
        if (!Ogre::Root::getSingletonPtr())
            mRoot = std::make_unique<Ogre::Root>("", "", "");
        if (!Ogre::Codec::isCodecRegistered("png"))
            Ogre::Root::getSingleton().loadPlugin(std::string(TEZ_OGRE_PLUGIN_DIR) + "/Codec_STBI");
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        // Remembered so that the destructor destroys the group only when this object created it.
        mOwnGroup = !groups.resourceGroupExists(GAME_DATA_GROUP);
        if (mOwnGroup)
            groups.createResourceGroup(GAME_DATA_GROUP);
        groups.addResourceLocation(mDir.path(), "FileSystem", GAME_DATA_GROUP);
    }

    cGameDataFolder::~cGameDataFolder()
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.removeResourceLocation(mDir.path(), GAME_DATA_GROUP);
        if (mOwnGroup)
            groups.destroyResourceGroup(GAME_DATA_GROUP);
    }

    std::string cGameDataFolder::path(const std::string& _name) const
    {
        return mDir.path() + "/" + _name;
    }

    void cGameDataFolder::write(const std::string& _name, const std::string& _bytes) const
    {
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // refresh() indexes the folder.
        std::ofstream(path(_name), std::ios::binary) << _bytes;
        refresh();
    }

    void cGameDataFolder::refresh() const
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.removeResourceLocation(mDir.path(), GAME_DATA_GROUP);
        groups.addResourceLocation(mDir.path(), "FileSystem", GAME_DATA_GROUP);
    }
}
