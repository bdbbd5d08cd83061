// Picking in a real window: ui_harness shows a scene of two textured panels
// that overlap on screen, and xdotool moves and clicks the pointer over them,
// once with the engine's own choice (the selection buffer) and once with
// bounding boxes. The selection pass also follows window resizes, reads the
// window's last pixel, and shows its debug view on F8.
#include "tezTestDisplay.h"
#include "tezTestHarness.h"
#include "tezTestLog.h"
#include "tezTestProcess.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace tez::test;
using namespace std::chrono_literals;

namespace
{
    // The camera at z 150 looks down -z. "Front" (z 0) covers window pixels
    // x 138..637, y 135..509; "Back" (z -50) covers x from 418 and y from 197
    // to the window's edges. The café floor mesh, turned to face the camera,
    // makes both panels.
    const char* const kScene = R"(<scene>
  <environment><colourAmbient r="1" g="1" b="1"/><colourBackground r="0.23" g="0.15" b="0.11"/></environment>
  <nodes>
    <node name="Camera"><position x="0" y="0" z="150"/><rotation qx="0" qy="0" qz="0" qw="1"/>
      <camera projectionType="perspective" fov="0.78"><clipping near="1" far="10"/></camera></node>
    <node name="Front"><position x="-20" y="10" z="0"/><rotation qx="0.7071068" qy="0" qz="0" qw="0.7071068"/>
      <scale x="0.6666667" y="1" z="0.6"/><entity meshFile="scene/cafe_floor.mesh" castShadows="false"/></node>
    <node name="Back"><position x="65" y="-40" z="-50"/><rotation qx="0.7071068" qy="0" qz="0" qw="0.7071068"/>
      <scale x="1.4166667" y="1" z="1.6"/><entity meshFile="scene/cafe_floor.mesh" castShadows="false"/></node>
  </nodes>
</scene>)";

    struct sPoint
    {
        int x, y;
    };
    const sPoint kNothing{100, 100};
    const sPoint kOverlap{500, 300};
    const sPoint kBackOnly{800, 600};
    const sPoint kLastPixel{1023, 767};
    // The debug panel's middle (200 x 140, 10 pixels from the top-right corner).
    const sPoint kPanel{914, 80};

    struct sRgb
    {
        int r, g, b;
    };

    class PickingHarness : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            TEZ_REQUIRE_DISPLAY();
            mScenePath = mHome.path() + "/picking.scene";
            std::ofstream(mScenePath) << kScene;
        }

        // Starts the harness on the scene with the engine's built-in picking
        // (the game data's constants wait for a program's); _extra: more
        // arguments, a later "--pick" in place of the first.
        void start(std::vector<std::string> _extra, const std::string& _pick = "builtin")
        {
            std::vector<std::string> arguments{"--scene", mScenePath, "--pick", _pick};
            arguments.insert(arguments.end(), _extra.begin(), _extra.end());
            mHarness = std::make_unique<cHarness>(arguments, mHome.path());
            ASSERT_FALSE(mHarness->waitUntilReady().empty()) << "the harness did not start";
        }

        // Moves the pointer to _to until the harness prints _line. A move is
        // judged by what the last frame's pick found, so the pointer wiggles
        // up by a pixel until a frame has seen it there (not sideways: at
        // the window's last column the wiggle must stay in that column).
        void moveUntil(sPoint _to, const std::string& _line)
        {
            for (int attempt = 0; attempt < 100; ++attempt)
            {
                mHarness->input().moveTo(_to.x, _to.y - attempt % 2);
                if (!mHarness->waitForLine(_line, 200ms).empty())
                    return;
            }
            ADD_FAILURE() << "no \"" << _line << "\" with the pointer at " << _to.x << "," << _to.y;
        }

        // Hover, press, release and unhover over the two panels.
        void pointerWalk()
        {
            moveUntil(kOverlap, "hovered Front");
            mHarness->input().press();
            EXPECT_FALSE(mHarness->waitForLine("pressed Front").empty());
            mHarness->input().release();
            EXPECT_FALSE(mHarness->waitForLine("released Front").empty());
            moveUntil(kBackOnly, "hovered Back");
            EXPECT_TRUE(mHarness->printed("unhovered Front"));
            moveUntil(kNothing, "unhovered Back");
            // The window's last pixel lies on "Back".
            moveUntil(kLastPixel, "hovered Back");
        }

        // Stops the harness; the pixels it probed on its way out.
        std::map<std::pair<int, int>, sRgb> stopAndReadPixels()
        {
            EXPECT_EQ(0, mHarness->stop());
            std::map<std::pair<int, int>, sRgb> pixels;
            mHarness->rewind();
            for (std::string line = mHarness->waitForLine("pixel ", 5s); !line.empty();
                 line = mHarness->waitForLine("pixel ", 0ms))
            {
                int x, y, r, g, b;
                if (std::sscanf(line.c_str(), "pixel %d %d %d %d %d", &x, &y, &r, &g, &b) == 5)
                    pixels[{x, y}] = sRgb{r, g, b};
            }
            return pixels;
        }

        std::string log() const { return readTextFile(mHome.path() + "/Talvory/UIHarness/tez.log"); }

        cTempDir mHome;
        std::string mScenePath;
        std::unique_ptr<cHarness> mHarness;
    };
}

