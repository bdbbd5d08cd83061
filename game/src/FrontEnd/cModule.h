// A top-level screen of the game (the splash screen, the main menu, the café).
// A module owns one engine resource group and builds itself in two stages
// while the loading screen shows the progress: first the group's resources
// load in the background, then the module creates its objects in load
// steps, as many in a frame as STEP_BUDGET allows (a slow step has a frame
// of its own), so that the loading screen is drawn between batches and a
// start does not count frames; after the last step it runs. Leaving the
// module tears down what the steps built and unloads the group, so every
// visit builds afresh.
//
// A module is a root view that the UI frame processes absolutely, shown or
// not; its absolute process drives the loading machine. The view shows only
// when the module starts running, so that no frame draws it half-built: the
// loading screen, when there is one, covers the steps before. The module
// manager is the only one to switch modules (cModuleManager::setCurrentModule).
#pragma once

#include "resources/tezResourceGroupListener.h"
#include "ui/views/uiView.h"

class cModuleManager;
class iPreload;

class cModule : public tez::cView
{
public:
    enum eModuleState
    {
        MS_INACTIVE = 0,   // not current
        MS_ACTIVATED = 1,  // current; asks for its resources in its first frame
        MS_LOADING = 2,    // the resource group is loading
        MS_LOADED = 3,     // resources loaded; load steps run
        MS_RUNNING = 4
    };

    // Seconds of load steps a frame may spend before it is drawn: a step
    // starts only while the frame's steps have taken less (the first always
    // runs).
    static constexpr double STEP_BUDGET = 1.0 / 30.0;

    // A root view for the resource group _resourceGroup, inactive, with
    // neither the loading screen nor step-wise loading; absolutely enabled.
    explicit cModule(const tez::String& _resourceGroup);

    // One frame of the loading machine, after the view's own absolute
    // process: 1 starts loading (2); 2 follows the group's load and, once it
    // has ended, goes to 3 and on in the same frame; 3 runs the load steps
    // the frame's budget allows, and after the last one starts running (4),
    // or, without step-wise loading, starts running at once. The loading
    // screen shown on activation is drawn before any of this work: the
    // resources load from the next frame on.
    void absoluteProcess() override;

    // The number of load steps; 0 here.
    virtual tez::UInt getLoadSteps();
    // Tears down what the load steps built; nothing here.
    virtual void discardUnions();
    // Entering the module (state 1): with the loading screen, starts it;
    // then enables the view, still hidden.
    virtual void activate();
    // Leaving the module (state 0): disables and hides the view, tears down
    // (discardUnions), stops following the group's load and unloads the group.
    virtual void onRunFinish();

    // eModuleState.
    tez::Int getState() const { return mState; }
    const tez::String& getResourceGroup() const { return mResourceGroup; }
    tez::Bool isLoadingScreenShown() const { return mShowLoadingScreen; }
    tez::Bool isStepWiseLoading() const { return mStepWiseLoading; }
    // Load steps done in this visit.
    tez::UInt getStep() const { return mStep; }
    // The group's resource count as last seen while it loaded.
    tez::UInt getGroupTotal() const { return mGroupTotal; }
    // The loading screen the module drives while it loads, when it shows
    // one; _screen outlives the module's visits. Null (none) until handed:
    // a module that shows the loading screen without one raises "The
    // loading screen does not exist".
    void setLoadingScreen(iPreload* _screen) { mLoadingScreen = _screen; }
    iPreload* getLoadingScreen() const { return mLoadingScreen; }

protected:
    ~cModule() override;

    // Group total := 0.
    virtual void resetTotals();
    // Follows the group with the listener and asks for its load.
    virtual void loadResources();
    // Step := 0.
    virtual void resetStep();
    // One load step. A derived module does the work of step number getStep()
    // (from 0) and then calls this base version, which counts the step and
    // moves the loading screen's bar to (total + step) / (total + steps); when
    // every step is done, it finishes loading instead.
    virtual void loadStep();
    // The clock that measures a frame's load steps against STEP_BUDGET, in
    // seconds from any fixed moment: the steady clock.
    virtual double stepClock() const;
    // State 4 with startRunning (unless running already); the listener stops.
    virtual void finishLoading();
    // Resets the totals, asks for the resources, step := 0, enables.
    virtual void startLoading();
    // While the group loads, moves the loading screen's bar to
    // loaded / (total + steps), or exactly 1 when that sum is 0; once the
    // load has ended (failed ones too), onResourcesLoaded.
    virtual void pollLoading();
    // State 3 with the step reset, unless in state 3 already.
    virtual void onResourcesLoaded();
    // The module starts running: the loading screen, when shown, hides and
    // the view shows. A derived module completes its screen after this, in
    // the same frame, before the frame is drawn.
    virtual void startRunning();

    // Set by a derived module's constructor.
    tez::Bool mShowLoadingScreen = false;
    tez::Bool mStepWiseLoading = false;

private:
    friend class cModuleManager;
    void setState(tez::Int _state) { mState = _state; }
    // This frame's load steps: one, then more while STEP_BUDGET lasts, until
    // the module runs (or is left by one of them).
    void runLoadSteps();
    // The loading screen handed; raises when there is none.
    iPreload& loadingScreen() const;

    const tez::String mResourceGroup;
    iPreload* mLoadingScreen = nullptr;
    tez::Int mState = MS_INACTIVE;
    tez::UInt mStep = 0;
    tez::UInt mGroupTotal = 0;
    tez::cResourceGroupListener mGroupListener;
};
