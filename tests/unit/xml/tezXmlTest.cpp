/*
 * Checks how XML documents are read into cXml trees: child order, typed values, inheritance
 * through "copy" attributes, and the error lines that failed reads leave in the log. Most tests
 * write their files, mount the folder and then fetch a root by name; mounting comes after the
 * writing because the folder's files are indexed at that moment. The others hand bytes straight to
 * cXml::parse through a memory stream. Log, manager and folder belong to the fixture and are new
 * for each test, so a test can compare the complete list of errors with what it expects.
 */
#include "tezXmlTestEnvironment.h"

#include "utils/tezXml.h"
#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace std::string_literals;

namespace tez::test
{
    namespace
    {
        // The stream has a buffer of its own, so it stays valid after _bytes is gone.
        Ogre::DataStreamPtr streamOf(const std::string& _name, const std::string& _bytes)
        {
            Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(_name, _bytes.size()));
            std::static_pointer_cast<Ogre::MemoryDataStream>(stream)->write(_bytes.data(), _bytes.size());
            // Writing leaves the position at the end; without the rewind a reader would find no
            // bytes.
            stream->seek(0);
            return stream;
        }

        // An ASSERT macro needs a function that returns void, so a missing child is recorded as a
        // failure here and the result stays null unless getChild set it.
        iXml* child(iXml* _parent, const std::string& _name)
        {
            iXml* found = nullptr;
            EXPECT_TRUE(_parent->getChild(_name, found)) << "no child " << _name;
            return found;
        }

        // The attributes of an element as "name=value" lines, for whole-element comparisons.
        std::vector<std::string> attributes(iXml* _element)
        {
            // The cast to a reference throws std::bad_cast for an element that is not a cXml,
            // which fails the test instead of reading through a wrong type.
            const cXml& element = dynamic_cast<cXml&>(*_element);
            std::vector<std::string> found;
            for (auto it = element.beginAttributes(); it != element.endAttributes(); ++it)
                found.push_back(it->first + "=" + it->second);
            return found;
        }

