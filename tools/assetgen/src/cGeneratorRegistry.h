// The files the tool makes, each with the pack it belongs to, and the step
// that writes them all into a staging folder with one sub-folder per pack.
#pragma once

#include "cByteWriter.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen
{
    struct sGenerator
    {
        std::string pack;              // one of cGeneratorRegistry::packNames()
        std::string path;              // name inside the pack, "/" between folders
        std::function<tBytes()> make;  // the file's content
    };

    class cGeneratorRegistry
    {
    public:
        // The packs, which are also the staging sub-folders: "engine", "game", "sounds".
        static const std::vector<std::string>& packNames();

        // Throws std::invalid_argument for an unknown pack, a missing content
        // function, or a pack and path that are registered already.
        void add(sGenerator _generator);

        const std::vector<sGenerator>& generators() const { return mGenerators; }

        // Empties <staging>/<pack>/ for every pack (so files of generators that
        // are gone do not linger), then writes every generator's file there,
        // one worker a usable core: a content function may run on any thread
        // and must touch nothing another one changes. The first generator's
        // exception is thrown once every worker has ended.
        void generate(const std::filesystem::path& _staging) const;

    private:
        std::vector<sGenerator> mGenerators;
    };
}
