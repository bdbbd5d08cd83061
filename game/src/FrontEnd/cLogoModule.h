// The first screen module of the program (resource group "splash"): while it
// loads, in load steps, it builds the logo sequence (step 0), the
// loading screen (step 1) and the game database (step 5); steps 2 to 4 and 6
// to 8 build nothing. Once running it shows the logo sequence, which leads
// to the main menu; when the sequence had no logo to show, the module leads
// there itself as it starts running.
//
// The module owns the loading screen and the game database, which outlive
// its visit: they go only with the module itself. It hands the loading
// screen to the modules that show it (handLoadingScreenTo). The logo
// sequence belongs to itself (it discards itself at its end); a sequence
// still there when the module is left goes with the module's teardown.
#pragma once

#include "Base/tOwnedView.h"
#include "FrontEnd/cModule.h"
#include "utils/tezSingleton.h"

#include <memory>
#include <vector>

class cGameDb;
class cPreload;
class cWidgetKit;

class cLogoModule : public cModule, public tez::cSingleton<cLogoModule>
{
public:
    static const char* const RESOURCE_GROUP;
    static constexpr tez::UInt LOAD_STEPS = 9;

    // An inactive module "splash" with load steps and without the loading
    // screen, which is made with _kit. A second one raises "Object already
    // exist.".
    explicit cLogoModule(cWidgetKit& _kit);

    // 9.
    tez::UInt getLoadSteps() override;
    // The logo sequence, when it is still there, goes.
    void discardUnions() override;

    // _module drives the loading screen too: it is handed the screen as the
    // screen is made, or at once when it exists.
    void handLoadingScreenTo(cModule& _module);
    // The loading screen, made unless there is one (the work of step 1),
    // and handed to the modules that show it.
    void createLoadingScreen();
    // The game database, made unless there is one, its task types given
    // their hints first (the work of step 5).
    void createGameDb();

protected:
    ~cLogoModule() override;

    // Step 0 the logo sequence, 1 the loading screen, 5 the game database;
    // then the base step.
    void loadStep() override;
    // The base's start; then the logo sequence shows and is enabled, or,
    // when it has ended already, the main menu becomes the current module.
    void startRunning() override;

private:
    cWidgetKit& mKit;
    tOwnedView<cPreload> mPreload;
    std::vector<cModule*> mLoadingScreenUsers;
    std::unique_ptr<cGameDb> mGameDb;
};
