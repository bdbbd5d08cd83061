// One kind of thing the player keeps in the inventory: a depot product, a
// device, a task item or a gift, counted by its name. A plain record, copied
// by value.
#pragma once

#include "utils/tezTypes.h"

struct sInventoryItem
{
    // What the item is; the reward that hands it over names it.
    enum eKind
    {
        KIND_DEPOT_PRODUCT = 0,    // "depot_product_item"
        KIND_DEVICE = 1,           // "device_item"
        KIND_TASK_ITEM = 2,        // "task_item"
        KIND_GIFT = 3              // "gift_item"
    };

    tez::Int mAmount = 0;
    // The item's id; for depot products and devices the game database's
    // record of that name.
    tez::String mName;
    tez::Int mKind = KIND_GIFT;
    // Which item was stored or increased last: higher is newer; 0 until
    // stored.
    tez::Int mOrderStamp = 0;
};
