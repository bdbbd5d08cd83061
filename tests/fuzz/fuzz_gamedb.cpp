// The game database read from any "game/gamedb.xml", with the device geometry
// files of the default data set beside it (the sound table stays a small
// valid one): it either loads whole or fails with a trace, and a database
// that loads keeps the promises its users rely on.
#include "fuzzSupport.h"

#include "Data/cGameDb.h"
#include "utils/tezGlobals.h"
#include "utils/tezXmlManager.h"
#include <OgreException.h>
#include <filesystem>
#include <OgreResourceGroupManager.h>

using namespace tez;

namespace
{
    const String& dataFolder()
    {
        static String folder;
        if (folder.empty())
        {
            fuzz::startOgre();
            folder = fuzz::scratchFolder() + "/data";
            fuzz::writeFile(folder + "/game/gamedb.xml", "<GameDb/>");
            std::filesystem::copy(TEZ_FUZZ_GAME_DATA "/game/devices", folder + "/game/devices",
                                  std::filesystem::copy_options::recursive);
            fuzz::writeFile(folder + "/" + cGameDb::kSoundsFile,
                            R"(<Sounds><Sound name="click" path="sounds/click.ogg"/></Sounds>)");
            new cXmlManager();
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folder, "FileSystem", GAME_DATA_GROUP,
                                                                           true);
        }
        return folder;
    }

    void checkLoaded(const cGameDb& _db)
    {
        const std::vector<sLevelConfig>& levels = _db.getLevels();
        fuzz::require(!levels.empty(), "a database without levels");
        fuzz::require(_db.getLevelConfig(UINT32_MAX) == &levels.back(), "a level past the end is not the last");
        fuzz::require(_db.getMaxLevel() + 1 == Int(levels.size()), "the last level index is off");

        const cGameDb::tDeviceMap& devices = _db.getDevices();
        for (const sDeviceConfig* device : _db.getDeviceOrder())
            fuzz::require(_db.findDevice(device->mId) == device, "a listed device is not found");
        // Upgrade chains end: parents are never cyclic.
        for (const cGameDb::tDeviceMap::value_type& device : devices)
        {
            size_t steps = 0;
            for (const sDeviceConfig* child = _db.findChild(&device.second); child; child = _db.findChild(child))
                fuzz::require(++steps <= devices.size(), "an upgrade chain that does not end");
        }
        for (Int kind = 0; kind < sPersonalConfig::KIND_COUNT; ++kind)
            for (UInt level = 0; level < _db.getPersonalLevels(kind).size(); ++level)
                fuzz::require(_db.getPersonalLevelConfig(level, kind) != nullptr, "a staff level is missing");
        fuzz::require(_db.getSoundPath("click") == "sounds/click.ogg", "the sound table is not read");
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    fuzz::writeFile(dataFolder() + "/game/gamedb.xml", String(reinterpret_cast<const char*>(_data), _size));
    try
    {
        cGameDb db;
        checkLoaded(db);
    }
    catch (const String&)
    {
        // A data error, traced.
    }
    catch (const Ogre::Exception&)
    {
    }
    cXmlManager::getInstance()->removeAll();
    return 0;
}
