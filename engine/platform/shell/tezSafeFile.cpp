/*
 * Clears the way for the user's own files and creates and removes uniquely named new ones. What
 * lies at a path is judged with lstat, so a link counts as itself, not as its target.
 * makeWayForOwnFile joins the ownership check to moveAside, while createUniqueFile and
 * removeUniqueFiles agree on names through the shared pattern ending.
 */
#include "shell/tezSafeFile.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tez
{
    namespace
    {
        // True when anything, a dangling link included, has that name.
        Bool isTaken(const String& _path)
        {
            struct stat info;
            return ::lstat(_path.c_str(), &info) == 0;
        }

        // The characters mkstemp puts in place of the pattern's end.
        const String UNIQUE_PART = "XXXXXX";
    }

    Bool isOwnRegularFile(const String& _path)
    {
        struct stat info;
        return ::lstat(_path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
    }

    String moveAside(const String& _path, const String& _suffix)
    {
        if (!isTaken(_path))
            return String();
        const String base = _path + _suffix;
        String aside = base;
        // With "a.lock.odd" and "a.lock.odd.1" both taken, "a.lock" goes to "a.lock.odd.2". The
        // search matters because rename would replace a file that already has the new name.
        for (UInt number = 1; isTaken(aside); ++number)
            aside = base + "." + std::to_string(number);
        return std::rename(_path.c_str(), aside.c_str()) == 0 ? aside : String();
    }

    String makeWayForOwnFile(const String& _path, Bool& _usable)
    {
        _usable = true;
        if (!isTaken(_path) || isOwnRegularFile(_path))
            return String();
        const String aside = moveAside(_path, ".odd");
        _usable = !aside.empty();
        if (!_usable)
            return "'" + _path + "' is not a file of this user and can't be moved aside; it is not written";
        return "'" + _path + "' was not a file of this user; it is kept as '" + aside + "'";
    }

    int createUniqueFile(const String& _prefix, String& _path)
    {
        String pattern = _prefix + UNIQUE_PART;
        // mkstemp writes the chosen characters into its argument, so it needs a writable,
        // terminated copy.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        // mkstemp opens with O_CREAT | O_EXCL: it never opens what is already there.
        const int descriptor = ::mkstemp(name.data());
        if (descriptor >= 0)
        {
            ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
            _path = name.data();
        }
        return descriptor;
    }

    void removeUniqueFiles(const String& _prefix)
    {
        namespace fs = std::filesystem;
        const fs::path prefix(_prefix);
        const String start = prefix.filename().string();
        const fs::path folder = prefix.has_parent_path() ? prefix.parent_path() : fs::path(".");
        std::error_code error;
        // The error_code overloads report through error instead of throwing, so a missing folder
        // simply ends the loop.
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        {
            const String name = entry->path().filename().string();
            // The exact length spares longer names with the same start: for the prefix "save."
            // only names of 5 + 6 = 11 characters match.
            if (name.size() == start.size() + UNIQUE_PART.size() && name.compare(0, start.size(), start) == 0 &&
                isOwnRegularFile(entry->path().string()))
                std::remove(entry->path().c_str());
        }
    }
}
