// The device and what the café's visitors still wish of it.
#include "Game/scene/cGameDevice.h"

#include "Data/sRecipeConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"

#include <vector>

// Returns the lowest wished output, or -1 for none. With _ready set, outputs without a finished
// item are passed over.
tez::Int cGameDevice::wishedOutput(tez::Bool _ready) const
{
    for (tez::Int output = 0; output < tez::Int(kOutputCount); ++output)
        if ((!_ready || getReadyCount(output) > 0) && isWishedInCafe(output))
            return output;
    return -1;
}

// An output without a product is never wished. Products are compared by address, so both sides
// must point to the same configuration record.
tez::Bool cGameDevice::isWishedInCafe(tez::Int _output) const
{
    const sProductConfig* product = outputProduct(_output);
    const iCafe& cafe = visit().get<iCafe>();
    if (!product)
        return false;
    std::vector<const sRecipeConfig*> wishes;
    for (const cGameVisitor* visitor : cafe.getVisitors())
    {
        visitor->getWishList(wishes);
        for (const sRecipeConfig* wish : wishes)
            if (wish->mMainProduct == product)
                return true;
    }
    return false;
}
