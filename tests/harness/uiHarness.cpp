// ui_harness: a test program that boots the real engine with the UI component
// and shows one layout XML, or a scene under an optional layout.
//
//   ui_harness <layout> [--frames N] [--screenshot FILE] [--probe X Y]... [--debug]
//   ui_harness --scene <scene file> [layout] [--pick builtin|boxes] [--frames N] [--screenshot FILE]
//              [--probe X Y]... [--debug]
//
// <layout> is a file (pictures beside it are found too) or a layout name of
// the game data; "UI/SelectUser.xml" runs the engine's own profile screen
// instead (see cHarnessProfiles). After the first frame it prints "ready window
// <X window id> pictures <count>", then one line per event (see
// cHarnessScreen, cHarnessProfiles and cHarnessInputEcho). The log (tez.log in
// the per-user folder) keeps every detail, the sound service's trivial lines
// included. It runs until the window closes, SIGTERM or SIGINT arrives, or N
// frames have run; each --probe then prints "pixel X Y R G B" of the window,
// and --screenshot writes the window as PNG. --debug runs the engine in debug
// mode (debug overlay, UI debug keys). With --scene the scene component is
// installed after the UI component and the scene is shown and processed under
// the layout, if any (see cHarnessScene for what it prints). Picking is as the
// constants say, unless "--pick builtin" asks for the engine's own choice
// (the selection buffer on a running render system) or "--pick boxes" for
// bounding boxes. Exit status 0, or
// 1 after an error (printed on stderr).
#include "core/tezApplication.h"
#include "core/tezEngine.h"
#include "scene/picking/pickManager.h"
#include "scene/picking/pickStrategyAABB.h"
#include "scene/sceneComponentScene.h"
#include "ui/uiComponentUI.h"
#include "uiHarnessProfiles.h"
#include "uiHarnessScene.h"
#include "uiHarnessScreen.h"
#include "uiHarnessScreenshot.h"
#include "utils/tezCallStack.h"

#include <OgreLogManager.h>
#include <OgreRenderWindow.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits.h>
#include <memory>
#include <stdlib.h>
#include <thread>
#include <unistd.h>

using namespace tez;

namespace
{
    volatile std::sig_atomic_t gStop = 0;

    // The layout name that shows the engine's profile selection screen.
    const char* const PROFILE_SCREEN = "UI/SelectUser.xml";

    void requestStop(int)
    {
        gStop = 1;
    }

    struct sOptions
    {
        String layout;
        String scene;
        long frames = 0;  // 0: no limit
        String screenshot;
        std::vector<std::pair<int, int>> probes;
        Bool debug = false;
        // "builtin", "boxes", or empty: as the constants say.
        String pick;
    };

    // A file argument becomes absolute: the harness runs in the game's folder.
    String absolute(const String& _path)
    {
        char resolved[PATH_MAX];
        return realpath(_path.c_str(), resolved) ? String(resolved) : _path;
    }

    bool parseOptions(int _argc, char** _argv, sOptions& _options)
    {
        for (int i = 1; i < _argc; ++i)
        {
            const String arg = _argv[i];
            if (arg == "--frames" && i + 1 < _argc)
                _options.frames = std::strtol(_argv[++i], nullptr, 10);
            else if (arg == "--screenshot" && i + 1 < _argc)
                _options.screenshot = absolute(_argv[++i]);
            else if (arg == "--probe" && i + 2 < _argc)
            {
                _options.probes.emplace_back(std::atoi(_argv[i + 1]), std::atoi(_argv[i + 2]));
                i += 2;
            }
            else if (arg == "--debug")
                _options.debug = true;
            else if (arg == "--pick" && i + 1 < _argc &&
                     (String(_argv[i + 1]) == "builtin" || String(_argv[i + 1]) == "boxes"))
                _options.pick = _argv[++i];
            else if (arg == "--scene" && i + 1 < _argc && _options.scene.empty())
                _options.scene = absolute(_argv[++i]);
            else if (_options.layout.empty() && arg.rfind("--", 0) != 0)
                _options.layout = absolute(arg);
            else
                return false;
        }
        return (!_options.layout.empty() || !_options.scene.empty()) && _options.frames >= 0;
    }

    class cHarnessDelegate : public iApplicationDelegate
    {
    public:
        explicit cHarnessDelegate(const sOptions& _options)
            : mLayout(_options.layout), mScene(_options.scene), mDebug(_options.debug), mPick(_options.pick)
        {
        }

