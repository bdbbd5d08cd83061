/*
 * Checks how fromString turns text into numbers, flags, angles, vectors, rectangles, colours and
 * strings. Most tests are tables of a text and its expected value, which checkTable runs through
 * both the byte and the Unicode overload. The rule behind the tables is that a text which cannot
 * be read leaves the target untouched, so each run starts from a known value and compares with it
 * afterwards. Colours have a loop of their own, because they need a tolerance.
 */
#include "utils/tezFromString.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

namespace tez
{
    // GoogleTest finds PrintTo through the namespace of the printed type, so these overloads stand
    // in tez and not in the unnamed namespace below. A failed comparison then shows readable
    // numbers.
    void PrintTo(const cVector2& _v, std::ostream* _out)
    {
        *_out << "(" << _v.x << ", " << _v.y << ")";
    }

    // Prints the four edges, not position and size: the rectangle read from "10 20 30 40" appears
    // as (10, 20, 40, 60).
    void PrintTo(const cRect& _r, std::ostream* _out)
    {
        *_out << "(" << _r.left << ", " << _r.top << ", " << _r.right << ", " << _r.bottom << ")";
    }
}

namespace
{
    using namespace tez;

    // A text and what the target holds afterwards; no value means it keeps
    // the value it had.
    template <typename T>
    struct sCase
    {
        const char* text;
        std::optional<T> expected;
    };

    // Runs every case through the String and the UTFString overload, each
    // starting from _start, and checks the returned reference.
    template <typename T>
    void checkTable(const T& _start, const std::vector<sCase<T>>& _cases)
    {
        for (const sCase<T>& c : _cases)
        {
            SCOPED_TRACE(testing::Message() << "text \"" << c.text << "\"");
            const T expected = c.expected ? *c.expected : _start;

            T fromBytes = _start;
            // Comparing addresses proves that the caller's own variable comes back, not a copy
            // with an equal value.
            EXPECT_EQ(&fromString(fromBytes, String(c.text)), &fromBytes);
            EXPECT_EQ(fromBytes, expected);

            // A second copy of _start is needed, as reusing fromBytes would let a Unicode overload
            // that does nothing pass with the first result.
            T fromUnicode = _start;
            EXPECT_EQ(&fromString(fromUnicode, UTFString(c.text)), &fromUnicode);
            EXPECT_EQ(fromUnicode, expected);
        }
    }

    // Converts to an empty optional of whatever type the table holds, so one name serves all
    // tables.
    const std::nullopt_t kKeeps = std::nullopt;

    TEST(FromString, Float)
    {
        // The start value 7 is no row's result, so a kept value cannot be mistaken for a parsed
        // one. The whole text must be one finite number: blanks around it are skipped, but
        // trailing letters, a decimal comma, the words nan and inf, and 1e50, which is beyond a
        // float, are refused.
        checkTable<Float>(7.0f, {
            {"1.5", 1.5f},
            {" 2.25\t\n", 2.25f},
            {"-3", -3.0f},
            {"+4", 4.0f},
            {"1e2", 100.0f},
            {".5", 0.5f},
            {"010", 10.0f},
            {"", kKeeps},
            {"   ", kKeeps},
            {"abc", kKeeps},
            {"1.5x", kKeeps},
            {"1,5", kKeeps},
            {"1 2", kKeeps},
            {"+-1", kKeeps},
            {"nan", kKeeps},
            {"inf", kKeeps},
            {"1e50", kKeeps},
        });
    }

    TEST(FromString, DoubleIsReadWithSinglePrecision)
    {
        // 1.1 goes through a float, and the nearest float is 1.10000002384185791015625. Reading
        // straight into a double would give a different value and fail, while 0.5 is exact in
        // both.
        checkTable<double>(7.0, {
            {"1.1", 1.10000002384185791015625},
            {"0.5", 0.5},
            {"", kKeeps},
            {"x", kKeeps},
        });
    }

    TEST(FromString, IntIsBaseTen)
    {
        // A leading zero does not switch to octal: "010" is 10, and "08" is valid. Both limits are
        // accepted, and 2147483648, one above the maximum, keeps the old value instead of
        // wrapping.
        checkTable<Int>(7, {
            {"42", 42},
            {"010", 10},
            {"08", 8},
            {"-42", -42},
            {"+3", 3},
            {" 5 ", 5},
            {"-2147483648", std::numeric_limits<Int>::min()},
            {"2147483647", std::numeric_limits<Int>::max()},
            {"2147483648", kKeeps},
            {"0x10", kKeeps},
            {"1.5", kKeeps},
            {"12abc", kKeeps},
            {"", kKeeps},
            {"-", kKeeps},
        });
    }

