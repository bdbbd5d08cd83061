// The in-game HUD of the café and the keeper of its game regime: 0 café
// open, 1 moving devices, 2 placing a bought device, 3 selling, 4 warehouse,
// 6 day end, 7 initial (no café regime yet), 8 café closed for arranging.
// The running café generates visitors only while the HUD is enabled and the
// regime is 0.
#pragma once

#include "Base/cUnion.h"
#include "utils/tezSingleton.h"

class iArch;

class cGameUI : public cUnion, public tez::cSingleton<cGameUI>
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

    // In the initial regime.
    explicit cGameUI(tez::cView* _parent);

    tez::Int getGameRegime() const { return mGameRegime; }
    // Switches the regime; _restoring is true when the regime comes back
    // from the save game.
    void setGameRegime(tez::Int _regime, tez::Bool _restoring);
    // True for the regimes above.
    static tez::Bool isKnownRegime(tez::Int _regime);

    // The HUD's section of the café save: the game regime as a UInt32.
    // Reading restores it; a café restored closed for arranging sends every
    // visitor still in it away. A regime not listed above fails the archive.
    void serialize(iArch& _arch);

private:
    tez::Int mGameRegime = REGIME_INITIAL;
};
