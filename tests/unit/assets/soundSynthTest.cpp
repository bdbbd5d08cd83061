// The waveform, the random generator and the synthesiser the generated sounds are made with.
#include "cRandom.h"
#include "cWaveform.h"
#include "synth.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

using assetgen::cRandom;
using assetgen::cWaveform;
namespace synth = assetgen::synth;

namespace
{
    // Times in the tests are seconds and become frames by multiplying with this, so 0.2 s is frame
    // 1600. Half of it, 4000 Hz, is the limit the harmonics test works against.
    const uint32_t kRate = 8000;

    // The largest absolute sample of a channel over [_from, _to) seconds.
    float peakBetween(const cWaveform& _sound, uint32_t _channel, double _from, double _to)
    {
        float peak = 0.f;
        // Both ends are cut down to whole frames, the first included and the last not. The
        // frames() test matters because sample() throws past the end.
        for (size_t frame = size_t(_from * kRate); frame < size_t(_to * kRate) && frame < _sound.frames(); ++frame)
            peak = std::max(peak, std::fabs(_sound.sample(_channel, frame)));
        return peak;
    }

    // The largest difference between neighbouring samples: a click shows as a jump.
    float largestStep(const cWaveform& _sound, uint32_t _channel)
    {
        float step = 0.f;
        for (size_t frame = 1; frame < _sound.frames(); ++frame)
            step = std::max(step, std::fabs(_sound.sample(_channel, frame) - _sound.sample(_channel, frame - 1)));
        return step;
    }

    // A single harmonic of amplitude 1 makes the expected peak 1, so the tests can compare levels
    // directly. The attack lasts 80 frames and the release 400, which is why a note still sounds
    // for 0.05 s after its length.
    synth::sTimbre pureTone(double _decay = 0.0)
    {
        synth::sTimbre timbre;
        timbre.harmonics = {1.0};
        timbre.attack = 0.01;
        timbre.decay = _decay;
        timbre.release = 0.05;
        return timbre;
    }

    synth::sNote note(double _start, double _length, double _frequency, double _pan = 0.0)
    {
        synth::sNote result;
        result.start = _start;
        result.length = _length;
        result.frequency = _frequency;
        result.pan = _pan;
        return result;
    }
}

TEST(Waveform, KeepsChannelsApartAndGuardsItsBounds)
{
    // The arguments are channels, rate and frames, so the valid indices are channels 0 to 1 and
    // frames 0 to 3.
    cWaveform sound(2, kRate, 4);
    EXPECT_DOUBLE_EQ(sound.seconds(), 4.0 / kRate);
    sound.setSample(1, 3, 0.5f);
    // Adding mixes into what is there: 0.5 - 0.75 = -0.25. The negative result also shows that
    // peak() takes absolute values over both channels.
    sound.addToSample(1, 3, -0.75f);
    sound.setSample(0, 0, 0.1f);
    EXPECT_FLOAT_EQ(sound.sample(1, 3), -0.25f);
    EXPECT_FLOAT_EQ(sound.sample(0, 3), 0.f);
    EXPECT_FLOAT_EQ(sound.peak(), 0.25f);
    sound.scale(2.f);
    EXPECT_FLOAT_EQ(sound.sample(0, 0), 0.2f);
    // Channel 2 and, below, frame 4 are the first indices outside the bounds.
    EXPECT_THROW(sound.sample(2, 0), std::out_of_range);
    EXPECT_THROW(sound.setSample(0, 4, 1.f), std::out_of_range);
    EXPECT_THROW(cWaveform(0, kRate, 1), std::invalid_argument);
    EXPECT_THROW(cWaveform(1, 0, 1), std::invalid_argument);
}

TEST(Random, RepeatsItsSequenceForASeedAndStaysInRange)
{
    cRandom first(42), second(42), other(43), zero(0);
    std::set<uint32_t> seen;
    double sum = 0.0;
    const int count = 10000;
    for (int i = 0; i < count; ++i)
    {
        // Both generators advance once per pass, so the whole sequences are compared and not just
        // their first values.
        const uint32_t value = first.next();
        EXPECT_EQ(value, second.next());
        seen.insert(value);
        EXPECT_NE(zero.next(), 0u) << "a zero seed must not stick at zero";
        const double unit = other.unit();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
        const double signedUnit = other.signedUnit();
        ASSERT_GE(signedUnit, -1.0);
        ASSERT_LT(signedUnit, 1.0);
        sum += signedUnit;
    }
    // No value may come twice. Even a good 32-bit generator could repeat one in 10000 draws, but
    // the fixed seed gives the same outcome on each run.
    EXPECT_EQ(seen.size(), size_t(count));
    // The mean of 10000 even draws from [-1, 1) scatters by about 0.577 / 100 = 0.006, so 0.05
    // leaves ample room.
    EXPECT_NEAR(sum / count, 0.0, 0.05);
    EXPECT_NE(cRandom(42).next(), cRandom(43).next());
}

