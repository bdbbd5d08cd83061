// The whole engine as the render tests start it: a game delegate whose
// answers the test chooses, one run of the engine with the per-user folder in
// a temporary XDG_DATA_HOME and the build's runtime folder as the working
// folder, and a fixture that starts it for each test.
#pragma once

#include "core/tezApplication.h"
#include "core/tezApplicationDelegate.h"
#include "tezTestEnv.h"
#include "tezTestLog.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace tez
{
    class cComponentScene;
    class cComponentUI;
}

namespace tez::test
{
    // The game data's packs ("Data.pack", "Sounds.pack" and the folder
    // itself in "Data"), icon 101, and the per-user folder given.
    class cTestDelegate : public iApplicationDelegate
    {
    public:
        // _sharedDir: the per-user folder below the user's data folder.
        explicit cTestDelegate(const String& _sharedDir);
        ~cTestDelegate() override;

        // The engine's debug mode (its overlay and the UI's debug keys).
        Bool mDebug = false;
        // A UI component installed at start-up, before mOnInitialize runs,
        // and taken out at shut-down, after mOnShutdown ran.
        Bool mWithComponentUI = false;
        // The UI component starts the particle kit (tez::cPyroPlugin).
        Bool mWithPyro = false;
        // A scene component installed after the UI component, and taken out
        // before it at shut-down (after mOnShutdown ran).
        Bool mWithComponentScene = false;
        // Run by the engine's calls when set; without mOnWindowClosing the
        // window may close.
        std::function<void()> mOnInitialize;
        std::function<Bool()> mOnWindowClosing;
        std::function<void()> mOnShutdown;

        // The installed UI component; null outside the run.
        cComponentUI* getComponentUI() const { return mComponent.get(); }

        void onInitialize() override;
        Bool onWindowClosing() override;
        void onShutdown() override;
        void onFocusChanged(Bool) override {}
        void onReserved1(Bool) override {}
        void onReserved2() override {}
        String getGameDataDir() override { return "Data"; }
        StringListPtr getResourceLocations() override;
        String getSharedDir() override { return mSharedDir; }
        Int getIconId() override { return 101; }
        Bool isDebug() override { return mDebug; }

    private:
        String mSharedDir;
        std::unique_ptr<cComponentUI> mComponent;
        std::unique_ptr<cComponentScene> mSceneComponent;
    };

    // One run of the engine for _delegate's game, without a main loop; shut
    // down at the latest when destroyed.
    class cTestEngine
    {
    public:
        explicit cTestEngine(iApplicationDelegate& _delegate);
        ~cTestEngine();

        // Points XDG_DATA_HOME at the temporary home, enters the runtime
        // folder and starts the engine; a failure fails the test.
        void start();
        // Whether start() made the application.
        bool isStarted() const { return mApplication != nullptr; }
        cApplication& application() { return *mApplication; }
        // One frame of _dt seconds, drawn unless _draw is false; false once
        // the main loop has ended.
        Bool frame(Float _dt = 1.0f / 60, Bool _draw = true);
        // Takes the engine down; again, or before start(), nothing.
        void shutdown();

        // The temporary data home, and the per-user folder in it ending with "/".
        const std::string& home() const { return mHome.path(); }
        std::string userFolder() const;

    private:
        iApplicationDelegate& mDelegate;
        cTempDir mHome;
        std::unique_ptr<cScopedEnv> mDataHome;
        std::unique_ptr<cApplication> mApplication;
    };

    // A test with the engine running: skipped without a display, started in
    // SetUp, shut down in TearDown. A derived fixture sets up mGame in its
    // constructor and goes on in SetUp only when isStarted().
    class cEngineTest : public ::testing::Test
    {
    protected:
        explicit cEngineTest(const String& _sharedDir) : mGame(_sharedDir) {}

        void SetUp() override;
        void TearDown() override;

        // Whether SetUp started the engine.
        bool isStarted() const { return mRun.isStarted() && !HasFatalFailure(); }

        cTestDelegate mGame;
        cTestEngine mRun{mGame};
    };
}
