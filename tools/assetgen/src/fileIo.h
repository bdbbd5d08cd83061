// Whole-file reading and writing, and listing a folder tree.
#pragma once

#include "cByteWriter.h"

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen
{
    // Throws std::runtime_error when the file cannot be read.
    tBytes readFile(const std::filesystem::path& _path);

    // Creates missing folders. The bytes go to a temporary file beside the
    // target, which is then renamed over it: a failed run never leaves half a
    // file under the target's name. Throws std::runtime_error on failure.
    void writeFile(const std::filesystem::path& _path, const tBytes& _bytes);

    // Every regular file below the folder, as a path relative to it with "/"
    // between folders, in byte order. Throws std::runtime_error when the
    // folder does not exist.
    std::vector<std::string> listFiles(const std::filesystem::path& _folder);
}
