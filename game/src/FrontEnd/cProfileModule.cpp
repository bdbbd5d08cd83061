/*
 * Runs the profile choice in front of the café. startRunning puts up a selection screen whose two
 * callbacks either go on to the café or put the screen up again, and discardUnions removes it. The
 * callbacks are static and carry no module, so enterCafe finds the target module through the
 * singleton instance. enterWithLastProfile reaches the same switch without a screen.
 */
#include "cProfileModule.h"

#include "FrontEnd/cModuleManager.h"
#include "core/tezPlayerProfile.h"
#include "core/tezProfile.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiSelectProfile.h"
#include "utils/tezCallStack.h"

using namespace tez;

const char* const cProfileModule::DEFAULT_PLAYER = "Player";

cProfileModule::cProfileModule() : cModule("mainmenu")
{
}

cProfileModule::~cProfileModule() = default;

void cProfileModule::startRunning()
{
    try
    {
        cModule::startRunning();
        showProfileScreen();
    }
    catch (...)
    {
        rethrowTraced("void cProfileModule::startRunning()");
    }
}

void cProfileModule::discardUnions()
{
    if (cSelectProfile* screen = cSelectProfile::getInstance())
        discard(static_cast<cView*>(screen));
}

void cProfileModule::showProfileScreen()
{
    // The screen lists the names the current profile object knows.
    if (!cProfile::getInstance() && cProfile::hasCurrentUser())
        cPlayerProfile::getInstance()->replace(cProfile::readCurrentUser());
    // Each call makes a new screen, also when onProfileScreenLeft calls again, and both callbacks
    // are set before it is shown.
    cSelectProfile* screen = new cSelectProfile(true, true);
    screen->mOnUserOk = &cProfileModule::onProfileChosen;
    screen->mOnUserCancel = &cProfileModule::onProfileScreenLeft;
    screen->show();
    screen->enable();
}

void cProfileModule::onProfileChosen()
{
    try
    {
        enterCafe();
    }
    catch (...)
    {
        rethrowTraced("void cProfileModule::onProfileChosen()");
    }
}

void cProfileModule::onProfileScreenLeft()
{
    try
    {
        if (cProfile::getInstance())
            enterCafe();
        else
            showProfileScreen();
    }
    catch (...)
    {
        rethrowTraced("void cProfileModule::onProfileScreenLeft()");
    }
}

void cProfileModule::enterCafe()
{
    // setCafeModule has to come first: mCafeModule starts as null and is handed on as it is.
    cModuleManager::getInstance()->setCurrentModule(getInstance()->mCafeModule);
}

void cProfileModule::enterWithLastProfile()
{
    try
    {
        // A profile that is already current is kept; the stored name is read only without one.
        if (!cProfile::getInstance())
        {
            UTFString name = cProfile::readCurrentUser();
            if (name.empty())
                name = DEFAULT_PLAYER;
            cPlayerProfile::getInstance()->replace(name);
        }
        enterCafe();
    }
    catch (...)
    {
        rethrowTraced("void cProfileModule::enterWithLastProfile()");
    }
}
