/*
 * Builds the world the module tests run in and moves it on one frame at a time. The fixture starts
 * the resource manager with a frame budget of 0 and then makes the module manager. A test declares
 * resource groups, hands a module to the manager and calls frame until the module reaches the
 * state it wants. Meanwhile the module and the loading screen note their calls in counters and
 * lists, which the test compares. At the end the module manager goes first, then the base fixture,
 * and the resource manager last.
 */
#include "moduleTestWorld.h"

#include "ui/uiScavenger.h"
#include "utils/tezGlobals.h"

#include <OgreResourceGroupManager.h>
#include <filesystem>
#include <fstream>

using namespace tez;

namespace modules_test
{
    void cFakePreload::start()
    {
        ++mStarts;
        mShown = true;
        mProgress.push_back(0);
    }

    void cFakePreload::setProgress(Float _share)
    {
        mProgress.push_back(_share);
    }

    void cFakePreload::hide()
    {
        ++mHides;
        mShown = false;
    }

    cTestModule::cTestModule(const String& _group, UInt _steps, bool _loadingScreen)
        : cModule(_group), mSteps(_steps)
    {
        mShowLoadingScreen = _loadingScreen;
        mStepWiseLoading = true;
    }

    void cTestModule::discardUnions()
    {
        ++mTeardowns;
        // The children are copied before any is discarded, so the loop does not depend on what
        // discard does to the list it would otherwise walk.
        std::vector<cView*> children;
        for (cView* child : getChildren())
            children.push_back(child);
        for (cView* child : children)
            discard(child);
    }

    void cTestModule::loadStep()
    {
        // Past the last step nothing is built or recorded, yet the base still gets its call. A
        // module of 0 steps therefore never builds a view.
        if (getStep() < mSteps)
        {
            mStepsWorked.push_back(getStep());
            new cView(this);
            // With mStepSeconds at 1.0 each step seems to last a second to whoever reads
            // stepClock; at the default 0.0 steps take no time at all.
            mClock += mStepSeconds;
        }
        cModule::loadStep();
    }

    void cTestModule::startRunning()
    {
        ++mRunStarts;
        cModule::startRunning();
    }

    cModuleTest::cModuleTest()
    {
        Ogre::ResourceGroupManager::getSingleton().createResourceGroup(GAME_DATA_GROUP);
        mResources.initialize();
        // One resource per frame.
        mResources.setFrameBudget(0);
        mManager = std::make_unique<cModuleManager>();
    }

    cModuleTest::~cModuleTest()
    {
        mResources.shutdown();
    }

    void cModuleTest::TearDown()
    {
        // The manager must go while the UI and the modules it points at still exist, so this comes
        // before the base TearDown.
        if (mManager)
            mManager->shutdown();
        mManager.reset();
        cUITest::TearDown();
    }

    void cModuleTest::declareGroup(const std::string& _group, int _count)
    {
        const std::filesystem::path folder = std::filesystem::path(mData.path()) / _group;
        std::filesystem::create_directories(folder);
        for (int i = 0; i < _count; ++i)
        {
            // The group name in front keeps file names apart, as all groups share one Ogre group:
            // "cafe" with 5 files gives cafe_0.xml to cafe_4.xml.
            const std::string name = _group + "_" + std::to_string(i) + ".xml";
            // The temporary stream closes its file at the end of the statement, so every file is
            // complete before the folder is added as a location.
            std::ofstream(folder / name) << "<resource/>";
            mResources.declareResource(name, RT_XML, _group);
        }
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folder.string(), "FileSystem",
                                                                       GAME_DATA_GROUP);
    }

    cTestModule* cModuleTest::makeModule(const std::string& _group, UInt _steps, bool _loadingScreen)
    {
        cTestModule* module = new cTestModule(_group, _steps, _loadingScreen);
        module->setLoadingScreen(&mPreload);
        return module;
    }

    void cModuleTest::frame()
    {
        mResources.update(1.0f / 60);
        cUI::absoluteProcessViews();
        cUI::processViews();
        // Freed last, so a view discarded during either walk stays valid until both are over.
        cScavenger::freeAll();
    }

    int cModuleTest::framesUntil(const cModule& _module, Int _state, int _limit)
    {
        int frames = 0;
        // The state is tested before the first frame, so a module already there costs 0 frames. A
        // result equal to _limit can mean that the state was never reached, so callers check the
        // state as well.
        while (_module.getState() != _state && frames < _limit)
        {
            frame();
            ++frames;
        }
        return frames;
    }

    std::vector<Float> cModuleTest::progressSince(size_t _from) const
    {
        std::vector<Float> values;
        // Only neighbours are merged: 0, 0, 0.125, 0.125, 0 becomes 0, 0.125, 0, so a bar that
        // falls back still shows.
        for (size_t i = _from; i < mPreload.mProgress.size(); ++i)
            if (values.empty() || values.back() != mPreload.mProgress[i])
                values.push_back(mPreload.mProgress[i]);
        return values;
    }

    bool cModuleTest::hasErrors() const
    {
        for (const std::string& line : mLog.lines())
            if (line.find("Error") != std::string::npos)
                return true;
        return false;
    }

    std::vector<Float> fractions(int _from, int _to, int _den)
    {
        // Both ends are included: 6, 8, 8 gives 0.75, 0.875, 1. A _from above _to gives an empty
        // list.
        std::vector<Float> values;
        for (int k = _from; k <= _to; ++k)
            values.push_back(Float(k) / Float(_den));
        return values;
    }

    std::vector<Float> join(std::vector<Float> _a, const std::vector<Float>& _b)
    {
        _a.insert(_a.end(), _b.begin(), _b.end());
        return _a;
    }
}
