/*
 * Opens one font file through FreeType and copies its rendered glyphs out as tightly packed
 * coverage bytes. The constructor acquires the library, then the face, then sets the size, and the
 * destructor releases in reverse. Later calls read the face at that one size. FreeType's
 * fixed-point metrics are rounded to whole pixels before they leave the class.
 */
#include "cFontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <stdexcept>

namespace assetgen
{
    namespace
    {
        // 26.6 fixed point to whole pixels, rounding to the nearest.
        int roundedPixels(FT_Pos _value)
        {
            // Adding 32, half a pixel, before the shift rounds to nearest: 100 (1.56 px) becomes
            // 132 >> 6 = 2, and -100 becomes -68 >> 6 = -2.
            return static_cast<int>((_value + 32) >> 6);
        }

        // The first byte of the bitmap's top row: a negative pitch stores the rows bottom up.
        const uint8_t* topRow(const FT_Bitmap& _bitmap)
        {
            if (_bitmap.pitch >= 0 || _bitmap.rows == 0)
                return _bitmap.buffer;
            // With pitch -8 and 3 rows the top row starts at buffer + 16, and adding the pitch
            // then steps to +8 and 0. Zero rows must return earlier, as the unsigned rows - 1
            // would wrap.
            return _bitmap.buffer - static_cast<ptrdiff_t>(_bitmap.pitch) * (_bitmap.rows - 1);
        }

        std::vector<uint8_t> coverageOf(const FT_Bitmap& _bitmap)
        {
            std::vector<uint8_t> coverage;
            coverage.reserve(size_t(_bitmap.width) * _bitmap.rows);
            const uint8_t* row = topRow(_bitmap);
            // Steps by the pitch but copies width bytes, so row padding is dropped.
            for (unsigned int y = 0; y < _bitmap.rows; ++y, row += _bitmap.pitch)
                coverage.insert(coverage.end(), row, row + _bitmap.width);
            return coverage;
        }
    }

    std::string codePointName(uint32_t _codePoint)
    {
        char text[16];
        std::snprintf(text, sizeof(text), "U+%04X", static_cast<unsigned>(_codePoint));
        return text;
    }

    cFontFace::cFontFace(const std::filesystem::path& _file, uint32_t _pixelSize)
        : mFile(_file.string()), mPixelSize(_pixelSize)
    {
        if (FT_Init_FreeType(&mLibrary) != 0)
            throw std::runtime_error("FreeType cannot start");
        if (FT_New_Face(mLibrary, mFile.c_str(), 0, &mFace) != 0)
        {
            // A constructor that throws gets no destructor call, so each failure path releases
            // what was acquired so far.
            FT_Done_FreeType(mLibrary);
            throw std::runtime_error("cannot open the font '" + mFile + "'");
        }
        if (_pixelSize == 0 || FT_Set_Pixel_Sizes(mFace, 0, _pixelSize) != 0)
        {
            FT_Done_Face(mFace);
            FT_Done_FreeType(mLibrary);
            throw std::runtime_error("the font '" + mFile + "' cannot be set to " +
                                     std::to_string(_pixelSize) + " px");
        }
    }

    cFontFace::~cFontFace()
    {
        FT_Done_Face(mFace);
        FT_Done_FreeType(mLibrary);
    }

    int cFontFace::ascent() const
    {
        return roundedPixels(mFace->size->metrics.ascender);
    }

    int cFontFace::descent() const
    {
        // FreeType gives the descender as negative below the baseline: -320 is -5 px, returned as
        // 5.
        return -roundedPixels(mFace->size->metrics.descender);
    }

    bool cFontFace::hasGlyph(uint32_t _codePoint) const
    {
        return FT_Get_Char_Index(mFace, _codePoint) != 0;
    }

    sGlyphBitmap cFontFace::render(uint32_t _codePoint) const
    {
        const FT_UInt index = FT_Get_Char_Index(mFace, _codePoint);
        if (index == 0)
            throw std::runtime_error("the font '" + mFile + "' has no glyph for " + codePointName(_codePoint));
        if (FT_Load_Glyph(mFace, index, FT_LOAD_DEFAULT) != 0 ||
            FT_Render_Glyph(mFace->glyph, FT_RENDER_MODE_NORMAL) != 0)
            throw std::runtime_error("the font '" + mFile + "' cannot render " + codePointName(_codePoint));
        const FT_GlyphSlot slot = mFace->glyph;
        // A glyph without rows, such as a space, skips this check and still yields its advance.
        if (slot->bitmap.rows != 0 && slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
            throw std::runtime_error("the font '" + mFile + "' renders " + codePointName(_codePoint) +
                                     " without grey levels");

        sGlyphBitmap glyph;
        glyph.advance = roundedPixels(slot->advance.x);
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = slot->bitmap.width;
        glyph.rows = slot->bitmap.rows;
        // The slot belongs to the face and is overwritten by the next load, so the bytes are
        // copied.
        glyph.coverage = coverageOf(slot->bitmap);
        return glyph;
    }
}
