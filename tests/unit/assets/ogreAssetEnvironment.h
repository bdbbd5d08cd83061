// One Ogre root with the PNG codec for the whole asset test program, and the
// ways the tests read archives, images and skeletons through Ogre, as the
// engine does.
#pragma once

#include <OgreArchive.h>
#include <OgreImage.h>
#include <OgreSkeleton.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tez::test
{
    struct sArchiveUnloader
    {
        void operator()(Ogre::Archive* _archive) const;
    };
    typedef std::unique_ptr<Ogre::Archive, sArchiveUnloader> tArchivePtr;

    // Opens a file as an Ogre "Zip" archive; Ogre's exception when it is no
    // valid archive.
    tArchivePtr openZip(const std::string& _path);

    // The whole content of one archive entry.
    std::string readEntry(Ogre::Archive& _archive, const std::string& _name);

    // Decodes PNG bytes through Ogre's image codec.
    Ogre::Image decodePng(const std::string& _bytes);

    // Loads binary skeleton bytes into a fresh skeleton resource, which
    // replaces the one the previous call made. The caller removes it from
    // the skeleton manager when done.
    Ogre::SkeletonPtr importSkeleton(const std::vector<uint8_t>& _bytes);
}
