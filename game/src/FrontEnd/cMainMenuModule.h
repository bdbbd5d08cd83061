// The screen module between the logos and the café (resource group
// "mainmenu"), loaded behind the loading screen in load steps: 0 the
// main menu, 1 its still backdrop, 2 the credits, 3 the options panel (only
// the first time: it lives across modules), 4 the exit question, 5 the
// screen shadow (when there is none); step 6 builds nothing. Running, it
// shows the main menu. Leaving it (Play) tears down the menu, the backdrop,
// the credits and the exit question; the next visit builds them anew.
//
// The module owns the options panel and the shadow, which the café uses
// too: they go only with the module itself.
#pragma once

#include "Base/tOwnedView.h"
#include "FrontEnd/cModule.h"
#include "utils/tezSingleton.h"

class cCredits;
class cExit;
class cGlobalShadow;
class cMainMenu;
class cMainMenuStatic;
class cOptions;
class cWidgetKit;

class cMainMenuModule : public cModule, public tez::cSingleton<cMainMenuModule>
{
public:
    static const char* const RESOURCE_GROUP;
    static constexpr tez::UInt LOAD_STEPS = 7;

    // An inactive module "mainmenu" with the loading screen and load steps.
    // What it makes is made with _kit, which outlives it. A second one raises
    // "Object already exist.".
    explicit cMainMenuModule(cWidgetKit& _kit);

    // 7.
    tez::UInt getLoadSteps() override;
    // The screen shadow, when there is none yet. A play that goes straight
    // to the café never loads this module, and the café's windows darken
    // the café behind them with it all the same.
    void createShadow();
    // The options panel, when there is none yet; the café's game menu opens
    // it as well.
    void createOptions();
    // The backdrop, the menu and the credits are disabled, then they and the
    // exit question are discarded.
    void discardUnions() override;

protected:
    // The options panel and the shadow are discarded.
    ~cMainMenuModule() override;

    // The work of the step whose number is getStep(), then the base step.
    void loadStep() override;
    // The base's start (the loading screen goes), then the main menu shows
    // and is enabled.
    void startRunning() override;

private:
    cWidgetKit& mKit;
    tOwnedView<cMainMenu> mMenu;
    tOwnedView<cMainMenuStatic> mStatic;
    tOwnedView<cCredits> mCredits;
    tOwnedView<cExit> mExit;
    tOwnedView<cOptions> mOptions;
    tOwnedView<cGlobalShadow> mShadow;
};
