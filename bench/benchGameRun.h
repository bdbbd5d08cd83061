// The game as a player starts it, for the benchmarks that time the game
// itself: its own delegate, its per-user folder in a temporary home (removed
// at the end), its window focused; with _atOnce straight into the café, else
// on the profile screen.
#pragma once

#include "benchWindowFocus.h"
#include "FrontEnd/cApplicationDelegate.h"
#include "FrontEnd/cGameModule.h"
#include "core/tezApplication.h"
#include "core/tezEngine.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

class cGameRun
{
public:
    explicit cGameRun(bool _atOnce)
    {
        char home[] = "/tmp/cafe_bench.XXXXXX";
        mHome = mkdtemp(home) ? home : "";
        setenv("XDG_DATA_HOME", mHome.c_str(), 1);
        mDelegate.setPlayAtOnce(_atOnce);
        mApplication = std::make_unique<tez::cApplication>(&mDelegate);
        mApplication->run(nullptr, false);
        benchFocus(tez::cEngine::getInstance()->getRenderWindow());
    }

    ~cGameRun()
    {
        mApplication->shutdown();
        mApplication.reset();
        std::error_code error;
        std::filesystem::remove_all(mHome, error);
    }

    void frame() { mApplication->processFrame(1.0f / 60); }

    // Frames until the café runs, at most _limit; false if it did not.
    bool frameUntilCafeRuns(int _limit)
    {
        const cGameModule* cafe = cGameModule::getInstance();
        for (int i = 0; i < _limit && cafe->getState() != cModule::MS_RUNNING; ++i)
            frame();
        return cafe->getState() == cModule::MS_RUNNING;
    }

private:
    std::string mHome;
    cApplicationDelegate mDelegate;
    std::unique_ptr<tez::cApplication> mApplication;
};
