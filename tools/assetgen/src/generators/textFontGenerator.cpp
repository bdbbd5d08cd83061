/*
 * Registers two outputs for each text font, the atlas picture and the script that describes it.
 * Both are made by calling drawTextFont with the same face, size and code points, so the
 * rectangles in the script fit the picture although the two generators share no atlas. The path
 * functions are the one source of the file names, and the script names its texture through the
 * same function that registers the PNG.
 */
#include "generators/textFontGenerator.h"

#include "fontdefWriter.h"
#include "pngEncoder.h"

#include <algorithm>

namespace assetgen
{
    // An absolute path: the machine that runs the generators needs the font installed exactly
    // there.
    const char* const kTextFontSource = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    namespace
    {
        const char* const kPack = "game";
        const char* const kFolder = "fonts/";

        // Windows-1252's characters outside Latin-1 (its bytes 0x80 to 0x9F).
        const uint32_t kWindows1252Extras[] = {
            0x0152, 0x0153, 0x0160, 0x0161, 0x0178, 0x017D, 0x017E, 0x0192, 0x02C6,
            0x02DC, 0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E,
            0x2020, 0x2021, 0x2022, 0x2026, 0x2030, 0x2039, 0x203A, 0x20AC, 0x2122,
        };
        const uint32_t kReplacementCharacter = 0xFFFD;

        // Gives 95 + 96 + 27 + 1 = 219 code points. The gap from 0x7F to 0x9F holds control
        // characters, which have no glyphs. The final sort keeps the list ascending even if the
        // table of extras is not.
        std::vector<uint32_t> listCodePoints()
        {
            std::vector<uint32_t> codePoints;
            for (uint32_t c = 0x20; c <= 0x7E; ++c)
                codePoints.push_back(c);
            for (uint32_t c = 0xA0; c <= 0xFF; ++c)
                codePoints.push_back(c);
            codePoints.insert(codePoints.end(), std::begin(kWindows1252Extras), std::end(kWindows1252Extras));
            codePoints.push_back(kReplacementCharacter);
            std::sort(codePoints.begin(), codePoints.end());
            return codePoints;
        }

        std::string describe(const sTextFont& _font, const sFontAtlas& _atlas)
        {
            return std::string(_font.name) + ": DejaVu Sans at " + std::to_string(_font.pixelSize) +
                   " px, drawn by assetgen.\n"
                   "Each glyph's rectangle is its advance by the line height (" +
                   std::to_string(_atlas.lineHeight) + " px, baseline " + std::to_string(_atlas.baseline) +
                   " px below the top),\nso glyphs drawn edge to edge stand as the font spaces them.";
        }
    }

    const std::vector<sTextFont>& textFonts()
    {
        static const std::vector<sTextFont> fonts = {{"main_12", 12}, {"main_16", 16}, {"main_28", 28}};
        return fonts;
    }

    const std::vector<uint32_t>& textFontCodePoints()
    {
        static const std::vector<uint32_t> codePoints = listCodePoints();
        return codePoints;
    }

    std::string textFontScriptPath(const sTextFont& _font)
    {
        // Both parts are plain character pointers, which + cannot join, so one becomes a
        // std::string first.
        return kFolder + std::string(_font.name) + ".fontdef";
    }

    std::string textFontTexturePath(const sTextFont& _font)
    {
        return kFolder + std::string(_font.name) + ".png";
    }

    sFontAtlas drawTextFont(const sTextFont& _font)
    {
        // The face is opened anew on every call and lives only until the atlas is built.
        const cFontFace face(kTextFontSource, _font.pixelSize);
        return buildFontAtlas(face, textFontCodePoints());
    }

    void registerTextFontGenerators(cGeneratorRegistry& _registry)
    {
        for (const sTextFont& font : textFonts())
        {
            // The font is captured by value. Its name is still only a pointer, which stays valid
            // because textFonts fills it from string literals.
            _registry.add(
                {kPack, textFontTexturePath(font), [font] { return encodePng(drawTextFont(font).image); }});
            _registry.add({kPack, textFontScriptPath(font), [font] {
                               const sFontAtlas atlas = drawTextFont(font);
                               return writeImageFontdef(font.name, textFontTexturePath(font), atlas,
                                                        describe(font, atlas));
                           }});
        }
    }
}
