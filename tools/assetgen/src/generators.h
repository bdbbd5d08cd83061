// Every generator the tool knows. A new kind of asset adds its registration here.
#pragma once

#include "cGeneratorRegistry.h"

namespace assetgen
{
    void registerAllGenerators(cGeneratorRegistry& _registry);
}
