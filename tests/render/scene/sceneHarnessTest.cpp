// The café scene of the data set shown by ui_harness's scene mode through the
// real scene component: the harness lists the scene's actors, and its
// screenshot shows the lit room. The screenshot stays next to the test
// binaries for a person to look at.
#include "tezTestDisplay.h"
#include "tezTestHarness.h"
#include "tezTestImageReading.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"
#include "tezTestPixels.h"
#include "tezTestProcess.h"

#include <OgreDataStream.h>
#include <OgreImage.h>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

using namespace tez;
using namespace tez::test;
using namespace std::chrono_literals;

namespace
{
    const char* const kHarnessScene = "game/scene/scene1.scene";
    // The scene's background colour.
    const Color kBackground(0.58f, 0.68f, 0.35f);

    // Points of the room's surfaces in a 1024 x 768 picture, where the
    // scene's camera node sees them (the café module steps back from it).
    struct sSurface
    {
        const char* name;
        int x;
        int y;
    };
    const sSurface SURFACES[] = {{"floor near the front", 512, 454}, {"floor by the door", 304, 360},
                                 {"back wall", 820, 120},           {"side wall", 300, 60},
                                 {"counter front", 950, 330}};
    const sSurface WINDOW = {"window", 690, 50};

    class SceneHarness : public tez::test::cImageReadingTest
    {
    protected:

        void SetUp() override
        {
            TEZ_REQUIRE_DISPLAY();
        }

        cTempDir mHome;
    };


}

TEST_F(SceneHarness, ListsTheActorsOfTheScene)
{
    cHarness harness({"--scene", kHarnessScene}, mHome.path());
    EXPECT_EQ("scene 6 actors", harness.waitForLine("scene ", 60s));
    for (const char* name : {"Camera", "Counter", "Floor", "Sun", "Surroundings", "Walls"})
        EXPECT_EQ(std::string("actor ") + name, harness.waitForLine("actor ", 5s));
    EXPECT_FALSE(harness.waitForLine("ready window ", 30s).empty());
    EXPECT_EQ(0, harness.stop());
    const std::string log = readTextFile(mHome.path() + "/Talvory/UIHarness/tez.log");
    EXPECT_NE(std::string::npos, log.find("Register: Scene")) << "the scene logic ran";
    EXPECT_EQ(std::string::npos, log.find("Error")) << log;
}

TEST_F(SceneHarness, ShowsTheLitCafeRoom)
{
    const std::string path = std::string(kTestsDir) + "/scene1.png";
    std::remove(path.c_str());
    cProcess harness({std::string(kTestsDir) + "/ui_harness", "--scene", kHarnessScene, "--frames", "60", "--screenshot",
                      path},
                     {"XDG_DATA_HOME=" + mHome.path(), "ALSOFT_DRIVERS=null"});
    ASSERT_EQ(0, harness.wait(120s)) << "the harness failed";
    std::cout << "screenshot: " << path << std::endl;
    const Ogre::Image shot = loadPng(path);
    const int width = int(shot.getWidth()), height = int(shot.getHeight());
    ASSERT_GT(width, 0);

    // The room fills most of the picture, and where it does not, its
    // surroundings cover the background.
    int background = 0;
    for (int y = 0; y < height; y += 4)
        for (int x = 0; x < width; x += 4)
            if (nearColour(kBackground, shot.getColourAt(x, y, 0), 0.02f))
                ++background;
    const int samples = ((width + 3) / 4) * ((height + 3) / 4);
    EXPECT_LT(background, samples * 3 / 4) << "the room takes a large part of the picture";
    EXPECT_EQ(0, background) << "the background shows through the surroundings";

    // Every surface is lit in a warm colour: red over green over blue.
    for (const sSurface& surface : SURFACES)
    {
        const Color c = shot.getColourAt(surface.x * width / 1024, surface.y * height / 768, 0);
        EXPECT_TRUE(c.r > c.g && c.g > c.b) << surface.name << ": " << c;
        EXPECT_FALSE(nearColour(kBackground, c, 0.05f)) << surface.name;
    }
    // Daylight through the window: more blue than red.
    const Color sky = shot.getColourAt(WINDOW.x * width / 1024, WINDOW.y * height / 768, 0);
    EXPECT_GT(sky.b, sky.r) << WINDOW.name << ": " << sky;
}
