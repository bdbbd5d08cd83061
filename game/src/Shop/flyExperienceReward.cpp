/*
 * Launches a reward effect from the given point towards the experience counter. Both the HUD and
 * the counter are checked before the effect is created, so a missing one leaves nothing half
 * built.
 */
#include "flyExperienceReward.h"

#include "Base/cWidgetKit.h"
#include "Effects/cFlyReward.h"
#include "Hud/cGameExperience.h"
#include "Hud/iGameHud.h"
#include "utils/tezCallStack.h"

namespace
{
    const char* const kRewardLayout = "game/effects/flyreward.xml";
}

void flyExperienceReward(tez::Int _amount, tez::Float _x, tez::Float _y)
{
    try
    {
        iGameHud* hud = iGameHud::getInstance();
        const cGameExperience* experience = cGameExperience::getInstance();
        if (!hud || !experience)
            return;
        // The target is read once at launch; this function does not update it if the counter moves
        // later.
        const tez::cVector2 target = experience->getExpPanelPos();
        cFlyReward* reward = new cFlyReward(kRewardLayout, &hud->getHudView(), *cWidgetKit::getInstance());
        reward->launch(_x, _y, _amount, target.x, target.y, true, 0);
    }
    catch (...)
    {
        tez::rethrowTraced("flyExperienceReward");
    }
}
