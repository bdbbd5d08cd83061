/*
 * Carries a module from activation to running, one absoluteProcess a frame, with mState choosing
 * the work. startLoading asks for the group, pollLoading watches the listener until the load ends,
 * runLoadSteps builds the objects and finishLoading ends in startRunning. Resources and load steps
 * share one bar, so both count against the same sum. A derived loadStep has to end in the base
 * version, which counts the step and notices when none is left.
 */
#include "cModule.h"

#include "FrontEnd/iPreload.h"
#include "resources/tezResourceManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezStartupTimeline.h"

#include <OgreException.h>
#include <algorithm>
#include <chrono>

using namespace tez;

namespace
{
    // The share _done / _total of the loading screen's bar; a whole bar when
    // there is nothing to wait for.
    Float progressShare(UInt _done, UInt _total)
    {
        return _total == 0 ? 1.0f : Float(_done) / Float(_total);
    }

    UInt notNegative(Int _count)
    {
        // Clamped while still signed: a count of -1 cast straight to UInt would wrap to a huge
        // number and ruin the bar's share.
        return UInt(std::max(0, _count));
    }
}

cModule::cModule(const String& _resourceGroup) : cView(nullptr), mResourceGroup(_resourceGroup)
{
    absoluteEnable();
}

cModule::~cModule() = default;

void cModule::absoluteProcess()
{
    try
    {
        cView::absoluteProcess();
        switch (mState)
        {
        case MS_ACTIVATED:
            // The state moves before the call, so a throw in startLoading does not make the next
            // frame ask for the load again.
            mState = MS_LOADING;
            startLoading();
            break;
        case MS_LOADING:
            pollLoading();
            if (mState == MS_LOADED)
                runLoadSteps();
            break;
        case MS_LOADED:
            runLoadSteps();
            break;
        default:
            break;
        }
    }
    catch (...)
    {
        rethrowTraced("void cModule::absoluteProcess()");
    }
}

iPreload& cModule::loadingScreen() const
{
    if (!mLoadingScreen)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "The loading screen does not exist",
                    "cModule::loadingScreen()");
    return *mLoadingScreen;
}

UInt cModule::getLoadSteps()
{
    return 0;
}

void cModule::discardUnions()
{
}

void cModule::activate()
{
    try
    {
        if (mShowLoadingScreen)
            loadingScreen().start();
        enable();
    }
    catch (...)
    {
        rethrowTraced("void cModule::activate()");
    }
}

void cModule::onRunFinish()
{
    try
    {
        disable();
        hide();
        // The objects built by the load steps go before their group is unloaded below.
        discardUnions();
        // A load left half-way must not keep the group's listener: the next
        // visit registers it again.
        if (mGroupListener.isRegistered())
            mGroupListener.unregister();
        iResourceManager::getInstance()->unloadResourceGroup(mResourceGroup);
    }
    catch (...)
    {
        rethrowTraced("void cModule::onRunFinish()");
    }
}

void cModule::resetTotals()
{
    mGroupTotal = 0;
}

void cModule::loadResources()
{
    // pollLoading returns at once while the listener is unregistered, so without this the module
    // would stay in state 2.
    mGroupListener.registerGroup(mResourceGroup);
    iResourceManager::getInstance()->loadResourceGroup(mResourceGroup);
}

void cModule::resetStep()
{
    mStep = 0;
}

void cModule::loadStep()
{
    const UInt steps = getLoadSteps();
    // With 7 steps, the calls that find mStep at 0 to 6 count it up to 7, and the eighth call
    // finishes. A derived loadStep is thus also entered with getStep() equal to 7 and must build
    // nothing then.
    if (mStep >= steps)
    {
        finishLoading();
        return;
    }
    ++mStep;
    if (mShowLoadingScreen)
        loadingScreen().setProgress(progressShare(mGroupTotal + mStep, mGroupTotal + steps));
}

double cModule::stepClock() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void cModule::runLoadSteps()
{
    if (!mStepWiseLoading)
    {
        finishLoading();
        return;
    }
    const double start = stepClock();
    // With steps of 10 ms each, steps start at 0, 10, 20 and 30 ms, and the loop ends at 40 ms,
    // past the budget of about 33 ms. The state is tested first because a step may have started or
    // left the module.
    do
        loadStep();
    while (mState == MS_LOADED && stepClock() - start < STEP_BUDGET);
}

void cModule::finishLoading()
{
    if (mState != MS_RUNNING)
    {
        mState = MS_RUNNING;
        startRunning();
        // The frame drawn next is the module's first.
        startup::mark("module '" + mResourceGroup + "' running");
    }
    if (mGroupListener.isRegistered())
        mGroupListener.unregister();
}

void cModule::startLoading()
{
    // A load that ends before the first poll never sets the total; it must then be 0, not the last
    // visit's count.
    resetTotals();
    loadResources();
    mStep = 0;
    enable();
}

void cModule::pollLoading()
{
    if (!mGroupListener.isRegistered())
        return;
    if (!mGroupListener.isLoading())
    {
        startup::mark("resource group '" + mResourceGroup + "' loaded");
        onResourcesLoaded();
        return;
    }
    if (!mShowLoadingScreen)
        return;
    mGroupTotal = notNegative(mGroupListener.getResourceCount());
    const UInt loaded = notNegative(mGroupListener.getLoadedCount());
    // With 40 resources and 7 steps, 20 loaded resources give 20/47; the load steps then go on
    // from 41/47 to 47/47.
    loadingScreen().setProgress(progressShare(loaded, mGroupTotal + getLoadSteps()));
}

void cModule::onResourcesLoaded()
{
    // A repeated call must not reset the step, or the steps already done would build their objects
    // twice.
    if (mState == MS_LOADED)
        return;
    mState = MS_LOADED;
    resetStep();
}

void cModule::startRunning()
{
    if (mShowLoadingScreen)
        loadingScreen().hide();
    show();
}
