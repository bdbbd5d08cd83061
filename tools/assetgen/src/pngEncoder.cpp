/*
 * Builds a PNG in memory as the signature followed by three chunks: the header, the compressed
 * pixels and the end mark. The pixel rows are first laid out with their filter bytes, then
 * deflated as one block.
 */
#include "pngEncoder.h"

#include "compression.h"

namespace assetgen
{
    namespace
    {
        const tBytes kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        const uint8_t kBitDepth = 8;
        const uint8_t kColourTypeRgba = 6;
        const uint8_t kFilterNone = 0;

        // Length, type, data and the CRC over type and data.
        void putChunk(cByteWriter& _out, const char* _type, const tBytes& _data)
        {
            // Type and data are joined first because the CRC runs over both, while the length
            // counts the data alone.
            cByteWriter typed;
            typed.putText(_type);
            typed.putBytes(_data);
            _out.putU32be(static_cast<uint32_t>(_data.size()));
            _out.putBytes(typed.bytes());
            _out.putU32be(crc32Of(typed.bytes()));
        }

        tBytes headerData(const cImage& _image)
        {
            cByteWriter header;
            header.putU32be(_image.width());
            header.putU32be(_image.height());
            // bit depth, colour type, compression (deflate), filter method, no interlace
            header.putBytes({kBitDepth, kColourTypeRgba, 0, 0, 0});
            return header.release();
        }

        // Each row behind its filter-type byte.
        tBytes scanlines(const cImage& _image)
        {
            const size_t rowBytes = size_t(_image.width()) * 4;
            const tBytes& pixels = _image.bytes();
            tBytes rows;
            // One extra byte per row: a picture of 2x3 pixels takes (8 + 1) * 3 = 27 bytes.
            rows.reserve((rowBytes + 1) * _image.height());
            for (uint32_t y = 0; y < _image.height(); ++y)
            {
                rows.push_back(kFilterNone);
                const auto rowStart = pixels.begin() + static_cast<std::ptrdiff_t>(y * rowBytes);
                rows.insert(rows.end(), rowStart, rowStart + static_cast<std::ptrdiff_t>(rowBytes));
            }
            return rows;
        }
    }

    tBytes encodePng(const cImage& _image)
    {
        cByteWriter file;
        file.putBytes(kSignature);
        putChunk(file, "IHDR", headerData(_image));
        // PNG wants the deflated data inside a zlib wrapper, not raw.
        putChunk(file, "IDAT", deflateBytes(scanlines(_image), eDeflateFraming::Zlib));
        // The end chunk has no data, so its length is 0 and its CRC covers the type only.
        putChunk(file, "IEND", {});
        return file.release();
    }
}
