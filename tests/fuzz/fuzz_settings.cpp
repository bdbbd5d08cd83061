// Saved settings: the input is the per-user "common/settings.xml", with the
// packed default behind it. Load, save and reload agree: a second save
// writes what the first one wrote.
#include "fuzzSupport.h"

#include "shell/tezFileManager.h"
#include "utils/tezGlobals.h"
#include "utils/tezSettings.h"
#include "utils/tezXmlManager.h"
#include <OgreResourceGroupManager.h>
#include <fstream>
#include <iterator>

using namespace tez;

namespace
{
    const char* const FILE_NAME = "common/settings.xml";
    // Written to both folders at start. Each input then replaces the user copy, while the data
    // copy stays as it is.
    const char* const PACKED = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><main><graph full_screen=\"0\" "
                               "fsaa=\"0\" resolution=\"1024 768\" vsync=\"1\"/><sound music_volume=\"50\" "
                               "sound_volume=\"50\"/></main>";

    // Returns the bytes unchanged, line ends included; a file that cannot be opened reads as empty
    // text.
    String readFile(const String& _path)
    {
        std::ifstream file(_path, std::ios::binary);
        return String(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // The saved settings (first location) and the game data behind them.
    void start()
    {
        static bool started = false;
        if (started)
            return;
        started = true;
        fuzz::startOgre();
        new cXmlManager();
        new cFileManager();
        const String& scratch = fuzz::scratchFolder();
        // Both files are in place before their locations are added, since Ogre indexes names at
        // that point. The recursive flag below takes in subfolders, so the "common/" part of the
        // name is indexed too.
        fuzz::writeFile(scratch + "/data/" + FILE_NAME, PACKED);
        fuzz::writeFile(scratch + "/user/" + FILE_NAME, PACKED);
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(scratch + "/user", "FileSystem", GAME_DATA_GROUP, true);
        groups.addResourceLocation(scratch + "/data", "FileSystem", GAME_DATA_GROUP, true);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    start();
    const String user = fuzz::scratchFolder() + "/user/";
    const String second = fuzz::scratchFolder() + "/second/";
    // FILE_NAME lies in "common", so this has to come before the input is written there.
    fuzz::emptyFolder(user + "common");
    fuzz::writeFile(user + FILE_NAME, String(reinterpret_cast<const char*>(_data), _size));
    try
    {
        {
            // The inner block ends this object's life before its file is read and before the
            // second object exists.
            cSettings settings(FILE_NAME, user);
            settings.load();
            settings.save();
        }
        // Taken before the second save, so it holds the first result whatever the second object
        // writes.
        const String first = readFile(user + FILE_NAME);
        {
            cSettings settings(FILE_NAME, second);
            settings.load();
            settings.save();
        }
        // Compares the text and not the values: a different attribute order or number format fails
        // as well.
        fuzz::require(first == readFile(second + FILE_NAME), "settings changed between two saves");
    }
    catch (const String& _trace)
    {
        // The input may be malformed XML, yet a thrown String counts as a failure: loading has to
        // cope with any bytes.
        fuzz::require(false, ("the settings failed: " + _trace).c_str());
    }
    // Documents are kept by name, so the next input must not meet this one's.
    cXmlManager::getInstance()->removeAll();
    return 0;
}
