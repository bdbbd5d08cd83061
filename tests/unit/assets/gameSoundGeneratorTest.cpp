// The café's sound cues: one short, audible, click-free cue per key.
#include "generators/gameSoundGenerator.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

using assetgen::cWaveform;

TEST(GameSoundGenerator, EveryKeyHasAShortAudibleCueThatStartsAndEndsInSilence)
{
    ASSERT_EQ(31u, assetgen::gameSoundKeys().size());
    for (const std::string& key : assetgen::gameSoundKeys())
    {
        const cWaveform cue = assetgen::synthesiseGameSound(key);
        EXPECT_EQ(1u, cue.channels()) << key;
        EXPECT_GT(cue.seconds(), 0.05) << key;
        EXPECT_LT(cue.seconds(), 2.5) << key << ": a cue, not a tune";
        EXPECT_NEAR(0.7f, cue.peak(), 1e-3f) << key;
        // The start and the tail are silent, so playing the cue never clicks.
        EXPECT_LT(std::fabs(cue.sample(0, 0)), 0.01f) << key;
        EXPECT_LT(std::fabs(cue.sample(0, cue.frames() - 1)), 0.01f) << key;
    }
}

TEST(GameSoundGenerator, AKeyWithoutACueIsRefused)
{
    EXPECT_THROW(assetgen::synthesiseGameSound("no_such_key"), std::invalid_argument);
}
