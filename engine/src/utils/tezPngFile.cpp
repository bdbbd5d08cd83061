/*
 * Encodes RGB pixels as a PNG in memory and can write the result to disk. encodeRgbPng gathers all
 * rows into one buffer, deflates it whole, then appends the signature and three chunks. An empty
 * string is its failure signal, which writeRgbPng checks before it opens, and so truncates, the
 * target.
 */
#include "tezPngFile.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace tez
{
    namespace
    {
        void putBigEndian(String& _out, uint32_t _value)
        {
            // Most significant byte first: 258 gives 0, 0, 1, 2.
            for (int shift = 24; shift >= 0; shift -= 8)
                _out += char((_value >> shift) & 0xff);
        }

        // One chunk: its length, type, data and the CRC of type and data.
        void putChunk(String& _out, const char* _type, const String& _data)
        {
            // Counts the data alone, without the four type bytes, so IEND has length 0.
            putBigEndian(_out, uint32_t(_data.size()));
            const String body = String(_type, 4) + _data;
            _out += body;
            putBigEndian(_out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
        }
    }

    String encodeRgbPng(UInt _width, UInt _height, const uint8_t* _rgb, size_t _rowBytes)
    {
        if (_width == 0 || _height == 0)
            return String();
        // Each row after its filter byte (none).
        const size_t rowSize = size_t(_width) * 3;
        std::vector<Bytef> rows;
        rows.reserve(size_t(_height) * (1 + rowSize));
        for (UInt y = 0; y < _height; ++y)
        {
            rows.push_back(0);
            // _rowBytes only locates the row; rowSize bytes are copied, so padding at the row's
            // end stays out.
            const uint8_t* row = _rgb + size_t(y) * _rowBytes;
            rows.insert(rows.end(), row, row + rowSize);
        }
        std::vector<Bytef> packed(compressBound(uLong(rows.size())));
        // Goes in as the room available and comes back as the bytes used, which sets the size of
        // IDAT.
        uLongf packedSize = uLongf(packed.size());
        if (compress2(packed.data(), &packedSize, rows.data(), uLong(rows.size()), Z_BEST_SPEED) != Z_OK)
            return String();

        String png = "\x89PNG\r\n\x1a\n";
        String header;
        putBigEndian(header, _width);
        putBigEndian(header, _height);
        // The explicit length is needed because the zero bytes would otherwise end the string
        // early.
        header += String("\x08\x02\x00\x00\x00", 5); // 8 bits a channel, RGB, the usual methods, no interlace
        putChunk(png, "IHDR", header);
        putChunk(png, "IDAT", String(reinterpret_cast<const char*>(packed.data()), packedSize));
        putChunk(png, "IEND", "");
        return png;
    }

    Bool writeRgbPng(const String& _path, UInt _width, UInt _height, const uint8_t* _rgb, size_t _rowBytes)
    {
        const String png = encodeRgbPng(_width, _height, _rgb, _rowBytes);
        if (png.empty())
            return false;
        FILE* file = std::fopen(_path.c_str(), "wb");
        if (!file)
            return false;
        const bool whole = std::fwrite(png.data(), 1, png.size(), file) == png.size();
        // fclose comes first so that the file is closed even after a short write; its result
        // counts because it flushes what is still buffered.
        return std::fclose(file) == 0 && whole;
    }
}
