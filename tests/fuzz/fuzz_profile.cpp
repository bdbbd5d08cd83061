// The player profiles in a per-user folder filled from the input: the header
// file, its copy, a property file and its copy. No file may be lost (each is
// still there, rewritten, or kept aside as ".damaged"), and the values saved
// by one profile object read back in the next.
#include "fuzzSupport.h"

#include "core/tezProfile.h"
#include "shell/tezFileManager.h"
#include <algorithm>

using namespace tez;

namespace
{
    const char* const FILES[] = {"profiles.xml", "b_profiles.xml", "00000001.xml", "00000001_b.xml"};

    const String& userFolder()
    {
        static String folder;
        if (folder.empty())
        {
            fuzz::startOgre();
            new cFileManager();
            folder = fuzz::scratchFolder() + "/user/";
            cProfile::setUserFolder(folder);
        }
        return folder;
    }

    bool isKept(const std::vector<String>& _names, const String& _name)
    {
        return std::any_of(_names.begin(), _names.end(), [&_name](const String& _present)
                           { return _present == _name || _present.rfind(_name + ".damaged", 0) == 0; });
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    const String& folder = userFolder();
    fuzz::emptyFolder(folder);
    const std::vector<String> parts = fuzz::splitInput(_data, _size, 4);
    std::vector<String> written;
    for (size_t i = 0; i < 4; ++i)
        if (!parts[i].empty())
        {
            fuzz::writeFile(folder + FILES[i], parts[i]);
            written.push_back(FILES[i]);
        }

    const UTFString name(L"Ann \u00e9");
    const String awkward = "a \"quoted\" <b> & tab\there\nline";
    try
    {
        {
            cProfile profile(name);
            profile.setInt("fuzz.int", -42);
            profile.setString("fuzz.text", awkward);
        }
        const std::vector<String> present = fuzz::fileNames(folder);
        for (const String& file : written)
            fuzz::require(isKept(present, file), "a profile file was lost");
        for (const String& file : present)
            fuzz::require(file.find(".tmp.") == String::npos, "a temporary file was left behind");

        cProfile again(name);
        fuzz::require(again.getInt("fuzz.int") == -42, "a saved Int did not read back");
        fuzz::require(again.getString("fuzz.text") == awkward, "a saved String did not read back");
    }
    catch (const String& _trace)
    {
        fuzz::require(false, ("a profile failed: " + _trace).c_str());
    }
    return 0;
}
