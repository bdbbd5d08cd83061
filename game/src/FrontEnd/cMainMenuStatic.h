// The main menu's still backdrop, from "mainmenu/mainmenustatic.xml" (the
// union's attributes and lists). Its layout's "Visible" and "Enable" decide
// whether it shows; on a screen wider than the layout its edges stretch out
// to the screen's sides (cScreenWings).
#pragma once

#include "Base/cUnion.h"
#include "utils/tezSingleton.h"

class cMainMenuStatic : public cUnion, public tez::cSingleton<cMainMenuStatic>
{
public:
    static const char* const LAYOUT;

    // Under _module, loaded from LAYOUT. A second one raises "Object already
    // exist.".
    cMainMenuStatic(tez::cView* _module, cWidgetKit& _kit);

protected:
    ~cMainMenuStatic() override;
};
