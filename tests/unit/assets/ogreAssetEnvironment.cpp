/*
 * Brings up one Ogre root for a gtest program and wraps Ogre's archives, images and skeletons in
 * plain functions for the tests. The environment registers itself during static initialisation;
 * gtest then creates the root before the first test and drops it after the last one. The functions
 * work through Ogre's singletons and codecs, so they may be called only between those two points,
 * not from static initialisers.
 */
#include "ogreAssetEnvironment.h"

#include <OgreArchiveManager.h>
#include <OgreDataStream.h>
#include <OgreRoot.h>
#include <OgreSkeletonManager.h>
#include <OgreSkeletonSerializer.h>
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

        // Gives a skeleton resource the binary bytes it loads from.
        class cSkeletonBytes : public Ogre::ManualResourceLoader
        {
        public:
            std::vector<uint8_t> mBytes;

            void loadResource(Ogre::Resource* _resource) override
            {
                Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(mBytes.data(), mBytes.size()));
                Ogre::SkeletonSerializer().importSkeleton(stream, static_cast<Ogre::Skeleton*>(_resource));
            }
        };
    }

    void sArchiveUnloader::operator()(Ogre::Archive* _archive) const
    {
        // The manager owns the archive, so the deleter gives it back there instead of deleting it.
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
        // The stream reads the string's own buffer: false leaves ownership with _bytes, and true
        // makes the stream read-only, so the const_cast leads to no write.
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(
            const_cast<char*>(_bytes.data()), _bytes.size(), false, true));
        Ogre::Image image;
        image.load(stream, "png");
        return image;
    }

    // The skeleton loads through its loader, so that it frees its bones when
    // it goes: a skeleton that was never loaded is never unloaded.
    Ogre::SkeletonPtr importSkeleton(const std::vector<uint8_t>& _bytes)
    {
        // Static because the skeleton keeps a pointer to its loader after this call returns.
        static cSkeletonBytes loader;
        loader.mBytes = _bytes;
        Ogre::SkeletonManager& manager = Ogre::SkeletonManager::getSingleton();
        // Ogre refuses to create a second resource of the same name in a group, so the previous
        // skeleton has to go first.
        if (manager.resourceExists("imported.skeleton", Ogre::RGN_DEFAULT))
            manager.remove("imported.skeleton", Ogre::RGN_DEFAULT);
        Ogre::SkeletonPtr skeleton = manager.create("imported.skeleton", Ogre::RGN_DEFAULT, true, &loader);
        skeleton->load();
        return skeleton;
    }
}
