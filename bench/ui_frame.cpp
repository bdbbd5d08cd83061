// Whole frames of the real engine drawing a UI of N small pictures.
//
// The engine boots as the game boots it (UI component installed, every engine
// service running, the sound at the game's default volumes playing the
// café's music) in a 1024 x 768 window with vsync off, focused as in play
// (the frames are timed once the engine knows its window has the focus);
// N pictures of 16 x 16 share one 64 x 64 texture, loaded from a PNG file
// through the engine's resource manager as the game loads its pictures, and
// are spread over the window. "moving" moves every picture each frame;
// "still" changes nothing after the first frames. Prints the mean frame time
// of the measured frames and the peak resident memory, then what the last
// frame drew; its limit, ui_frame_plain, draws the same quads with bare OGRE
// from the same file, and bench/run-all.sh runs both interleaved and prints
// the medians and ratios.
//
// Usage: ui_frame N moving|still [frames]. Needs a display (Xvfb) and the
// built packs.
#include "benchFrameCopy.h"
#include "benchPeakMemory.h"
#include "benchRuntimeFolder.h"
#include "benchTile.h"
#include "benchWindowFocus.h"
#include "core/tezApplication.h"
#include "core/tezApplicationDelegate.h"
#include "core/tezEngine.h"
#include "resources/tezResourceManager.h"
#include "shell/tezWindowPump.h"
#include "sound/tezSoundManager.h"
#include "utils/tezGlobals.h"
#include "ui/uiComponentUI.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiPicture.h"

#include <OgreRenderWindow.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace tez;

namespace
{
    const char* const kSharedDir = "Talvory/UIFrameBench";
    // The music the café plays.
    const char* const kMusic = "music/cafe_theme.ogg";
    const int kWarmupFrames = 60;

    class cBenchDelegate : public iApplicationDelegate
    {
    public:
        void onInitialize() override
        {
            mUI = std::make_unique<cComponentUI>();
            cEngine::getInstance()->installComponent(mUI.get());
        }
        void onShutdown() override
        {
            cEngine::getInstance()->uninstallComponent(mUI.get());
            mUI.reset();
        }
        Bool onWindowClosing() override { return true; }
        void onFocusChanged(Bool) override {}
        void onReserved1(Bool) override {}
        void onReserved2() override {}
        String getGameDataDir() override { return "Data"; }
        StringListPtr getResourceLocations() override
        {
            return std::make_shared<std::list<String>>(std::list<String>{"Data.pack", "Sounds.pack", "."});
        }
        String getSharedDir() override { return kSharedDir; }
        Int getIconId() override { return 101; }
        Bool isDebug() override { return false; }

    private:
        std::unique_ptr<cComponentUI> mUI;
    };

    // A per-user folder of the bench's own whose settings turn vsync off and
    // leave the sound at the game's default volumes; the temporary home that
    // holds it.
    std::string prepareUserFolder()
    {
        char pattern[] = "/tmp/ui_frame_XXXXXX";
        const char* home = mkdtemp(pattern);
        if (!home)
        {
            std::perror("ui_frame: mkdtemp");
            std::exit(1);
        }
        setenv("XDG_DATA_HOME", home, 1);
        std::string folder = home;
        for (const char* part : {"/Talvory", "/UIFrameBench", "/common"})
        {
            folder += part;
            mkdir(folder.c_str(), 0700);
        }
        std::ofstream(folder + "/settings.xml")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><main><graph full_screen=\"0\" fsaa=\"0\" "
               "resolution=\"1024 768\" vsync=\"0\"/></main>";
        return home;
    }

    // Frames until the engine knows its window has the focus, as in play;
    // false when it does not within 100 frames (an unfocused frame sleeps).
    bool frameUntilFocused(cApplication& _application)
    {
        const cWindowPump& pump = *cEngine::getInstance()->getWindowPump();
        for (int i = 0; i < 100 && !pump.hasFocus(); ++i)
            _application.processFrame(1.0f / 60);
        return pump.hasFocus();
    }

    cVector2 placeOf(int _index)
    {
        return cVector2(Float(8 + (_index * 37) % 1008), Float(8 + (_index * 53) % 752));
    }
}

int main(int _argc, char** _argv)
{
    if (_argc < 3)
    {
        std::fprintf(stderr, "usage: ui_frame N moving|still [frames]\n");
        return 2;
    }
    const int count = std::atoi(_argv[1]);
    const bool moving = std::string(_argv[2]) == "moving";
    const int frames = _argc > 3 ? std::atoi(_argv[3]) : 300;
    if (!std::getenv("DISPLAY") || chdir(benchRuntimeFolder().c_str()) != 0)
    {
        std::fprintf(stderr, "ui_frame: needs a display and the runtime folder\n");
        return 1;
    }
    const std::string home = prepareUserFolder();

    cBenchDelegate delegate;
    cApplication application(&delegate);
    application.run(nullptr, false);
    benchFocus(cEngine::getInstance()->getRenderWindow());
    if (!frameUntilFocused(application))
    {
        std::fprintf(stderr, "ui_frame: the engine's window did not get the focus\n");
        application.shutdown();
        return 1;
    }
    SoundPtr music = iSoundManager::getInstance()->createMusic(kMusic, true, true);

    benchSaveTile(home, GAME_DATA_GROUP);
    Ogre::ResourcePtr tile = iResourceManager::getInstance()->getTexture(kBenchTileName);
    cView* root = new cView(nullptr);
    std::vector<cPicture*> pictures;
    for (int i = 0; i < count; ++i)
    {
        cPicture* picture = new cPicture(root);
        picture->setPicture(tile);
        picture->setSize(cVector2(16, 16));
        picture->setPosition(placeOf(i));
        picture->show();
        picture->enable();
        pictures.push_back(picture);
    }
    root->show();
    root->enable();

    int frame = 0;
    auto step = [&]() {
        if (moving)
        {
            const Float shift = Float(frame % 8);
            for (int i = 0; i < count; ++i)
            {
                const cVector2 place = placeOf(i);
                pictures[size_t(i)]->setPosition(place.x + shift, place.y);
            }
        }
        application.processFrame(1.0f / 60);
        ++frame;
    };
    for (int i = 0; i < kWarmupFrames; ++i)
        step();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("engine n=%d mode=%s ms=%.4f peak_mb=%.1f\n", count, moving ? "moving" : "still",
                seconds * 1000 / frames, benchPeakMegabytes());
    benchEngineDrawn(benchDrawFrame(step)).print("engine");
    std::fflush(stdout);

    discard(root);
    tile.reset();
    music.reset();
    application.shutdown();
    std::error_code error;
    std::filesystem::remove_all(home, error);
    return 0;
}
