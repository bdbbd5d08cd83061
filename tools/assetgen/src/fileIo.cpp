/*
 * Moves whole files between disk and memory and lists folder trees in a repeatable order. Failures
 * become exceptions that name the path.
 */
#include "fileIo.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace assetgen
{
    tBytes readFile(const fs::path& _path)
    {
        std::ifstream in(_path, std::ios::binary);
        if (!in)
            throw std::runtime_error("cannot open '" + _path.string() + "'");
        // The extra parentheses keep this from being read as a function declaration.
        tBytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad())
            throw std::runtime_error("cannot read '" + _path.string() + "'");
        return bytes;
    }

    void writeFile(const fs::path& _path, const tBytes& _bytes)
    {
        std::error_code error;
        if (_path.has_parent_path())
            fs::create_directories(_path.parent_path(), error);
        if (error)
            throw std::runtime_error("cannot create the folder of '" + _path.string() +
                                     "': " + error.message());
        // "a.zip" is first written as "a.zip.part" in the same folder, so the rename stays within
        // one file system. A leftover from a failed run is truncated by the next.
        fs::path temporary = _path;
        temporary += ".part";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(_bytes.data()),
                      static_cast<std::streamsize>(_bytes.size()));
            // Closing flushes the last buffered bytes, which can fail, so the check comes after
            // it. The file must also be closed before the rename, as Windows may refuse to rename
            // an open one.
            out.close();
            if (!out)
                throw std::runtime_error("cannot write '" + temporary.string() + "'");
        }
        fs::rename(temporary, _path, error);
        if (error)
            throw std::runtime_error("cannot replace '" + _path.string() + "': " + error.message());
    }

    std::vector<std::string> listFiles(const fs::path& _folder)
    {
        if (!fs::is_directory(_folder))
            throw std::runtime_error("'" + _folder.string() + "' is not a folder");
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_folder))
            if (entry.is_regular_file())
                names.push_back(entry.path().lexically_relative(_folder).generic_string());
        // Directory iteration has no specified order; sorting makes the result the same on each
        // run.
        std::sort(names.begin(), names.end());
        return names;
    }
}
