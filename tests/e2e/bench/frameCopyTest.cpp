// The cold start benchmark and its bare limit draw the same frame: the game
// opens the café itself (not its opening comics), writes that frame, its HUD
// and the resources it loaded, and the bare program, built from that file,
// draws as many entities, batches, triangles and textures. A copy that is
// cut short makes the bare program fail instead of timing less work.
#include "tezTestDisplay.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
    using namespace std::chrono_literals;

    struct sRun
    {
        int status = -1;
        std::string output;
    };

    // Runs the benchmark program _name with BENCH_SCENE=_scene.
    sRun runBench(const std::string& _name, const std::string& _scene, const std::string& _home)
    {
        tez::test::cProcess bench({std::string(tez::test::kRuntimeDir) + "/../bench/" + _name},
                                  {"BENCH_SCENE=" + _scene, "XDG_DATA_HOME=" + _home, "ALSOFT_DRIVERS=null"}, true);
        EXPECT_TRUE(bench.started());
        sRun run;
        char buffer[4096];
        for (ssize_t got; (got = ::read(bench.output(), buffer, sizeof(buffer))) > 0;)
            run.output.append(buffer, size_t(got));
        run.status = bench.wait(300s);
        return run;
    }

    // "entities=<n> batches=<n> triangles=<n> textures=<n>" of the output,
    // with the entities as the first number; empty when it tells none.
    std::vector<int> drawnCounts(const std::string& _output)
    {
        const std::regex counts("entities=(\\d+) batches=(\\d+) triangles=(\\d+) textures=(\\d+)");
        std::smatch match;
        if (!std::regex_search(_output, match, counts))
            return {};
        return {std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4])};
    }

    // How many lines of _text start with _start.
    int linesStarting(const std::string& _text, const std::string& _start)
    {
        std::istringstream lines(_text);
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            count += line.rfind(_start, 0) == 0 ? 1 : 0;
        return count;
    }

    class FrameCopyTest : public ::testing::Test
    {
    protected:
        void SetUp() override { TEZ_REQUIRE_DISPLAY(); }

        std::string scene() const { return mFolder.path() + "/scene.txt"; }

        tez::test::cTempDir mFolder;
    };
}

TEST_F(FrameCopyTest, TheBareStartDrawsTheCafesFirstFrameAsTheGameDrewIt)
{
    const sRun game = runBench("cafe_start", scene(), mFolder.path());
    ASSERT_EQ(0, game.status) << game.output;
    const std::vector<int> drawn = drawnCounts(game.output);
    ASSERT_EQ(4u, drawn.size()) << game.output;
    // The café's room, furniture and first visitor, not a comic page over a
    // hidden café.
    EXPECT_GT(drawn[0], 10) << game.output;

    // The frame's HUD and every kind of resource the game had loaded.
    const std::string copy = tez::test::readTextFile(scene());
    EXPECT_GT(linesStarting(copy, "ui "), 10);
    for (const char* kind : {"load font ", "load texture ", "load mesh ", "load skeleton ", "load xml "})
        EXPECT_GT(linesStarting(copy, kind), 0) << "no '" << kind << "' line";

    const sRun plain = runBench("cafe_start_plain", scene(), mFolder.path());
    ASSERT_EQ(0, plain.status) << plain.output;
    EXPECT_EQ(drawn, drawnCounts(plain.output)) << game.output << plain.output;
}

TEST_F(FrameCopyTest, TheBareStartFailsOnACopyCutShort)
{
    const sRun game = runBench("cafe_start", scene(), mFolder.path());
    ASSERT_EQ(0, game.status) << game.output;
    const std::string copy = tez::test::readTextFile(scene());
    // Each case cuts the copy inside a line of its kind: a UI batch's
    // vertices, a made object's geometry.
    for (const char* kind : {"\nui ", "\nmanual "})
    {
        const size_t line = copy.find(kind);
        ASSERT_NE(std::string::npos, line) << "no '" << kind + 1 << "' line";
        std::ofstream(scene()) << copy.substr(0, line + 20);
        const sRun plain = runBench("cafe_start_plain", scene(), mFolder.path());
        EXPECT_NE(0, plain.status) << kind + 1 << plain.output;
        EXPECT_TRUE(drawnCounts(plain.output).empty()) << kind + 1 << plain.output;
    }
}
