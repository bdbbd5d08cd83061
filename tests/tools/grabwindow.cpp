// grabwindow <window id | root> <file.png | ->
//
// Writes what the window (root: the whole screen) shows now, its contents
// as the X server holds them, the game's frame included, as an RGB PNG, or
// with "-" as a binary PPM ("P6") on the standard output: the screenshot of
// a played stage and the pixels a test reads, with the X client library and
// the engine's PNG writer.
// Exit status: 0 written, 1 no such window or no picture of it, 2 bad
// arguments or no display, 3 the file could not be written.
#include "utils/tezPngFile.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

    // The rows as RGB.
    int redShift = 0, redBits = 0, greenShift = 0, greenBits = 0, blueShift = 0, blueBits = 0;
    maskBits(image->red_mask, redShift, redBits);
    maskBits(image->green_mask, greenShift, greenBits);
    maskBits(image->blue_mask, blueShift, blueBits);
    const int width = image->width, height = image->height;
    const size_t rowBytes = size_t(width) * 3;
    std::string rgb;
    rgb.reserve(size_t(height) * rowBytes);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const unsigned long pixel = XGetPixel(image, x, y);
            rgb += char(channel(pixel, redShift, redBits));
            rgb += char(channel(pixel, greenShift, greenBits));
            rgb += char(channel(pixel, blueShift, blueBits));
        }
    XDestroyImage(image);
    XCloseDisplay(display);

    if (std::string(_argv[2]) == "-")
    {
        const std::string ppm = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n" + rgb;
        return std::fwrite(ppm.data(), 1, ppm.size(), stdout) == ppm.size() ? 0 : 3;
    }
    return tez::writeRgbPng(_argv[2], tez::UInt(width), tez::UInt(height),
                            reinterpret_cast<const uint8_t*>(rgb.data()), rowBytes)
               ? 0
               : 3;
}
