/*
 * Checks and decodes PNG bytes held in memory, reporting failures as CPyroException through
 * refuse. decodePng first has checkPng walk the chunk list, then takes the sides from the header
 * chunk, sizes the pixel buffer from them and lets libpng fill it. libpng pulls its input through
 * readFromMemory and reports errors through onError, both sharing one sPngSource on decodePng's
 * stack. An error leaves libpng by longjmp, becomes a false return in readPixels, and is thrown
 * only after the libpng structs are destroyed.
 */
#include "pyroPngImage.h"

#include "pyroException.h"

#include <png.h>
#include <cstring>
#include <string>

namespace PyroParticles
{
    namespace
    {
        const uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        // Length, type and checksum around each chunk's data.
        const size_t CHUNK_FRAME_BYTES = 12;
        const uint32_t HEADER_BYTES = 13;

        [[noreturn]] void refuse(const std::string& _why)
        {
            throw CPyroException("Refused embedded image (" + _why + ")");
        }

        uint32_t bigEndian(const uint8_t* _bytes)
        {
            return uint32_t(_bytes[0]) << 24 | uint32_t(_bytes[1]) << 16 | uint32_t(_bytes[2]) << 8 | _bytes[3];
        }

        // A _declared of 0 means no size was declared, so only the range is tested; with 64
        // declared, a side of 65 is refused although it is in range.
        void checkSide(uint32_t _side, uint32_t _declared, const char* _name)
        {
            if (_side == 0 || _side > MAX_IMAGE_SIDE)
                refuse(std::string(_name) + " " + std::to_string(_side) + " outside 1 to " +
                       std::to_string(MAX_IMAGE_SIDE));
            if (_declared != 0 && _side != _declared)
                refuse(std::string(_name) + " " + std::to_string(_side) + ", declared " + std::to_string(_declared));
        }

        // What libpng reads from, and the message of its last error.
        struct sPngSource
        {
            const uint8_t* data;
            size_t size;
            size_t at;
            char error[128];
        };

        void readFromMemory(png_structp _png, png_bytep _out, size_t _count)
        {
            sPngSource& source = *static_cast<sPngSource*>(png_get_io_ptr(_png));
            // at never passes size, so the subtraction cannot wrap, and png_error does not return,
            // so the copy below runs only when enough bytes are left.
            if (_count > source.size - source.at)
                png_error(_png, "the image data ends early");
            std::memcpy(_out, source.data + source.at, _count);
            source.at += _count;
        }

        // libpng requires this handler not to return. The message is copied first, cut to 127
        // characters, because decodePng needs it after the png struct is gone.
        void onError(png_structp _png, png_const_charp _message)
        {
            sPngSource& source = *static_cast<sPngSource*>(png_get_error_ptr(_png));
            std::snprintf(source.error, sizeof(source.error), "%s", _message);
            png_longjmp(_png, 1);
        }

        void onWarning(png_structp, png_const_charp)
        {
        }

        // Reads the image into _rows as B, G, R, A bytes; false on a libpng
        // error. Nothing with a destructor lives here, for libpng's longjmp.
        bool readPixels(png_structp _png, png_infop _info, png_bytep* _rows, uint32_t _width)
        {
            // A png_error raised below resumes here with a nonzero value. The pixel and row
            // vectors belong to decodePng, so the jump skips no destructor.
            if (setjmp(png_jmpbuf(_png)))
                return false;
            png_set_user_limits(_png, MAX_IMAGE_SIDE, MAX_IMAGE_SIDE);
            png_set_chunk_malloc_max(_png, MAX_PNG_CHUNK_BYTES);
            png_read_info(_png, _info);
            // These transforms bring every PNG colour type to four 8-bit channels, with a missing
            // alpha filled with 0xFF. They must be set before png_read_update_info, which works
            // out the resulting row size.
            png_set_expand(_png);
            png_set_strip_16(_png);
            png_set_gray_to_rgb(_png);
            png_set_add_alpha(_png, 0xFF, PNG_FILLER_AFTER);
            png_set_bgr(_png);
            png_set_interlace_handling(_png);
            png_read_update_info(_png, _info);
            // The row pointers lie width * 4 bytes apart in one buffer, so a longer row would run
            // into the next one.
            if (png_get_rowbytes(_png, _info) != size_t(_width) * 4)
                png_error(_png, "unexpected row size");
            png_read_image(_png, _rows);
            return true;
        }
    }

    bool isPng(const uint8_t* _data, size_t _size)
    {
        return _size >= sizeof(SIGNATURE) && std::memcmp(_data, SIGNATURE, sizeof(SIGNATURE)) == 0;
    }

    void checkPng(const uint8_t* _data, size_t _size, const sImageSize& _declared)
    {
        if (!isPng(_data, _size))
            refuse("no PNG signature");
        size_t at = sizeof(SIGNATURE);
        bool first = true;
        for (;;)
        {
            if (_size - at < CHUNK_FRAME_BYTES)
                refuse("no end chunk");
            const uint32_t length = bigEndian(_data + at);
            const uint8_t* type = _data + at + 4;
            // Subtracting from the size avoids an overflow in the sum: with 20 bytes left, a chunk
            // may hold at most 8 bytes of data.
            if (length > _size - at - CHUNK_FRAME_BYTES)
                refuse("a chunk of " + std::to_string(length) + " bytes runs past the end");
            if (first)
            {
                if (std::memcmp(type, "IHDR", 4) != 0 || length != HEADER_BYTES)
                    refuse("no header chunk first");
                checkSide(bigEndian(type + 4), _declared.width, "width");
                checkSide(bigEndian(type + 8), _declared.height, "height");
                first = false;
            }
            at += CHUNK_FRAME_BYTES + length;
            if (std::memcmp(type, "IEND", 4) == 0)
                return;
        }
    }

    void decodePng(const uint8_t* _data, size_t _size, const sImageSize& _declared, sDecodedBitmap& _out)
    {
        checkPng(_data, _size, _declared);
        // The signature takes 8 bytes and the header chunk's length and type 8 more, so the width
        // stands at 16 and the height at 20.
        const uint32_t width = bigEndian(_data + 16);
        const uint32_t height = bigEndian(_data + 20);
        sPngSource source{_data, _size, 0, ""};
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, onError, onWarning);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        if (!info)
        {
            png_destroy_read_struct(&png, nullptr, nullptr);
            refuse("no memory for the decoder");
        }
        png_set_read_fn(png, &source, readFromMemory);
        std::vector<uint8_t> pixels(size_t(width) * height * 4);
        std::vector<png_bytep> rows(height);
        for (uint32_t y = 0; y < height; ++y)
            rows[y] = pixels.data() + size_t(y) * width * 4;
        const bool read = readPixels(png, info, rows.data(), width);
        png_destroy_read_struct(&png, &info, nullptr);
        if (!read)
            refuse(source.error);
        // _out is touched only after a full decode, so a refused image leaves it as it was.
        _out.width = width;
        _out.height = height;
        _out.pixels = std::move(pixels);
    }
}
