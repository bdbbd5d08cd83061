/*
 * Leads the player into the café module, with or without a profile screen. showProfileScreen hooks
 * two file-local callbacks to the screen: choosing enters the café, while leaving enters it only
 * with a current profile and otherwise opens the screen again. enterWithLastProfile makes a
 * profile itself when none is current. Both paths end in enterCafe, which switches the module
 * manager.
 */
#include "cafeEntrance.h"

#include "Game/cGameModule.h"
#include "Game/cModuleManager.h"
#include "core/tezProfile.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiSelectProfile.h"
#include "utils/tezCallStack.h"

using namespace tez;

const char* const cafeEntrance::DEFAULT_PLAYER = "Player";

namespace
{
    void onProfileChosen()
    {
        try
        {
            cafeEntrance::enterCafe();
        }
        catch (...)
        {
            rethrowTraced("cafeEntrance::onProfileChosen");
        }
    }

    void onProfileScreenLeft()
    {
        try
        {
            if (cProfile::getInstance())
                cafeEntrance::enterCafe();
            else
                cafeEntrance::showProfileScreen();
        }
        catch (...)
        {
            rethrowTraced("cafeEntrance::onProfileScreenLeft");
        }
    }
}

void cafeEntrance::showProfileScreen()
{
    try
    {
        // The screen lists the names the current profile object knows.
        if (!cProfile::getInstance() && cProfile::hasCurrentUser())
            new cProfile(cProfile::readCurrentUser());
        cSelectProfile* screen = new cSelectProfile(true, true);
        // Both callbacks are set before the screen is shown and enabled, so that no answer comes
        // without a handler.
        screen->mOnUserOk = &onProfileChosen;
        screen->mOnUserCancel = &onProfileScreenLeft;
        screen->show();
        screen->enable();
    }
    catch (...)
    {
        rethrowTraced("void cafeEntrance::showProfileScreen()");
    }
}

void cafeEntrance::enterWithLastProfile()
{
    try
    {
        if (!cProfile::getInstance())
        {
            UTFString name = cProfile::readCurrentUser();
            if (name.empty())
                name = DEFAULT_PLAYER;
            new cProfile(name);
        }
        enterCafe();
    }
    catch (...)
    {
        rethrowTraced("void cafeEntrance::enterWithLastProfile()");
    }
}

void cafeEntrance::enterCafe()
{
    cModuleManager::getInstance()->setCurrentModule(cGameModule::getInstance());
}

void cafeEntrance::closeProfileScreen()
{
    // Without a screen this does nothing; none of the functions above calls it, so the caller has
    // to.
    if (cSelectProfile* screen = cSelectProfile::getInstance())
        discard(static_cast<cView*>(screen));
}
