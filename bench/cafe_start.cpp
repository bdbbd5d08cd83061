// The game's cold start: from the launch of the process to the first frame
// of the running new café, the game as a player starts it (its delegate, a
// fresh per-user folder, straight into the café). Prints
// "cafe_start ms=<milliseconds>"; bench/cafe_start_plain is its limit, a bare
// OGRE program that opens the same window and loads the same packs. After
// the timing it writes what that first frame showed to the file named by
// BENCH_SCENE, if any, which the limit then draws (benchSceneCopy).
//
// Usage: cafe_start. Needs a display (Xvfb) and the built packs.
#include "benchGameRun.h"
#include "benchLaunchClock.h"
#include "benchRuntimeFolder.h"
#include "benchSceneCopy.h"
#include "core/tezEngine.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main()
{
    benchSecondsSinceLaunch();
    if (!std::getenv("DISPLAY") || chdir(benchRuntimeFolder().c_str()) != 0)
    {
        std::fprintf(stderr, "cafe_start: needs a display and the runtime folder\n");
        return 1;
    }
    cGameRun game(true);
    if (!game.frameUntilCafeRuns(1000))
    {
        std::fprintf(stderr, "cafe_start: the café did not start\n");
        return 1;
    }
    game.frame();
    std::printf("cafe_start ms=%.1f\n", benchSecondsSinceLaunch() * 1000);
    std::fflush(stdout);
    if (const char* scene = std::getenv("BENCH_SCENE"))
    {
        const tez::cEngine* engine = tez::cEngine::getInstance();
        benchSceneCopy::write(scene, *engine->getSceneManager(), *engine->getViewport());
    }
    return 0;
}
