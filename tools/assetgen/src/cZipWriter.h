// Builds a Zip archive in memory: local headers with the entry data, then the
// central directory and its end record (no Zip64, no comments). Entries are
// written in byte order of their names with a fixed time stamp, so the same
// files always give the same archive.
#pragma once

#include "cByteWriter.h"

#include <map>
#include <string>

namespace assetgen
{
    class cZipWriter
    {
    public:
        // Adds a file under a relative name with "/" between folders, such as
        // "common/constants.xml". Throws std::invalid_argument for an empty or
        // absolute name, a name with "\", an empty, "." or ".." part, or one
        // already added; throws std::length_error past the format's limits.
        void addFile(const std::string& _name, const tBytes& _content);

        size_t fileCount() const { return mEntries.size(); }

        // The whole archive. An archive without files is just the end record.
        tBytes build() const;

    private:
        // One entry as it is stored: deflated when that is smaller, else as is.
        struct sEntry
        {
            uint16_t method = 0;
            uint32_t crc = 0;
            uint32_t size = 0;
            tBytes stored;
        };

        static void checkName(const std::string& _name);
        static sEntry makeEntry(const tBytes& _content);
        // The header fields from "version needed" to "extra field length",
        // which the local and the central header have in common.
        static tBytes sharedFields(const std::string& _name, const sEntry& _entry);
        static void putCentralHeader(cByteWriter& _directory, const std::string& _name,
                                     const tBytes& _fields, uint32_t _localOffset);
        void putEndRecord(cByteWriter& _archive, uint32_t _directoryOffset,
                          uint32_t _directorySize) const;

        std::map<std::string, sEntry> mEntries;
    };
}
