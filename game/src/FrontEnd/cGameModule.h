// The screen module in which the café is played (resource group "game").
// Behind the loading screen it loads its resources and then, in load steps,
// builds everything a café needs: the HUD and its windows, the
// floor, the scene "game/scene/scene1.scene", the café's actor factories and
// per-visit records, the running café and its counters. Once running it
// restores the saved café or starts a new one, and the award manager shows
// (so that it grants stages and its panels draw) until the café is left; a
// café that has never shown its story plays comics episode 1 first, and the
// café opens when it ends. The module is the café's comics player. Leaving
// the module tears all of it down again, so every visit builds the café
// afresh.
//
// Steps, by number: 0 tutorial, the plug-in's companion (cVisitPlugIn) and
// HUD with its quest column (its interface hidden); 1 game
// menu; 3 in-game exit question; 4 floor (with its action points and visitor queue); 6 money
// counter (when none exists); 8 courier manager and the phone's order tip;
// 9 scene and camera; 10 actor factories, task registry, the order models
// ("game/ui/oficianttablelist.xml") and the visit's
// records; 11 running café; 12 experience counter (when none exists); 13
// price discounter, device shop and exterior shop (hidden; the HUD's
// exterior-shop button opens it); 14 quest catalogue, quest
// dialog and expired-quest notice; 15 device-layout editor (hidden); 16
// placement grid (hidden); 17 the purchase's confirmations and rule panels
// (hidden); 18 camera scroll; 20 recipe book and new-recipes panel (the
// HUD's recipes and arrange buttons open the book and the arranging bar); 21
// staff window (hidden); 22 the inventory button's opener (and what the
// companion makes then); 26 level-up window;
// 27 the application's exit question (asked when the window is to close).
// The other steps count for the progress bar. The running café is attached
// to the HUD as it is made.
//
// Everything a visit makes is owned by the visit's record in one list,
// whose order is the teardown order read backwards; views in it are
// disabled and discarded when the visit ends, so the UI deletes them at the
// end of the frame.
#pragma once

#include "FrontEnd/cModule.h"
#include "FrontEnd/cVisitPlugIn.h"
#include "Game/iComicsPlayer.h"
#include "utils/tezSingleton.h"

#include <array>
#include <memory>

namespace tez
{
    class cScene;
}

class cWidgetKit;

class cGameModule : public cModule, public tez::cSingleton<cGameModule>, public iComicsPlayer
{
public:
    static const char* const RESOURCE_GROUP;
    static const char* const SCENE_FILE;
    static const char* const POLE_FILE;
    static const char* const PHONE_TIP_FILE;
    static constexpr tez::UInt LOAD_STEPS = 28;
    // How far the camera stands back from the scene's camera node, along its
    // viewing axis, and how much further it sees for that.
    static constexpr tez::Float CAMERA_BACK_OFF = 100.0f;

    // An inactive module with the loading screen and step-wise loading; what
    // it makes for a visit is made with _kit, which outlives it. A second one
    // raises "Object already exist.".
    explicit cGameModule(cWidgetKit& _kit);

    // The module the in-game exit's "Yes" leads to; null: none.
    void setExitModule(cModule* _module) { mExitModule = _module; }
    // What joins every visit that begins from now on (with step 0);
    // _plugIn outlives them. cVisitPlugIn::none() until set.
    void setVisitPlugIn(const cVisitPlugIn& _plugIn) { mPlugIn = &_plugIn; }

    // 28.
    tez::UInt getLoadSteps() override;
    // Entering the café: behind the loading screen when it has been handed
    // one (setLoadingScreen), else straight to loading.
    void activate() override;
    // The café's teardown: everything the visit made goes, in the reverse
    // order of the visit's list.
    void discardUnions() override;
    // Leaving the café: the module stops, the teardown runs, the group is
    // unloaded and the tutorial's current tip ends without counting as done.
    void onRunFinish() override;

    // The café's scene; null outside a visit's steps 9 to the teardown.
    tez::cScene* getScene() const;

    // Episode _episode of the comics (cComics) starts over the café.
    void playComics(tez::Int _episode) override;
    tez::Bool isComicsVisible() const override;

protected:
    // A visit still under way goes with the module; the application tears
    // the café down (discardUnions) before.
    ~cGameModule() override;

    // The work of the step whose number is getStep() (loadSteps), then the
    // base step.
    void loadStep() override;
    // The module's screen shows, complete, from this frame on: the HUD
    // shows, the café is loaded (saved or new), the whole interface and the
    // scene show and run, the café plays; a window without the focus opens
    // the game menu so that the café starts paused.
    void startRunning() override;

private:
    struct sVisit;

    // One load step: its name, which the start-up timeline tells, and its
    // work on the visit; a step that makes nothing has none.
    struct sLoadStep
    {
        const char* mName;
        void (*mRun)(cGameModule& _module, sVisit& _visit);
    };
    // The café's load steps in their order.
    static const std::array<sLoadStep, LOAD_STEPS>& loadSteps();

    void createScene();
    // The camera stands CAMERA_BACK_OFF behind the scene's camera node and
    // sees that much further than the scene file says; the same on every
    // visit.
    void placeCamera();
    void createFloor();
    void createFactoriesAndRecords();
    void createCafe();

    cWidgetKit& mKit;
    std::unique_ptr<sVisit> mVisit;
    cModule* mExitModule = nullptr;
    const cVisitPlugIn* mPlugIn = &cVisitPlugIn::none();
    // The camera's far clip distance before the first visit changed it.
    tez::Float mCameraFarClip = 0.0f;
};
