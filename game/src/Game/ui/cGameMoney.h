// The running game's two currencies, money and crystals, neither ever below
// 0. Every change of either goes through this class.
#pragma once

#include "Base/cUnion.h"
#include "utils/tezSingleton.h"

class iArch;

class cGameMoney : public cUnion, public tez::cSingleton<cGameMoney>
{
public:
    // Money and crystals 0.
    explicit cGameMoney(tez::cView* _parent);

    tez::Int getMoney() const { return mMoney; }
    tez::Int getCrystals() const { return mCrystals; }

    // Money := _value, or 0 for a negative value; _refreshText redraws the
    // counter.
    void setMoney(tez::Int _value, tez::Bool _refreshText);
    // Crystals := _value, or 0 for a negative value.
    void setCrystals(tez::Int _value);

    // The café save's money row: money, then crystals, each a UInt32.
    // Reading sets them through setMoney (redrawn) and setCrystals; a value
    // above the Int range fails the archive.
    void serialize(iArch& _arch);

private:
    tez::Int mMoney = 0;
    tez::Int mCrystals = 0;
};
