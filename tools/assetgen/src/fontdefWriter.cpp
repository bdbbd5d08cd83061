/*
 * Checks the two names, then writes the whole script as text into one stream and returns its
 * characters as bytes. The cells are written in the atlas's order, their pixel edges divided by
 * the picture's width and height.
 */
#include "fontdefWriter.h"

#include <charconv>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace assetgen
{
    namespace
    {
        // The names go into the script unquoted, where a blank would split them and a brace would
        // open or close a block.
        void requireWord(const std::string& _word, const char* _what)
        {
            if (_word.empty() || _word.find_first_of(" \t\r\n\"{}") != std::string::npos)
                throw std::invalid_argument(std::string("a font script cannot name the ") + _what + " '" +
                                            _word + "'");
        }

        // A pixel edge as a texture coordinate. The side is a power of two, so
        // the shortest decimal form is the exact value.
        std::string coordinate(uint32_t _pixel, uint32_t _side)
        {
            // For example, pixel 3 of a side of 16 gives 0.1875. to_chars ignores the locale and
            // writes no terminating zero, so the end it returns sets the string's length.
            char text[32];
            const std::to_chars_result written =
                std::to_chars(text, text + sizeof(text), double(_pixel) / double(_side));
            return std::string(text, written.ptr);
        }

        // Splitting at line breaks keeps every line behind its own comment mark; an empty text
        // writes nothing.
        void writeComment(std::ostringstream& _out, const std::string& _about)
        {
            std::istringstream lines(_about);
            for (std::string line; std::getline(lines, line);)
                _out << "// " << line << "\n";
        }
    }

    tBytes writeImageFontdef(const std::string& _fontName, const std::string& _texture,
                             const sFontAtlas& _atlas, const std::string& _about)
    {
        requireWord(_fontName, "font");
        requireWord(_texture, "texture");
        const uint32_t width = _atlas.image.width();
        const uint32_t height = _atlas.image.height();

        std::ostringstream script;
        // Under a global locale with digit grouping, code point 8364 could come out as "8,364".
        script.imbue(std::locale::classic());
        writeComment(script, _about);
        script << "font " << _fontName << "\n{\n";
        script << "    type image\n";
        script << "    source " << _texture << "\n";
        for (const sGlyphCell& cell : _atlas.cells)
            script << "    glyph u" << cell.codePoint << ' ' << coordinate(cell.x, width) << ' '
                   << coordinate(cell.y, height) << ' ' << coordinate(cell.x + cell.width, width) << ' '
                   << coordinate(cell.y + cell.height, height) << "\n";
        script << "}\n";
        const std::string text = script.str();
        return tBytes(text.begin(), text.end());
    }
}
