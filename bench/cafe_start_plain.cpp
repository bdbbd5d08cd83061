// The limit of bench/cafe_start: a bare OGRE program that, from its launch,
// opens the game's window (1024 x 768, with the vsync setting the game's
// window had), indexes the game's packs, loads every resource the game had
// loaded at its first café frame (fonts, textures, meshes, skeletons, the
// game's XML documents), builds that frame (the scene and the HUD's sprites,
// from the file named by BENCH_SCENE, which bench/cafe_start writes) and
// draws it once. Prints "cafe_start_plain ms=<milliseconds>" and what the
// frame drew ("cafe_start_plain entities=... batches=... triangles=...
// textures=...").
//
// Usage: cafe_start_plain. Needs a display (Xvfb), the built packs and the
// file of BENCH_SCENE.
#include "benchDrawnCounts.h"
#include "benchLaunchClock.h"
#include "benchPlainOgre.h"
#include "benchResourceCopy.h"
#include "benchRuntimeFolder.h"
#include "benchSceneCopy.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

int main()
{
    benchSecondsSinceLaunch();
    const char* scene = std::getenv("BENCH_SCENE");
    if (!scene || !std::getenv("DISPLAY") || chdir(benchRuntimeFolder().c_str()) != 0)
    {
        std::fprintf(stderr, "cafe_start_plain: needs a display, the runtime folder and BENCH_SCENE\n");
        return 1;
    }
    cPlainOgre ogre("cafe_start_plain", benchSceneCopy::readVsync(scene));
    ogre.addGamePacks();
    Ogre::SceneManager* manager = ogre.root().createSceneManager();
    Ogre::Viewport* viewport = ogre.window()->addViewport(manager->createCamera("Plain"));
    // The first frame draws the characters in the poses they had.
    std::vector<Ogre::AnimationState*> playing;
    if (benchResourceCopy::load(scene) < 0 || benchSceneCopy::read(scene, *manager, *viewport, playing) < 0)
    {
        std::fprintf(stderr, "cafe_start_plain: the frame written by cafe_start cannot be read\n");
        return 1;
    }
    ogre.focus();
    ogre.root().renderOneFrame(1.0f / 60);
    std::printf("cafe_start_plain ms=%.1f\n", benchSecondsSinceLaunch() * 1000);
    benchDrawn::count(*ogre.window()).print("cafe_start_plain");
    std::fflush(stdout);
    return 0;
}
