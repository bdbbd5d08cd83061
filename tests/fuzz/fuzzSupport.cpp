/*
 * Sets up Ogre and a scratch folder on first request, each remembered in a function's static
 * variable, and offers file helpers and an input splitter to work with them. Writing goes through
 * require(), while emptying and listing pass over file errors. A failed require() aborts the
 * process, which skips exit handlers, so the scratch folder then stays on disk.
 */
#include "fuzzSupport.h"

#include <OgreLogManager.h>
#include <OgreRoot.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tez::fuzz
{
    namespace fs = std::filesystem;

    namespace
    {
        const String SEPARATOR = "\n=====\n";

        void removeScratch()
        {
            std::error_code error;
            fs::remove_all(scratchFolder(), error);
        }
    }

    void startOgre()
    {
        static bool started = false;
        if (started)
            return;
        started = true;
        // Must come before Root, which otherwise makes a log manager of its own that writes a
        // file.
        Ogre::LogManager* logs = new Ogre::LogManager();
        logs->createLog("fuzz", true, false, true);
        new Ogre::Root("", "", "");
    }

    const String& scratchFolder()
    {
        static String folder;
        if (folder.empty())
        {
            // In memory where there is such a folder: the engine syncs what it writes.
            std::error_code error;
            String pattern = fs::is_directory("/dev/shm", error) ? "/dev/shm/tez_fuzz_XXXXXX" : "/tmp/tez_fuzz_XXXXXX";
            // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
            require(::mkdtemp(pattern.data()) != nullptr, "can't make a scratch folder");
            folder = pattern;
            // Registered after the static string was built, so the handler runs before that string
            // is destroyed and can still read the name.
            std::atexit(removeScratch);
        }
        return folder;
    }

    void writeFile(const String& _path, const String& _bytes)
    {
        fs::create_directories(fs::path(_path).parent_path());
        std::ofstream file(_path, std::ios::binary | std::ios::trunc);
        file.write(_bytes.data(), std::streamsize(_bytes.size()));
        require(bool(file), "can't write a scratch file");
    }

    void emptyFolder(const String& _folder)
    {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(_folder, error))
            fs::remove_all(entry.path(), error);
    }

    std::vector<String> fileNames(const String& _folder)
    {
        std::vector<String> names;
        std::error_code error;
        // Subfolders are listed too, in no fixed order; a missing folder gives an empty list.
        for (const fs::directory_entry& entry : fs::directory_iterator(_folder, error))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::vector<String> splitInput(const uint8_t* _data, size_t _size, size_t _count)
    {
        const String input(reinterpret_cast<const char*>(_data), _size);
        std::vector<String> parts;
        size_t start = 0;
        // For "a\n=====\nb" the separator is found at 1, "a" is stored and start becomes 8; "b" is
        // left for the push after the loop.
        for (size_t found = input.find(SEPARATOR); found != String::npos; found = input.find(SEPARATOR, start))
        {
            parts.push_back(input.substr(start, found - start));
            start = found + SEPARATOR.size();
        }
        parts.push_back(input.substr(start));
        // Only ever grows the list: with _count 3 those two parts gain an empty third, while
        // surplus parts are kept.
        if (parts.size() < _count)
            parts.resize(_count);
        return parts;
    }

    void require(bool _condition, const char* _what)
    {
        if (_condition)
            return;
        std::fprintf(stderr, "fuzz finding: %s\n", _what);
        std::abort();
    }
}
