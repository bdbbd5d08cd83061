/*
 * Gives each profile test its own folder and points the static state of cProfile at it, then
 * resets that state when the test ends. The file helpers work on the raw bytes in the current
 * folder, so a test can compare or replace what cProfile stores there.
 */
#include "tezTestProfile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tez::test
{
    namespace fs = std::filesystem;

    Bool cProfileConstants::getPropertyT(const String& _section, const String& _name, String& _res)
    {
        if (_section != "game" || _name != "profiles")
            return false;
        _res = mProfiles;
        return true;
    }

    cProfileTest::cProfileTest()
    {
        useFreshFolder();
    }

    cProfileTest::~cProfileTest()
    {
        // The folder, callback and properties are static and would otherwise carry over into the
        // next test.
        cProfile::setUserFolder(String());
        cProfile::mNewProfileCallback = nullptr;
        cProfile::clearAllProps();
    }

    void cProfileTest::useFreshFolder()
    {
        // The counter gives user0, user1 and so on, so earlier folders keep their files while the
        // profiles move to a new one.
        const String userFolder = mTemp.path() + "/user" + std::to_string(mFolderCount++);
        cProfile::setUserFolder(userFolder);
        mFolder = userFolder + "/profiles/";
        fs::create_directories(mFolder);
    }

    String cProfileTest::readFile(const String& _name) const
    {
        std::ifstream in(mFolder + _name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    void cProfileTest::writeFile(const String& _name, const String& _bytes) const
    {
        std::ofstream(mFolder + _name, std::ios::binary) << _bytes;
    }

    bool cProfileTest::fileExists(const String& _name) const
    {
        return fs::exists(mFolder + _name);
    }

    std::vector<String> cProfileTest::fileNames() const
    {
        std::vector<String> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(mFolder))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no particular order, so sorting makes the result comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::vector<String> cProfileTest::errorLines() const
    {
        std::vector<String> errors;
        // Searching backwards from position 0 can match only at the start of the line.
        for (const String& line : mLog.lines())
            if (line.rfind("Error: ", 0) == 0)
                errors.push_back(line);
        return errors;
    }

    std::unique_ptr<cProfile> cProfileTest::open(const String& _name)
    {
        return std::make_unique<cProfile>(cXml::decodeUtf8(_name));
    }

    void cProfileTest::createProfiles(const std::vector<String>& _names)
    {
        // The profile is a temporary, destroyed at the end of the statement, so each one is closed
        // before the next is opened. Numbers start at 0.
        for (size_t i = 0; i < _names.size(); ++i)
            open(_names[i])->setInt("number", Int(i));
    }

    std::vector<String> cProfileTest::namesOf(const cProfile& _profile)
    {
        NAME_LIST names;
        _profile.getNames(names);
        std::vector<String> result;
        for (const UTFString& name : names)
            result.push_back(name.asUTF8());
        return result;
    }
}
