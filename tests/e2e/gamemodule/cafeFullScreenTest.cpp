// A returning player whose settings say full screen: the headless play opens
// the café on the whole screen, with the room and the HUD drawn over its
// largest 4:3 area where the window showed them, and the screenshot holds
// what was drawn.
#include "cafePlay.h"
#include "tezTestImageReading.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"
#include "tezTestPixels.h"

#include <OgreImage.h>

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace
{
    using cafePlay::CafePlay;
    using tez::Color;
    using tez::test::loadPng;
    using tez::test::readTextFile;

    // Spots of the café in UI units (the window's pixels in a window): the
    // room's floor and walls, which the screen shows over its largest 4:3
    // area, and the HUD's money field, crystal field and menu button, which
    // keep to the screen's left and right edges.
    enum class eAnchor
    {
        Middle,
        Left,
        Right
    };
    struct sFullScreenSpot
    {
        const char* name;
        int x;
        int y;
        eAnchor anchor;
    };
    const sFullScreenSpot FULL_SCREEN_SPOTS[] = {
        {"floor in the middle", 512, 440, eAnchor::Middle}, {"back wall", 690, 200, eAnchor::Middle},
        {"side wall", 400, 210, eAnchor::Middle},           {"money field", 140, 36, eAnchor::Left},
        {"crystal field", 140, 90, eAnchor::Left},          {"menu button", 970, 50, eAnchor::Right}};

    // The settings file with the mode _fullScreen ("0" or "1") in place of the saved one.
    void setFullScreenSetting(const std::string& _settings, const char* _fullScreen)
    {
        std::string text = readTextFile(_settings);
        const std::string key = "full_screen=\"";
        const size_t at = text.find(key);
        ASSERT_NE(std::string::npos, at) << text;
        text.replace(at + key.size(), 1, _fullScreen);
        std::ofstream(_settings, std::ios::trunc) << text;
    }
}

TEST_F(CafePlay, AReturningFullScreenPlayerSeesTheCafeOnTheWholeScreen)
{
    const std::string windowedPath = std::string(tez::test::kTestsDir) + "/cafe_windowed.png";
    const std::string fullPath = std::string(tez::test::kTestsDir) + "/cafe_full_screen.png";
    ASSERT_EQ(0, play(240, windowedPath)) << log();
    const std::string settings = userFolder() + "common/settings.xml";
    ASSERT_NO_FATAL_FAILURE(setFullScreenSetting(settings, "1"));

    ASSERT_EQ(0, play(120, fullPath)) << log();
    std::cout << "screenshots: " << windowedPath << ", " << fullPath << std::endl;
    const Ogre::Image windowed = loadPng(windowedPath);
    const Ogre::Image full = loadPng(fullPath);
    ASSERT_EQ(1024u, windowed.getWidth());
    ASSERT_GT(full.getWidth(), 1024u) << "the whole screen";
    const float width = float(full.getWidth()), height = float(full.getHeight());
    const float scale = std::min(width / 1024, height / 768);
    const float left = (width - 1024 * scale) / 2, top = (height - 768 * scale) / 2;

    for (const sFullScreenSpot& spot : FULL_SCREEN_SPOTS)
    {
        const float x = spot.anchor == eAnchor::Left    ? float(spot.x) * scale
                        : spot.anchor == eAnchor::Right ? width - float(1024 - spot.x) * scale
                                                        : left + float(spot.x) * scale;
        const Color there = full.getColourAt(size_t(x), size_t(top + float(spot.y) * scale), 0);
        const Color here = windowed.getColourAt(size_t(spot.x), size_t(spot.y), 0);
        EXPECT_TRUE(tez::test::nearColour(here, there, 0.1f)) << spot.name << ": " << here << " in the window";
        EXPECT_GT(there.r + there.g + there.b, 0.3f) << spot.name << " is not black";
    }

    const std::string text = log();
    EXPECT_NE(std::string::npos, text.find("startRunning")) << text;
    EXPECT_EQ(std::string::npos, text.find("Error")) << text;
    // The mode the player left the game in stays for the next start.
    EXPECT_NE(std::string::npos, readTextFile(settings).find("full_screen=\"1\""));
}
