/*
 * Checks the translation table: each test writes a strings file, mounts it, loads it into a
 * cStringManager and looks texts up through the global instance. An entry pairs a text with its
 * translation; a text without an entry comes back as itself. The tests also fix which entry wins
 * when a text occurs twice, and how incomplete entries are reported.
 */
#include "tezXmlTestEnvironment.h"

#include "utils/tezStringManager.h"
#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace tez::test
{
    namespace
    {
        const std::string kStringsFile = "common/strings.xml";

        class cStringManagerTest : public cXmlTest
        {
        protected:
            // Returns a reference, which for an unknown key is _key itself. A result obtained from
            // a temporary must therefore be used within the same expression.
            const UTFString& translate(const UTFString& _key) const
            {
                return iStringManager::getInstance()->getString(_key);
            }
        };
    }

    TEST_F(cStringManagerTest, TranslationsReplaceKeysAndUntranslatedKeysComeBackThemselves)
    {
        write(kStringsFile, R"(<strings>
  <s><text>Play</text><translation>Spielen</translation></s>
  <s><text>Quit</text><translation>
      Leave the
      game   now
  </translation></s>
  <s><text></text><translation>nothing</translation></s>
  <s><text>Blank</text><translation/></s>
</strings>)");
        mount();
        cStringManager strings;
        strings.load();

        EXPECT_EQ(UTFString("Spielen"), translate("Play"));
        // Line breaks and runs of spaces become single spaces, and those at both ends are cut.
        EXPECT_EQ(UTFString("Leave the game now"), translate("Quit"));
        EXPECT_EQ(UTFString("nothing"), translate(""));
        // An empty translation is still a translation, so the key does not come back; an empty
        // text is likewise a valid key.
        EXPECT_TRUE(translate("Blank").empty());

        const UTFString unknown("play");
        // Compares addresses: the caller's own object is returned, not a copy. Keys are
        // case-sensitive, so "play" does not find "Play".
        EXPECT_EQ(&unknown, &translate(unknown));
        const std::vector<std::string> lines = mLog.lines();
        EXPECT_TRUE(lines.end() == std::find_if(lines.begin(), lines.end(), [](const std::string& _line) {
                        return _line.rfind("Error: ", 0) == 0;
                    }));
    }

    TEST_F(cStringManagerTest, LaterEntriesInChildOrderWin)
    {
        // Child order is by element name first: "a" comes before "b".
        write(kStringsFile, R"(<strings>
  <b><text>Key</text><translation>from b</translation></b>
  <a><text>Key</text><translation>from a</translation></a>
  <a><text>Other</text><translation>first a</translation></a>
  <a><text>Other</text><translation>second a</translation></a>
</strings>)");
        mount();
        cStringManager strings;
        strings.load();

        // The "a" entries are read first and "b" overwrites them, although "b" stands first in the
        // file. Among elements of the same name the file order decides.
        EXPECT_EQ(UTFString("from b"), translate("Key"));
        EXPECT_EQ(UTFString("second a"), translate("Other"));
    }

    TEST_F(cStringManagerTest, EntriesWithoutTextOrTranslationAreReportedAndSkipped)
    {
        write(kStringsFile, R"(<strings>
  <a><text>Fine</text><translation>ok</translation></a>
  <b><translation>orphan</translation></b>
  <c><text>Lonely</text></c>
  <d><Text>Case</Text><translation>wrong tag</translation></d>
</strings>)");
        mount();
        cStringManager strings;
        strings.load();

        EXPECT_EQ(UTFString("ok"), translate("Fine"));
        EXPECT_EQ(UTFString("Lonely"), translate("Lonely"));
        // Entries are numbered from 0 and skipped ones still count, so "b" is 1 and "d" is 3. The
        // tag <Text> in "d" does not match "text", as tag names are case-sensitive.
        EXPECT_THAT(errors(), ElementsAre("Error: Can't get text tag for string number 1",
                                          "Error: Can't get translation tag for string Lonely",
                                          "Error: Can't get text tag for string number 3"));
    }

    TEST_F(cStringManagerTest, LoadingAgainAddsToTheTable)
    {
        write(kStringsFile, R"(<strings><s><text>One</text><translation>1</translation></s></strings>)");
        mount();
        cStringManager strings;
        strings.load();
        // The second load meets the same key again and must leave its translation usable.
        strings.load();
        EXPECT_EQ(UTFString("1"), translate("One"));
    }
}
