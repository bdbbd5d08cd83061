/*
 * Collects named files, compressing each as it is added, and lays them out as a Zip archive on
 * request. Adding checks the name, then keeps the checksum, sizes and stored bytes in a map sorted
 * by name. Building walks that map once, filling the archive and the central directory side by
 * side, then appends the directory and the end record. Building leaves the entries untouched, so
 * it can be repeated or followed by more files.
 */
#include "cZipWriter.h"

#include "compression.h"

#include <limits>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace assetgen
{
    namespace
    {
        const uint32_t kLocalHeaderSignature = 0x04034b50;
        const uint32_t kCentralHeaderSignature = 0x02014b50;
        const uint32_t kEndRecordSignature = 0x06054b50;
        const uint16_t kVersion = 20; // 2.0: deflate and folders
        const uint16_t kMethodStored = 0;
        const uint16_t kMethodDeflated = 8;
        const uint16_t kFlagUtf8Name = 1 << 11;
        const uint16_t kDosTime = 0;                         // 00:00:00
        // DOS dates hold the years since 1980, then month and day, which both count from 1. The
        // earliest valid date is therefore 33, not 0.
        const uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01
        const uint32_t kMaxSize = std::numeric_limits<uint32_t>::max();
        const size_t kMaxEntries = std::numeric_limits<uint16_t>::max();

        // Narrows a size to the format's 32-bit fields. The largest 32-bit value is refused too,
        // because Zip reserves it to mean that the real size is in a Zip64 record.
        uint32_t checkedSize(size_t _size, const char* _what)
        {
            if (_size >= kMaxSize)
                throw std::length_error(std::string(_what) + " too large for a Zip archive");
            return static_cast<uint32_t>(_size);
        }

        // Names with bytes past ASCII are UTF-8 and say so; plain ones carry no flag.
        uint16_t nameFlags(const std::string& _name)
        {
            for (unsigned char c : _name)
                if (c >= 0x80)
                    return kFlagUtf8Name;
            return 0;
        }

        std::vector<std::string> splitName(const std::string& _name)
        {
            std::vector<std::string> parts;
            std::stringstream stream(_name);
            std::string part;
            while (std::getline(stream, part, '/'))
                parts.push_back(part);
            // getline yields no last part after a closing "/", so "a/" would pass as just "a". The
            // empty part added here makes checkName refuse it.
            if (!_name.empty() && _name.back() == '/')
                parts.emplace_back();
            return parts;
        }
    }

    void cZipWriter::addFile(const std::string& _name, const tBytes& _content)
    {
        checkName(_name);
        if (mEntries.count(_name))
            throw std::invalid_argument("'" + _name + "' is already in the archive");
        // The end record counts entries in 16 bits, so this limit is what lets putEndRecord narrow
        // the count without loss.
        if (mEntries.size() >= kMaxEntries)
            throw std::length_error("too many files for a Zip archive");
        // The entry is complete before it goes into the map, so a failure while compressing leaves
        // the archive as it was.
        mEntries.emplace(_name, makeEntry(_content));
    }

    void cZipWriter::checkName(const std::string& _name)
    {
        if (_name.size() > std::numeric_limits<uint16_t>::max())
            throw std::length_error("name too long for a Zip archive: '" + _name + "'");
        // The empty name needs its own test, since it splits into no parts and the loop below
        // would find nothing wrong.
        const bool malformed = _name.empty() || _name.front() == '/' ||
                               _name.find('\\') != std::string::npos;
        bool badPart = false;
        for (const std::string& part : splitName(_name))
            badPart = badPart || part.empty() || part == "." || part == "..";
        if (malformed || badPart)
            throw std::invalid_argument("not a relative file name: '" + _name + "'");
    }

    cZipWriter::sEntry cZipWriter::makeEntry(const tBytes& _content)
    {
        sEntry entry;
        entry.size = checkedSize(_content.size(), "file");
        // The checksum and size describe the original content, whichever way it is stored; readers
        // compare them after unpacking.
        entry.crc = crc32Of(_content);
        tBytes deflated = deflateBytes(_content, eDeflateFraming::Raw);
        // A tie is stored as is. So is an empty file, because even an empty deflate stream takes
        // some bytes.
        if (deflated.size() < _content.size())
        {
            entry.method = kMethodDeflated;
            entry.stored = std::move(deflated);
        }
        else
        {
            entry.method = kMethodStored;
            entry.stored = _content;
        }
        return entry;
    }

    tBytes cZipWriter::build() const
    {
        cByteWriter archive;
        cByteWriter directory;
        for (const auto& [name, entry] : mEntries)
        {
            // The offset must be taken before the local header is written, as the central header
            // points to its first byte. With a 5-letter name and 10 stored bytes, the first entry
            // takes 4 + 26 + 5 + 10 = 45 bytes, so the second starts at 45.
            const uint32_t localOffset = checkedSize(archive.size(), "archive");
            const tBytes fields = sharedFields(name, entry);
            archive.putU32le(kLocalHeaderSignature);
            archive.putBytes(fields);
            archive.putText(name);
            archive.putBytes(entry.stored);
            putCentralHeader(directory, name, fields, localOffset);
        }
        // Taken before the directory is appended, because the end record gives the place where it
        // starts.
        const uint32_t directoryOffset = checkedSize(archive.size(), "archive");
        archive.putBytes(directory.bytes());
        checkedSize(archive.size(), "archive");
        putEndRecord(archive, directoryOffset, checkedSize(directory.size(), "directory"));
        return archive.release();
    }

    // Field order and widths are fixed by the format and come to 26 bytes. Building them once per
    // entry keeps the local and central headers in agreement.
    tBytes cZipWriter::sharedFields(const std::string& _name, const sEntry& _entry)
    {
        cByteWriter fields;
        fields.putU16le(kVersion);
        fields.putU16le(nameFlags(_name));
        fields.putU16le(_entry.method);
        fields.putU16le(kDosTime);
        fields.putU16le(kDosDate);
        fields.putU32le(_entry.crc);
        fields.putU32le(checkedSize(_entry.stored.size(), "file"));
        fields.putU32le(_entry.size);
        // checkName has already limited the name to 65535 bytes, so the cast loses nothing.
        fields.putU16le(static_cast<uint16_t>(_name.size()));
        fields.putU16le(0); // extra field length
        return fields.release();
    }

    void cZipWriter::putCentralHeader(cByteWriter& _directory, const std::string& _name,
                                      const tBytes& _fields, uint32_t _localOffset)
    {
        _directory.putU32le(kCentralHeaderSignature);
        _directory.putU16le(kVersion); // made by: MS-DOS attributes, 2.0
        _directory.putBytes(_fields);
        _directory.putU16le(0); // comment length
        _directory.putU16le(0); // disk number
        _directory.putU16le(0); // internal attributes
        _directory.putU32le(0); // external attributes
        _directory.putU32le(_localOffset);
        _directory.putText(_name);
    }

    void cZipWriter::putEndRecord(cByteWriter& _archive, uint32_t _directoryOffset,
                                  uint32_t _directorySize) const
    {
        // The count is written twice below, for this disk and for the whole archive, which are the
        // same in a single-disk archive.
        const uint16_t count = static_cast<uint16_t>(mEntries.size());
        _archive.putU32le(kEndRecordSignature);
        _archive.putU16le(0); // this disk
        _archive.putU16le(0); // disk where the directory starts
        _archive.putU16le(count);
        _archive.putU16le(count);
        _archive.putU32le(_directorySize);
        _archive.putU32le(_directoryOffset);
        _archive.putU16le(0); // comment length
    }
}