TEST(Synth, NoteFrequenciesAreEqualTempered)
{
    EXPECT_DOUBLE_EQ(synth::noteFrequency(69), 440.0);
    EXPECT_DOUBLE_EQ(synth::noteFrequency(81), 880.0);
    EXPECT_DOUBLE_EQ(synth::noteFrequency(57), 220.0);
    // Nine semitones below 69: 440 x 2^(-9/12) = 261.6256.
    EXPECT_NEAR(synth::noteFrequency(60), 261.6256, 1e-4);
}

TEST(Synth, ANoteStartsAndEndsInSilenceWithoutAClick)
{
    cWaveform sound(1, kRate, kRate);
    synth::addNote(sound, pureTone(), note(0.2, 0.3, 200.0));

    EXPECT_EQ(peakBetween(sound, 0, 0.0, 0.2), 0.f);
    // The window opens after the attack. A 200 Hz period is 40 frames, so a sample falls right on
    // the crest and the peak can come within 0.01 of 1.
    EXPECT_NEAR(peakBetween(sound, 0, 0.25, 0.5), 1.f, 0.01f);
    // The release ends at 0.55 s, frame 4400; one more frame is allowed for rounding.
    EXPECT_EQ(peakBetween(sound, 0, 0.5 + 0.05 + 1.0 / kRate, 1.0), 0.f) << "silent after the release";
    // A 200 Hz sine of level 1 moves at most 2 pi 200 / 8000 between samples.
    EXPECT_LT(largestStep(sound, 0), 2 * 3.1416f * 200.f / kRate + 0.01f);
}

TEST(Synth, AHeldNoteFallsWithItsDecay)
{
    cWaveform sound(1, kRate, kRate);
    synth::addNote(sound, pureTone(0.2), note(0.0, 0.9, 400.0));
    // Both windows lie between the attack and the note's end, and each holds four whole periods of
    // 400 Hz. They are 0.2 s apart, exactly one decay time, so the ratio should be e^-1, about
    // 0.37.
    const float early = peakBetween(sound, 0, 0.1, 0.11);
    const float later = peakBetween(sound, 0, 0.3, 0.31);
    EXPECT_NEAR(later / early, std::exp(-1.0), 0.03);
}

TEST(Synth, WhatPassesTheEndSoundsFromTheStart)
{
    cWaveform sound(1, kRate, kRate);
    // The note runs from 0.9 to 1.1 s in a sound of 1 s: its last 0.1 s lands on 0 to 0.1 and its
    // release on 0.1 to 0.15.
    synth::addNote(sound, pureTone(), note(0.9, 0.2, 200.0));
    EXPECT_GT(peakBetween(sound, 0, 0.0, 0.1), 0.9f) << "the note's second half";
    EXPECT_GT(peakBetween(sound, 0, 0.1, 0.15), 0.f) << "its release";
    EXPECT_EQ(peakBetween(sound, 0, 0.16, 0.9), 0.f);
    EXPECT_LT(largestStep(sound, 0), 2 * 3.1416f * 200.f / kRate + 0.01f) << "no seam";
}

