// The world of the module tests: a resource manager on a rendering root
// without a render system, resource groups of small XML files, a loading
// screen that records what it is told, test modules that build one child
// view per load step, and the module manager. One frame is what the engine
// does for modules: the resource manager's update, then the UI's absolute
// and process walks and the freeing of discarded views.
#pragma once

#include "FrontEnd/iPreload.h"
#include "FrontEnd/cModule.h"
#include "FrontEnd/cModuleManager.h"
#include "resources/tezResourceManager.h"
#include "tezTestUi.h"
#include "utils/tezXmlManager.h"

#include <OgreRoot.h>
#include <memory>
#include <string>
#include <vector>

namespace modules_test
{
    // Writes down every show, bar value and hide.
    class cFakePreload : public iPreload
    {
    public:
        void start() override;
        void setProgress(tez::Float _share) override;
        void hide() override;

        int mStarts = 0;
        int mHides = 0;
        bool mShown = false;
        // Every bar value set, the 0 of each start included.
        std::vector<tez::Float> mProgress;
    };

    // A module of _steps load steps; every step builds one child view and the
    // teardown discards them all. Its step clock is a test clock that each
    // step worked moves on by mStepSeconds.
    class cTestModule : public cModule
    {
    public:
        cTestModule(const tez::String& _group, tez::UInt _steps, bool _loadingScreen);

        tez::UInt getLoadSteps() override { return mSteps; }
        void discardUnions() override;

        // The step numbers worked, in order, over every visit.
        std::vector<tez::UInt> mStepsWorked;
        double mStepSeconds = 0.0;
        int mTeardowns = 0;
        int mRunStarts = 0;

    protected:
        ~cTestModule() override = default;

        void loadStep() override;
        void startRunning() override;
        double stepClock() const override { return mClock; }

    private:
        tez::UInt mSteps;
        double mClock = 0.0;
    };

    class cModuleTest : public tez::test::cUITest
    {
    protected:
        cModuleTest();
        ~cModuleTest() override;
        void TearDown() override;

        // Declares _count XML files as the resource group _group.
        void declareGroup(const std::string& _group, int _count);
        // A test module for _group, owned by the UI tree, handed the
        // recording loading screen.
        cTestModule* makeModule(const std::string& _group, tez::UInt _steps, bool _loadingScreen);
        void frame();
        // Frames until _module is in _state, at most _limit; the frames made.
        int framesUntil(const cModule& _module, tez::Int _state, int _limit = 500);
        // The bar values set from _from on, each run of equal values once.
        std::vector<tez::Float> progressSince(size_t _from) const;
        bool hasErrors() const;

        Ogre::Root mRoot{"", "", ""};
        tez::cXmlManager mXmlManager;
        tez::cResourceManager mResources;
        tez::test::cTempDir mData;
        cFakePreload mPreload;
        std::unique_ptr<cModuleManager> mManager;
    };

    // _from / _den, (_from + 1) / _den, ... _to / _den.
    std::vector<tez::Float> fractions(int _from, int _to, int _den);
    // _a followed by _b.
    std::vector<tez::Float> join(std::vector<tez::Float> _a, const std::vector<tez::Float>& _b);
}
