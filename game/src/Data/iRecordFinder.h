// The lookups a record makes while it loads: the records of the lists read
// before its own, by name, and the number of player levels. Each finder
// returns null for a name no record has. The game database implements it.
#pragma once

#include "utils/tezTypes.h"

struct sCustomerConfig;
struct sDepotProductConfig;
struct sProductConfig;
struct sRecipeConfig;
struct sWishConfig;

class iRecordFinder
{
public:
    virtual const sDepotProductConfig* findDepotProduct(const tez::String& _name) const = 0;
    virtual const sProductConfig* findProduct(const tez::String& _name) const = 0;
    virtual const sRecipeConfig* findRecipe(const tez::String& _name) const = 0;
    virtual const sWishConfig* findWish(const tez::String& _name) const = 0;
    virtual const sCustomerConfig* findCustomer(const tez::String& _name) const = 0;
    virtual tez::UInt getLevelCount() const = 0;

protected:
    ~iRecordFinder() = default;
};
