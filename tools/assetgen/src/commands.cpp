/*
 * Connects the generators, file access and Zip writer into the two jobs. Packing builds the whole
 * archive in memory before it writes anything, so an error while collecting files leaves an
 * existing archive alone.
 */
#include "commands.h"

#include "cZipWriter.h"
#include "fileIo.h"
#include "generators.h"

#include <stdexcept>

namespace fs = std::filesystem;

namespace assetgen
{
    void generateCommand(const fs::path& _staging)
    {
        cGeneratorRegistry registry;
        registerAllGenerators(registry);
        registry.generate(_staging);
    }

    void packCommand(const fs::path& _archive, const std::vector<fs::path>& _folders)
    {
        cZipWriter zip;
        for (const fs::path& folder : _folders)
            for (const std::string& name : listFiles(folder))
            {
                // Only refused names, duplicates included, are caught and reported with their
                // folder, since the name alone would not tell which folder brought it in. Read
                // errors and exceeded size limits pass through unchanged.
                try
                {
                    zip.addFile(name, readFile(folder / name));
                }
                catch (const std::invalid_argument& error)
                {
                    throw std::runtime_error(std::string(error.what()) + " (adding it from '" +
                                             folder.string() + "')");
                }
            }
        // The engine's Zip reader refuses an archive without entries.
        if (zip.fileCount() == 0)
            throw std::runtime_error("nothing to pack into '" + _archive.string() + "'");
        writeFile(_archive, zip.build());
    }
}
