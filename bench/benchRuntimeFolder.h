// The game's folder (its executable and packs) in the build folder, beside
// the folder of the benchmark programs: the benchmarks that start the engine
// run there.
#pragma once

#include <filesystem>
#include <string>

inline std::string benchRuntimeFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
    return (program.parent_path().parent_path() / "bin").string();
}
