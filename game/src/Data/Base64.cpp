/*
 * Converts bytes to Base64 text and back, both ways through a 24-bit group that holds three bytes
 * or four 6-bit characters. Decoding first settles where the padding starts, then turns characters
 * into indices through a reverse table, and handles a short last group after the loop. Bad text is
 * thrown as a string that names the fault and the character position.
 */
#include "Base64.h"

#include "utils/tezCallStack.h"
#include "utils/tezGlobals.h"

#include <algorithm>
#include <array>

namespace
{
    const char PAD = '=';
    const int8_t NOT_IN_ALPHABET = -1;

    // The alphabet index of every byte value, or NOT_IN_ALPHABET.
    const std::array<int8_t, 256>& alphabetIndices()
    {
        // Built once, on the first call, from the same alphabet the encoder uses, so the two
        // directions cannot disagree.
        static const std::array<int8_t, 256> indices = [] {
            std::array<int8_t, 256> res;
            res.fill(NOT_IN_ALPHABET);
            for (int8_t i = 0; i < 64; ++i)
                res[static_cast<uint8_t>(tez::BASE64_ALPHABET[i])] = i;
            return res;
        }();
        return indices;
    }

    tez::String refusal(const tez::String& _what, size_t _at)
    {
        return "Base64 text refused: " + _what + " at character " + std::to_string(_at);
    }

    // The number of characters before the padding, after checking that the
    // padding ends the text and completes its last group of four.
    size_t payloadLength(const tez::String& _text)
    {
        size_t end = _text.find(PAD);
        if (end == tez::String::npos)
            return _text.size();
        size_t padding = _text.size() - end;
        // "QQ==" has its first "=" at 2, so padding is 2 and the size 4: accepted. "QQ=" is
        // refused because 3 is no multiple of 4.
        if (_text.find_first_not_of(PAD, end) != tez::String::npos || padding > 2 ||
            _text.size() % 4 != 0)
            throw refusal("\"=\" outside the padding of the last group", end);
        return end;
    }
}

tez::String base64Encode(const void* _data, tez::UInt _length)
{
    try
    {
        const uint8_t* bytes = static_cast<const uint8_t*>(_data);
        tez::String res;
        // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
        res.reserve((size_t(_length) + 2) / 3 * 4);
        for (size_t i = 0; i < _length; i += 3)
        {
            size_t taken = std::min<size_t>(3, _length - i);
            uint32_t group = uint32_t(bytes[i]) << 16;
            if (taken > 1)
                group |= uint32_t(bytes[i + 1]) << 8;
            if (taken > 2)
                group |= bytes[i + 2];
            // n bytes give n + 1 characters; "=" fills the group to four.
            for (size_t c = 0; c < 4; ++c)
                res += c <= taken ? tez::BASE64_ALPHABET[(group >> (18 - 6 * c)) & 63] : PAD;
        }
        return res;
    }
    catch (...)
    {
        tez::rethrowTraced("String base64Encode(const void* _data, UInt _length)");
    }
}

tez::String base64Decode(const tez::String& _text)
{
    try
    {
        const std::array<int8_t, 256>& indices = alphabetIndices();
        size_t length = payloadLength(_text);
        // One character carries 6 bits, too few for a byte.
        if (length % 4 == 1)
            throw refusal("a last group of one character", length - 1);
        tez::String res;
        res.reserve(length / 4 * 3 + 2);
        uint32_t group = 0;
        for (size_t i = 0; i < length; ++i)
        {
            // The cast matters where char is signed: a byte above 127 would otherwise be a
            // negative index.
            int8_t index = indices[static_cast<uint8_t>(_text[i])];
            if (index == NOT_IN_ALPHABET)
                throw refusal("a character outside the alphabet", i);
            group = (group << 6) | uint32_t(index);
            if (i % 4 == 3)
            {
                res += char(group >> 16);
                res += char(group >> 8);
                res += char(group);
                group = 0;
            }
        }
        // A final group of k characters holds k - 1 bytes.
        size_t rest = length % 4;
        if (rest > 0)
        {
            // Moves the bits up to where a full group has them. "QQ" leaves 0x410; shifted by 12
            // it is 0x410000, whose top byte is 0x41, "A".
            group <<= 6 * (4 - rest);
            for (size_t b = 0; b + 1 < rest; ++b)
                res += char(group >> (16 - 8 * b));
        }
        return res;
    }
    catch (...)
    {
        tez::rethrowTraced("String base64Decode(const String& _text)");
    }
}
