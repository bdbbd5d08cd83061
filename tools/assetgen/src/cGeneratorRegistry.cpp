#include "cGeneratorRegistry.h"

#include "fileIo.h"

#include <algorithm>
#include <stdexcept>

namespace fs = std::filesystem;

namespace assetgen
{
    const std::vector<std::string>& cGeneratorRegistry::packNames()
    {
        static const std::vector<std::string> names = {"engine", "game", "sounds"};
        return names;
    }

    void cGeneratorRegistry::add(sGenerator _generator)
    {
        const std::vector<std::string>& packs = packNames();
        if (std::find(packs.begin(), packs.end(), _generator.pack) == packs.end())
            throw std::invalid_argument("unknown pack '" + _generator.pack + "'");
        if (!_generator.make)
            throw std::invalid_argument("no content for '" + _generator.path + "'");
        for (const sGenerator& known : mGenerators)
            if (known.pack == _generator.pack && known.path == _generator.path)
                throw std::invalid_argument("'" + _generator.path + "' is generated twice for pack '" +
                                            _generator.pack + "'");
        mGenerators.push_back(std::move(_generator));
    }

    void cGeneratorRegistry::generate(const fs::path& _staging) const
    {
        for (const std::string& pack : packNames())
        {
            fs::remove_all(_staging / pack);
            fs::create_directories(_staging / pack);
        }
        for (const sGenerator& generator : mGenerators)
            writeFile(_staging / generator.pack / generator.path, generator.make());
    }
}
