// One face of a font file (TrueType or OpenType) set to a size in pixels, whose
// glyphs FreeType renders as 8-bit coverage with the font's own hinting. The
// same file at the same size always gives the same glyphs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace assetgen
{
    // A rendered glyph and where it stands relative to the pen on the baseline.
    struct sGlyphBitmap
    {
        int advance = 0; // how far the pen moves, in whole pixels
        int left = 0;    // the bitmap's left column, right of the pen
        int top = 0;     // the bitmap's top row, above the baseline
        uint32_t width = 0;
        uint32_t rows = 0;
        std::vector<uint8_t> coverage; // width * rows bytes, rows from top to bottom
    };

    // "U+" and at least four hexadecimal digits, as messages name a character.
    std::string codePointName(uint32_t _codePoint);

    class cFontFace
    {
    public:
        // Throws std::runtime_error when the file is no font FreeType can open
        // or the face cannot take the size.
        cFontFace(const std::filesystem::path& _file, uint32_t _pixelSize);
        ~cFontFace();
        cFontFace(const cFontFace&) = delete;
        cFontFace& operator=(const cFontFace&) = delete;

        uint32_t pixelSize() const { return mPixelSize; }
        // The face's line metrics at its size, in whole pixels: the ascent
        // above and the descent below the baseline (both positive).
        int ascent() const;
        int descent() const;

        bool hasGlyph(uint32_t _codePoint) const;
        // Throws std::runtime_error when the face has no glyph for the code
        // point or cannot render it.
        sGlyphBitmap render(uint32_t _codePoint) const;

    private:
        std::string mFile;
        uint32_t mPixelSize;
        FT_LibraryRec_* mLibrary = nullptr;
        FT_FaceRec_* mFace = nullptr;
    };
}
