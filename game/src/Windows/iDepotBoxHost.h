// What a depot box asks of the depot that holds it: its look, its no-goods
// tip, a bigger store and a refresh after a purchase.
#pragma once

#include "utils/tezTypes.h"

class cDepotBox;
struct sDepotLook;
struct sDepotProductConfig;

class iDepotBoxHost
{
public:
    virtual const sDepotLook& getLook() const = 0;
    // The no-goods tip shows and points at _product.
    virtual tez::Bool isNoGoodsTipAt(const sDepotProductConfig& _product) const = 0;
    // Hides the no-goods tip.
    virtual void showNoTips() = 0;
    // Moves _box to upgrade level _level: its room and threshold follow.
    virtual void applyUpgrade(cDepotBox& _box, tez::Int _level) = 0;
    // The reload total and every box, as they are now.
    virtual void updateContent() = 0;

protected:
    ~iDepotBoxHost() = default;
};
