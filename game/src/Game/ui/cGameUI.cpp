#include "Game/ui/cGameUI.h"

#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

cGameUI::cGameUI(tez::cView* _parent) : cUnion(_parent)
{
}

void cGameUI::setGameRegime(tez::Int _regime, tez::Bool _restoring)
{
    try
    {
        if (_regime != mGameRegime)
            tez::log::info("Game regime " + std::to_string(_regime) + (_restoring ? " (restored)" : ""));
        mGameRegime = _regime;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::setGameRegime");
    }
}
