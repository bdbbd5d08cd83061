// The typed values of a profile: the file text, round trips, name spaces and
// text that needs escaping.
#include "tezTestProfile.h"

#include "core/tezProfileFilePair.h"

namespace
{
    using namespace tez;
    using namespace tez::test;

    // The tests compare whole files, so no values but their own may be in them. With the sound
    // service present the files also hold MusicVolume, SoundVolume and SaveSettings, so the
    // constructor drops it before a profile is opened.
    class ProfileProperties : public cProfileTest
    {
    protected:
        // No sound service: the profile then holds only what the test sets.
        ProfileProperties() { mSound.reset(); }

        // Ann's property file holding _props.
        String propsFile(const String& _props) const
        {
            return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Props Player=\"Ann\" >" + _props + "</Props>";
        }
    };

    TEST_F(ProfileProperties, AProfileWithoutValuesWritesAnEmptyList)
    {
        open("Ann");
        EXPECT_EQ(readFile("00000001.xml"), propsFile(""));
        EXPECT_EQ(readFile("00000001_b.xml"), propsFile(""));
    }

    TEST_F(ProfileProperties, ValuesAreWrittenByTypeThenNameWithShortNumbers)
    {
        {
            // The calls mix types and names, so the order in the file can't come from the order of
            // setting: "b" is set before "a" and written after it.
            std::unique_ptr<cProfile> ann = open("Ann");
            ann->setBool("flag", true);
            ann->setVector2("pos", cVector2(-1.5f, 2.0f));
            ann->setColor("tint", Color(1.0f, 0.5f, 0.0f, 1.0f));
            ann->setFloat("half", 0.5f);
            ann->setFloat("hundred", 100.0f);
            ann->setUInt16("small", 65535);
            ann->setString("b", "x");
            ann->setString("a", "y");
            ann->setULong("big", 4294967295u);
            ann->setLong("minus", -7);
        }
        // Types come in a fixed order that isn't alphabetical, here Float, Long, ULong, Color,
        // Bool, UInt16, Vector2, String, and names are sorted within each. Whole floats lose their
        // decimals: 100.0f becomes "100".
        EXPECT_EQ(readFile("00000001.xml"),
                  propsFile("<prop Name=\"half\" Val=\"0.5\" Type=\"Float\" />"
                            "<prop Name=\"hundred\" Val=\"100\" Type=\"Float\" />"
                            "<prop Name=\"minus\" Val=\"-7\" Type=\"Long\" />"
                            "<prop Name=\"big\" Val=\"4294967295\" Type=\"ULong\" />"
                            "<prop Name=\"tint\" Val=\"1 0.5 0 1\" Type=\"Color\" />"
                            "<prop Name=\"flag\" Val=\"true\" Type=\"Bool\" />"
                            "<prop Name=\"small\" Val=\"65535\" Type=\"UInt16\" />"
                            "<prop Name=\"pos\" Val=\"-1.5 2\" Type=\"Vector2\" />"
                            "<prop Name=\"a\" Val=\"y\" Type=\"String\" />"
                            "<prop Name=\"b\" Val=\"x\" Type=\"String\" />"));
    }

    TEST_F(ProfileProperties, EveryTypeComesBackAsItWasSaved)
    {
        // Has no short decimal form. Nine significant digits are enough to bring a 32-bit float
        // back unchanged; the comparison below is exact, so a text rounded too far fails.
        const Float third = 100.0f / 3.0f;
        // Six digits would give 1.67772e+07, which reads back as 16777200 and not as 16777215.
        const Float large = 16777215.0f;   // more digits than six
        const String utf8 = "caf\xC3\xA9 \xF0\x9F\x8D\xB0";
        {
            std::unique_ptr<cProfile> ann = open("Ann");
            ann->setFloat("third", third);
            ann->setFloat("large", large);
            // The smallest 32-bit int. It is written as a subtraction because 2147483648 doesn't
            // fit such an int, so a minus sign before it would give a wider or unsigned type.
            ann->setInt("int", -2147483647 - 1);
            ann->setUInt("uint", 4294967295u);
            ann->setLong("long", -123456789);
            // Above 2147483647, so a reader that took it for a signed 32-bit number would lose it;
            // 40000 below does the same for 16 bits.
            ann->setULong("ulong", 3000000000u);
            ann->setColor("color", Color(0.1f, 0.25f, 1.0f, 0.75f));
            ann->setBool("yes", true);
            ann->setBool("no", false);
            ann->setUInt16("uint16", 40000);
            ann->setVector2("vector", cVector2(-0.125f, 1e-3f));
            ann->setString("string", utf8);
            ann->setUTFString("utf", cXml::decodeUtf8(utf8));
        }
        // A new object, so the values come from the file. The block above has to end first, since
        // a second object is refused while one lives.
        std::unique_ptr<cProfile> ann = open("Ann");
        EXPECT_EQ(ann->getFloat("third"), third);
        EXPECT_EQ(ann->getFloat("large"), large);
        EXPECT_EQ(ann->getInt("int"), -2147483647 - 1);
        EXPECT_EQ(ann->getUInt("uint"), 4294967295u);
        EXPECT_EQ(ann->getLong("long"), -123456789);
        EXPECT_EQ(ann->getULong("ulong"), 3000000000u);
        EXPECT_EQ(ann->getColor("color"), Color(0.1f, 0.25f, 1.0f, 0.75f));
        EXPECT_TRUE(ann->getBool("yes"));
        EXPECT_FALSE(ann->getBool("no"));
        EXPECT_EQ(ann->getUInt16("uint16"), 40000);
        EXPECT_EQ(ann->getVector2("vector"), cVector2(-0.125f, 1e-3f));
        EXPECT_EQ(ann->getString("string"), utf8);
        EXPECT_EQ(ann->getUTFString("utf"), cXml::decodeUtf8(utf8));
        EXPECT_TRUE(errorLines().empty());
    }

