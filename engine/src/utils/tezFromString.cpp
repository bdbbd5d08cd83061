/*
 * Turns text into numbers, booleans, angles, vectors, rectangles and colours, leaving the target
 * alone when the text does not parse. The String overloads rest on a few private parsers: trimming
 * and dropping a plus sign lead to one strict number reader, and lists are cut at white space and
 * fed to the float parser item by item. The Unicode overloads convert to UTF-8 and call their
 * String counterparts, except for colours, which choose between a hexadecimal and a float-list
 * reading. The functions share no state, so they can be called in any order.
 */
#include "tezFromString.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace tez
{
    namespace
    {
        // Blanks, tabs and line breaks.
        const char* const kSpaces = " \t\n\v\f\r";

        std::string_view trimmed(std::string_view _text)
        {
            const size_t first = _text.find_first_not_of(kSpaces);
            // Text of white space alone ends here with an empty view, which the number parsers
            // then reject.
            if (first == std::string_view::npos)
                return std::string_view();
            const size_t last = _text.find_last_not_of(kSpaces);
            return _text.substr(first, last - first + 1);
        }

        // The classic C readers accept one "+" before a number; std::from_chars does not.
        std::string_view withoutPlus(std::string_view _text)
        {
            // Only a plus directly before the number is dropped: "+5" becomes "5", while "+-5",
            // "++5" and a lone "+" keep theirs and fail to parse.
            if (_text.size() > 1 && _text[0] == '+' && _text[1] != '-' && _text[1] != '+')
                _text.remove_prefix(1);
            return _text;
        }

        // The whole of _text must be the number; _out is written only on success.
        // _format is the base of an integer or the format of a float.
        template <typename T, typename Format>
        bool parseWhole(std::string_view _text, T& _out, Format _format)
        {
            if (_text.empty())
                return false;
            T value{};
            const char* end = _text.data() + _text.size();
            const std::from_chars_result result = std::from_chars(_text.data(), end, value, _format);
            // Two checks are needed because from_chars stops quietly at the first character it
            // cannot use: "12abc" gives 12 with no error, but its end pointer falls short of the
            // end. A number too large for T is reported through ec.
            if (result.ec != std::errc() || result.ptr != end)
                return false;
            _out = value;
            return true;
        }

        template <typename T>
        bool parseInteger(std::string_view _text, T& _out)
        {
            return parseWhole(withoutPlus(trimmed(_text)), _out, 10);
        }

        bool parseFloat(std::string_view _text, Float& _out)
        {
            Float value = 0;
            // from_chars also accepts "inf" and "nan", so the finite test keeps them out of the
            // engine's values. The local value is there because parseWhole would already have
            // stored them in the caller's variable.
            if (!parseWhole(withoutPlus(trimmed(_text)), value, std::chars_format::general) ||
                !std::isfinite(value))
                return false;
            _out = value;
            return true;
        }

        // Every number of a list separated by blanks, tabs or line breaks;
        // false when any item is not a number.
        bool parseFloats(std::string_view _text, std::vector<Float>& _out)
        {
            _out.clear();
            size_t start = _text.find_first_not_of(kSpaces);
            while (start != std::string_view::npos)
            {
                const size_t end = _text.find_first_of(kSpaces, start);
                Float value = 0;
                // For the last item end is npos, and substr cuts the oversized length down to what
                // is left of the text.
                if (!parseFloat(_text.substr(start, end - start), value))
                    return false;
                _out.push_back(value);
                start = end == std::string_view::npos ? end : _text.find_first_not_of(kSpaces, end);
            }
            return true;
        }

        bool parseFloatCount(std::string_view _text, size_t _count, std::vector<Float>& _out)
        {
            // The count must match exactly: "1 2 3" is refused where two numbers are wanted, not
            // shortened. Empty text gives an empty list and so fails for any count above zero.
            return parseFloats(_text, _out) && _out.size() == _count;
        }

        bool startsWithNoCase(std::string_view _text, std::string_view _prefix)
        {
            if (_text.size() < _prefix.size())
                return false;
            // Only _text is lowered, so _prefix must be given in lower case. The cast matters
            // because tolower is undefined for negative values, which bytes of non-ASCII text can
            // be where char is signed.
            for (size_t i = 0; i < _prefix.size(); ++i)
                if (std::tolower(static_cast<unsigned char>(_text[i])) != _prefix[i])
                    return false;
            return true;
        }

        bool startsWithAnyNoCase(std::string_view _text, std::initializer_list<std::string_view> _prefixes)
        {
            for (std::string_view prefix : _prefixes)
                if (startsWithNoCase(_text, prefix))
                    return true;
            return false;
        }

        // ARGB hexadecimal, with or without "0x". A text of at most six code
        // units, "0x" counted, is opaque: "0x00ff00" keeps its alpha of 0.
        bool parseHexColour(std::string_view _text, size_t _codeUnits, Color& _out)
        {
            std::string_view digits = trimmed(_text);
            // from_chars does not take a "0x" prefix even in base 16, so it is removed first. A
            // bare "0x" leaves no digits and fails, as does a value beyond 32 bits.
            if (startsWithNoCase(digits, "0x"))
                digits.remove_prefix(2);
            uint32_t argb = 0;
            if (!parseWhole(digits, argb, 16))
                return false;
            _out.setAsARGB(argb);
            // _codeUnits is the length before trimming and before the prefix is removed. "ff8000"
            // has six units and reads as 0x00ff8000, whose alpha of 0 is raised to 1 here;
            // "80ff8000" has eight and keeps its alpha of 0x80.
            if (_codeUnits <= 6)
                _out.a = 1.0f;
            return true;
        }

        // Red, green, blue and an optional alpha.
        bool parseFloatColour(std::string_view _text, Color& _out)
        {
            std::vector<Float> values;
            if (!parseFloats(_text, values) || (values.size() != 3 && values.size() != 4))
                return false;
            _out = Color(values[0], values[1], values[2], values.size() == 4 ? values[3] : 1.0f);
            return true;
        }

        bool isHexColourText(const UTFString& _text, const String& _utf8)
        {
            // Only the space character marks a float list. "1 0 0" is read as floats, but the same
            // numbers parted by tabs and at least six units long go to the hexadecimal parser,
            // which refuses them. A short text such as "fff" goes to the float parser and fails
            // there.
            return _utf8.find(' ') == String::npos && _text.size() >= 6;
        }
    }

    Float& fromString(Float& _res, const String& _text)
    {
        parseFloat(_text, _res);
        return _res;
    }

    double& fromString(double& _res, const String& _text)
    {
        // parseFloat writes only a Float, so the number passes through one before it is widened.
        Float value = 0;
        if (parseFloat(_text, value))
            _res = value;
        return _res;
    }

    Int& fromString(Int& _res, const String& _text)
    {
        parseInteger(_text, _res);
        return _res;
    }

    UInt& fromString(UInt& _res, const String& _text)
    {
        parseInteger(_text, _res);
        return _res;
    }

    UInt16& fromString(UInt16& _res, const String& _text)
    {
        UInt value = 0;
        // The text is read as a full UInt and then cut to 16 bits, so "70000" gives 4464 (70000 -
        // 65536) instead of being refused.
        if (parseInteger(_text, value))
            _res = static_cast<UInt16>(value & 0xFFFFu);
        return _res;
    }

    Bool& fromString(Bool& _res, const String& _text)
    {
        // The text itself must begin with the word: " yes" keeps the value.
        const std::string_view text = _text;
        // Only the beginning counts, so "10" is true and "01" is false; text that matches neither
        // list, such as "2", keeps the value.
        if (startsWithAnyNoCase(text, {"true", "yes", "1"}))
            _res = true;
        else if (startsWithAnyNoCase(text, {"false", "no", "0"}))
            _res = false;
        return _res;
    }

    Ogre::Degree& fromString(Ogre::Degree& _res, const String& _text)
    {
        // The number is taken as degrees, with no conversion; the Radian overload takes its number
        // as radians in the same way.
        Float value = 0;
        if (parseFloat(_text, value))
            _res = Ogre::Degree(value);
        return _res;
    }

    Ogre::Radian& fromString(Ogre::Radian& _res, const String& _text)
    {
        Float value = 0;
        if (parseFloat(_text, value))
            _res = Ogre::Radian(value);
        return _res;
    }

    cVector2& fromString(cVector2& _res, const String& _text)
    {
        std::vector<Float> values;
        if (parseFloatCount(_text, 2, values))
            _res = cVector2(values[0], values[1]);
        return _res;
    }

    Vector3& fromString(Vector3& _res, const String& _text)
    {
        std::vector<Float> values;
        if (parseFloatCount(_text, 3, values))
            _res = Vector3(values[0], values[1], values[2]);
        return _res;
    }

    cRect& fromString(cRect& _res, const String& _text)
    {
        std::vector<Float> values;
        if (parseFloatCount(_text, 4, values))
            _res = cRect(values[0], values[1], values[2], values[3]);
        return _res;
    }

    // Passing a String selects the overload above for the same target type, so these forwarders do
    // not call themselves.
    Float& fromString(Float& _res, const UTFString& _text) { return fromString(_res, _text.asUTF8()); }
    double& fromString(double& _res, const UTFString& _text) { return fromString(_res, _text.asUTF8()); }
    Int& fromString(Int& _res, const UTFString& _text) { return fromString(_res, _text.asUTF8()); }
    UInt& fromString(UInt& _res, const UTFString& _text) { return fromString(_res, _text.asUTF8()); }
    UInt16& fromString(UInt16& _res, const UTFString& _text) { return fromString(_res, _text.asUTF8()); }
    Bool& fromString(Bool& _res, const UTFString& _text) { return fromString(_res, _text.asUTF8()); }

    Ogre::Degree& fromString(Ogre::Degree& _res, const UTFString& _text)
    {
        return fromString(_res, _text.asUTF8());
    }

    Ogre::Radian& fromString(Ogre::Radian& _res, const UTFString& _text)
    {
        return fromString(_res, _text.asUTF8());
    }

    cVector2& fromString(cVector2& _res, const UTFString& _text) { return fromString(_res, _text.asUTF8()); }
    Vector3& fromString(Vector3& _res, const UTFString& _text) { return fromString(_res, _text.asUTF8()); }
    cRect& fromString(cRect& _res, const UTFString& _text) { return fromString(_res, _text.asUTF8()); }

    Color& fromString(Color& _res, const UTFString& _text)
    {
        const String& utf8 = _text.asUTF8();
        Color value = _res;
        // The UTF-16 length is passed along because the alpha rule counts code units, not UTF-8
        // bytes.
        const bool parsed =
            isHexColourText(_text, utf8) ? parseHexColour(utf8, _text.size(), value) : parseFloatColour(utf8, value);
        if (parsed)
            _res = value;
        return _res;
    }

    // Nothing is parsed here, so the target is replaced every time, even by empty text.
    String& fromString(String& _res, const UTFString& _text)
    {
        _res = _text.asUTF8();
        return _res;
    }
}
