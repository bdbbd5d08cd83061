// The generated particle effects: each reads back with the engine's reader,
// plays its emitter "Main" through layers that all have a picture, and every
// picture is a PNG of a power-of-two size.
#include "generators/particleEffectGenerator.h"
#include "ogreAssetEnvironment.h"
#include "pyroFileIO.h"
#include "pyroMeanings.h"
#include "pyroReader.h"
#include "pyroWriter.h"

#include <gtest/gtest.h>

TEST(ParticleEffects, EveryEffectReadsBackWithPicturesOfPowerOfTwoSizes)
{
    // Compared as a vector at the end, so the order of particleEffects() matters as well as its
    // content.
    const std::vector<std::string> expected = {"effects/level_up.pyro", "effects/coffee_steam.pyro",
                                               "effects/money_sparkle.pyro", "effects/hearts.pyro",
                                               "effects/dust_puff.pyro", "effects/quest_complete.pyro"};
    std::vector<std::string> paths;
    for (const assetgen::sParticleEffect& effect : assetgen::particleEffects())
    {
        SCOPED_TRACE(effect.path);
        paths.push_back(effect.path);
        // The effect goes through writer and reader in memory, so the test does not depend on
        // staged files.
        const std::vector<uint8_t> bytes = PyroParticles::cPyroWriter::write(effect.make());
        PyroParticles::cMemoryFileIO input(bytes);
        const PyroParticles::sPyroFileData file = PyroParticles::cPyroReader(input).read();
        // A failed ASSERT leaves the whole test, so later effects and the final path comparison
        // are then not reached.
        ASSERT_EQ(1u, file.emitters.size());
        EXPECT_EQ("Main", file.emitters[0].name);
        ASSERT_FALSE(file.emitters[0].layers.empty());
        for (const PyroParticles::sLayer& layer : file.emitters[0].layers)
        {
            EXPECT_NE(PyroParticles::NO_LINK, layer.shape) << layer.name;
            // Both curves are sampled at 0 only: a layer passes with a steady rate or a burst
            // there, while one whose curves rise from zero later counts as silent.
            const bool emits = layer.curves[PyroParticles::L_RATE].evaluate(0) > 0 ||
                               layer.curves[PyroParticles::L_BURST].evaluate(0) > 0;
            EXPECT_TRUE(emits) << layer.name << " never emits";
        }
        for (const PyroParticles::sShape& shape : file.shapes)
            for (const PyroParticles::sShapeFrame& frame : shape.frames)
            {
                const Ogre::Image picture = tez::test::decodePng(std::string(frame.image.begin(), frame.image.end()));
                // A power of two shares no bit with its predecessor: 64 & 63 is 0, while 48 & 47
                // is 32 and fails.
                EXPECT_EQ(0u, picture.getWidth() & (picture.getWidth() - 1)) << shape.name;
                EXPECT_EQ(0u, picture.getHeight() & (picture.getHeight() - 1)) << shape.name;
            }
    }
    EXPECT_EQ(expected, paths);
}
