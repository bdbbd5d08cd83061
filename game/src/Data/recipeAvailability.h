// Whether the café can make a recipe with the devices it has mounted.
#pragma once

#include <vector>

struct sDeviceConfig;
struct sRecipeConfig;

// True when every product of the recipe (its main product, then its
// components) is an output of at least one of the mounted devices'
// records. A recipe with a product that does not exist is never available,
// and an empty output slot makes nothing.
bool isRecipeAvailable(const sRecipeConfig& _recipe, const std::vector<const sDeviceConfig*>& _mountedDevices);