TEST_F(PickingHarness, SelectionBufferFindsTheActorUnderThePointer)
{
    start({});
    EXPECT_FALSE(mHarness->waitForLine("selection 409 307").empty()) << "0.4 of 1024 x 768";
    pointerWalk();
    EXPECT_EQ(0, mHarness->stop());
    EXPECT_EQ(std::string::npos, log().find("Error")) << log();
}

TEST_F(PickingHarness, BoundingBoxesFindTheActorUnderThePointer)
{
    start({}, "boxes");
    pointerWalk();
    EXPECT_EQ(0, mHarness->stop());
    EXPECT_FALSE(mHarness->printed("selection ")) << "no selection pass while boxes pick";
    EXPECT_EQ(std::string::npos, log().find("Error")) << log();
}

TEST_F(PickingHarness, F8ShowsTheSelectionPass)
{
    start({"--probe", std::to_string(kPanel.x), std::to_string(kPanel.y)});
    mHarness->focus();
    ASSERT_FALSE(mHarness->waitForLine("selection debug off").empty());
    // The pointer stays where it rested as the harness started: over nothing
    // the pass draws no object under the probe.
    mHarness->input().moveTo(kNothing.x, kNothing.y);
    mHarness->input().key("F8");
    ASSERT_FALSE(mHarness->waitForLine("selection debug on").empty());
    // The panel shows the selection pass: its black background, and the
    // nearly black pick colours of what lies under the pointer.
    const auto shown = stopAndReadPixels();
    ASSERT_EQ(shown.count({kPanel.x, kPanel.y}), 1u);
    const sRgb panel = shown.at({kPanel.x, kPanel.y});
    EXPECT_LT(panel.r + panel.g + panel.b, 15) << panel.r << " " << panel.g << " " << panel.b;

    // Without F8 the scene's warm background shows there.
    start({"--probe", std::to_string(kPanel.x), std::to_string(kPanel.y)});
    ASSERT_FALSE(mHarness->waitForLine("selection debug off").empty());
    const sRgb scene = stopAndReadPixels().at({kPanel.x, kPanel.y});
    EXPECT_NEAR(scene.r, 59, 6);
    EXPECT_NEAR(scene.g, 38, 6);
    EXPECT_NEAR(scene.b, 28, 6);
}

TEST_F(PickingHarness, TheSelectionPassFollowsAResizedWindow)
{
    // The debug panel's middle in an 800 x 600 window.
    const sPoint movedPanel{690, 80};
    start({"--probe", std::to_string(movedPanel.x), std::to_string(movedPanel.y)});
    ASSERT_FALSE(mHarness->waitForLine("selection 409 307").empty());
    mHarness->input().resize(800, 600);
    EXPECT_FALSE(mHarness->waitForLine("selection 320 240").empty()) << "0.4 of 800 x 600";
    mHarness->focus();
    mHarness->input().moveTo(kNothing.x, kNothing.y);
    mHarness->input().key("F8");
    ASSERT_FALSE(mHarness->waitForLine("selection debug on").empty());
    const sRgb panel = stopAndReadPixels().at({movedPanel.x, movedPanel.y});
    EXPECT_LT(panel.r + panel.g + panel.b, 15) << "the panel moved to the new top-right corner";
}
