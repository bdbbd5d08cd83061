/*
 * Passes the statuses of the level-dependent buttons through the café save, or resets them for a
 * new café, by walking cHudButtonHost::statusButtons() in its fixed order.
 */
#include "Hud/cHudButtonSave.h"

#include "Base/cExpandButton.h"
#include "Base/cLevelDepButton.h"
#include "Hud/cHudButtonHost.h"
#include "utils/tezCallStack.h"

cHudButtonSave::cHudButtonSave(cHudButtonHost& _buttons) : mButtons(_buttons)
{
}

void cHudButtonSave::serialize(iArch& _arch)
{
    try
    {
        // The list order is the order in the save, so reading and writing must both use it; each
        // button must exist by now.
        for (cLevelDepButton* button : mButtons.statusButtons())
            button->serialize(_arch);
    }
    catch (...)
    {
        tez::rethrowTraced("cHudButtonSave::serialize");
    }
}

void cHudButtonSave::initDefault()
{
    try
    {
        for (cLevelDepButton* button : mButtons.statusButtons())
            button->initDefault();
    }
    catch (...)
    {
        tez::rethrowTraced("cHudButtonSave::initDefault");
    }
}
