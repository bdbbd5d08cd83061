#include "generators.h"

#include "generators/iconGenerator.h"

namespace assetgen
{
    void registerAllGenerators(cGeneratorRegistry& _registry)
    {
        registerIconGenerators(_registry);
    }
}
