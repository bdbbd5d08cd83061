// The per-user data folder, the executable's path and the window geometry
// answers when there is no display.
#include "shell/tezShell.h"
#include "tezTestEnv.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

using namespace tez;
using tez::test::cScopedEnv;

namespace
{
    struct sDataHomeCase
    {
        const char* xdgDataHome; // nullptr: unset
        const char* home;        // nullptr: unset
        const char* expected;    // nullptr: the account's home + "/.local/share"
    };

    class cDataHomeTest : public testing::TestWithParam<sDataHomeCase>
    {
    };

    String accountHome()
    {
        return getpwuid(getuid())->pw_dir;
    }
}

TEST_P(cDataHomeTest, FollowsXdgDataHomeThenHome)
{
    const sDataHomeCase& c = GetParam();
    cScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    cScopedEnv home("HOME", c.home);
    const String expected = c.expected ? String(c.expected) : accountHome() + "/.local/share";
    EXPECT_EQ(getCommonAppDataPath().asUTF8(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, cDataHomeTest,
    testing::Values(sDataHomeCase{"/data/home", "/home/u", "/data/home"},
                    sDataHomeCase{"/data/home//", "/home/u", "/data/home"},
                    // a relative XDG_DATA_HOME is invalid and ignored
                    sDataHomeCase{"data/home", "/home/u", "/home/u/.local/share"},
                    sDataHomeCase{"", "/home/u", "/home/u/.local/share"},
                    sDataHomeCase{nullptr, "/home/u", "/home/u/.local/share"},
                    sDataHomeCase{nullptr, "/home/u/", "/home/u/.local/share"},
                    // without HOME the account database names the home
                    sDataHomeCase{nullptr, nullptr, nullptr},
                    sDataHomeCase{nullptr, "", nullptr}));

TEST(cUserFolderTest, AppendsTheSharedFolderWithForwardSlashes)
{
    cScopedEnv xdg("XDG_DATA_HOME", "/data");
    EXPECT_EQ(getUserFolder("Talvory/Glimmerbrookly"), "/data/Talvory/Glimmerbrookly/");
    EXPECT_EQ(getUserFolder("tezApplication"), "/data/tezApplication/");
    EXPECT_EQ(getUserFolder("Talvory\\Glimmerbrookly"), "/data/Talvory/Glimmerbrookly/");
}

TEST(cExecutablePathTest, NamesTheRunningBinary)
{
    const String path = getExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    const String name = "/tez_unit_shell";
    ASSERT_GE(path.size(), name.size());
    EXPECT_EQ(path.substr(path.size() - name.size()), name);
}

TEST(cScreenTest, WithoutDisplayDesktopIsEmptyAndFrameIsTheFixedAllowance)
{
    cScopedEnv display("DISPLAY", nullptr);
    EXPECT_EQ(getDesktopSize(), cVector2(0, 0));
    // A window whose client area is a whole 1920 x 1080 desktop does not fit it.
    EXPECT_EQ(getWindowOuterSize(cVector2(1920, 1080)), cVector2(1926, 1109));
    EXPECT_EQ(getWindowOuterSize(cVector2(100.9f, 50.5f)), cVector2(106, 79));
    EXPECT_EQ(getScreenOrientation(), 0);
}
