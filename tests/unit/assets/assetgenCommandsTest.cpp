// The two build steps: generating into the staging folder and packing folders.
#include "commands.h"
#include "fileIo.h"
#include "ogreAssetEnvironment.h"
#include "tezTestLog.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace
{
    void writeText(const fs::path& _path, const std::string& _text)
    {
        assetgen::writeFile(_path, assetgen::tBytes(_text.begin(), _text.end()));
    }
}

TEST(PackCommand, ZipsSeveralFoldersUnderTheirRelativeNames)
{
    tez::test::cTempDir temp;
    const fs::path authored = fs::path(temp.path()) / "authored";
    const fs::path generated = fs::path(temp.path()) / "generated";
    writeText(authored / "common" / "constants.xml", "<main/>");
    writeText(authored / "readme.txt", "");
    writeText(generated / "art" / "cup.png", "png");
    const fs::path pack = fs::path(temp.path()) / "out" / "Data.pack";

    assetgen::packCommand(pack, {authored, generated});

    tez::test::tArchivePtr archive = tez::test::openZip(pack.string());
    EXPECT_EQ(*archive->list(true, false),
              (Ogre::StringVector{"art/cup.png", "common/constants.xml", "readme.txt"}));
    EXPECT_EQ(tez::test::readEntry(*archive, "common/constants.xml"), "<main/>");
    EXPECT_EQ(tez::test::readEntry(*archive, "art/cup.png"), "png");
    EXPECT_FALSE(fs::exists(pack.string() + ".part"));
}

TEST(PackCommand, FailsWithoutWritingTheArchive)
{
    tez::test::cTempDir temp;
    const fs::path first = fs::path(temp.path()) / "first";
    const fs::path second = fs::path(temp.path()) / "second";
    const fs::path empty = fs::path(temp.path()) / "empty";
    writeText(first / "common" / "a.xml", "1");
    writeText(second / "common" / "a.xml", "2");
    fs::create_directories(empty);
    const fs::path pack = fs::path(temp.path()) / "x.pack";

    const std::vector<std::vector<fs::path>> failing = {
        {first, second},                          // the same name twice
        {empty},                                  // Ogre cannot open an archive without files
        {first, fs::path(temp.path()) / "none"},  // a folder that is not there
    };
    for (const std::vector<fs::path>& folders : failing)
    {
        EXPECT_THROW(assetgen::packCommand(pack, folders), std::runtime_error);
        EXPECT_FALSE(fs::exists(pack));
    }
}

TEST(GenerateCommand, WritesOneFolderPerPackAndDropsStaleFiles)
{
    tez::test::cTempDir temp;
    const fs::path staging = temp.path();
    writeText(staging / "engine" / "old.png", "left over from an earlier build");

    assetgen::generateCommand(staging);

    for (const char* pack : {"engine", "game", "sounds"})
        EXPECT_TRUE(fs::is_directory(staging / pack)) << pack;
    EXPECT_FALSE(fs::exists(staging / "engine" / "old.png"));
    EXPECT_TRUE(fs::is_regular_file(staging / "engine" / "icon101.png"));
}
