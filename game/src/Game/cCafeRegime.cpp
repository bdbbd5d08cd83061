/*
 * Holds the café's current regime and passes each setting of it on to the registered listeners.
 * Play and loading both go through set, so the listeners apply a restored regime by the same call
 * and can tell it apart by the flag.
 */
#include "Game/cCafeRegime.h"

#include "Data/iArch.h"
#include "Game/iCafeRegimeListener.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <string>

namespace
{
    const tez::sListenerListTexts kListenerTexts = {
        "The listener is already following the café's regime", "The listener does not follow the café's regime",
        "cCafeRegime::addListener", "cCafeRegime::removeListener", __FILE__};
}

cCafeRegime::cCafeRegime() : mListeners(kListenerTexts) {}

void cCafeRegime::set(tez::Int _regime, tez::Bool _restoring)
{
    try
    {
        if (_regime != mRegime)
            tez::log::info("Game regime " + std::to_string(_regime) + (_restoring ? " (restored)" : ""));
        // Stored before the listeners are told, so one that calls get already sees the new regime.
        mRegime = _regime;
        mListeners.forEach([&](iCafeRegimeListener& _listener) { _listener.onRegimeChanged(_regime, _restoring); });
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeRegime::set");
    }
}

// The value 5 names no regime, and 7, the initial one, is refused as well.
tez::Bool cCafeRegime::isSaved(tez::Int _regime)
{
    switch (_regime)
    {
    case REGIME_OPEN:
    case REGIME_MOVING:
    case REGIME_PLACING:
    case REGIME_SELLING:
    case REGIME_WAREHOUSE:
    case REGIME_DAY_END:
    case REGIME_CLOSED:
        return true;
    default:
        return false;
    }
}

void cCafeRegime::serialize(iArch& _arch)
{
    try
    {
        // Writing does not filter: a café written in the initial regime 7 is read back as closed,
        // 8.
        uint32_t regime = uint32_t(mRegime);
        _arch << regime;
        // A failed read ends here, so the current regime stays and no listener is told.
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        if (!isSaved(tez::Int(regime)))
        {
            tez::log::warning("The saved game regime " + std::to_string(regime) +
                              " is not one a café can be saved in; the café loads closed for arranging");
            regime = REGIME_CLOSED;
        }
        set(tez::Int(regime), true);
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeRegime::serialize");
    }
}

void cCafeRegime::addListener(iCafeRegimeListener* _listener)
{
    mListeners.add(_listener);
}

void cCafeRegime::removeListener(iCafeRegimeListener* _listener)
{
    mListeners.remove(_listener);
}

tez::Bool cCafeRegime::hasListener(iCafeRegimeListener* _listener) const
{
    return mListeners.contains(_listener);
}
