#include "cMainMenuStatic.h"

#include "Base/cScreenWings.h"
#include "utils/tezCallStack.h"

const char* const cMainMenuStatic::LAYOUT = "mainmenu/mainmenustatic.xml";

cMainMenuStatic::cMainMenuStatic(tez::cView* _module) : cUnion(_module)
{
    try
    {
        loadLayout(LAYOUT);
        new cScreenWings(this);
    }
    catch (...)
    {
        tez::rethrowTraced("cMainMenuStatic::cMainMenuStatic(tez::cView* _module)");
    }
}

cMainMenuStatic::~cMainMenuStatic() = default;