        void onInitialize() override
        {
            Ogre::LogManager::getSingleton().setLogDetail(Ogre::LL_BOREME);
            mComponent = std::make_unique<cComponentUI>();
            cEngine::getInstance()->installComponent(mComponent.get());
            if (!mScene.empty())
            {
                mSceneComponent = std::make_unique<cComponentScene>();
                cEngine::getInstance()->installComponent(mSceneComponent.get());
                if (mPick == "builtin")
                    cPickManager::getInstance()->restoreDefaultStrategy();
                else if (mPick == "boxes")
                {
                    mBoxes = std::make_unique<cPickStrategyAABB>();
                    mBoxes->activate();
                    cPickManager::getInstance()->setCustomStrategy(mBoxes.get());
                }
                mHarnessScene = std::make_unique<harness::cHarnessScene>(mScene);
            }
            if (mLayout == PROFILE_SCREEN)
                mProfiles = std::make_unique<harness::cHarnessProfiles>();
            else if (!mLayout.empty())
                mScreen = std::make_unique<harness::cHarnessScreen>(mLayout);
        }

        void onShutdown() override
        {
            mProfiles.reset();
            mScreen.reset();
            mHarnessScene.reset();
            if (mBoxes)
            {
                cPickManager::getInstance()->restoreDefaultStrategy();
                mBoxes->deactivate();
                mBoxes.reset();
            }
            if (mSceneComponent)
            {
                cEngine::getInstance()->uninstallComponent(mSceneComponent.get());
                mSceneComponent.reset();
            }
            if (!mComponent)
                return;
            cEngine::getInstance()->uninstallComponent(mComponent.get());
            mComponent.reset();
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
        String getSharedDir() override { return "Talvory/UIHarness"; }
        Int getIconId() override { return 101; }
        Bool isDebug() override { return mDebug; }

        UInt getPictureCount() const { return mScreen ? mScreen->getPictureCount() : 0; }

        // After every frame.
        void update()
        {
            if (mProfiles)
                mProfiles->update();
            if (mScreen)
                mScreen->update();
            if (mHarnessScene)
                mHarnessScene->update();
        }

    private:
        String mLayout;
        String mScene;
        Bool mDebug;
        String mPick;
        std::unique_ptr<cComponentUI> mComponent;
        std::unique_ptr<cComponentScene> mSceneComponent;
        std::unique_ptr<cPickStrategyAABB> mBoxes;
        std::unique_ptr<harness::cHarnessScene> mHarnessScene;
        std::unique_ptr<harness::cHarnessScreen> mScreen;
        std::unique_ptr<harness::cHarnessProfiles> mProfiles;
    };

    unsigned long windowId()
    {
        unsigned long window = 0;
        cEngine::getInstance()->getRenderWindow()->getCustomAttribute("WINDOW", &window);
        return window;
    }

    // Frames at about 60 a second until something asks to stop.
    void runFrames(cApplication& _application, const sOptions& _options, cHarnessDelegate& _delegate)
    {
        const auto frameTime = std::chrono::microseconds(16667);
        for (long frame = 0; !gStop && (_options.frames == 0 || frame < _options.frames); ++frame)
        {
            const auto start = std::chrono::steady_clock::now();
            if (!_application.processFrame(1.0f / 60))
                return;
            _delegate.update();
            if (frame == 0)
                std::cout << "ready window " << windowId() << " pictures " << _delegate.getPictureCount()
                          << std::endl;
            std::this_thread::sleep_until(start + frameTime);
        }
    }
}

int main(int _argc, char** _argv)
{
    sOptions options;
    if (!parseOptions(_argc, _argv, options))
    {
        std::cerr << "usage: ui_harness <layout> [--frames N] [--screenshot FILE] [--probe X Y]... [--debug]\n"
                     "       ui_harness --scene <scene file> [layout] [--pick builtin|boxes] [--frames N] "
                     "[--screenshot FILE] [--probe X Y]... [--debug]"
                  << std::endl;
        return 2;
    }
    std::signal(SIGTERM, requestStop);
    std::signal(SIGINT, requestStop);
    // The game's folder, beside the harness's in the build folder.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
    const std::string runtime = (program.parent_path().parent_path() / "bin").string();
    if (chdir(runtime.c_str()) != 0)
    {
        std::cerr << "ui_harness: cannot enter " << runtime << std::endl;
        return 1;
    }

    cHarnessDelegate delegate(options);
    cApplication application(&delegate);
    try
    {
        application.run(nullptr, false);
        runFrames(application, options, delegate);
        harness::captureWindow(options.probes, options.screenshot);
        application.shutdown();
    }
    catch (const String& trace)
    {
        std::cerr << formatFatalError(trace) << std::endl;
        return 1;
    }
    catch (const std::exception& error)
    {
        std::cerr << "ui_harness: " << error.what() << std::endl;
        return 1;
    }
    return 0;
}
