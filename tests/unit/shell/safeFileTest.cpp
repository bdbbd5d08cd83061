/*
 * Runs the file helpers against real entries in a temporary folder, new for each test.
 * makeWayForOwnFile leaves a missing or own regular file alone and renames a link or folder aside,
 * moveAside picks the first unused suffix, and createUniqueFile hands back an open descriptor with
 * the new file's path.
 */
#include "shell/tezSafeFile.h"

#include "tezTestLog.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{
    using namespace tez;
    namespace fs = std::filesystem;

    class SafeFile : public testing::Test
    {
    protected:
        test::cTempDir mDir;

        String at(const String& _name) const { return mDir.path() + "/" + _name; }
    };

    TEST_F(SafeFile, OnlyWhatIsNotAFileOfOursIsMovedOutOfTheWay)
    {
        std::ofstream(at("own.log")) << "ours";
        std::ofstream(at("target")) << "not ours";
        fs::create_symlink(at("target"), at("link.log"));
        fs::create_directories(at("folder.log"));

        // Starts false, so that a true afterwards can only come from the call.
        Bool usable = false;
        EXPECT_EQ("", makeWayForOwnFile(at("missing.log"), usable));
        EXPECT_TRUE(usable);
        EXPECT_EQ("", makeWayForOwnFile(at("own.log"), usable));
        EXPECT_TRUE(usable);
        EXPECT_TRUE(isOwnRegularFile(at("own.log")));

        for (const char* name : {"link.log", "folder.log"})
        {
            SCOPED_TRACE(name);
            usable = false;
            EXPECT_EQ("'" + at(name) + "' was not a file of this user; it is kept as '" + at(name) + ".odd'",
                      makeWayForOwnFile(at(name), usable));
            EXPECT_TRUE(usable);
            // symlink_status looks at the link itself; following it would report on the target
            // instead.
            EXPECT_FALSE(fs::exists(fs::symlink_status(at(name))));
        }
        EXPECT_TRUE(fs::is_symlink(at("link.log.odd")));
        EXPECT_TRUE(fs::is_directory(at("folder.log.odd")));
        std::ifstream target(at("target"));
        // The target still has its text, so the link alone was renamed.
        EXPECT_EQ("not ours", std::string(std::istreambuf_iterator<char>(target), {}));
    }

    TEST_F(SafeFile, MovingAsideTakesTheFirstFreeName)
    {
        for (const char* name : {"a.xml", "a.xml.damaged", "a.xml.damaged.1"})
            std::ofstream(at(name)) << name;
        fs::create_symlink(at("nowhere"), at("a.xml.damaged.2"));   // a dangling link takes its name too
        EXPECT_EQ(at("a.xml.damaged.3"), moveAside(at("a.xml"), ".damaged"));
        EXPECT_FALSE(fs::exists(at("a.xml")));
        // With the source already gone there is nothing to move, and the answer is an empty name.
        EXPECT_EQ("", moveAside(at("a.xml"), ".damaged"));
    }

    TEST_F(SafeFile, UniqueFilesAreNewAndPrivate)
    {
        String first, second;
        const int a = createUniqueFile(at("settings.xml.tmp."), first);
        const int b = createUniqueFile(at("settings.xml.tmp."), second);
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);
        EXPECT_NE(first, second);
        EXPECT_EQ(0u, first.rfind(at("settings.xml.tmp."), 0));
        EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write, fs::status(first).permissions() & fs::perms::all);
        // The caller owns both descriptors and closes them.
        close(a);
        close(b);
    }
}
