// The game as a player starts it, for the benchmarks that time the game
// itself: its own delegate, its per-user folder in a temporary home (removed
// at the end, or kept with its log for a look when BENCH_KEEP_HOME is set),
// its window focused; with _atOnce straight into the café, else
// on the profile screen. Game data files written into the per-user folder
// before the start take the place of the packs' files of the same names; the
// test aids, if any, apply to every café the run enters.
#pragma once

#include "benchWindowFocus.h"
#include "FrontEnd/cApplicationDelegate.h"
#include "FrontEnd/cGameModule.h"
#include "TestAids/cTestAids.h"
#include "core/tezApplication.h"
#include "core/tezEngine.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class cGameRun
{
public:
    // Each of _userFiles is a name below the per-user folder and its text.
    explicit cGameRun(bool _atOnce, const std::vector<std::pair<std::string, std::string>>& _userFiles = {},
                      const sTestAids& _aids = sTestAids())
        : mAids(_aids)
    {
        char home[] = "/tmp/cafe_bench.XXXXXX";
        mHome = mkdtemp(home) ? home : "";
        setenv("XDG_DATA_HOME", mHome.c_str(), 1);
        const std::filesystem::path userFolder = std::filesystem::path(mHome) / mDelegate.getSharedDir();
        for (const auto& file : _userFiles)
        {
            std::filesystem::create_directories((userFolder / file.first).parent_path());
            std::ofstream(userFolder / file.first) << file.second;
        }
        mDelegate.setPlayAtOnce(_atOnce);
        mDelegate.setVisitPlugIn(mAids);
        mApplication = std::make_unique<tez::cApplication>(&mDelegate);
        mApplication->run(nullptr, false);
        benchFocus(tez::cEngine::getInstance()->getRenderWindow());
    }

    ~cGameRun()
    {
        mApplication->shutdown();
        mApplication.reset();
        std::error_code error;
        if (!std::getenv("BENCH_KEEP_HOME"))
            std::filesystem::remove_all(mHome, error);
    }

    void frame() { mApplication->processFrame(1.0f / 60); }
    // A frame of the game's logic that is not drawn: the engine's update.
    void logicFrame() { tez::cEngine::getInstance()->update(1.0f / 60); }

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
    const cTestAids mAids;
    cApplicationDelegate mDelegate;
    std::unique_ptr<tez::cApplication> mApplication;
};