        // Button has attributes, text and a child element, so a test that copies it can tell which
        // of the three are inherited.
        const std::string kCommon = R"(<Common>
  <Button Width="10" Height="20">prototype text<Sounds Click="a"/></Button>
</Common>)";
    }

    TEST_F(cXmlTest, ChildrenAreOrderedByNameThenByDocumentOrder)
    {
        write("order.xml", R"(<r><b n="1"/><a n="2"/><b n="3"/></r>)");
        mount();
        iXml* root = document("order.xml");

        std::vector<std::string> seen;
        iXml* element = nullptr;
        String name;
        // The loop ends when getChild finds no element at the index. Here it visits a (n=2) first
        // although b (n=1) stands before it in the file, and the two b elements keep their order
        // in the document.
        for (UInt i = 0; root->getChild(i, element, &name); ++i)
            seen.push_back(name + element->getAttribute("n"));
        EXPECT_THAT(seen, ElementsAre("a2", "b1", "b3"));
        EXPECT_FALSE(root->getChild(3, element));

        XmlList bs;
        EXPECT_EQ(2u, root->getChildren("b", bs));
        ASSERT_EQ(2u, bs.size());
        EXPECT_EQ("3", bs[1]->getAttribute("n"));
        EXPECT_EQ(3u, root->getChildCount());
        EXPECT_EQ(3u, root->countChildren());
        EXPECT_EQ(2u, root->getChildCount("b"));
        // Names are matched with their case: "B" does not find the two "b" children.
        EXPECT_EQ(0u, root->getChildCount("B"));
    }

    TEST_F(cXmlTest, ElementsKeepAttributesAndCondensedTextAndRootTakesDocumentName)
    {
        // Attribute and text are treated differently: in the attribute the entity is decoded but
        // both spaces after it stay, while the element's text loses its outer white space and each
        // inner run, line breaks included, becomes one space.
        write("model.xml", "<r>\n<e a=\"x &amp;  y\" b=\"2\">\n   one\n\t two   </e><empty/></r>");
        write("text.xml", "<r>  root  text </r>");
        mount();
        iXml* root = document("model.xml");
        // The root of model.xml has no text of its own and so answers with the document's name;
        // the root of text.xml has text and keeps it.
        EXPECT_EQ("model.xml", root->getValue().asUTF8());
        EXPECT_EQ("root text", document("text.xml")->getValue().asUTF8());

        iXml* element = child(root, "e");
        EXPECT_EQ("one two", element->getValue().asUTF8());
        EXPECT_THAT(attributes(element), ElementsAre("a=x &  y", "b=2"));
        EXPECT_EQ(2u, element->getAttributeCount());
        EXPECT_EQ("", element->getAttribute("missing"));
        EXPECT_TRUE(child(root, "empty")->getValue().empty());
        EXPECT_FALSE(root->finishReading());
    }

    TEST_F(cXmlTest, LineBreaksAreNormalisedAndTheTextEndsAtTheFirstZeroByte)
    {
        cXml root;
        // The s suffix keeps the bytes behind the embedded zero; a plain literal would be cut
        // there and the broken tag would never reach the parser. In the attribute the pair "\r\n"
        // becomes one "\n", and so does the single "\r".
        const Bool parsed = root.parse(streamOf("breaks.xml", "<r a=\"1\r\n2\r3\"/>\0<broken"s),
                            TIXML_ENCODING_UTF8);
        EXPECT_TRUE(parsed);
        EXPECT_EQ("1\n2\n3", root.getAttribute("a"));
        EXPECT_THAT(errors(), IsEmpty());
    }

    TEST_F(cXmlTest, RecursiveAndAttributeQueriesWalkChildOrder)
    {
        write("tree.xml", R"(<r><x id="1" k="a"><x id="2" k="b"/></x><y><x id="3" k="a"/></y><x id="4"/></r>)");
        mount();
        iXml* root = document("tree.xml");

        XmlList list;
        // Matches among the direct children come first, 1 and 4, then the deeper ones in child
        // order: 2 inside the first x, and 3 inside y, which sorts after x.
        EXPECT_EQ(4u, root->getChildrenRecursive("x", list));
        std::vector<std::string> ids;
        for (iXml* element : list)
            ids.push_back(element->getAttribute("id"));
        EXPECT_THAT(ids, ElementsAre("1", "4", "2", "3"));

        XmlList matching;
        cXml& tree = dynamic_cast<cXml&>(*root);
        // Only direct children are considered: the x with id 3 also has k="a", but it lies inside
        // y and is not found.
        EXPECT_EQ(0u, tree.getChildrenByAttributes("x", {{"k", "a"}}, matching));
        ASSERT_EQ(1u, matching.size());
        EXPECT_EQ("1", matching[0]->getAttribute("id"));
        matching.clear();
        // An empty filter accepts every direct child of the name, so x 1 and x 4 are both listed,
        // though x 4 has no k at all.
        tree.getChildrenByAttributes("x", {}, matching);
        EXPECT_EQ(2u, matching.size());
    }

    TEST_F(cXmlTest, TypedReadersConvertOnlyNonEmptyTextAndTextReadersCopyAlways)
    {
        write("values.xml", R"(<r><f>2.5</f><i>-7</i><u>12</u><b>yes</b><empty/><word>abc</word>
            <v>3 4</v><c>0xff102030</c><rect>1 2 3 4</rect><d>0.25</d><t>  héllo  </t></r>)");
        mount();
        const iXml* root = document("values.xml");

        // The numbers and the flag start with values other than those expected, so a reader that
        // returned true without storing anything would fail.
        Float f = 1;
        EXPECT_TRUE(root->getChildValue("f", f));
        EXPECT_FLOAT_EQ(2.5f, f);
        Int i = 0;
        EXPECT_TRUE(root->getChildValue("i", i));
        EXPECT_EQ(-7, i);
        UInt u = 0;
        EXPECT_TRUE(root->getChildValue("u", u));
        EXPECT_EQ(12u, u);
        Bool b = false;
        EXPECT_TRUE(root->getChildValue("b", b));
        EXPECT_TRUE(b);
        double d = 0;
        EXPECT_TRUE(root->getChildValue("d", d));
        EXPECT_DOUBLE_EQ(0.25, d);
        cVector2 v;
        EXPECT_TRUE(root->getChildValue("v", v));
        EXPECT_EQ(cVector2(3, 4), v);
        Color c;
        EXPECT_TRUE(root->getChildValue("c", c));
        // The first byte of the text 0xff102030 is alpha; red, green and blue follow as 0x10, 0x20
        // and 0x30.
        EXPECT_EQ(Color(0x10 / 255.f, 0x20 / 255.f, 0x30 / 255.f, 1), c);
        cRect r;
        EXPECT_TRUE(root->getChildValue("rect", r));
        EXPECT_EQ(cRect(1, 2, 3, 4), r);

        // An empty child keeps the target; a missing one keeps it and says so.
        Int kept = 42;
        EXPECT_TRUE(root->getChildValue("empty", kept));
        EXPECT_EQ(42, kept);
        // The result says only that the child exists, not that its text was a number: "abc" gives
        // true and still leaves 42 in place.
        EXPECT_TRUE(root->getChildValue("word", kept));
        EXPECT_EQ(42, kept);
        EXPECT_FALSE(root->getChildValue("missing", kept));
        EXPECT_EQ(42, kept);
        Color keptColor(0.5f, 0.5f, 0.5f, 0.5f);
        EXPECT_TRUE(root->getChildValue("empty", keptColor));
        EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 0.5f), keptColor);

        // Text differs from numbers here: an empty child overwrites the old string with an empty
        // one, and only a missing child leaves it alone.
        UTFString text = "old";
        EXPECT_TRUE(root->getChildValue("empty", text));
        EXPECT_TRUE(text.empty());
        EXPECT_TRUE(root->getChildValue("t", text));
        EXPECT_EQ(UTFString(L"h\u00e9llo"), text);
        String bytes = "old";
        EXPECT_TRUE(root->getChildValue("t", bytes));
        // The same condensed text as above, this time as UTF-8, where the accented letter takes
        // two bytes.
        EXPECT_EQ("h\xc3\xa9llo", bytes);
        bytes = "old";
        EXPECT_FALSE(root->getChildValue("missing", bytes));
        EXPECT_EQ("old", bytes);
    }

    TEST_F(cXmlTest, CopyInheritsFromAnotherFileAndOwnContentWins)
    {
        write("common.xml", kCommon);
        write("layout.xml", R"(<Layout>
  <Ok copy="common.xml|Button" Height="30"><Sounds Hover="b"/></Ok>
  <Twice copy="common.xml|Button"><Sounds Hover="b"/><Sounds Hover="c"/></Twice>
</Layout>)");
        mount();
        iXml* layout = document("layout.xml");

        // Ok gets Width=10 from the prototype and keeps its own Height=30 over the inherited 20.
        // Its Sounds is laid over the copied Sounds, which leaves one child holding the attributes
        // of both.
        iXml* ok = child(layout, "Ok");
        EXPECT_THAT(attributes(ok), ElementsAre("Height=30", "Width=10"));
        ASSERT_EQ(1u, ok->getChildCount());
        EXPECT_THAT(attributes(child(ok, "Sounds")), ElementsAre("Click=a", "Hover=b"));
        // Text is not inherited.
        EXPECT_TRUE(ok->getValue().empty());

        // Children of one name are paired by position: the first own Sounds joins the only copied
        // one, and the second finds no partner and stays as written, without Click.
        XmlList sounds;
        child(layout, "Twice")->getChildren("Sounds", sounds);
        ASSERT_EQ(2u, sounds.size());
        EXPECT_THAT(attributes(sounds[0]), ElementsAre("Click=a", "Hover=b"));
        EXPECT_THAT(attributes(sounds[1]), ElementsAre("Hover=c"));
        EXPECT_THAT(errors(), IsEmpty());

        // The prototype's file stays loaded with the layout.
        Ogre::ResourcePtr common = mManager.getResourceByName("common.xml", "GameData");
        ASSERT_TRUE(common);
        EXPECT_TRUE(common->isLoaded());
    }

    TEST_F(cXmlTest, EveryElementKnowsTheDocumentItWasReadIntoEvenWhenCopied)
    {
        write("common.xml", kCommon);
        write("dialogs/layout.xml", R"(<Layout><Panel><Ok copy="common.xml|Button"/></Panel></Layout>)");
        mount();
        iXml* layout = document("dialogs/layout.xml");

        iXml* ok = child(child(layout, "Panel"), "Ok");
        // Sounds came along with the copied Button, yet it names the layout that received it,
        // folder included.
        for (iXml* element : {layout, ok, child(ok, "Sounds")})
            EXPECT_EQ("dialogs/layout.xml", element->getDocumentName());
        // The prototype's own elements still name common.xml, so the copy did not alter its
        // source.
        EXPECT_EQ("common.xml", child(child(document("common.xml"), "Button"), "Sounds")->getDocumentName());
        EXPECT_EQ("", cXml().getDocumentName()) << "an element read from no document";
    }

    TEST_F(cXmlTest, CopyPathsWalkFirstChildrenAndSeparatorsOnlyNameTheRoot)
    {
        // Both A and B occur twice, so a path that went on to a later sibling would give x=second
        // or fail inside the second A.
        write("common.xml", R"(<c top="1"><A><B x="first"/><B x="second"/></A><A><C y="no"/></A></c>)");
        // In a raw literal the backslashes reach the file as typed, so Back has a leading
        // separator and a doubled one, and both are skipped. A path of separators alone, as in
        // Whole, stands for the root. Own names its own file and Local names none; both search the
        // document being read.
        write("paths.xml", R"(<r>
  <Slash copy="common.xml|A/B"/><Back copy="common.xml|\A\\B"/><Whole copy="common.xml|/"/>
  <Here><P p="1"/></Here><Own copy="paths.xml|Here/P"/><Local copy="Here\P"/>
</r>)");
        mount();
        iXml* root = document("paths.xml");

        EXPECT_THAT(attributes(child(root, "Slash")), ElementsAre("x=first"));
        EXPECT_THAT(attributes(child(root, "Back")), ElementsAre("x=first"));
        iXml* whole = child(root, "Whole");
        EXPECT_THAT(attributes(whole), ElementsAre("top=1"));
        EXPECT_EQ(2u, whole->getChildCount("A"));
        EXPECT_EQ(2u, child(whole, "A")->getChildCount("B"));
        EXPECT_THAT(attributes(child(root, "Own")), ElementsAre("p=1"));
        EXPECT_THAT(attributes(child(root, "Local")), ElementsAre("p=1"));
        EXPECT_THAT(errors(), IsEmpty());
    }

    TEST_F(cXmlTest, OnlyTheAlreadyReadPartOfTheSameFileCanBeCopied)
    {
        // Elements are read in document order, and a copy is resolved when its element is reached.
        // Early finds no Proto yet and stays empty, while Late finds it complete with its Inner
        // child.
        write("order.xml", R"(<r><Early copy="Proto"/><Proto v="1"><Inner/></Proto><Late copy="Proto"/></r>)");
        mount();
        iXml* root = document("order.xml");

        EXPECT_EQ(0u, child(root, "Early")->getAttributeCount());
        EXPECT_THAT(attributes(child(root, "Late")), ElementsAre("v=1"));
        EXPECT_EQ(1u, child(root, "Late")->getChildCount("Inner"));
        EXPECT_THAT(errors(), ElementsAre("Error: Xml parsing error (order.xml) : 'copy'='Proto' xml-path is not resolved"));
    }

    TEST_F(cXmlTest, CopyingTheElementOrAnAncestorIsReportedAndCopiesNothing)
    {
        // Inner names its parent, Loop names the root and Me names itself. All three sources are
        // still being read when the copy is resolved, so each one is refused, and Me keeps the
        // attribute written on it.
        write("self.xml", R"(<r a="1">
  <Outer o="1"><Inner copy="Outer"/></Outer>
  <Loop copy="self.xml|/"/>
  <Me m="1" copy="Me"/>
</r>)");
        mount();
        iXml* root = document("self.xml");

        iXml* outer = child(root, "Outer");
        EXPECT_EQ(0u, child(outer, "Inner")->getAttributeCount());
        EXPECT_EQ(1u, outer->getChildCount());
        EXPECT_EQ(0u, child(root, "Loop")->getAttributeCount());
        EXPECT_THAT(attributes(child(root, "Me")), ElementsAre("m=1"));
        EXPECT_THAT(errors(), ElementsAre(
            "Error: Xml parsing error (self.xml) : 'copy'='Outer' xml-path is not resolved",
            "Error: Xml parsing error (self.xml) : 'copy'='self.xml|/' xml-path is not resolved",
            "Error: Xml parsing error (self.xml) : 'copy'='Me' xml-path is not resolved"));
    }

    TEST_F(cXmlTest, CopyingFromInsideTheElementItselfCopiesASnapshot)
    {
        // Derived inherits P(X) > P(S) > P(s) > Q; its own P then names the inherited S,
        // which lies inside it. Copied in place, S would gain the Q it is giving away
        // while being walked, and X would receive that Q as well.
        write("inner.xml", R"(<r><Base><P a="X"><P a="S"><P a="s"><Q/></P></P></P></Base>
            <Derived copy="Base"><P copy="Derived/P/P"/></Derived></r>)");
        mount();
        iXml* x = child(child(document("inner.xml"), "Derived"), "P");

        // X takes a=S from the snapshot, and its child S is laid over with s: a becomes s, the P
        // it already had stays, and Q is added. X itself must not have a Q.
        EXPECT_THAT(attributes(x), ElementsAre("a=S"));
        ASSERT_EQ(1u, x->getChildCount());
        iXml* s = child(x, "P");
        EXPECT_THAT(attributes(s), ElementsAre("a=s"));
        EXPECT_EQ(1u, s->getChildCount("P"));
        EXPECT_EQ(1u, s->getChildCount("Q"));
        EXPECT_THAT(errors(), IsEmpty());
    }

    TEST_F(cXmlTest, MutualCopiesBetweenFilesAreReportedAndNotFollowed)
    {
        // Reading a.xml reaches X, which loads b.xml, whose Y points back into the unfinished
        // a.xml. That link is dropped with two errors and Y keeps b=1; reading then returns to X,
        // which copies Y and ends with both attributes.
        write("a.xml", R"(<r><X copy="b.xml|Y" a="1"/></r>)");
        write("b.xml", R"(<r><Y copy="a.xml|X" b="1"/></r>)");
        mount();
        iXml* a = document("a.xml");

        EXPECT_THAT(attributes(child(a, "X")), ElementsAre("a=1", "b=1"));
        EXPECT_THAT(errors(), ElementsAre(
            "Error: Xml parsing error (b.xml) : 'copy'='a.xml|X' xml-path is not resolved",
            "Error: Unresolved mutual cyclic links of 'copy' attributes. 'a.xml' in parsing progress now, "
            "but from other 'b.xml' xml-file trying to resolve 'copy' attribute."));
    }

    TEST_F(cXmlTest, EmptyCopiesChangeNothingAndReportNothing)
    {
        write("common.xml", kCommon);
        // A bar with nothing after it selects no element, unlike "common.xml|/", which copies the
        // whole root.
        write("empty.xml", R"(<r><A copy="" a="1"/><B copy="common.xml|"/><C copy="|"/></r>)");
        mount();
        iXml* root = document("empty.xml");

        EXPECT_THAT(attributes(child(root, "A")), ElementsAre("a=1"));
        EXPECT_EQ(0u, child(root, "B")->getAttributeCount());
        EXPECT_EQ(0u, child(root, "B")->getChildCount());
        EXPECT_EQ(0u, child(root, "C")->getAttributeCount());
        EXPECT_THAT(errors(), IsEmpty());
    }

    TEST_F(cXmlTest, UnresolvedPathIsReported)
    {
        write("common.xml", kCommon);
        write("missing.xml", R"(<r><A copy="common.xml|Button/Nope" a="1"/></r>)");
        mount();

        // Button exists and only the last step of the path fails, but nothing is taken from Button
        // either: Width and Height are absent.
        EXPECT_THAT(attributes(child(document("missing.xml"), "A")), ElementsAre("a=1"));
        EXPECT_THAT(errors(), ElementsAre(
            "Error: Xml parsing error (missing.xml) : 'copy'='common.xml|Button/Nope' xml-path is not resolved"));
    }

    TEST_F(cXmlTest, CopyFromAMissingFileThrowsAndTheDocumentLeavesTheRegistry)
    {
        // No file was written, so the mounted folder is empty and nowhere.xml cannot be found.
        mount();
        const std::string text = R"(<r><A copy="nowhere.xml|B"/></r>)";
        cXml first;
        // Unlike an unresolved path, a missing file is not just logged: the exception leaves
        // parse.
        EXPECT_THROW(first.parse(streamOf("doc.xml", text), TIXML_ENCODING_UTF8), Ogre::FileNotFoundException);

        // Were "doc.xml" still entered, reading it again would report a cycle.
        cXml second;
        EXPECT_TRUE(second.parse(streamOf("doc.xml", "<r/>"), TIXML_ENCODING_UTF8));
        EXPECT_FALSE(mLog.contains("Unresolved mutual cyclic links"));
    }

    TEST_F(cXmlTest, ParseErrorsAreLoggedAndLeaveAnEmptyDocument)
    {
        // The text ends at the first zero byte, which here follows directly after "<", so the
        // parser meets no element. The s suffix keeps these zeros in the string.
        const std::string utf16 = "\xff\xfe<\0r\0/\0>\0"s;
        write("utf16.xml", utf16);
        write("broken.xml", "<r><a></r>");
        write("blank.xml", "");
        mount();

        iXml* wide = document("utf16.xml");
        EXPECT_EQ(0u, wide->getChildCount());
        EXPECT_EQ("utf16.xml", wide->getValue().asUTF8());
        iXml* broken = document("broken.xml");
        // The parser had already opened r and a when it met the wrong end tag; none of that
        // partial tree is kept.
        EXPECT_EQ(0u, broken->getChildCount());
        // Called only for the error line that loading leaves; the returned root is not needed.
        document("blank.xml");

        const std::vector<std::string> found = errors();
        ASSERT_EQ(3u, found.size());
        EXPECT_EQ("Error: Error while parsing 'utf16.xml' xml: Error document empty.. Check encoding!", found[0]);
        // Only the start of this message is compared, so the parser's own wording may vary. The
        // encoding hint must appear for the UTF-16 file alone.
        EXPECT_EQ(0u, found[1].find("Error: Error while parsing 'broken.xml' xml: "));
        EXPECT_EQ(std::string::npos, found[1].find("Check encoding"));
        EXPECT_EQ("Error: Error while parsing 'blank.xml' xml: Error document empty.", found[2]);

        cXml direct;
        EXPECT_FALSE(direct.parse(streamOf("direct.xml", "<a><b></a>"), TIXML_ENCODING_UTF8));
    }

    TEST_F(cXmlTest, BytesThatAreNotUtf8AreReplacedAndReported)
    {
        cXml root;
        // Invalid bytes do not make parse fail: the single byte 0xa9 becomes U+FFFD, which gives
        // c, a, f, U+FFFD and "!", five units in all.
        EXPECT_TRUE(root.parse(streamOf("latin.xml", "<r>caf\xa9!</r>"), TIXML_ENCODING_UTF8));
        const UTFString& value = root.getValue();
        ASSERT_EQ(5u, value.size());
        EXPECT_EQ(0xFFFDu, value[3]);
        EXPECT_EQ(UTFString::code_point('!'), value[4]);
        EXPECT_TRUE(mLog.contains("Error: Xml 'latin.xml' is not valid UTF-8"));

        EXPECT_EQ(2u, cXml::decodeUtf8("\xf0\x9f\x98\x80").size());   // one surrogate pair
        EXPECT_EQ(0xFFFDu, cXml::decodeUtf8("\xc0\xaf")[0]);          // overlong
        EXPECT_EQ(0xFFFDu, cXml::decodeUtf8("\xed\xa0\x80")[0]);      // a surrogate's own code
    }

    TEST_F(cXmlTest, ResourcesAreNeverManualAndUnloadingFreesTheTree)
    {
        write("res.xml", "<r/>");
        mount();

        // The last argument asks for a manually loaded resource; the manager resets it and logs a
        // line about that.
        Ogre::ResourcePtr manual = mManager.createResource("manual.xml", "GameData", true);
        EXPECT_FALSE(manual->isManuallyLoaded());
        EXPECT_TRUE(mLog.contains("Xml manual.xml was requested with isManual=true, but this is not applicable "
                                  "for xml's; the flag has been reset to false"));
        EXPECT_TRUE(Ogre::ResourceGroupManager::getSingleton()._getResourceManager("Xml") == &mManager);

        XmlResourcePtr resource = cXmlManager::getXmlResource("res.xml");
        ASSERT_NE(nullptr, resource->getXml());
        EXPECT_EQ(0u, resource->getSize());
        // Default construction followed by assignment also exercises the pointer type's assignment
        // operator; a second request for the name must give the same resource, not another one.
        XmlResourcePtr same;
        same = cXmlManager::getXmlResource("res.xml");
        EXPECT_EQ(resource.get(), same.get());
        // The resource object outlives its content: the pointer held here stays usable, and only
        // getXml turns null.
        resource->unload();
        EXPECT_EQ(nullptr, resource->getXml());
        EXPECT_THROW(cXmlManager::getXmlResource("absent.xml"), Ogre::FileNotFoundException);
    }
}
