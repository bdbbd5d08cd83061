// The two build steps: generating into the staging folder and packing folders.
#include "cGeneratorRegistry.h"
#include "commands.h"
#include "fileIo.h"
#include "generators.h"
#include "ogreAssetEnvironment.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>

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

// Generating empties one folder per pack, so that nothing an earlier run
// left lingers, and writes each generator's file there, the same bytes on
// every run. The build generates the whole data set once (the pack tests
// check that output); here a few generators of each pack generate again and
// give the bytes the build staged.
TEST(GenerateCommand, WritesOneFolderPerPackAndDropsStaleFiles)
{
    tez::test::cTempDir temp;
    const fs::path staging = temp.path();
    writeText(staging / "engine" / "old.png", "left over from an earlier build");
    assetgen::cGeneratorRegistry all;
    assetgen::registerAllGenerators(all);
    const int kPerPack = 3;
    assetgen::cGeneratorRegistry some;
    std::map<std::string, int> taken;
    for (const assetgen::sGenerator& generator : all.generators())
        if (taken[generator.pack]++ < kPerPack)
            some.add(generator);

    some.generate(staging);

    for (const std::string& pack : assetgen::cGeneratorRegistry::packNames())
    {
        EXPECT_TRUE(fs::is_directory(staging / pack)) << pack;
        EXPECT_GE(taken[pack], kPerPack) << pack << " has generators to try";
    }
    EXPECT_FALSE(fs::exists(staging / "engine" / "old.png"));
    for (const assetgen::sGenerator& generator : some.generators())
    {
        const fs::path name = fs::path(generator.pack) / generator.path;
        ASSERT_TRUE(fs::is_regular_file(staging / name)) << name;
        EXPECT_TRUE(assetgen::readFile(staging / name) == assetgen::readFile(fs::path(tez::test::kStagingDir) / name))
            << name << " generated other bytes than the build's";
    }
}

// The files are made side by side: many generators in shared folders each
// leave their own bytes, and a generator that throws fails the whole run
// with its own error, however many others run beside it.
TEST(GenerateCommand, WritesEveryFileOfManyGeneratorsAndFailsWithTheFirstError)
{
    tez::test::cTempDir temp;
    const auto bytesOf = [](int _index) {
        const std::string text = "file " + std::to_string(_index) + std::string(size_t(_index) * 97, 'x');
        return assetgen::tBytes(text.begin(), text.end());
    };
    const int kFiles = 64;
    assetgen::cGeneratorRegistry many;
    for (int index = 0; index < kFiles; ++index)
        many.add({assetgen::cGeneratorRegistry::packNames()[size_t(index) % 3],
                  "shared/" + std::to_string(index % 5) + "/" + std::to_string(index) + ".bin",
                  [&bytesOf, index] { return bytesOf(index); }});
    many.generate(temp.path());
    for (const assetgen::sGenerator& generator : many.generators())
    {
        const int index = std::stoi(fs::path(generator.path).stem().string());
        EXPECT_TRUE(assetgen::readFile(fs::path(temp.path()) / generator.pack / generator.path) == bytesOf(index))
            << generator.path;
    }

    assetgen::cGeneratorRegistry failing;
    for (int index = 0; index < kFiles; ++index)
        failing.add({"game", std::to_string(index) + ".bin", [&bytesOf, index]() -> assetgen::tBytes {
                         if (index == kFiles / 2)
                             throw std::runtime_error("the broken picture");
                         return bytesOf(index);
                     }});
    try
    {
        failing.generate(temp.path());
        ADD_FAILURE() << "a generator that throws fails the run";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ("the broken picture", error.what());
    }
}
