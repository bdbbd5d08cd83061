// The limit of bench/cafe_start: a bare OGRE program that, from its launch,
// opens the game's window (1024 x 768, the game's vsync setting), indexes the
// game's three packs, draws the café's meshes as the running café placed
// them (from the file named by BENCH_SCENE, which bench/cafe_start writes;
// without it, no meshes) and shows one frame. Prints
// "cafe_start_plain ms=<milliseconds>".
//
// Usage: cafe_start_plain. Needs a display (Xvfb) and the built packs.
#include "benchLaunchClock.h"
#include "benchPlainOgre.h"
#include "benchRuntimeFolder.h"
#include "benchSceneCopy.h"

#include <OgreResourceGroupManager.h>
#include <cstdio>
#include <unistd.h>
#include <vector>

int main()
{
    benchSecondsSinceLaunch();
    if (!std::getenv("DISPLAY") || chdir(benchRuntimeFolder().c_str()) != 0)
    {
        std::fprintf(stderr, "cafe_start_plain: needs a display and the runtime folder\n");
        return 1;
    }
    cPlainOgre ogre("cafe_start_plain", true);
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.createResourceGroup("Internal");
    groups.addResourceLocation("Data/engine.pack", "Zip", "Internal", true);
    for (const char* pack : {"Data/Data.pack", "Data/Sounds.pack"})
        groups.addResourceLocation(pack, "Zip", "General", true);
    groups.initialiseAllResourceGroups();
    Ogre::SceneManager* manager = ogre.root().createSceneManager();
    Ogre::Viewport* viewport = ogre.window()->addViewport(manager->createCamera("Plain"));
    // The first frame draws the characters in the poses they had.
    std::vector<Ogre::AnimationState*> playing;
    if (const char* scene = std::getenv("BENCH_SCENE"))
        benchSceneCopy::read(scene, *manager, *viewport, playing);
    ogre.focus();
    ogre.root().renderOneFrame(1.0f / 60);
    std::printf("cafe_start_plain ms=%.1f\n", benchSecondsSinceLaunch() * 1000);
    std::fflush(stdout);
    return 0;
}
