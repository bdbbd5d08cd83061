// The game database built as the game builds it: the engine boots with the
// game's own delegate and packs, whose splash screen reads the database from
// "GameData" behind its logos, and the log holds no error and no warning.
#include "FrontEnd/cApplicationDelegate.h"
#include "Data/cGameDb.h"
#include "tezTestDisplay.h"
#include "tezTestEngine.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace
{
    std::string readFile(const std::string& _path)
    {
        std::ifstream file(_path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
}

TEST(GameDbBoot, TheDatabaseBuildsFromTheShippedPacksWithACleanLog)
{
    TEZ_REQUIRE_DISPLAY();
    cApplicationDelegate game;
    tez::test::cTestEngine run(game);
    ASSERT_NO_FATAL_FAILURE(run.start());

    // The splash screen builds it in one of its first load steps.
    for (int frame = 0; frame < 600 && !cGameDb::getInstance(); ++frame)
        run.frame();
    const cGameDb* db = cGameDb::getInstance();
    ASSERT_NE(nullptr, db) << "the game's start-up built no database";
    EXPECT_GE(db->getLevels().size(), 25u);
    EXPECT_NE(nullptr, db->findDevice("phone"));
    EXPECT_EQ("sounds/day_end.wav", db->getSoundPath("day_end"));
    for (int i = 0; i < 3; ++i)
        run.frame();
    run.shutdown();

    const std::string log = readFile(run.userFolder() + "tez.log");
    ASSERT_FALSE(log.empty()) << "no log in " << run.userFolder();
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
    {
        EXPECT_EQ(std::string::npos, line.find("Error")) << line;
        EXPECT_EQ(std::string::npos, line.find("Warning")) << line;
    }
}
