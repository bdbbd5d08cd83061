/*
 * Builds the main menu's windows one per load step, shows the menu when loading ends and takes the
 * windows down when the module is left. Two lifetimes are kept apart: the menu, its static part,
 * the credits and the exit question are made anew for each visit, while the options and the shadow
 * are made once and stay until the module goes.
 */
#include "cMainMenuModule.h"

#include "Base/cGlobalShadow.h"
#include "FrontEnd/cCredits.h"
#include "FrontEnd/cExit.h"
#include "FrontEnd/cMainMenu.h"
#include "FrontEnd/cMainMenuStatic.h"
#include "FrontEnd/cOptions.h"
#include "utils/tezCallStack.h"

using namespace tez;

const char* const cMainMenuModule::RESOURCE_GROUP = "mainmenu";

cMainMenuModule::cMainMenuModule(cWidgetKit& _kit) : cModule(RESOURCE_GROUP), mKit(_kit)
{
    mShowLoadingScreen = true;
    mStepWiseLoading = true;
}

// release() gives up the pointers without discarding the views, which would otherwise go twice.
// The options and the shadow are not children of the module, so they are discarded here.
cMainMenuModule::~cMainMenuModule()
{
    // Views of a visit still under way are the module's children and go
    // with its view; the application tears the visit down (discardUnions)
    // before.
    (void)mStatic.release();
    (void)mMenu.release();
    (void)mCredits.release();
    (void)mExit.release();
    mOptions.reset();
    mShadow.reset();
}

UInt cMainMenuModule::getLoadSteps()
{
    return LOAD_STEPS;
}

void cMainMenuModule::loadStep()
{
    try
    {
        // The menu can be made before the options, credits and exit question because it looks
        // those up only when a button is clicked.
        switch (getStep())
        {
        case 0:
            mMenu.reset(new cMainMenu(this, mKit));
            break;
        case 1:
            mStatic.reset(new cMainMenuStatic(this, mKit));
            break;
        case 2:
            mCredits.reset(new cCredits(this, mKit));
            break;
        case 3:
            createOptions();
            break;
        case 4:
            mExit.reset(new cExit(this, mKit));
            break;
        case 5:
            createShadow();
            break;
        default:
            break;
        }
        cModule::loadStep();
    }
    catch (...)
    {
        rethrowTraced("void cMainMenuModule::loadStep()");
    }
}

void cMainMenuModule::createShadow()
{
    try
    {
        // An existing shadow is kept, which covers both a later visit and one made elsewhere; in
        // the latter case mShadow stays empty and this module does not discard it.
        if (!cGlobalShadow::getInstance())
            mShadow.reset(new cGlobalShadow(mKit));
    }
    catch (...)
    {
        rethrowTraced("void cMainMenuModule::createShadow()");
    }
}

void cMainMenuModule::createOptions()
{
    try
    {
        if (!cOptions::getInstance())
            mOptions.reset(new cOptions(mKit));
    }
    catch (...)
    {
        rethrowTraced("void cMainMenuModule::createOptions()");
    }
}

void cMainMenuModule::startRunning()
{
    try
    {
        cModule::startRunning();
        // Relies on step 0 having made the menu. The other windows stay closed until the menu
        // opens them.
        mMenu->show();
        mMenu->enable();
    }
    catch (...)
    {
        rethrowTraced("void cMainMenuModule::startRunning()");
    }
}

void cMainMenuModule::discardUnions()
{
    try
    {
        // The owned views are disabled and discarded as they are let go.
        mStatic.reset();
        mMenu.reset();
        mCredits.reset();
        mExit.reset();
    }
    catch (...)
    {
        rethrowTraced("void cMainMenuModule::discardUnions()");
    }
}
