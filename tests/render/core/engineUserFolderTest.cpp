// The engine against a hostile or broken per-user folder: links where its
// files go, and a settings file that cannot be written at shut-down.
#include "core/tezEngine.h"
#include "tezTestDisplay.h"
#include "tezTestEngine.h"
#include "tezTestProcess.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace tez;

namespace
{
    namespace fs = std::filesystem;
    using test::readTextFile;

    bool isPlainFile(const std::string& _path)
    {
        return fs::is_regular_file(fs::symlink_status(_path));
    }
}

// The log, the instance lock and the old fixed temporary name of the
// settings are links to a file outside the folder: the file is unchanged
// after a whole run, and each of the engine's files is a file of its own.
TEST(EngineUserFolder, LinksInTheFolderAreNeverWrittenThrough)
{
    TEZ_REQUIRE_DISPLAY();
    test::cTestDelegate game("Talvory/EngineLinks");
    test::cTestEngine run(game);
    const std::string folder = run.home() + "/Talvory/EngineLinks/";
    const std::string outside = run.home() + "/outside.txt";
    fs::create_directories(folder + "common");
    std::ofstream(outside) << "not yours";
    const char* const links[] = {"tez.log", "Talvory_Talvory_EngineLinks.lock", "common/settings.xml.tmp"};
    for (const char* link : links)
        fs::create_symlink(outside, folder + link);

    ASSERT_NO_FATAL_FAILURE(run.start());
    EXPECT_TRUE(run.frame());
    run.shutdown();

    EXPECT_EQ("not yours", readTextFile(outside));
    EXPECT_TRUE(isPlainFile(folder + "tez.log"));
    EXPECT_TRUE(isPlainFile(folder + "Talvory_Talvory_EngineLinks.lock"));
    EXPECT_TRUE(isPlainFile(folder + "common/settings.xml"));
    const std::string log = readTextFile(folder + "tez.log");
    EXPECT_NE(std::string::npos, log.find("Warning: '" + folder + "tez.log' was not a file of this user; it is kept as '" +
                                          folder + "tez.log.odd'"));
    EXPECT_NE(std::string::npos, log.find("-*- Shutdown engine -*-"));
}

// The settings file's place is taken by a folder during the run: the save
// fails, the log says why, and the rest of the shut-down still runs.
TEST(EngineUserFolder, AFailedSettingsSaveIsLoggedAndShutDownGoesOn)
{
    TEZ_REQUIRE_DISPLAY();
    test::cTestDelegate game("Talvory/EngineSaveFails");
    test::cTestEngine run(game);
    const std::string folder = run.home() + "/Talvory/EngineSaveFails/";
    ASSERT_NO_FATAL_FAILURE(run.start());
    fs::remove(folder + "common/settings.xml");
    fs::create_directories(folder + "common/settings.xml");
    std::ofstream(folder + "common/settings.xml/inside.txt") << "kept";

    EXPECT_NO_THROW(run.application().shutdown());
    EXPECT_EQ(nullptr, cEngine::getInstance());
    const std::string log = readTextFile(folder + "tez.log");
    EXPECT_NE(std::string::npos,
              log.find("Error: The settings are not saved: Cannot write file: " + folder + "common/settings.xml ("));
    EXPECT_NE(std::string::npos, log.find("-*- Shutdown engine -*-"));
    EXPECT_EQ("kept", readTextFile(folder + "common/settings.xml/inside.txt"));
}
