// The game's cold start: from the launch of the process to the first frame
// of the running new café, the game as a player starts it (its delegate, a
// fresh per-user folder, straight into the café, its opening comics seen so
// that the café itself shows, the game's own vsync setting). Prints
// "cafe_start ms=<milliseconds>" and what that frame drew
// ("cafe_start entities=... batches=... triangles=... textures=...");
// bench/cafe_start_plain is its limit, a bare OGRE program that opens the
// same window, loads the same packs and resources and draws the same frame.
// After the timing it writes that frame, its UI and the resources loaded to
// the file named by BENCH_SCENE, if any, which the limit then reads
// (benchFrameCopy).
//
// Usage: cafe_start. Needs a display (Xvfb) and the built packs.
#include "benchFrameCopy.h"
#include "benchGameRun.h"
#include "benchLaunchClock.h"
#include "benchRuntimeFolder.h"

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
    sTestAids aids;
    aids.mComicsSeen = true;
    cGameRun game(true, {}, aids);
    if (!game.frameUntilCafeRuns(1000))
    {
        std::fprintf(stderr, "cafe_start: the café did not start\n");
        return 1;
    }
    const benchUiCopy::sDrawnUi ui = benchDrawFrame([&game] { game.frame(); });
    std::printf("cafe_start ms=%.1f\n", benchSecondsSinceLaunch() * 1000);
    benchEngineDrawn(ui).print("cafe_start");
    std::fflush(stdout);
    if (const char* scene = std::getenv("BENCH_SCENE"))
        benchWriteFrameCopy(scene, ui);
    return 0;
}
