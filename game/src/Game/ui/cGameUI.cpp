/*
 * Keeps the current regime number, logs its changes and passes it through the save. Loading checks
 * the number before it goes through setGameRegime, and a restored closed café is then emptied of
 * its visitors.
 */
#include "Game/ui/cGameUI.h"

#include "Game/cGameProfile.h"
#include "Game/iArch.h"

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

tez::Bool cGameUI::isKnownRegime(tez::Int _regime)
{
    switch (_regime)
    {
    case REGIME_OPEN:
    case REGIME_MOVING:
    case REGIME_PLACING:
    case REGIME_SELLING:
    case REGIME_WAREHOUSE:
    case REGIME_DAY_END:
    case REGIME_INITIAL:
    case REGIME_CLOSED:
        return true;
    default:
        return false;
    }
}

void cGameUI::serialize(iArch& _arch)
{
    try
    {
        uint32_t regime = uint32_t(mGameRegime);
        _arch << regime;
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        // The unsigned comparison comes first, so a huge saved value never reaches the cast to
        // Int. isKnownRegime then catches the gap: 5 is below REGIME_CLOSED but is no regime.
        if (regime > uint32_t(REGIME_CLOSED) || !isKnownRegime(tez::Int(regime)))
        {
            _arch.fail("unknown game regime " + std::to_string(regime));
            return;
        }
        setGameRegime(tez::Int(regime), true);
        if (mGameRegime != REGIME_CLOSED)
            return;
        // Takes the front visitor afresh each round, so no iterator is held across a removal. The
        // loop relies on removeVisitor shortening getVisitors() each time.
        if (cGameProfile* cafe = cGameProfile::getInstance())
            while (!cafe->getVisitors().empty())
                cafe->removeVisitor(cafe->getVisitors().front());
    }
    catch (...)
    {
        tez::rethrowTraced("cGameUI::serialize");
    }
}
