// "MASK" files through the mask resource manager: a mask never holds more
// bits than its file, and every pixel query stays inside it.
#include "fuzzSupport.h"

#include "resources/tezMask.h"
#include "resources/tezMaskResourceManager.h"
#include "utils/tezGlobals.h"
#include <OgreResourceGroupManager.h>

using namespace tez;

namespace
{
    // Sets the fixture up on the first call only, with the folder name doubling as the "done"
    // mark. The empty f.mask is written before the folder is added because Ogre indexes a
    // FileSystem location's names at that moment.
    const String& dataFolder()
    {
        static String folder;
        if (folder.empty())
        {
            fuzz::startOgre();
            folder = fuzz::scratchFolder() + "/data";
            fuzz::writeFile(folder + "/f.mask", "");
            new cMaskResourceManager();
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folder, "FileSystem", GAME_DATA_GROUP);
        }
        return folder;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    fuzz::writeFile(dataFolder() + "/f.mask", String(reinterpret_cast<const char*>(_data), _size));
    cMaskResourceManager& manager = *cMaskResourceManager::getInstance();
    {
        MaskPtr mask(manager.load("f.mask", GAME_DATA_GROUP));
        const size_t pixels = size_t(mask->getWidth()) * mask->getHeight();
        // Has to hold before the next check: it ensures that _size - 8 cannot wrap when there are
        // pixels. A 10 by 3 mask has 30 pixels, so 4 bytes of bits and a file of at least 12.
        fuzz::require(_size >= 8 || pixels == 0, "a size without a header");
        fuzz::require(pixels == 0 || (pixels + 7) / 8 <= _size - 8, "a mask larger than its file");
        // At most eight steps per axis; the inclusive bound also queries one past the edge on
        // small masks, as with height 7, where y runs 0 to 7.
        for (UInt y = 0; y <= mask->getHeight(); y += 1 + mask->getHeight() / 8)
            for (UInt x = 0; x <= mask->getWidth(); x += 1 + mask->getWidth() / 8)
                mask->isSet(x, y);
    }
    // Without this the next input would get the mask already loaded under the same name.
    manager.removeAll();
    return 0;
}
