/*
 * Reads the layout first and then adds the wings as a child made for the kit's screen; an
 * exception from either leaves the constructor through rethrowTraced.
 */
#include "cMainMenuStatic.h"

#include "Base/cScreenWings.h"
#include "Base/cWidgetKit.h"
#include "utils/tezCallStack.h"

const char* const cMainMenuStatic::LAYOUT = "mainmenu/mainmenustatic.xml";

cMainMenuStatic::cMainMenuStatic(tez::cView* _module, cWidgetKit& _kit) : cUnion(_module, _kit)
{
    try
    {
        loadLayout(LAYOUT);
        new cScreenWings(this, kit().getScreen());
    }
    catch (...)
    {
        tez::rethrowTraced("cMainMenuStatic::cMainMenuStatic(tez::cView* _module)");
    }
}

cMainMenuStatic::~cMainMenuStatic() = default;
