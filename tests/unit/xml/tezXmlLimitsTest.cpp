// Hostile documents: nesting too deep for a recursive parser and "copy"
// attributes that multiply a small file into millions of elements.
#include "tezXmlTestEnvironment.h"

#include "utils/tezXml.h"
#include "utils/tezXmlNesting.h"
#include <chrono>
#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace tez::test
{
    namespace
    {
        Ogre::DataStreamPtr borrowedStreamOf(const std::string& _name, const std::string& _bytes)
        {
            return Ogre::DataStreamPtr(new Ogre::MemoryDataStream(
                _name, const_cast<char*>(_bytes.data()), _bytes.size(), false, true));
        }

        std::string nested(size_t _levels)
        {
            std::string text;
            text.reserve(_levels * 7);
            for (size_t i = 0; i < _levels; ++i)
                text += "<a>";
            for (size_t i = 0; i < _levels; ++i)
                text += "</a>";
            return text;
        }

        // Each level copies the one before twice: 2^_levels elements from a
        // file of a few hundred bytes.
        std::string copyBomb(int _levels)
        {
            std::string text = "<r><l0 v=\"1\"/>";
            for (int i = 1; i <= _levels; ++i)
            {
                const std::string previous = "l" + std::to_string(i - 1);
                text += "<l" + std::to_string(i) + "><x copy=\"" + previous + "\"/><y copy=\"" + previous +
                        "\"/></l" + std::to_string(i) + ">";
            }
            return text + "</r>";
        }

        size_t depthOf(const cXml& _element)
        {
            size_t deepest = 0;
            for (auto it = _element.beginChildren(); it != _element.endChildren(); ++it)
                deepest = std::max(deepest, depthOf(*it->second));
            return deepest + 1;
        }

        // How deep TinyXML's own tree of _node's elements goes, also for the
        // part it built before an error.
        size_t parsedDepth(const TiXmlNode& _node)
        {
            size_t deepest = 0;
            for (const TiXmlNode* child = _node.FirstChild(); child; child = child->NextSibling())
                deepest = std::max(deepest, parsedDepth(*child));
            return deepest + (_node.ToElement() ? 1 : 0);
        }

        size_t countWithAttribute(iXml& _element, const std::string& _name)
        {
            size_t count = _element.getAttribute(_name).empty() ? 0 : 1;
            iXml* child = nullptr;
            for (UInt i = 0; _element.getChild(i, child); ++i)
                count += countWithAttribute(*child, _name);
            return count;
        }
    }

    TEST(XmlNesting, MeasuresElementsAsTheParserNestsThem)
    {
        struct sCase
        {
            const char* text;
            size_t depth;
        };
        const sCase cases[] = {
            {"", 0},
            {"<a/>", 1},
            {"<?xml version=\"1.0\"?><a><b/><b><c>x</c></b></a>", 3},
            {"<a><!-- <b><b><b> --></a>", 1},
            {"<a><![CDATA[<b><b><b>]]></a>", 1},
            {"<a x=\"<b><b>\" y='/>'><b/></a>", 2},
            {"<a><!DOCTYPE <b>><b/></a>", 2},
            {"<a>text<b>more</b>tail</a><b><c/></b>", 2},
            // The parser stops at a wrong end tag and reads nothing after it.
            {"<a></b><c><c><c></c></c></c></a>", 1},
            // A lead byte swallows the quote and the ">" after it: the value runs on.
            {"<a x=\"\xE0\"><b/>\"><b><c/></b></a>", 3},
            // A character reference runs to the first ";", over the quote.
            {"<a x=\"&#x\"><b/>\"/><c x41;\"><d><e/></d></a>", 3},
        };
        for (const sCase& c : cases)
        {
            EXPECT_EQ(c.depth, measureXmlNesting(c.text, 256)) << c.text;
            TiXmlDocument parsed;
            parsed.Parse(c.text, nullptr, TIXML_ENCODING_UTF8);
            EXPECT_EQ(c.depth, parsedDepth(parsed)) << c.text;
        }
        EXPECT_EQ(257u, measureXmlNesting(nested(300000), 256));
    }

    TEST_F(cXmlTest, DocumentsNestedTooDeeplyAreRefusedBeforeParsing)
    {
        for (size_t levels : {size_t(257), size_t(20000), size_t(300000)})
        {
            mLog.clear();
            cXml root;
            EXPECT_FALSE(root.parse(borrowedStreamOf("deep.xml", nested(levels)), TIXML_ENCODING_UTF8)) << levels;
            EXPECT_EQ(0u, root.getChildCount());
            EXPECT_EQ(UTFString("deep.xml"), root.getValue());
            ASSERT_EQ(1u, errors().size());
            EXPECT_THAT(errors()[0], HasSubstr("'deep.xml' nests deeper than 256 levels"));
        }

        cXml deepest;
        EXPECT_TRUE(deepest.parse(borrowedStreamOf("deep.xml", nested(256)), TIXML_ENCODING_UTF8));
        EXPECT_EQ(256u, depthOf(deepest));
    }

    TEST_F(cXmlTest, CopiesThatMultiplyADocumentAreCappedAndRefused)
    {
        const std::string bomb = copyBomb(24);
        ASSERT_LT(bomb.size(), 1000u);
        write("bomb.xml", bomb);
        mount();

        iXml* root = document("bomb.xml");
        EXPECT_EQ(0u, root->getChildCount());
        ASSERT_EQ(1u, errors().size());
        EXPECT_THAT(errors()[0], HasSubstr("'bomb.xml' grows past 100000 elements"));

        // Fourteen levels (about 65000 elements) stay below the cap and are read whole.
        cXml small;
        EXPECT_TRUE(small.parse(borrowedStreamOf("small.xml", copyBomb(14)), TIXML_ENCODING_UTF8));
        iXml* last = nullptr;
        ASSERT_TRUE(small.getChild("l14", last));
        EXPECT_EQ(16384u, countWithAttribute(*last, "v"));
    }
    // Children of one name are read, and copied, each in the same time
    // whatever their number: 45000 read and 45000 copied, near the cap, take
    // a moment. A reader that walked every earlier child of the name for
    // each new one took over a minute; the bound leaves room for a loaded
    // machine.
    TEST_F(cXmlTest, ManyChildrenOfOneNameAreReadAndCopiedInLinearTime)
    {
        const int count = 45000;
        std::string text = "<r><a>";
        for (int i = 0; i < count; ++i)
            text += "<p v=\"" + std::to_string(i) + "\"/>";
        text += "</a><b copy=\"a\"><p w=\"own\"/></b></r>";

        const auto start = std::chrono::steady_clock::now();
        cXml root;
        ASSERT_TRUE(root.parse(borrowedStreamOf("many.xml", text), TIXML_ENCODING_UTF8));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));

        for (const char* name : {"a", "b"})
        {
            SCOPED_TRACE(name);
            iXml* element = nullptr;
            ASSERT_TRUE(root.getChild(name, element));
            XmlList children;
            ASSERT_EQ(UInt(count), element->getChildren("p", children));
            EXPECT_EQ("0", children.front()->getAttribute("v"));
            EXPECT_EQ(std::to_string(count - 1), children.back()->getAttribute("v"));
        }
        // The copy's own child overlays the first of the copied ones.
        iXml* copied = nullptr;
        ASSERT_TRUE(root.getChild("b", copied));
        XmlList children;
        copied->getChildren("p", children);
        EXPECT_EQ("own", children.front()->getAttribute("w"));
        EXPECT_EQ("0", children.front()->getAttribute("v"));
        EXPECT_EQ("", children[1]->getAttribute("w"));
    }
}
