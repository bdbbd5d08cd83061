// The HUD's section of the café save: the statuses of the seven
// level-dependent buttons (cHudButtonHost::eStatusButton order), each a
// UInt32. The HUD view owns it; the café reaches it through its HUD
// (iCafeHud::getSaveSection).
#pragma once

#include "Game/iSaveSection.h"

class cHudButtonHost;

class cHudButtonSave : public iSaveSection
{
public:
    explicit cHudButtonSave(cHudButtonHost& _buttons);

    // Reading applies each status as it is read.
    void serialize(iArch& _arch) override;
    // Every level-dependent button takes its "InitStatus" (a new café).
    void initDefault();

private:
    cHudButtonHost& mButtons;
};
