// The game's particle effects, written as ".pyro" files with the engine's
// format writer from the particle pictures of particleTextureArt.h, following
// the kit's meaning of the curves (pyroMeanings.h).
#pragma once

#include "cGeneratorRegistry.h"
#include "pyroFileData.h"

#include <functional>
#include <string>
#include <vector>

namespace assetgen
{
    struct sParticleEffect
    {
        std::string path;                                  // in the game pack
        std::function<PyroParticles::sPyroFileData()> make;
    };

    // Level-up burst, coffee steam, money sparkle, hearts, dust puff and the
    // finished quest's burst of stars and confetti.
    const std::vector<sParticleEffect>& particleEffects();

    void registerParticleEffectGenerators(cGeneratorRegistry& _registry);
}
