// grabwindow <window id | root> <file.png | ->
//
// Writes what the window (root: the whole screen) shows now, its contents
// as the X server holds them, the game's frame included, as an RGB PNG, or
// with "-" as a binary PPM ("P6") on the standard output: the screenshot of
// a played stage and the pixels a test reads, with nothing but the X client
// library and zlib.
// Exit status: 0 written, 1 no such window or no picture of it, 2 bad
// arguments or no display, 3 the file could not be written.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
    int ignoreError(Display*, XErrorEvent*)
    {
        return 0; // a window that has gone makes XGetImage return nothing
    }

    void putBigEndian(std::string& _out, uint32_t _value)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            _out += char((_value >> shift) & 0xff);
    }

    // One PNG chunk: its length, type, data and the CRC of type and data.
    void putChunk(std::string& _out, const char* _type, const std::string& _data)
    {
        putBigEndian(_out, uint32_t(_data.size()));
        const std::string body = std::string(_type, 4) + _data;
        _out += body;
        putBigEndian(_out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    }

    // The bits of a channel's mask: where they start and how many there are.
    void maskBits(unsigned long _mask, int& _shift, int& _bits)
    {
        _shift = 0;
        _bits = 0;
        while (_mask && !(_mask & 1))
        {
            _mask >>= 1;
            ++_shift;
        }
        while (_mask & 1)
        {
            _mask >>= 1;
            ++_bits;
        }
    }

    uint8_t channel(unsigned long _pixel, int _shift, int _bits)
    {
        if (_bits == 0)
            return 0;
        const unsigned long value = (_pixel >> _shift) & ((1ul << _bits) - 1);
        return uint8_t(value * 255 / ((1ul << _bits) - 1));
    }
}

int main(int _argc, char** _argv)
{
    if (_argc != 3)
    {
        std::fprintf(stderr, "usage: grabwindow <window id | root> <file.png | ->\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    const std::string which = _argv[1];
    const Window window = which == "root" ? DefaultRootWindow(display) : Window(std::strtoul(_argv[1], nullptr, 0));
    XSetErrorHandler(ignoreError);
    XWindowAttributes attributes{};
    XImage* image = nullptr;
    if (XGetWindowAttributes(display, window, &attributes) && attributes.width > 0 && attributes.height > 0)
        image = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes,
                          ZPixmap);
    if (!image)
    {
        XCloseDisplay(display);
        return 1;
    }

    // The rows, each after its filter byte (none), as RGB.
    int redShift = 0, redBits = 0, greenShift = 0, greenBits = 0, blueShift = 0, blueBits = 0;
    maskBits(image->red_mask, redShift, redBits);
    maskBits(image->green_mask, greenShift, greenBits);
    maskBits(image->blue_mask, blueShift, blueBits);
    const int width = image->width, height = image->height;
    std::string rows;
    rows.reserve(size_t(height) * (1 + size_t(width) * 3));
    for (int y = 0; y < height; ++y)
    {
        rows += '\0';
        for (int x = 0; x < width; ++x)
        {
            const unsigned long pixel = XGetPixel(image, x, y);
            rows += char(channel(pixel, redShift, redBits));
            rows += char(channel(pixel, greenShift, greenBits));
            rows += char(channel(pixel, blueShift, blueBits));
        }
    }
    XDestroyImage(image);
    XCloseDisplay(display);

    if (std::string(_argv[2]) == "-")
    {
        std::string ppm = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
        for (int y = 0; y < height; ++y)
            ppm += rows.substr(size_t(y) * (1 + size_t(width) * 3) + 1, size_t(width) * 3);
        return std::fwrite(ppm.data(), 1, ppm.size(), stdout) == ppm.size() ? 0 : 3;
    }

    std::vector<Bytef> packed(compressBound(uLong(rows.size())));
    uLongf packedSize = uLongf(packed.size());
    if (compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(rows.data()), uLong(rows.size()), 6) !=
        Z_OK)
        return 3;

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    putBigEndian(header, uint32_t(width));
    putBigEndian(header, uint32_t(height));
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8 bits a channel, RGB, the usual methods, no interlace
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), packedSize));
    putChunk(png, "IEND", "");

    FILE* file = std::fopen(_argv[2], "wb");
    if (!file)
        return 3;
    const bool whole = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    return std::fclose(file) == 0 && whole ? 0 : 3;
}
