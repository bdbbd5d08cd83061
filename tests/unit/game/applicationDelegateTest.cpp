#include "FrontEnd/cApplicationDelegate.h"

#include <gtest/gtest.h>

TEST(ApplicationDelegate, AnswersTheGamesFoldersPacksIconAndDebugFlag)
{
    cApplicationDelegate game;
    EXPECT_EQ("Data", game.getGameDataDir());
    EXPECT_EQ((std::list<std::string>{"Data.pack", "Sounds.pack", "."}), *game.getResourceLocations());
    EXPECT_NE(game.getResourceLocations(), game.getResourceLocations()) << "a new list for every call";
    EXPECT_EQ("Talvory/Glimmerbrookly", game.getSharedDir());
    EXPECT_EQ(101, game.getIconId());
    EXPECT_FALSE(game.isDebug());
    // Without a main menu or an in-game menu the window may close.
    EXPECT_TRUE(game.onWindowClosing());
}
