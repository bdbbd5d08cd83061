// The module manager's switch: leaving a module at any point, coming back,
// and switching to the module that is current already.
#include "moduleTestWorld.h"

using namespace tez;

namespace modules_test
{
    namespace
    {
        class cLeaveAndReturn : public cModuleTest, public ::testing::WithParamInterface<Int>
        {
        };
    }

    // The café is left while it loads (its resources, or its steps) and
    // entered again at once: the second visit registers its listener again,
    // hears nothing of the first visit's load and unload, and builds afresh.
    TEST_P(cLeaveAndReturn, ComingBackLoadsCleanlyFromTheStart)
    {
        const Int leaveIn = GetParam();
        declareGroup("cafe", 5);
        cTestModule* cafe = makeModule("cafe", 3, true);
        // A step a frame, so that the café can be left between its steps.
        cafe->mStepSeconds = 1.0;
        cTestModule* menu = makeModule("menu", 0, false);

        mManager->setCurrentModule(cafe);
        framesUntil(*cafe, leaveIn);
        frame();
        frame();
        ASSERT_EQ(leaveIn, cafe->getState());
        const size_t stepsBefore = cafe->mStepsWorked.size();

        mManager->setCurrentModule(menu);
        EXPECT_EQ(cModule::MS_INACTIVE, cafe->getState());
        EXPECT_FALSE(cafe->isVisible());
        EXPECT_FALSE(cafe->isEnabledInChain());
        EXPECT_EQ(1, cafe->mTeardowns);
        EXPECT_TRUE(mLog.contains("Unload: Resource group cafe"));
        EXPECT_FALSE(mResources.isResourceGroupLoaded("cafe"));

        const size_t secondVisit = mPreload.mProgress.size();
        ASSERT_NO_THROW(mManager->setCurrentModule(cafe));
        EXPECT_EQ(cModule::MS_ACTIVATED, cafe->getState());
        EXPECT_EQ(2, mPreload.mStarts);

        EXPECT_LT(framesUntil(*cafe, cModule::MS_RUNNING), 500);
        ASSERT_EQ(cModule::MS_RUNNING, cafe->getState());
        // The bar waits at 0 while the first visit's requests drain, then
        // runs over this visit's own load only.
        EXPECT_EQ(join({0.0f}, join(fractions(1, 4, 8), fractions(6, 8, 8))), progressSince(secondVisit));
        std::vector<UInt> secondSteps(cafe->mStepsWorked.begin() + stepsBefore, cafe->mStepsWorked.end());
        EXPECT_EQ((std::vector<UInt>{0, 1, 2}), secondSteps);
        EXPECT_EQ(3u, cafe->getChildren().size()) << "the first visit's objects were torn down";
        EXPECT_EQ(1, cafe->mRunStarts);
        EXPECT_FALSE(hasErrors());
    }

    INSTANTIATE_TEST_SUITE_P(Modules, cLeaveAndReturn,
                             ::testing::Values(Int(cModule::MS_LOADING), Int(cModule::MS_LOADED)),
                             [](const ::testing::TestParamInfo<Int>& _info) {
                                 return _info.param == cModule::MS_LOADING ? "WhileResourcesLoad" : "WhileStepsRun";
                             });

    TEST_F(cModuleTest, SwitchingToTheCurrentModuleChangesNothing)
    {
        declareGroup("cafe", 4);
        cTestModule* cafe = makeModule("cafe", 2, true);
        mManager->setCurrentModule(cafe);

        // Activated: the loading screen is not started again.
        mManager->setCurrentModule(cafe);
        EXPECT_EQ(cModule::MS_ACTIVATED, cafe->getState());
        EXPECT_EQ(1, mPreload.mStarts);

        // Loading: no teardown, no unload, no new request.
        framesUntil(*cafe, cModule::MS_LOADING);
        frame();
        mLog.clear();
        mManager->setCurrentModule(cafe);
        EXPECT_EQ(cModule::MS_LOADING, cafe->getState());
        EXPECT_EQ(0, cafe->mTeardowns);
        EXPECT_EQ(1, mPreload.mStarts);
        EXPECT_FALSE(mLog.contains("Resource group cafe"));
        EXPECT_FALSE(cafe->isVisible());
        EXPECT_EQ(cafe, mManager->getCurrentModule());

        // Running: still nothing.
        framesUntil(*cafe, cModule::MS_RUNNING);
        mManager->setCurrentModule(cafe);
        EXPECT_EQ(cModule::MS_RUNNING, cafe->getState());
        EXPECT_TRUE(cafe->isVisible());
        EXPECT_EQ(0, cafe->mTeardowns);
        EXPECT_EQ(1, cafe->mRunStarts);
    }

    TEST_F(cModuleTest, ASwitchEndsTheRunningModuleAndStartsTheNextOne)
    {
        declareGroup("splash", 2);
        declareGroup("menu", 2);
        cTestModule* splash = makeModule("splash", 1, false);
        cTestModule* menu = makeModule("menu", 1, true);
        mManager->setCurrentModule(splash);
        framesUntil(*splash, cModule::MS_RUNNING);
        ASSERT_TRUE(mResources.isResourceGroupLoaded("splash"));
        EXPECT_EQ(0, mPreload.mStarts) << "the splash screen shows no loading screen";

        mManager->setCurrentModule(menu);
        EXPECT_EQ(cModule::MS_INACTIVE, splash->getState());
        EXPECT_FALSE(splash->isVisible());
        EXPECT_FALSE(splash->isEnabledInChain());
        EXPECT_EQ(1, splash->mTeardowns);
        EXPECT_FALSE(mResources.isResourceGroupLoaded("splash"));
        EXPECT_EQ(cModule::MS_ACTIVATED, menu->getState());
        EXPECT_FALSE(menu->isVisible()) << "it shows once it runs";
        EXPECT_EQ(1, mPreload.mStarts);
        EXPECT_EQ(menu, mManager->getCurrentModule());

        // The inactive module is no longer processed, so it stays where it is.
        framesUntil(*menu, cModule::MS_RUNNING);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(cModule::MS_INACTIVE, splash->getState());
        EXPECT_EQ(1u, splash->mStepsWorked.size());
        EXPECT_TRUE(splash->getChildren().empty()) << "the teardown's discarded views are freed";
    }

    TEST_F(cModuleTest, ShutdownHidesTheCurrentModuleAndForgetsIt)
    {
        cTestModule* menu = makeModule("menu", 0, false);
        mManager->setCurrentModule(menu);
        framesUntil(*menu, cModule::MS_RUNNING);
        EXPECT_THROW((void)new cModuleManager(), Ogre::ItemIdentityException);

        mManager->shutdown();
        EXPECT_EQ(nullptr, mManager->getCurrentModule());
        EXPECT_FALSE(menu->isVisible());
        EXPECT_FALSE(menu->isEnabledInChain());
        EXPECT_EQ(0, menu->mTeardowns) << "shut-down leaves the teardown to the application";
    }
}
