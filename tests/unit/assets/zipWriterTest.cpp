/*
 * Builds small archives in memory with cZipWriter and checks them from two sides. Ogre's own
 * reader opens one from disk and must return the files unchanged, while inspectZip exposes header
 * fields, order and content for the other checks. The sample files are the same on each run, so
 * sizes and methods can be expected exactly. The refusal tests check that a rejected name leaves
 * the writer as it was.
 */
#include "cZipWriter.h"
#include "fileIo.h"
#include "ogreAssetEnvironment.h"
#include "tezTestLog.h"
#include "zipInspector.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <zlib.h>

using assetgen::cZipWriter;
using assetgen::tBytes;

namespace
{
    tBytes bytesOf(const std::string& _text) { return tBytes(_text.begin(), _text.end()); }

    tBytes noise(size_t _size)
    {
        // The standard fixes this generator's output for a given seed, so the bytes are the same
        // on every platform.
        std::mt19937 random(7);
        tBytes bytes(_size);
        for (uint8_t& byte : bytes)
            byte = static_cast<uint8_t>(random());
        return bytes;
    }

    // A file deep in folders that deflates well, an empty file, and one that
    // does not compress at all.
    std::map<std::string, tBytes> sampleFiles()
    {
        // 200 lines of 26 bytes, 5200 in all, with only seven different lines among them.
        std::string text;
        for (int i = 0; i < 200; ++i)
            text += "<s><text>Key " + std::to_string(i % 7) + "</text></s>\n";
        return {{"common/sub/strings.xml", bytesOf(text)},
                {"empty.txt", {}},
                {"noise.bin", noise(1000)}};
    }

    tBytes zipOf(const std::map<std::string, tBytes>& _files)
    {
        cZipWriter writer;
        for (const auto& [name, content] : _files)
            writer.addFile(name, content);
        return writer.build();
    }
}

TEST(ZipWriter, OgreReadsBackEveryFileWithItsFolders)
{
    const std::map<std::string, tBytes> files = sampleFiles();
    // Declared before the archive and so destroyed after it: the archive is released while the
    // folder object still exists.
    tez::test::cTempDir folder;
    const std::string path = folder.path() + "/sample.pack";
    assetgen::writeFile(path, zipOf(files));

    tez::test::tArchivePtr archive = tez::test::openZip(path);
    // Recursive, and files only: the folders show up just as part of the names.
    Ogre::StringVectorPtr names = archive->list(true, false);
    EXPECT_EQ(*names, (Ogre::StringVector{"common/sub/strings.xml", "empty.txt", "noise.bin"}));
    for (const auto& [name, content] : files)
    {
        SCOPED_TRACE(name);
        EXPECT_TRUE(archive->exists(name));
        EXPECT_EQ(tez::test::readEntry(*archive, name), std::string(content.begin(), content.end()));
    }
}

TEST(ZipWriter, HeadersCarryCrcSizesMethodAndFixedTime)
{
    const std::map<std::string, tBytes> files = sampleFiles();
    const std::vector<tez::test::sZipEntry> entries = tez::test::inspectZip(zipOf(files));
    ASSERT_EQ(entries.size(), files.size());
    // 8 is deflate and 0 is stored. The empty file and the noise gain nothing from deflating, so
    // they are expected as they are.
    const std::map<std::string, uint16_t> expectedMethod = {
        {"common/sub/strings.xml", 8}, {"empty.txt", 0}, {"noise.bin", 0}};
    for (const tez::test::sZipEntry& entry : entries)
    {
        SCOPED_TRACE(entry.name);
        const tBytes& content = files.at(entry.name);
        EXPECT_EQ(entry.content, content);
        EXPECT_EQ(entry.size, content.size());
        // inspectZip only compares the two headers' checksums with each other, so the expected
        // value is computed here from the original content.
        EXPECT_EQ(entry.crc, crc32(0, content.data(), static_cast<uInt>(content.size())));
        EXPECT_EQ(entry.method, expectedMethod.at(entry.name));
        EXPECT_EQ(entry.dosDate, (1 << 5) | 1); // 1980-01-01
        EXPECT_EQ(entry.dosTime, 0);
    }
    // Entries come sorted by name, which puts the text file first. Its 5200 bytes must shrink
    // below 1300.
    EXPECT_LT(entries[0].storedSize, entries[0].size / 4);
}

TEST(ZipWriter, FlagsOnlyNamesBeyondAsciiAsUtf8)
{
    cZipWriter writer;
    writer.addFile("caf\xc3\xa9/menu.txt", bytesOf("menu"));
    writer.addFile("plain.txt", bytesOf("plain"));
    const std::vector<tez::test::sZipEntry> entries = tez::test::inspectZip(writer.build());
    ASSERT_EQ(entries.size(), 2u);
    // Bit 11 of the flags marks a UTF-8 name in Zip. The two bytes c3 a9 are one letter beyond
    // ASCII.
    EXPECT_EQ(entries[0].flags, 0x0800) << entries[0].name;
    EXPECT_EQ(entries[1].flags, 0) << entries[1].name;
}

TEST(ZipWriter, SameFilesInAnyOrderGiveTheSameBytesSortedByName)
{
    cZipWriter forward;
    forward.addFile("b/x.txt", bytesOf("x"));
    forward.addFile("a.txt", bytesOf("a"));
    forward.addFile("B.txt", bytesOf("B"));
    cZipWriter backward;
    backward.addFile("B.txt", bytesOf("B"));
    backward.addFile("a.txt", bytesOf("a"));
    backward.addFile("b/x.txt", bytesOf("x"));

    const tBytes archive = forward.build();
    EXPECT_EQ(archive, backward.build());
    std::vector<std::string> order;
    for (const tez::test::sZipEntry& entry : tez::test::inspectZip(archive))
        order.push_back(entry.name);
    // Names sort by byte value: 'B' is 0x42, 'a' 0x61 and 'b' 0x62. An order that ignored case
    // would put "a.txt" first.
    EXPECT_EQ(order, (std::vector<std::string>{"B.txt", "a.txt", "b/x.txt"}));
}

TEST(ZipWriter, RefusesNamesThatAreNotRelativeFilePaths)
{
    // Covers an empty name, an absolute path, a folder, an empty part, "." and ".." as parts, and
    // a backslash.
    const char* const badNames[] = {"", "/abs.txt", "dir/", "a//b.txt", "./a.txt", "a/../b.txt",
                                    "..", "win\\path.txt"};
    for (const char* name : badNames)
    {
        SCOPED_TRACE(name);
        // A new writer for each name, so the count below speaks of this name alone.
        cZipWriter writer;
        EXPECT_THROW(writer.addFile(name, bytesOf("x")), std::invalid_argument);
        EXPECT_EQ(writer.fileCount(), 0u);
    }
}

TEST(ZipWriter, RefusesTheSameNameTwiceAndKeepsTheFirst)
{
    cZipWriter writer;
    writer.addFile("common/a.xml", bytesOf("first"));
    EXPECT_THROW(writer.addFile("common/a.xml", bytesOf("second")), std::invalid_argument);
    // The writer must still build after the refusal, with the first content untouched.
    const std::vector<tez::test::sZipEntry> entries = tez::test::inspectZip(writer.build());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].content, bytesOf("first"));
}