    TEST(FromString, UInt)
    {
        // The minus sign itself is refused, so even "-0" keeps the old value although zero would
        // fit.
        checkTable<UInt>(7u, {
            {"4294967295", 4294967295u},
            {"010", 10u},
            {"+9", 9u},
            {"4294967296", kKeeps},
            {"-1", kKeeps},
            {"-0", kKeeps},
            {"", kKeeps},
        });
    }

    TEST(FromString, UInt16KeepsTheLowSixteenBits)
    {
        // The text is first read as a 32-bit number and then cut: 70000 - 65536 = 4464, and 65536
        // becomes 0. 4294967296 already fails the 32-bit step, so it keeps the old value.
        checkTable<UInt16>(7, {
            {"70000", 4464},
            {"65535", 65535},
            {"65536", 0},
            {"4294967295", 65535},
            {"4294967296", kKeeps},
            {"-1", kKeeps},
            {"", kKeeps},
        });
    }

    TEST(FromString, BoolReadsTheBeginningInAnyCase)
    {
        const std::vector<sCase<Bool>> cases = {
            {"true", true},     {"TRUE", true},   {"Yes", true},      {"1", true},
            {"10", true},       {"trueish", true}, {"yes ", true},    {"false", false},
            {"FALSE", false},   {"No", false},    {"0", false},       {"0.5", false},
            {"nope", false},    {"on", kKeeps},   {"off", kKeeps},    {"maybe", kKeeps},
            {"", kKeeps},       {"2", kKeeps},
            // The text itself must begin with the word: leading blanks keep the value.
            {" yes", kKeeps},   {"\ttrue", kKeeps}, {" 0", kKeeps},
        };
        // A Bool has no third value to start from, so one run could not tell a kept value from a
        // parsed one. Starting from true and then from false makes every wrong row fail in one of
        // the two runs.
        checkTable<Bool>(true, cases);
        checkTable<Bool>(false, cases);
    }

    TEST(FromString, Angles)
    {
        // The number is taken in the target's own unit, with no conversion: "90" is 90 degrees for
        // a Degree, and "1.5" is 1.5 radians for a Radian.
        checkTable<Ogre::Degree>(Ogre::Degree(7), {
            {"90", Ogre::Degree(90)},
            {"-45.5", Ogre::Degree(-45.5f)},
            {"", kKeeps},
            {"right", kKeeps},
        });
        checkTable<Ogre::Radian>(Ogre::Radian(7), {
            {"1.5", Ogre::Radian(1.5f)},
            {"", kKeeps},
        });
    }

    TEST(FromString, Vector2NeedsExactlyTwoNumbers)
    {
        // Any run of blanks, tabs or line ends separates the numbers, but a comma does not. A text
        // that fails at the second number, such as "12 x", must not change the first coordinate
        // either.
        checkTable<cVector2>(cVector2(7, 8), {
            {"12 34", cVector2(12, 34)},
            {"12\t34", cVector2(12, 34)},
            {"  12 \n\r 34  ", cVector2(12, 34)},
            {"-1.5 2e1", cVector2(-1.5f, 20)},
            {"12", kKeeps},
            {"12 34 56", kKeeps},
            {"12 x", kKeeps},
            {"12,34", kKeeps},
            {"", kKeeps},
        });
    }

    TEST(FromString, Vector3NeedsExactlyThreeNumbers)
    {
        checkTable<Vector3>(Vector3(7, 8, 9), {
            {"1 2 3", Vector3(1, 2, 3)},
            {"1\t2\n3", Vector3(1, 2, 3)},
            {"1 2", kKeeps},
            {"1 2 3 4", kKeeps},
            {"1 2 z", kKeeps},
            {"", kKeeps},
        });
    }

    TEST(FromString, RectIsPositionAndSize)
    {
        // The last two numbers are added to the first two to get the far edges: 10 + 30 = 40 and
        // 20 + 40 = 60. In the second row -5 + 10 gives 5.
        checkTable<cRect>(cRect(1, 2, 3, 4), {
            {"10 20 30 40", cRect(cVector2(10, 20), cVector2(40, 60))},
            {"-5 -5 10 10", cRect(cVector2(-5, -5), cVector2(5, 5))},
            {"10 20 30", kKeeps},
            {"10 20 30 40 50", kKeeps},
            {"10 20 30 forty", kKeeps},
            {"", kKeeps},
        });
    }

