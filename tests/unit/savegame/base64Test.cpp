/*
 * Checks base64Encode and base64Decode against known pairs, over all 256 byte values, and with
 * text that must be refused. Decoding accepts a last group without its padding, but throws a
 * tez::String for other malformed text rather than returning the part it could read.
 */
#include "Data/Base64.h"

#include <gtest/gtest.h>

namespace
{
    // Passes the size along with the data, so zero bytes are encoded instead of ending the input.
    tez::String encode(const tez::String& _bytes)
    {
        return base64Encode(_bytes.data(), static_cast<tez::UInt>(_bytes.size()));
    }
}

TEST(Base64, Rfc4648TestVectorsHoldBothWays)
{
    const std::pair<tez::String, tez::String> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& v : vectors)
    {
        EXPECT_EQ(v.second, encode(v.first)) << v.first;
        EXPECT_EQ(v.first, base64Decode(v.second)) << v.second;
    }
}

TEST(Base64, UsesTheWholeAlphabetAndKeepsEveryByteValue)
{
    // FB FF 00 splits into the 6-bit values 62, 63, 60 and 0, which reaches the last two
    // characters of the alphabet, + and /.
    EXPECT_EQ("+/8A", encode(tez::String("\xFB\xFF\x00", 3)));
    EXPECT_EQ(tez::String("\x00\xFF", 2), base64Decode("AP8="));

    tez::String all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    tez::String text = encode(all);
    // 256 bytes are 85 groups of three and one byte over, so 86 groups and 86 * 4 = 344
    // characters.
    EXPECT_EQ(344u, text.size()) << "86 groups of four";
    tez::String back = base64Decode(text);
    EXPECT_EQ(256u, back.size()) << "zero bytes count";
    EXPECT_EQ(all, back);
}

TEST(Base64, ALastGroupWithoutPaddingStillDecodes)
{
    // Two characters carry 12 bits, enough for one byte, so the missing padding loses nothing.
    EXPECT_EQ("f", base64Decode("Zg"));
    EXPECT_EQ("fo", base64Decode("Zm8"));
    EXPECT_EQ("foob", base64Decode("Zm9vYg"));
}

TEST(Base64, TextThatIsNotBase64IsRefusedNotDecodedInPart)
{
    // One leftover character carries only 6 bits and cannot make a byte, which is why it is
    // refused while two or three are accepted.
    const char* refused[] = {
        "Zm9v Zm9v",   // a blank between groups
        "Zm9v\n",      // a line break
        "Zm9v\r\nYmFy",
        "Zm9*",        // outside the alphabet
        "Zm9-",        // the URL-safe alphabet's character
        "Zm9v\xC3\xA9",
        "Zg=x",        // data after the padding
        "Zg==Zm9v",    // a padded group in the middle
        "Z=g=",
        "Zg=",         // padding that does not complete the group
        "Zg===",
        "Z===",
        "====",
        "Zm9vY",       // a last group of one character: a byte was lost
    };
    for (const char* text : refused)
        EXPECT_THROW(base64Decode(text), tez::String) << text;
}

TEST(Base64, ARefusalSaysWhereTheTextWentWrong)
{
    try
    {
        base64Decode("Zm9vY!==");
        FAIL() << "refused";
    }
    catch (const tez::String& e)
    {
        // The position counts from zero: in this text the exclamation mark has index 5.
        EXPECT_NE(tez::String::npos, e.find("character 5")) << e;
    }
}
