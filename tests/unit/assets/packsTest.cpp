// The packs the build put next to the game open in Ogre as the engine mounts
// them, and hold exactly the data set: the authored files and the generated ones.
#include "cGeneratorRegistry.h"
#include "fileIo.h"
#include "generators.h"
#include "ogreAssetEnvironment.h"
#include "tezTestPaths.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace
{
    // One pack and what the tests demand of it. The folder serves three times: as the directory of
    // authored and staged files, as the pack name that generators are matched against, and as the
    // suffix of the test names.
    struct sPackCase
    {
        const char* file;    // in <runtime>/Data/
        const char* folder;  // below data/ and the staging folder
        std::vector<std::string> names; // names the engine looks up
    };

    // WindowIcon takes the first entry by index, so engine.pack has to stay at the front.
    const sPackCase kPacks[] = {
        {"engine.pack", "engine", {"icon101.png"}},
        {"Data.pack", "game",
         {"common/constants.xml", "common/settings.xml", "common/strings.xml",
          "common/resources.xml"}},
        {"Sounds.pack", "sounds", {"music/cafe_theme.ogg", "sounds/click.wav"}},
    };

    // gtest finds this by argument-dependent lookup, so it must stay in the namespace of
    // sPackCase; failures then show the pack's file name instead of raw bytes.
    void PrintTo(const sPackCase& _pack, std::ostream* _out) { *_out << _pack.file; }

    std::string packPath(const sPackCase& _pack)
    {
        return std::string(tez::test::kRuntimeDir) + "/Data/" + _pack.file;
    }

    // What the pack must hold: every file under data/<folder> and every
    // file a generator of that pack makes, with its content: as the build
    // generated it into its staging folder (whether generating gives those
    // bytes again is the generate command's test).
    std::map<std::string, std::string> expectedContent(const sPackCase& _pack)
    {
        // A map keeps the names sorted, which the comparison of name lists relies on. Should a
        // generator make a file of the same name as an authored one, the generated content
        // replaces it, because it is read later.
        std::map<std::string, std::string> files;
        const auto read = [&](const std::filesystem::path& _file, const std::string& _name) {
            const assetgen::tBytes bytes = assetgen::readFile(_file);
            files[_name] = std::string(bytes.begin(), bytes.end());
        };
        const std::filesystem::path authored =
            std::filesystem::path(tez::test::kSourceDir) / "data" / _pack.folder;
        // A pack may consist of generated files alone, so a missing authored folder simply adds
        // nothing.
        if (std::filesystem::is_directory(authored))
            for (const std::string& name : assetgen::listFiles(authored))
                read(authored / name, name);
        const std::filesystem::path staged = std::filesystem::path(tez::test::kStagingDir) / _pack.folder;
        assetgen::cGeneratorRegistry registry;
        assetgen::registerAllGenerators(registry);
        for (const assetgen::sGenerator& generator : registry.generators())
            if (generator.pack == _pack.folder)
            {
                // EXPECT, not ASSERT: gtest's fatal assertions return without a value and do not
                // compile in a function that returns a map.
                EXPECT_TRUE(std::filesystem::is_regular_file(staged / generator.path))
                    << generator.path << " was not generated";
                read(staged / generator.path, generator.path);
            }
        return files;
    }

    class PackTest : public ::testing::TestWithParam<sPackCase>
    {
    };
}

TEST_P(PackTest, OpensAsZipWithTheNamesTheEngineLooksUp)
{
    tez::test::tArchivePtr archive = tez::test::openZip(packPath(GetParam()));
    // Recursive and without directories, so the list holds file entries of all subfolders.
    const Ogre::StringVectorPtr listed = archive->list(true, false);
    EXPECT_FALSE(listed->empty());
    for (const std::string& name : GetParam().names)
    {
        SCOPED_TRACE(name);
        EXPECT_TRUE(archive->exists(name));
        EXPECT_NE(std::find(listed->begin(), listed->end(), name), listed->end());
    }
}

TEST_P(PackTest, HoldsExactlyTheAuthoredAndGeneratedFiles)
{
    const std::map<std::string, std::string> expected = expectedContent(GetParam());
    tez::test::tArchivePtr archive = tez::test::openZip(packPath(GetParam()));
    const Ogre::StringVectorPtr listed = archive->list(true, false);

    // The map yields its keys in ascending order, so only the archive's list needs sorting before
    // the two are compared. Both stay vectors, not sets, so an entry that the pack lists twice
    // fails as well.
    std::vector<std::string> expectedNames;
    for (const auto& [name, content] : expected)
        expectedNames.push_back(name);
    std::vector<std::string> names(listed->begin(), listed->end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expectedNames);
    for (const auto& [name, content] : expected)
    {
        if (!archive->exists(name))
            continue; // reported by the name list above
        EXPECT_EQ(tez::test::readEntry(*archive, name), content) << name << " is stale";
    }
}

INSTANTIATE_TEST_SUITE_P(Packs, PackTest, ::testing::ValuesIn(kPacks),
                         [](const ::testing::TestParamInfo<sPackCase>& _info) {
                             // gtest allows only letters, digits and underscores in this suffix
                             // and wants it unique, which the folder names satisfy.
                             return std::string(_info.param.folder);
                         });

TEST(WindowIcon, IsA64PixelCupOnTransparentGround)
{
    tez::test::tArchivePtr archive = tez::test::openZip(packPath(kPacks[0]));
    const Ogre::Image icon = tez::test::decodePng(tez::test::readEntry(*archive, "icon101.png"));

    ASSERT_EQ(icon.getWidth(), 64u);
    ASSERT_EQ(icon.getHeight(), 64u);
    ASSERT_TRUE(icon.getHasAlpha());
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}})
        EXPECT_EQ(icon.getColourAt(x, y, 0).a, 0.f) << "corner " << x << "," << y;
    EXPECT_EQ(icon.getColourAt(32, 32, 0).a, 1.f) << "centre";

    // Counts partly transparent pixels, each comparison adding 0 or 1. A hard-edged cup would give
    // 0; more than 64 of the 4096 pixels must be soft.
    int softEdge = 0;
    for (uint32_t y = 0; y < 64; ++y)
        for (uint32_t x = 0; x < 64; ++x)
        {
            const float alpha = icon.getColourAt(x, y, 0).a;
            softEdge += alpha > 0.f && alpha < 1.f;
        }
    EXPECT_GT(softEdge, 64) << "edges are anti-aliased";
}
