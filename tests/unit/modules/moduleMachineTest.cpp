// The loading machine of screen modules and the module manager's switch.
#include "moduleTestWorld.h"

using namespace tez;

namespace modules_test
{
    namespace
    {
        // One module visit from activation to running, frame by frame.
        struct sLoadCase
        {
            const char* name;
            int resources;
            UInt steps;
            bool loadingScreen;
            // Frames in state 1 after activation before the load is requested.
            int idleFrames;
            // Every bar value after the start's 0, each run of equal values once.
            std::vector<Float> progress;
            // Frames that begin in state 3.
            int loadedFrames;
        };

        const sLoadCase LOAD_CASES[] = {
            // Resources count first: the tenth arrives with the end of the
            // load, then the steps go on from 10/38 up to the whole bar.
            {"TenResourcesAndTwentyEightSteps", 10, 28, true, 2, join(fractions(1, 9, 38), fractions(11, 38, 38)),
             29},
            // The empty group ends before the first poll: the steps alone move the bar.
            {"StepsOnly", 0, 3, true, 2, fractions(1, 3, 3), 4},
            {"ResourcesOnly", 2, 0, true, 2, {0.5f}, 1},
            // Without the loading screen the load starts on the first frame.
            {"NoLoadingScreen", 3, 2, false, 0, {}, 3},
        };

        class cLoadMachine : public cModuleTest, public ::testing::WithParamInterface<sLoadCase>
        {
        };
    }

    TEST_P(cLoadMachine, GoesFromActivationToRunningAsTheBarRuns)
    {
        const sLoadCase& c = GetParam();
        declareGroup("g", c.resources);
        cTestModule* module = makeModule("g", c.steps, c.loadingScreen);

        mManager->setCurrentModule(module);
        EXPECT_EQ(cModule::MS_ACTIVATED, module->getState());
        EXPECT_FALSE(module->isVisible()) << "no frame draws the module before it runs";
        EXPECT_EQ(c.loadingScreen ? 1 : 0, mPreload.mStarts);
        EXPECT_EQ(c.loadingScreen, mPreload.mShown);

        int idle = 0;
        while (module->getState() == cModule::MS_ACTIVATED && idle < 10)
        {
            EXPECT_FALSE(mLog.contains("Load: Resource group g")) << "loading must wait for the loading screen";
            frame();
            ++idle;
        }
        EXPECT_EQ(c.idleFrames + 1, idle) << "the idle frames, then the frame that requests the load";
        EXPECT_TRUE(mLog.contains("Load: Resource group g"));
        EXPECT_EQ(cModule::MS_LOADING, module->getState());

        framesUntil(*module, cModule::MS_LOADED);
        ASSERT_EQ(cModule::MS_LOADED, module->getState());
        int loaded = 0;
        while (module->getState() == cModule::MS_LOADED && loaded < 100)
        {
            EXPECT_FALSE(module->isVisible()) << "hidden while it builds itself";
            frame();
            ++loaded;
        }
        EXPECT_EQ(c.loadedFrames, loaded) << "one frame per step and one to finish";
        EXPECT_EQ(cModule::MS_RUNNING, module->getState());
        EXPECT_TRUE(module->isVisible()) << "shown from the frame it starts running in";
        EXPECT_EQ(1, module->mRunStarts);
        EXPECT_EQ(c.steps, module->getChildren().size());
        EXPECT_EQ(c.steps, module->getStep());

        EXPECT_EQ(c.progress, progressSince(1));
        EXPECT_EQ(c.loadingScreen ? 1 : 0, mPreload.mHides) << "running hides the loading screen";
        EXPECT_FALSE(mPreload.mShown);
        EXPECT_FALSE(hasErrors());
    }

    INSTANTIATE_TEST_SUITE_P(Modules, cLoadMachine, ::testing::ValuesIn(LOAD_CASES),
                             [](const ::testing::TestParamInfo<sLoadCase>& _info) { return _info.param.name; });
}

namespace modules_test
{
    // A group with nothing in it can still be reported as loading when its
    // request waits behind another group's load; a module with no load steps
    // then shows a whole bar, not a division by zero.
    TEST_F(cModuleTest, AnEmptyModuleWaitingForItsGroupShowsAWholeBar)
    {
        declareGroup("before", 20);
        declareGroup("g", 0);
        mResources.setFrameBudget(0.0f);  // one resource a frame
        mResources.loadResourceGroup("before");
        cTestModule* module = makeModule("g", 0, true);

        mManager->setCurrentModule(module);
        framesUntil(*module, cModule::MS_LOADING);
        frame();
        ASSERT_EQ(cModule::MS_LOADING, module->getState()) << "the group must still be queued";
        ASSERT_FALSE(mPreload.mProgress.empty());
        EXPECT_EQ(1.0f, mPreload.mProgress.back());

        framesUntil(*module, cModule::MS_RUNNING);
        EXPECT_EQ(cModule::MS_RUNNING, module->getState());
        EXPECT_EQ(std::vector<Float>{1.0f}, progressSince(1));
        EXPECT_EQ(1, mPreload.mHides);
        EXPECT_FALSE(hasErrors());
    }
}
