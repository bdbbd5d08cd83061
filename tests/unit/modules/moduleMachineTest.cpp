// The loading machine of screen modules: from activation to running, with
// load steps batched into frames by the step budget.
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
            // Test-clock seconds each step takes.
            double stepSeconds;
            // The steps worked in each frame that worked any, in order.
            std::vector<size_t> batches;
            // The bar at the end of each of those frames: what the loading
            // screen draws between batches.
            std::vector<Float> barAfterBatch;
            // Frames from the group's end (the frame included) to running.
            int framesToRun;
            // Every bar value after the start's 0, each run of equal values once.
            std::vector<Float> progress;
        };

        const sLoadCase LOAD_CASES[] = {
            // Resources count first: the tenth arrives with the end of the
            // load, and the quick steps all run in that same frame.
            {"QuickStepsAllInTheFrameTheResourcesEnd", 10, 28, true, 0.0, {28}, {1.0f}, 1,
             join(fractions(1, 9, 38), fractions(11, 38, 38))},
            // A hundredth of a second each: four fit in a thirtieth, and the
            // module starts running in the frame of the last two.
            {"StepsShareFramesWithinTheBudget", 0, 10, true, 0.01, {4, 4, 2}, {0.4f, 0.8f, 1.0f}, 3,
             fractions(1, 10, 10)},
            // Each step alone outlasts the budget: one a frame, and the
            // module runs one frame after the last.
            {"AStepOverTheBudgetHasAFrameOfItsOwn", 0, 3, true, 0.05, {1, 1, 1}, fractions(1, 3, 3), 4,
             fractions(1, 3, 3)},
            // Exactly the budget: the next step waits for the next frame.
            {"AStepOfExactlyTheBudgetEndsTheBatch", 0, 2, true, 1.0 / 30.0, {1, 1}, {0.5f, 1.0f}, 3,
             fractions(1, 2, 2)},
            {"ResourcesOnly", 2, 0, true, 0.0, {}, {}, 1, {0.5f}},
            {"NoLoadingScreen", 3, 2, false, 0.0, {2}, {}, 1, {}},
        };

        class cLoadMachine : public cModuleTest, public ::testing::WithParamInterface<sLoadCase>
        {
        };
    }

    TEST_P(cLoadMachine, GoesFromActivationToRunningInBatchesOfSteps)
    {
        const sLoadCase& c = GetParam();
        declareGroup("g", c.resources);
        cTestModule* module = makeModule("g", c.steps, c.loadingScreen);
        module->mStepSeconds = c.stepSeconds;

        mManager->setCurrentModule(module);
        EXPECT_EQ(cModule::MS_ACTIVATED, module->getState());
        EXPECT_FALSE(module->isVisible()) << "no frame draws the module before it runs";
        EXPECT_EQ(c.loadingScreen ? 1 : 0, mPreload.mStarts);
        EXPECT_EQ(c.loadingScreen, mPreload.mShown) << "the activating frame draws the loading screen";
        EXPECT_FALSE(mLog.contains("Load: Resource group g"));

        // No frame waits for nothing: the first asks for the resources.
        frame();
        EXPECT_TRUE(mLog.contains("Load: Resource group g"));
        ASSERT_EQ(cModule::MS_LOADING, module->getState());

        // One resource a frame (the world's resource budget); the frame of
        // the last one ends the group's load and runs the first steps.
        std::vector<size_t> batches;
        std::vector<Float> bars;
        int frames = 0;
        int loadEnd = 0;
        while (module->getState() != cModule::MS_RUNNING && frames < 100)
        {
            EXPECT_FALSE(module->isVisible()) << "hidden while it builds itself";
            const size_t worked = module->mStepsWorked.size();
            frame();
            ++frames;
            if (loadEnd == 0 && module->getState() != cModule::MS_LOADING)
                loadEnd = frames;
            EXPECT_TRUE(loadEnd > 0 || module->mStepsWorked.empty()) << "no step before the resources";
            if (module->mStepsWorked.size() == worked)
                continue;
            batches.push_back(module->mStepsWorked.size() - worked);
            if (c.loadingScreen)
                bars.push_back(mPreload.mProgress.back());
        }
        EXPECT_EQ(std::max(c.resources, 1), loadEnd) << "frames of the resource load";
        EXPECT_EQ(c.framesToRun, frames - loadEnd + 1);
        EXPECT_EQ(c.batches, batches);
        ASSERT_EQ(c.barAfterBatch.size(), bars.size());
        for (size_t i = 0; i < bars.size(); ++i)
            EXPECT_FLOAT_EQ(c.barAfterBatch[i], bars[i]) << "batch " << i;

        EXPECT_EQ(cModule::MS_RUNNING, module->getState());
        EXPECT_TRUE(module->isVisible()) << "shown from the frame it starts running in";
        EXPECT_EQ(1, module->mRunStarts);
        EXPECT_EQ(c.steps, module->getChildren().size());
        EXPECT_EQ(c.steps, module->getStep());
        // Every step once, in order.
        std::vector<UInt> order(c.steps);
        for (UInt i = 0; i < c.steps; ++i)
            order[i] = i;
        EXPECT_EQ(order, module->mStepsWorked);

        const std::vector<Float> progress = progressSince(1);
        ASSERT_EQ(c.progress.size(), progress.size());
        for (size_t i = 0; i < progress.size(); ++i)
            EXPECT_FLOAT_EQ(c.progress[i], progress[i]) << "bar value " << i;
        if (c.loadingScreen && c.steps > 0)
        {
            EXPECT_EQ(1.0f, mPreload.mProgress.back()) << "the bar ends whole";
        }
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

    // A step that leaves the module (the splash screen's last logo leads to
    // the main menu) ends the batch: no step of the left module runs after it.
    TEST_F(cModuleTest, AStepThatLeavesTheModuleEndsTheBatch)
    {
        declareGroup("g", 0);
        cTestModule* menu = makeModule("menu", 0, false);
        class cLeavingModule : public cTestModule
        {
        public:
            cLeavingModule(cModule* _next) : cTestModule("g", 5, true), mNext(_next) {}

        protected:
            void loadStep() override
            {
                const UInt step = getStep();
                cTestModule::loadStep();
                if (step == 1)
                    cModuleManager::getInstance()->setCurrentModule(mNext);
            }

        private:
            cModule* mNext;
        };
        cLeavingModule* module = new cLeavingModule(menu);
        module->setLoadingScreen(&mPreload);
        mManager->setCurrentModule(module);
        framesUntil(*module, cModule::MS_INACTIVE, 10);
        EXPECT_EQ(cModule::MS_INACTIVE, module->getState());
        EXPECT_EQ((std::vector<UInt>{0, 1}), module->mStepsWorked);
        EXPECT_EQ(0, module->mRunStarts);
        EXPECT_EQ(1, module->mTeardowns);
        EXPECT_EQ(menu, mManager->getCurrentModule());
    }
}
