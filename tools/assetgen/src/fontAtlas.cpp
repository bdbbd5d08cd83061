/*
 * Turns a font face and a list of code points into one square picture and a table of cells. The
 * glyphs are rendered first, because both the common line height and the cell widths come from
 * their bitmaps; then the cells are packed, and only then is the picture made and drawn. Bitmaps,
 * cells and the code points passed in run in parallel, so one index means the same glyph in each
 * of them and none may be reordered alone. Input errors and an overfull atlas throw before any
 * picture exists.
 */
#include "fontAtlas.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace assetgen
{
    namespace
    {
        // Packing starts here and doubles, so this must stay a power of two for the atlas side to
        // be one.
        const uint32_t kSmallestSide = 16;
        const uint32_t kPadding = 1;
        // White even at zero alpha, so that filtering at a glyph's edge blends white with white
        // and leaves no dark fringe.
        const sRgba8 kClearWhite = {255, 255, 255, 0};

        struct sLine
        {
            uint32_t height;
            uint32_t baseline;
        };

        std::vector<sGlyphBitmap> renderAll(const cFontFace& _face, const std::vector<uint32_t>& _codePoints)
        {
            if (_codePoints.empty())
                throw std::runtime_error("a font atlas needs at least one character");
            // Only detects repeats; the order of the result comes from the list itself.
            std::set<uint32_t> seen;
            std::vector<sGlyphBitmap> glyphs;
            glyphs.reserve(_codePoints.size());
            for (uint32_t codePoint : _codePoints)
            {
                if (!seen.insert(codePoint).second)
                    throw std::runtime_error(codePointName(codePoint) + " is listed twice for the font atlas");
                glyphs.push_back(_face.render(codePoint));
                // The advance is later cast to an unsigned cell width, so zero and negative values
                // have to stop here.
                if (glyphs.back().advance <= 0)
                    throw std::runtime_error(codePointName(codePoint) + " has no advance in the font");
            }
            return glyphs;
        }

        // Tall enough for the face's own line and for every glyph's ink.
        sLine measureLine(const cFontFace& _face, const std::vector<sGlyphBitmap>& _glyphs)
        {
            // At least one row above the baseline, so the line height cannot be zero.
            int above = std::max(_face.ascent(), 1);
            int below = std::max(_face.descent(), 0);
            for (const sGlyphBitmap& glyph : _glyphs)
                if (glyph.rows > 0)
                {
                    above = std::max(above, glyph.top);
                    // Rows below the baseline: a bitmap of 10 rows whose top is 7 above it reaches
                    // 3 below.
                    below = std::max(below, static_cast<int>(glyph.rows) - glyph.top);
                }
            return {static_cast<uint32_t>(above + below), static_cast<uint32_t>(above)};
        }

        // Places the cells row after row in a square of the side; false when they do not fit.
        bool placeCells(std::vector<sGlyphCell>& _cells, uint32_t _side)
        {
            uint32_t x = kPadding, y = kPadding;
            for (sGlyphCell& cell : _cells)
            {
                // With a side of 16 and cells 5 wide, the first two land at x 1 and 7; the third
                // would need 13 + 5 + 1 = 19, so it starts the next row. Stepping by this cell's
                // own height works because all cells share the line height.
                if (x + cell.width + kPadding > _side)
                {
                    x = kPadding;
                    y += cell.height + kPadding;
                }
                // The width is tested again after the wrap, since a cell can be too wide even for
                // an empty row. On failure the cells before it keep positions from this try, which
                // the next larger side overwrites.
                if (x + cell.width + kPadding > _side || y + cell.height + kPadding > _side)
                    return false;
                cell.x = x;
                cell.y = y;
                x += cell.width + kPadding;
            }
            return true;
        }

        uint32_t packCells(std::vector<sGlyphCell>& _cells)
        {
            for (uint32_t side = kSmallestSide; side <= kMaxAtlasSide; side *= 2)
                if (placeCells(_cells, side))
                    return side;
            throw std::runtime_error("the glyphs do not fit into a font atlas of " +
                                     std::to_string(kMaxAtlasSide) + " pixels");
        }

        // Where the glyph's bitmap starts inside its cell, across.
        int inkColumn(const sGlyphBitmap& _glyph)
        {
            // An advance of 8 and a width of 11 give a room of -3 and a column of -1, as the
            // division rounds towards zero: one column is cut on the left and two on the right.
            // When the ink does fit, a bearing of -1 becomes 0 and one beyond the room becomes the
            // room.
            const int room = _glyph.advance - static_cast<int>(_glyph.width);
            if (room < 0)
                return room / 2;
            return std::clamp(_glyph.left, 0, room);
        }

        void drawGlyph(cImage& _image, const sGlyphCell& _cell, const sGlyphBitmap& _glyph, uint32_t _baseline)
        {
            const int column = inkColumn(_glyph);
            const int row = static_cast<int>(_baseline) - _glyph.top;
            for (uint32_t y = 0; y < _glyph.rows; ++y)
                for (uint32_t x = 0; x < _glyph.width; ++x)
                {
                    const int cellX = column + static_cast<int>(x);
                    const int cellY = row + static_cast<int>(y);
                    if (cellX < 0 || cellX >= static_cast<int>(_cell.width) || cellY < 0 ||
                        cellY >= static_cast<int>(_cell.height))
                        continue;
                    const uint8_t coverage = _glyph.coverage[size_t(y) * _glyph.width + x];
                    _image.setPixel(_cell.x + static_cast<uint32_t>(cellX), _cell.y + static_cast<uint32_t>(cellY),
                                    {255, 255, 255, coverage});
                }
        }

        cImage clearImage(uint32_t _side)
        {
            cImage image(_side, _side);
            for (uint32_t y = 0; y < _side; ++y)
                for (uint32_t x = 0; x < _side; ++x)
                    image.setPixel(x, y, kClearWhite);
            return image;
        }
    }

    sFontAtlas buildFontAtlas(const cFontFace& _face, const std::vector<uint32_t>& _codePoints)
    {
        const std::vector<sGlyphBitmap> glyphs = renderAll(_face, _codePoints);
        const sLine line = measureLine(_face, glyphs);

        std::vector<sGlyphCell> cells;
        cells.reserve(glyphs.size());
        for (size_t i = 0; i < glyphs.size(); ++i)
            cells.push_back({_codePoints[i], 0, 0, static_cast<uint32_t>(glyphs[i].advance), line.height});
        // Fills in the x and y left at zero above, so it has to run before anything is drawn.
        const uint32_t side = packCells(cells);

        sFontAtlas atlas{clearImage(side), line.height, line.baseline, std::move(cells)};
        for (size_t i = 0; i < glyphs.size(); ++i)
            drawGlyph(atlas.image, atlas.cells[i], glyphs[i], line.baseline);
        return atlas;
    }
}