    // Colours are compared channel by channel with room for the /255 steps.
    void expectColour(const Color& _actual, const Color& _expected)
    {
        // One step of a colour digit pair is 1 / 255, about 0.004, so this tolerance still catches
        // a channel that is off by one.
        EXPECT_NEAR(_actual.r, _expected.r, 1e-6);
        EXPECT_NEAR(_actual.g, _expected.g, 1e-6);
        EXPECT_NEAR(_actual.b, _expected.b, 1e-6);
        EXPECT_NEAR(_actual.a, _expected.a, 1e-6);
    }

    TEST(FromString, ColourIsHexadecimalOrFloats)
    {
        // No row expects this blue or this alpha, so a kept colour differs from every parsed one.
        const Color start(0.25f, 0.5f, 0.75f, 0.125f);
        const Color white(1, 1, 1, 1);
        const Color orange(1, 128 / 255.0f, 0, 1);
        // A blank selects the float form, with alpha 1 if just three numbers follow. Without one
        // the text is hexadecimal and needs at least six code units. Six give alpha 1; more take
        // alpha from the top byte of the 32-bit value. So "7FFFFFF" is 0x07FFFFFF with alpha 7 /
        // 255, and the line feed in "FFFFFF\n" makes seven units of 0x00FFFFFF, hence alpha 0.
        // Nine digits exceed 32 bits and are refused.
        const std::vector<sCase<Color>> cases = {
            {"FFFFFF", white},
            {"ffffff", white},
            {"00FFFFFF", Color(1, 1, 1, 0)},
            {"0xffffffff", white},
            {"0XFFFFFFFF", white},
            {"FF8000", orange},
            // "0x" counts: eight code units take their alpha from the digits.
            {"0xFF8000", Color(1, 128 / 255.0f, 0, 0)},
            {"0x00ff00", Color(0, 1, 0, 0)},
            {"0xff8000", Color(1, 128 / 255.0f, 0, 0)},
            {"80FF8000", Color(1, 128 / 255.0f, 0, 128 / 255.0f)},
            {"0x80ff8000", Color(1, 128 / 255.0f, 0, 128 / 255.0f)},
            {"7FFFFFF", Color(1, 1, 1, 7 / 255.0f)},
            {"0x00ff", Color(0, 0, 1, 1)},
            {"FFFFFF\n", Color(1, 1, 1, 0)},  // seven code units
            {"1 0 0", Color(1, 0, 0, 1)},
            {"1 0 0 0.5", Color(1, 0, 0, 0.5f)},
            {" 0.5  0.25 1 ", Color(0.5f, 0.25f, 1, 1)},
            {"1\t0\t0\t1", kKeeps},  // no blank and seven units: read as hexadecimal
            {"abc", kKeeps},
            {"1 0", kKeeps},
            {"1 0 0 0 0", kKeeps},
            {"1 0 red", kKeeps},
            {"GGGGGG", kKeeps},
            {"1FFFFFFFF", kKeeps},
            {"0x", kKeeps},
            {"-FFFFFF", kKeeps},
            {"", kKeeps},
        };
        for (const sCase<Color>& c : cases)
        {
            SCOPED_TRACE(testing::Message() << "text \"" << c.text << "\"");
            Color colour = start;
            EXPECT_EQ(&fromString(colour, UTFString(c.text)), &colour);
            expectColour(colour, c.expected ? *c.expected : start);
        }
    }

    TEST(FromString, ColourCountsUtf16Units)
    {
        // Five characters with no blank: too short for hexadecimal, and not floats.
        Color colour(0.25f, 0.5f, 0.75f, 0.125f);
        // Each of these letters is one UTF-16 unit but two bytes in UTF-8, so the text is five
        // units long although it takes ten bytes.
        fromString(colour, UTFString(L"\u00e9\u00e9\u00e9\u00e9\u00e9"));
        expectColour(colour, Color(0.25f, 0.5f, 0.75f, 0.125f));
    }

    TEST(FromString, StringTargetTakesTheUtf8Bytes)
    {
        String text = "old";
        EXPECT_EQ(&fromString(text, UTFString(L"Gr\u00fc\u00dfe \u20ac")), &text);
        // The literal is split because a hexadecimal escape takes as many digits as follow:
        // "\x9Fe" would swallow the letter e.
        EXPECT_EQ(text, "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC");

        // An empty text is a valid string and replaces the old value, unlike the number targets,
        // which keep theirs.
        fromString(text, UTFString());
        EXPECT_EQ(text, "");
    }

    TEST(FromString, UnicodeNumbersReadLikeTheirBytes)
    {
        cVector2 v(7, 8);
        fromString(v, UTFString(L"12\u00a034"));  // a no-break space is no separator
        EXPECT_EQ(v, cVector2(7, 8));
        fromString(v, UTFString(L"12 34"));
        EXPECT_EQ(v, cVector2(12, 34));
    }
}
