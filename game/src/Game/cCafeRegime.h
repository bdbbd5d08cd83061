// The café's regime: open for visitors, one of the arranging regimes, the
// day end, or closed for arranging. A new café is in the initial regime
// until it opens. The running café owns it; the HUD listens and applies
// each regime's effects.
#pragma once

#include "utils/tezListenerList.h"
#include "utils/tezTypes.h"

class iArch;
class iCafeRegimeListener;

class cCafeRegime
{
public:
    enum eRegime : tez::Int
    {
        REGIME_OPEN = 0,
        REGIME_MOVING = 1,
        REGIME_PLACING = 2,
        REGIME_SELLING = 3,
        REGIME_WAREHOUSE = 4,
        REGIME_DAY_END = 6,
        REGIME_INITIAL = 7,
        REGIME_CLOSED = 8
    };

    // The initial regime, nobody listening.
    cCafeRegime();

    tez::Int get() const { return mRegime; }
    // Switches the regime (a change is logged) and tells every listener, in
    // registration order, even when the regime stays the same; _restoring is
    // true when the regime comes back from the save game.
    void set(tez::Int _regime, tez::Bool _restoring);
    // True for the regimes a café save may hold: 0 to 4, 6 and 8.
    static tez::Bool isSaved(tez::Int _regime);

    // The regime's row of the café save, a UInt32. Reading sets the regime
    // as restored; a regime a save cannot hold loads as "closed" with a
    // warning.
    void serialize(iArch& _arch);

    // Listeners are not owned; each one at most once, and one that goes
    // before the regime takes itself off.
    void addListener(iCafeRegimeListener* _listener);
    void removeListener(iCafeRegimeListener* _listener);
    tez::Bool hasListener(iCafeRegimeListener* _listener) const;

private:
    tez::Int mRegime = REGIME_INITIAL;
    tez::tListenerList<iCafeRegimeListener> mListeners;
};
