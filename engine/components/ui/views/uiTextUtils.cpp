/*
 * Works on UTF-16 units rather than whole characters: the scans step unit by unit, and the two
 * surrogate tests let the character-level functions keep a pair together. Spaces, tabs,
 * backslashes and newlines lie outside the surrogate range, so a scan cannot take half a pair for
 * one of them. No state is kept between calls, and only removeLastCodePoint changes its argument.
 */
#include "uiTextUtils.h"

#include "utils/tezStringManager.h"

namespace tez
{
    namespace
    {
        const UTFString::code_point NEWLINE = 10;
        const UTFString::code_point BACKSLASH = '\\';
        const UTFString::code_point SPACE = 32;
        const UTFString::code_point TAB = 9;

        Bool isLeadSurrogate(UTFString::code_point _unit)
        {
            return _unit >= 0xD800 && _unit <= 0xDBFF;
        }

        Bool isTrailSurrogate(UTFString::code_point _unit)
        {
            return _unit >= 0xDC00 && _unit <= 0xDFFF;
        }

        Bool isBlank(UTFString::code_point _unit)
        {
            return _unit == SPACE || _unit == TAB;
        }
    }

    UTFString localizeText(const UTFString& _text)
    {
        const iStringManager* strings = iStringManager::getInstance();
        return strings ? strings->getString(_text) : _text;
    }

    UTFString expandLineBreaks(const UTFString& _text)
    {
        UTFString result;
        result.reserve(_text.size());
        for (size_t i = 0; i < _text.size(); ++i)
        {
            // The length test comes before the look at the next unit, so a backslash at the very
            // end is copied as it stands. For the four units a, backslash, n, b the result is
            // three: a, newline, b; the extra step of i skips the n.
            if (_text.at(i) == BACKSLASH && i + 1 < _text.size() && _text.at(i + 1) == UTFString::code_point('n'))
            {
                result.push_back(NEWLINE);
                ++i;
            }
            else
                result.push_back(_text.at(i));
        }
        return result;
    }

    size_t codePointUnits(const UTFString& _text, size_t _index)
    {
        // Both halves must be present and in order; a lone surrogate, or an index at or past the
        // last unit, counts as 1, so a caller stepping by the result always moves on.
        if (_index + 1 < _text.size() && isLeadSurrogate(_text.at(_index)) &&
            isTrailSurrogate(_text.at(_index + 1)))
            return 2;
        return 1;
    }

    Bool removeLastCodePoint(UTFString& _text)
    {
        const size_t size = _text.size();
        if (size == 0)
            return false;
        const Bool pair = size >= 2 && isTrailSurrogate(_text.at(size - 1)) && isLeadSurrogate(_text.at(size - 2));
        _text.erase(size - (pair ? 2 : 1));
        return true;
    }

    UTFString trimBlanks(const UTFString& _text)
    {
        size_t first = 0;
        size_t last = _text.size();
        while (first < last && isBlank(_text.at(first)))
            ++first;
        while (last > first && isBlank(_text.at(last - 1)))
            --last;
        if (first == last)
            return _text;
        return _text.substr(first, last - first);
    }

    size_t lastSpaceAtOrBefore(const UTFString& _text, size_t _from)
    {
        if (_text.empty())
            return UTFString::npos;
        // The start is clamped to the last unit, so npos is a valid _from. The condition lowers i
        // before the body runs, which lets the unsigned index reach 0 without wrapping: for "ab
        // cd" and _from 4 the body sees 4, 3, 2 and returns 2.
        for (size_t i = std::min(_from, _text.size() - 1) + 1; i-- > 0;)
        {
            if (_text.at(i) == SPACE)
                return i;
        }
        return UTFString::npos;
    }

    const Ogre::Font::UVRect* findGlyph(const Ogre::Font& _font, Ogre::Font::CodePoint _codePoint)
    {
        // The font answers an all-zero rectangle for a character it lacks.
        const Ogre::Font::UVRect& rect = _font.getGlyphTexCoords(_codePoint);
        if (rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0)
            return nullptr;
        return &rect;
    }
}
