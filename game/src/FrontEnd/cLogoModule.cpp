/*
 * Builds the opening of the program piece by piece during the load steps, then hands control to
 * the logo sequence or straight to the main menu. The loading screen and the game database are
 * held by this module, while the logo sequence is looked up through its singleton, since it may
 * have discarded itself between two calls. Modules registered as users of the loading screen get
 * it whichever comes first, the registration or the screen.
 */
#include "cLogoModule.h"

#include "Data/cGameDb.h"
#include "FrontEnd/cPreload.h"
#include "FrontEnd/cShowLogo.h"
#include "Quests/questTaskHints.h"
#include "ui/uiScavenger.h"
#include "utils/tezCallStack.h"
#include "utils/tezStartupTimeline.h"

using namespace tez;

const char* const cLogoModule::RESOURCE_GROUP = "splash";

cLogoModule::cLogoModule(cWidgetKit& _kit) : cModule(RESOURCE_GROUP), mKit(_kit)
{
    mShowLoadingScreen = false;
    mStepWiseLoading = true;
}

cLogoModule::~cLogoModule()
{
    mPreload.reset();
    mGameDb.reset();
}

UInt cLogoModule::getLoadSteps()
{
    return LOAD_STEPS;
}

// The module is remembered and served at once; if the screen is not made yet, createLoadingScreen
// serves it later. The list keeps plain pointers, so a module registered early must still exist
// when the screen is made.
void cLogoModule::handLoadingScreenTo(cModule& _module)
{
    mLoadingScreenUsers.push_back(&_module);
    _module.setLoadingScreen(mPreload.get());
}

void cLogoModule::createLoadingScreen()
{
    if (mPreload)
        return;
    mPreload.reset(new cPreload(mKit));
    for (cModule* module : mLoadingScreenUsers)
        module->setLoadingScreen(mPreload.get());
}

void cLogoModule::createGameDb()
{
    // A database that already exists is left with its owner: mGameDb then stays empty and the
    // destructor removes nothing.
    if (!cGameDb::getInstance())
    {
        // The task types take their hints as the database reads them.
        questHints::registerQuestTaskHints();
        mGameDb = std::make_unique<cGameDb>();
        startup::mark("game database parsed");
    }
}

void cLogoModule::loadStep()
{
    try
    {
        switch (getStep())
        {
        case 0:
            // The pointer is not stored because the sequence owns itself; later calls reach it
            // through getInstance.
            if (!cShowLogo::getInstance())
                new cShowLogo();
            break;
        case 1:
            createLoadingScreen();
            break;
        case 5:
            createGameDb();
            break;
        default:
            break;
        }
        cModule::loadStep();
    }
    catch (...)
    {
        rethrowTraced("void cLogoModule::loadStep()");
    }
}

void cLogoModule::startRunning()
{
    try
    {
        cModule::startRunning();
        cShowLogo* logos = cShowLogo::getInstance();
        if (logos && !logos->isFinished())
        {
            logos->setModuleRunning();
            logos->show();
            logos->enable();
        }
        else
            cShowLogo::switchToMainMenu();
    }
    catch (...)
    {
        rethrowTraced("void cLogoModule::startRunning()");
    }
}

void cLogoModule::discardUnions()
{
    cShowLogo* logos = cShowLogo::getInstance();
    // A finished sequence is left alone, as it sees to its own discarding.
    if (logos && !logos->isFinished())
    {
        logos->disable();
        discard(logos);
    }
}