TEST(Synth, PanSpreadsStereoWithEqualPower)
{
    // The squares of left and right add up to 1. Pan 0.5 is three quarters of the way from left to
    // right, an angle of 67.5 degrees: cosine 0.3827, sine 0.9239. Pan 9 is out of range and
    // counts as 1.
    const struct
    {
        double pan;
        float left;
        float right;
    } cases[] = {{-1.0, 1.f, 0.f}, {0.0, 0.7071f, 0.7071f}, {1.0, 0.f, 1.f}, {0.5, 0.3827f, 0.9239f}, {9.0, 0.f, 1.f}};
    for (const auto& row : cases)
    {
        SCOPED_TRACE("pan " + std::to_string(row.pan));
        cWaveform sound(2, kRate, kRate / 2);
        // Note and release end at 0.45 s, inside the half second, so nothing wraps round into the
        // measured part.
        synth::addNote(sound, pureTone(), note(0.0, 0.4, 100.0, row.pan));
        EXPECT_NEAR(peakBetween(sound, 0, 0.0, 0.4), row.left, 0.01f);
        EXPECT_NEAR(peakBetween(sound, 1, 0.0, 0.4), row.right, 0.01f);
    }
    cWaveform mono(1, kRate, kRate / 2);
    synth::addNote(mono, pureTone(), note(0.0, 0.4, 100.0, -1.0));
    EXPECT_NEAR(mono.peak(), 1.f, 0.01f) << "a mono sound is not panned";
}

TEST(Synth, HarmonicsAtOrAboveHalfTheRateAreLeftOut)
{
    synth::sTimbre bright = pureTone();
    bright.harmonics = {1.0, 0.8, 0.5};
    cWaveform withHarmonics(1, kRate, kRate / 4);
    cWaveform fundamentalOnly(1, kRate, kRate / 4);
    // 2 x 2000 Hz is exactly half the rate: it would only alias.
    synth::addNote(withHarmonics, bright, note(0.0, 0.1, 2000.0));
    // The third harmonic, at 6000 Hz, would fold back onto 2000 Hz and change the level. Equal
    // samples also show that the harmonics left out do not weaken the fundamental.
    synth::addNote(fundamentalOnly, pureTone(), note(0.0, 0.1, 2000.0));
    for (size_t frame = 0; frame < withHarmonics.frames(); ++frame)
        ASSERT_FLOAT_EQ(withHarmonics.sample(0, frame), fundamentalOnly.sample(0, frame)) << frame;

    // At 500 Hz the harmonics reach only 1500 Hz, so all three sound. The fundamental alone would
    // peak at 1.
    cWaveform low(1, kRate, kRate / 4);
    synth::addNote(low, bright, note(0.0, 0.1, 500.0));
    EXPECT_GT(low.peak(), 1.3f) << "below half the rate the harmonics sound";
}

TEST(Synth, NoiseHitsFollowTheirSeedAndEndInSilence)
{
    synth::sNoiseHit hit;
    hit.start = 0.1;
    hit.decay = 0.01;
    hit.length = 0.05;
    // Every call starts with an empty sound and a fresh generator, so the seed is the only thing
    // that can change the result.
    auto render = [&hit](uint32_t _seed) {
        cWaveform sound(1, kRate, kRate / 4);
        cRandom random(_seed);
        synth::addNoiseHit(sound, hit, random);
        return sound;
    };
    const cWaveform first = render(7);
    const cWaveform again = render(7);
    const cWaveform other = render(8);
    bool differs = false;
    for (size_t frame = 0; frame < first.frames(); ++frame)
    {
        ASSERT_EQ(first.sample(0, frame), again.sample(0, frame));
        // One differing frame is enough, as the silence around the hit is equal for all seeds.
        differs = differs || first.sample(0, frame) != other.sample(0, frame);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(peakBetween(first, 0, 0.0, 0.1), 0.f);
    EXPECT_GT(peakBetween(first, 0, 0.1, 0.12), 0.1f);
    EXPECT_EQ(peakBetween(first, 0, 0.15 + 1.0 / kRate, 0.25), 0.f);
    EXPECT_EQ(first.sample(0, size_t(0.1 * kRate)), 0.f) << "it fades in";
}

TEST(Synth, NormaliseSetsThePeakAndLeavesSilenceAlone)
{
    // One factor serves both channels and keeps their balance: 0.8 / 0.2 = 4, so 0.1 becomes 0.4.
    cWaveform sound(2, kRate, 3);
    sound.setSample(1, 2, -0.2f);
    sound.setSample(0, 1, 0.1f);
    synth::normalise(sound, 0.8f);
    EXPECT_FLOAT_EQ(sound.sample(1, 2), -0.8f);
    EXPECT_FLOAT_EQ(sound.sample(0, 1), 0.4f);

    // With a peak of 0 there is no factor to compute; the samples must stay 0.
    cWaveform silence(1, kRate, 10);
    synth::normalise(silence, 0.8f);
    EXPECT_EQ(silence.peak(), 0.f);
}
