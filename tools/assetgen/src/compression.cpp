/*
 * Wraps zlib for buffers that are wholly in memory: a short-lived stream object compresses its
 * input in a single call and frees zlib's state on every way out. The checksum function needs no
 * such state.
 */
#include "compression.h"

#include <limits>
#include <stdexcept>
#include <zlib.h>

namespace assetgen
{
    namespace
    {
        class cDeflateStream
        {
        public:
            explicit cDeflateStream(eDeflateFraming _framing)
            {
                // zlib takes a negative window size as the request for bare data without header or
                // trailer.
                const int windowBits = _framing == eDeflateFraming::Raw ? -MAX_WBITS : MAX_WBITS;
                if (deflateInit2(&mStream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8,
                                 Z_DEFAULT_STRATEGY) != Z_OK)
                    throw std::runtime_error("zlib could not start a deflate stream");
            }
            ~cDeflateStream() { deflateEnd(&mStream); }
            // A copy would make two destructors free the same zlib state.
            cDeflateStream(const cDeflateStream&) = delete;
            cDeflateStream& operator=(const cDeflateStream&) = delete;

            tBytes run(const tBytes& _data)
            {
                if (_data.size() > std::numeric_limits<uInt>::max())
                    throw std::runtime_error("data too large to deflate in one piece");
                // deflateBound gives the worst-case size for this stream's settings, so one call
                // with Z_FINISH has room to finish. It needs the initialised stream.
                tBytes out(deflateBound(&mStream, static_cast<uLong>(_data.size())));
                mStream.next_in = const_cast<Bytef*>(_data.data());
                mStream.avail_in = static_cast<uInt>(_data.size());
                mStream.next_out = out.data();
                mStream.avail_out = static_cast<uInt>(out.size());
                if (deflate(&mStream, Z_FINISH) != Z_STREAM_END)
                    throw std::runtime_error("zlib could not finish a deflate stream");
                out.resize(mStream.total_out);
                return out;
            }

        private:
            // Zeroed before deflateInit2 runs, which makes zlib use its default allocator.
            z_stream mStream = {};
        };
    }

    tBytes deflateBytes(const tBytes& _data, eDeflateFraming _framing)
    {
        cDeflateStream stream(_framing);
        return stream.run(_data);
    }

    // Passing the result for one buffer as _previous for the next gives the checksum of both
    // joined together.
    uint32_t crc32Of(const tBytes& _data, uint32_t _previous)
    {
        if (_data.empty())
            return _previous; // zlib answers 0 for a null buffer, whatever came before
        if (_data.size() > std::numeric_limits<uInt>::max())
            throw std::runtime_error("data too large for one CRC pass");
        return static_cast<uint32_t>(
            crc32(_previous, _data.data(), static_cast<uInt>(_data.size())));
    }
}
