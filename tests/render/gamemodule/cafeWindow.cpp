/*
 * Brings the game from a settings file to a running café in a window of the test's size, and down
 * again. SetUp has to write the settings before openCafe starts the engine. openCafe then runs
 * frames through two waits, for the game database and for the running game module, and
 * openTaughtCafe only chooses the aids for it.
 */
#include "cafeWindow.h"

#include "Data/cGameDb.h"
#include "FrontEnd/cGameModule.h"
#include "Game/cGameProfile.h"
#include "FrontEnd/cModuleManager.h"
#include "core/tezPlayerProfile.h"
#include "core/tezProfile.h"
#include "tezTestDisplay.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tez::test
{
    std::ostream& operator<<(std::ostream& _out, const sWindowSize& _size)
    {
        return _out << _size.mWidth << "x" << _size.mHeight;
    }

    std::string windowSizeName(const ::testing::TestParamInfo<sWindowSize>& _info)
    {
        return std::to_string(_info.param.mWidth) + "x" + std::to_string(_info.param.mHeight);
    }

    void cCafeWindowTest::SetUp()
    {
        TEZ_REQUIRE_DISPLAY();
        const sWindowSize& size = GetParam();
        std::filesystem::create_directories(mRun.userFolder() + "common");
        std::ofstream(mRun.userFolder() + "common/settings.xml")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><main><graph full_screen=\"0\" fsaa=\"0\" resolution=\""
            << size.mWidth << " " << size.mHeight << "\" vsync=\"0\"/></main>";
    }

    void cCafeWindowTest::TearDown()
    {
        // Null when the test ended before the module manager existed. Otherwise the current module
        // is left while the engine is still up.
        if (cModuleManager* modules = cModuleManager::getInstance())
            modules->setCurrentModule(nullptr);
        mRun.shutdown();
    }

    bool cCafeWindowTest::framesUntil(const std::function<bool()>& _done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The condition is tested before each frame, so one that already holds costs none. A frame
        // that returns false ends the wait early, as the deadline does.
        while (!_done())
            if (std::chrono::steady_clock::now() > end || !mRun.frame())
                return false;
        return true;
    }

    void cCafeWindowTest::openCafe(const sTestAids& _aids)
    {
        mAids = std::make_unique<cTestAids>(_aids);
        mGame.setVisitPlugIn(*mAids);
        ASSERT_NO_FATAL_FAILURE(mRun.start());
        // The splash screen builds the game database behind its logos.
        ASSERT_TRUE(framesUntil([] { return cGameDb::getInstance() != nullptr; }));
        // A player is made only when no profile is there yet.
        if (!cProfile::getInstance())
            cPlayerProfile::getInstance()->replace(UTFString("Tester"));
        cModuleManager::getInstance()->setCurrentModule(cGameModule::getInstance());
        ASSERT_TRUE(framesUntil([] { return cGameModule::getInstance()->getState() == cModule::MS_RUNNING; }));
        ASSERT_TRUE(mRun.frame());
    }

    void cCafeWindowTest::openTaughtCafe()
    {
        sTestAids aids;
        aids.mComicsSeen = true;
        aids.mTutorialTaught = true;
        ASSERT_NO_FATAL_FAILURE(openCafe(aids));
        ASSERT_NE(nullptr, cGameProfile::getInstance());
    }
}
