#include "ogreAssetEnvironment.h"

#include <OgreArchiveManager.h>
#include <OgreDataStream.h>
#include <OgreRoot.h>
#include <gtest/gtest.h>

namespace tez::test
{
    namespace
    {
        class cOgreAssetEnvironment : public ::testing::Environment
        {
        public:
            void SetUp() override
            {
                mRoot = std::make_unique<Ogre::Root>("", "", "");
                mRoot->loadPlugin(std::string(TEZ_OGRE_PLUGIN_DIR) + "/Codec_STBI");
            }
            void TearDown() override { mRoot.reset(); }

        private:
            std::unique_ptr<Ogre::Root> mRoot;
        };

        ::testing::Environment* const kEnvironment =
            ::testing::AddGlobalTestEnvironment(new cOgreAssetEnvironment);
    }

    void sArchiveUnloader::operator()(Ogre::Archive* _archive) const
    {
        Ogre::ArchiveManager::getSingleton().unload(_archive);
    }

    tArchivePtr openZip(const std::string& _path)
    {
        return tArchivePtr(Ogre::ArchiveManager::getSingleton().load(_path, "Zip", true));
    }

    std::string readEntry(Ogre::Archive& _archive, const std::string& _name)
    {
        return _archive.open(_name)->getAsString();
    }

    Ogre::Image decodePng(const std::string& _bytes)
    {
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(
            const_cast<char*>(_bytes.data()), _bytes.size(), false, true));
        Ogre::Image image;
        image.load(stream, "png");
        return image;
    }
}
