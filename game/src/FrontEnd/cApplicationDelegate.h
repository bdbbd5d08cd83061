// The game's hook into the engine: the folders, packs and icon the engine
// asks for while it starts, and the game's start-up, close query, focus
// handling and shut-down.
//
// Start-up (onInitialize), in order: the UI and scene components, the window
// icon, the flexible-layout manager, the web-address opener, the café's pick
// strategy in place of the engine's, the background music, the quest manager
// as a sub-logic after the UI's, the module manager, the splash module, the
// café module and the main-menu module, the resource lists of
// "common/resources.xml", then the splash module (the logos, which lead to
// the main menu) becomes the current module.
// Shut-down (onShutdown), in order: the running café, or else the player's
// profile, is saved; the engine's pick strategy comes back and the café's
// goes; the module manager ends, every module is torn down, the views
// discarded by then are freed while the modules still exist, and the modules
// go (the splash module last, with the loading screen and the game
// database);
// the web-address opener, the quest manager, the music and the profile
// object go; the components are uninstalled; the flexible-layout manager
// goes last.
#pragma once

#include "Base/tOwnedView.h"
#include "FrontEnd/cVisitPlugIn.h"
#include "core/tezApplicationDelegate.h"
#include <memory>

namespace tez
{
    class cComponentScene;
    class cComponentUI;
    class iUrlOpener;
}
class cAmbientMusic;
class cAwardManager;
class cFlexibleUiManager;
class cScreenMetrics;
class cWidgetKit;
class cGameModule;
class cLogoModule;
class cMainMenuModule;
class cModuleManager;
class cGamePickStrategy;
class cQuestManager;

class cApplicationDelegate : public tez::iApplicationDelegate
{
public:
    // The name a profile made without the main menu gets.
    static const char* const DEFAULT_PLAYER;

    cApplicationDelegate();
    ~cApplicationDelegate() override;

    void onInitialize() override;
    // While the main menu exists, or the café runs with its game menu and
    // exit question made, it asks the exit question and the window stays
    // (false); otherwise true.
    tez::Bool onWindowClosing() override;
    void onShutdown() override;
    // Losing the focus pauses every sound and music and, in the running café,
    // opens the game menu (unless it is up); regaining it resumes the sounds.
    void onFocusChanged(tez::Bool _hasFocus) override;
    void onReserved1(tez::Bool _flag) override;
    void onReserved2() override;
    // "Data".
    tez::String getGameDataDir() override;
    // A new list of "Data.pack", "Sounds.pack" and "." on every call.
    tez::StringListPtr getResourceLocations() override;
    // "Talvory/Glimmerbrookly".
    tez::String getSharedDir() override;
    // 101.
    tez::Int getIconId() override;
    // False.
    tez::Bool isDebug() override;

    // Before the start: the game goes straight to the café with the last
    // player's profile (or a new one named DEFAULT_PLAYER), past the logos
    // and the main menu, for playing without anyone at the window.
    void setPlayAtOnce(tez::Bool _atOnce) { mPlayAtOnce = _atOnce; }
    // Before the start: what joins every café visit (cVisitPlugIn);
    // _plugIn outlives the delegate's run. cVisitPlugIn::none() until set.
    void setVisitPlugIn(const cVisitPlugIn& _plugIn) { mVisitPlugIn = &_plugIn; }

private:
    void installComponents();
    void uninstallComponents();
    // Puts the café's pick strategy, activated and picking in the café
    // module's scene, in the pick manager's hands.
    void installPickStrategy();
    // Gives the pick manager its built-in strategy back, then deactivates
    // and deletes the café's.
    void removePickStrategy();
    // Ends the module manager, frees the views discarded by then, then the
    // modules themselves.
    void shutDownModules();
    // Takes the quest manager out of the sub-logics and deletes it.
    void removeQuestManager();
    // The loading screen and the game database, the last player's profile
    // current, the café the current module, and the screen shadow and the
    // options panel the main menu would have made.
    void playAtOnce();
    // Opens the game menu over the running café unless it is up already or
    // the café has not started yet (the HUD's initial regime).
    static void pauseCafe();

    std::unique_ptr<tez::cComponentUI> mComponentUI;
    std::unique_ptr<tez::cComponentScene> mComponentScene;
    // The screen the widgets lay themselves out by, and the kit handed to
    // every widget: they outlive every view.
    std::unique_ptr<cScreenMetrics> mScreen;
    std::unique_ptr<cWidgetKit> mWidgetKit;
    // Outlives every flexible-layout item (the café's HUD among them).
    std::unique_ptr<cFlexibleUiManager> mFlexibleUi;
    std::unique_ptr<cGamePickStrategy> mPickStrategy;
    std::unique_ptr<cAmbientMusic> mMusic;
    std::unique_ptr<cQuestManager> mQuestManager;
    std::unique_ptr<tez::iUrlOpener> mUrlOpener;
    std::unique_ptr<cModuleManager> mModules;
    tOwnedView<cLogoModule> mLogoModule;
    // The award progress, counted across the whole program.
    tOwnedView<cAwardManager> mAwards;
    tOwnedView<cGameModule> mGameModule;
    tOwnedView<cMainMenuModule> mMainMenuModule;
    tez::Bool mPlayAtOnce = false;
    const cVisitPlugIn* mVisitPlugIn = &cVisitPlugIn::none();
};
