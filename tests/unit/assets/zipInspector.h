// Reads a Zip archive the plain way (end record, central directory, local
// headers) so tests can check the fields Ogre's reader does not verify.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tez::test
{
    struct sZipEntry
    {
        std::string name;
        uint16_t flags = 0;
        uint16_t method = 0;
        uint16_t dosTime = 0;
        uint16_t dosDate = 0;
        uint32_t crc = 0;
        uint32_t storedSize = 0;
        uint32_t size = 0;
        std::vector<uint8_t> content; // inflated
    };

    // Entries in directory order. Throws std::runtime_error when the archive
    // is malformed or a local header disagrees with its directory entry.
    std::vector<sZipEntry> inspectZip(const std::vector<uint8_t>& _archive);
}