    TEST_F(ProfileProperties, TheSameNameInTwoTypesIsTwoValues)
    {
        {
            std::unique_ptr<cProfile> ann = open("Ann");
            ann->setInt("x", 3);
            ann->setFloat("x", 0.25f);
        }
        // The type is part of the key, so neither value replaces the other, and a getter of a
        // third type would find nothing under "x".
        EXPECT_EQ(readFile("00000001.xml"), propsFile("<prop Name=\"x\" Val=\"0.25\" Type=\"Float\" />"
                                                      "<prop Name=\"x\" Val=\"3\" Type=\"Int\" />"));
        std::unique_ptr<cProfile> ann = open("Ann");
        EXPECT_EQ(ann->getInt("x"), 3);
        EXPECT_EQ(ann->getFloat("x"), 0.25f);
    }

    TEST_F(ProfileProperties, AGetterAddsTheDefaultWhichIsThenSaved)
    {
        {
            std::unique_ptr<cProfile> ann = open("Ann");
            // Reading a missing value stores its default, and the save then writes it. A mistyped
            // name in a getter thus leaves a new entry in the player's file.
            EXPECT_EQ(ann->getUInt("never"), 0u);
            EXPECT_EQ(ann->getColor("paint"), Color::White);
            EXPECT_EQ(ann->getString("text"), "");
        }
        EXPECT_EQ(readFile("00000001.xml"), propsFile("<prop Name=\"never\" Val=\"0\" Type=\"UInt\" />"
                                                      "<prop Name=\"paint\" Val=\"1 1 1 1\" Type=\"Color\" />"
                                                      "<prop Name=\"text\" Val=\"\" Type=\"String\" />"));
    }

    TEST_F(ProfileProperties, ReadingSkipsUnknownTypesAndStoresDefaultsForBadText)
    {
        // Puts Ann in the list first; the file written next then belongs to her ID 1 and is read
        // when she is opened again.
        open("Ann");
        writeFile("00000001.xml", propsFile("<prop Name=\"a\" Val=\"5\" Type=\"int\" />"
                                            "<prop Name=\"b\" Val=\"5\" Type=\"Integer\" />"
                                            "<prop Name=\"c\" Val=\"abc\" Type=\"Int\" />"
                                            "<prop Name=\"d\" Val=\"1\" Type=\"UInt\" />"
                                            "<prop Name=\"d\" Val=\"2\" Type=\"UInt\" />"
                                            "<prop Name=\"e\" Val=\"zz\" Type=\"Color\" />"
                                            "<item Name=\"f\" Val=\"yes\" Type=\"Bool\" />"
                                            "<prop Name=\"g\" Type=\"String\" />"));
        {
            std::unique_ptr<cProfile> ann = open("Ann");
            ann->setProperty("float", "h", cXml::decodeUtf8("1"));
        }
        // "a" and "b" are gone, as type names are matched exactly, and so is "h". Bad text keeps
        // its entry with the default: "abc" gives 0, "zz" white, "yes" false, and a missing Val an
        // empty string. Of the two "d" the later wins, with 2. The name of the element isn't
        // checked, so the item counts; in the list, an entry of another kind is damage.
        EXPECT_EQ(readFile("00000001.xml"), propsFile("<prop Name=\"c\" Val=\"0\" Type=\"Int\" />"
                                                      "<prop Name=\"d\" Val=\"2\" Type=\"UInt\" />"
                                                      "<prop Name=\"e\" Val=\"1 1 1 1\" Type=\"Color\" />"
                                                      "<prop Name=\"f\" Val=\"false\" Type=\"Bool\" />"
                                                      "<prop Name=\"g\" Val=\"\" Type=\"String\" />"));
    }

    TEST_F(ProfileProperties, NamesAndValuesWithMarkupCharactersSurvive)
    {
        const String name = "Tom \"<&>' Jr";
        // A conforming XML reader turns a raw tab or line break in an attribute into a space, so
        // these have to be written as character references to come back.
        const String text = "a\"b<c&d>e'f\r\ng\th";
        {
            std::unique_ptr<cProfile> tom = open(name);
            tom->setString(text, text);
            tom->setUTFString("u", cXml::decodeUtf8(text));
        }
        for (const char* file : {"profiles.xml", "b_profiles.xml", "00000001.xml", "00000001_b.xml"})
        {
            cXml document;
            EXPECT_TRUE(document.parse(mFiles.openFile(folder() + file), TIXML_ENCODING_UTF8)) << file;
        }
        EXPECT_EQ(cProfile::readCurrentUser(), cXml::decodeUtf8(name));

        std::unique_ptr<cProfile> tom = open(name);
        EXPECT_EQ(namesOf(*tom), std::vector<String>{name});
        EXPECT_EQ(tom->getProfileID(), "00000001");
        EXPECT_EQ(tom->getString(text), text);
        EXPECT_EQ(tom->getUTFString("u"), cXml::decodeUtf8(text));
        EXPECT_TRUE(errorLines().empty());
    }

    TEST(ProfileFilePair, AttributesEscapeMarkupAndLineBreaks)
    {
        // The attribute ends in a space, so attributes can be joined as they are; this is also the
        // space before the closing bracket of a tag in the files.
        EXPECT_EQ(cProfileFilePair::attributeText("Name", "a\"<&>\t\n\r"),
                  "Name=\"a&quot;&lt;&amp;&gt;&#9;&#10;&#13;\" ");
    }
}
