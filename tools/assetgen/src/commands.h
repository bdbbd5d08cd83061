// The tool's two jobs, as the build runs them.
#pragma once

#include <filesystem>
#include <vector>

namespace assetgen
{
    // Writes every generated file into <staging>/<pack>/.
    void generateCommand(const std::filesystem::path& _staging);

    // Zips the files of all folders, each under its path relative to its
    // folder, into one archive. The same name in two folders is an error, and
    // so are folders without any file: the engine cannot open an empty pack.
    void packCommand(const std::filesystem::path& _archive,
                     const std::vector<std::filesystem::path>& _folders);
}
