/*
 * Checks a recipe's products one by one against the outputs of the mounted devices, stopping at
 * the first that none makes.
 */
#include "Data/recipeAvailability.h"

#include "Data/sDeviceConfig.h"
#include "Data/sRecipeConfig.h"

#include <algorithm>

namespace
{
    bool isMadeBy(const sProductConfig* _product, const sDeviceConfig* _device)
    {
        // Compares pointers, not Ids: recipe and device must refer to the same product record.
        return _device && std::find(_device->mOutputs.begin(), _device->mOutputs.end(), _product) !=
                              _device->mOutputs.end();
    }
}

bool isRecipeAvailable(const sRecipeConfig& _recipe, const std::vector<const sDeviceConfig*>& _mountedDevices)
{
    for (const sProductConfig* product : _recipe.getProducts())
    {
        // Without this check a null product would match a null output slot.
        if (!product)
            return false;
        const bool made = std::any_of(_mountedDevices.begin(), _mountedDevices.end(),
                                      [&](const sDeviceConfig* _device) { return isMadeBy(product, _device); });
        if (!made)
            return false;
    }
    return true;
}
