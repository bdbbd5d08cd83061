/*
 * Unpacks a Zip archive held in memory and throws std::runtime_error at the first thing that does
 * not fit. inspectZip starts from the end record, which gives the place and length of the
 * directory, and walks the directory entry by entry. For each entry it compares the local header,
 * which also yields where the data starts, and then unpacks that data. All archive bytes are read
 * through cReader, so a wrong offset or length ends in an exception instead of a read outside the
 * buffer.
 */
#include "zipInspector.h"

#include <stdexcept>
#include <zlib.h>

namespace tez::test
{
    namespace
    {
        // Keeps a reference to the bytes, not a copy, so the vector must outlive the reader.
        class cReader
        {
        public:
            explicit cReader(const std::vector<uint8_t>& _bytes) : mBytes(_bytes) {}

            // Zip numbers have their low byte first: 0x50 0x4b reads as 0x4b50. at() returns 32
            // bits so that the shifts here and in u32 stay unsigned.
            uint32_t u16(size_t _at) const { return at(_at + 1) << 8 | at(_at); }
            uint32_t u32(size_t _at) const { return u16(_at + 2) << 16 | u16(_at); }
            std::string text(size_t _at, size_t _size) const
            {
                check(_at + _size);
                return std::string(mBytes.begin() + _at, mBytes.begin() + _at + _size);
            }
            std::vector<uint8_t> bytes(size_t _at, size_t _size) const
            {
                check(_at + _size);
                return std::vector<uint8_t>(mBytes.begin() + _at, mBytes.begin() + _at + _size);
            }

        private:
            uint32_t at(size_t _at) const
            {
                check(_at + 1);
                return mBytes[_at];
            }
            void check(size_t _end) const
            {
                // _end is one past the last byte wanted, so a read may end exactly at the
                // archive's size.
                if (_end > mBytes.size())
                    throw std::runtime_error("read past the end of the archive");
            }
            const std::vector<uint8_t>& mBytes;
        };

        std::vector<uint8_t> inflateRaw(const std::vector<uint8_t>& _stored, uint32_t _size)
        {
            std::vector<uint8_t> out(_size);
            z_stream stream = {};
            // Negative window bits select raw deflate data, which is what Zip holds: no zlib
            // header and no checksum behind it.
            if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
                throw std::runtime_error("inflateInit2 failed");
            stream.next_in = const_cast<Bytef*>(_stored.data());
            stream.avail_in = static_cast<uInt>(_stored.size());
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            // Input and output are both complete, so one call must reach the end of the stream.
            // Data that is cut short or larger than _size does not return Z_STREAM_END.
            const int result = inflate(&stream, Z_FINISH);
            // Catches data that ends early with fewer bytes than _size, and bytes left over behind
            // the stream.
            const bool complete = stream.total_out == _size && stream.avail_in == 0;
            // Comes before the throw so that zlib's state is freed on failure too.
            inflateEnd(&stream);
            if (result != Z_STREAM_END || !complete)
                throw std::runtime_error("deflated data does not inflate to its size");
            return out;
        }

        // Local header at _offset: signature, the fields it shares with the
        // directory entry, the name; returns where the data starts.
        size_t checkLocalHeader(const cReader& _reader, size_t _offset, const sZipEntry& _entry)
        {
            const bool same = _reader.u32(_offset) == 0x04034b50 &&
                              _reader.u16(_offset + 6) == _entry.flags &&
                              _reader.u16(_offset + 8) == _entry.method &&
                              _reader.u16(_offset + 10) == _entry.dosTime &&
                              _reader.u16(_offset + 12) == _entry.dosDate &&
                              _reader.u32(_offset + 14) == _entry.crc &&
                              _reader.u32(_offset + 18) == _entry.storedSize &&
                              _reader.u32(_offset + 22) == _entry.size &&
                              _reader.text(_offset + 30, _reader.u16(_offset + 26)) == _entry.name;
            if (!same)
                throw std::runtime_error("local header of '" + _entry.name + "' disagrees");
            // The lengths of name and extra field come from the local header, since its extra
            // field may differ from the one in the directory.
            return _offset + 30 + _reader.u16(_offset + 26) + _reader.u16(_offset + 28);
        }

        std::vector<uint8_t> unpack(const std::vector<uint8_t>& _stored, const sZipEntry& _entry)
        {
            if (_entry.method == 0)
                return _stored;
            if (_entry.method == 8)
                return inflateRaw(_stored, _entry.size);
            throw std::runtime_error("unknown method for '" + _entry.name + "'");
        }
    }

    std::vector<sZipEntry> inspectZip(const std::vector<uint8_t>& _archive)
    {
        const cReader reader(_archive);
        // Must come before the subtraction below, which would wrap round for a shorter archive. 22
        // is the size of an end record without a comment.
        if (_archive.size() < 22)
            throw std::runtime_error("too short for an end record");
        const size_t end = _archive.size() - 22;
        if (reader.u32(end) != 0x06054b50 || reader.u16(end + 20) != 0)
            throw std::runtime_error("no end record without comment at the end");
        const uint32_t count = reader.u16(end + 10);
        size_t at = reader.u32(end + 16);
        // Offset plus size must meet the end record: a directory at 100 with 60 bytes needs it at
        // 160.
        if (at + reader.u32(end + 12) != end)
            throw std::runtime_error("the directory does not end at the end record");
        std::vector<sZipEntry> entries;
        for (uint32_t i = 0; i < count; ++i)
        {
            if (reader.u32(at) != 0x02014b50)
                throw std::runtime_error("bad directory entry signature");
            sZipEntry entry;
            entry.flags = static_cast<uint16_t>(reader.u16(at + 8));
            entry.method = static_cast<uint16_t>(reader.u16(at + 10));
            entry.dosTime = static_cast<uint16_t>(reader.u16(at + 12));
            entry.dosDate = static_cast<uint16_t>(reader.u16(at + 14));
            entry.crc = reader.u32(at + 16);
            entry.storedSize = reader.u32(at + 20);
            entry.size = reader.u32(at + 24);
            const size_t nameSize = reader.u16(at + 28);
            entry.name = reader.text(at + 46, nameSize);
            // The entry's fields must be filled by now, as they are what the local header is
            // compared with.
            const size_t dataAt = checkLocalHeader(reader, reader.u32(at + 42), entry);
            entry.content = unpack(reader.bytes(dataAt, entry.storedSize), entry);
            // Steps over the 46 fixed bytes, the name, the extra field and the comment. For
            // "empty.txt" with neither of the last two that is 55 bytes.
            at += 46 + nameSize + reader.u16(at + 30) + reader.u16(at + 32);
            entries.push_back(std::move(entry));
        }
        return entries;
    }
}
