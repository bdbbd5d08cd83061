// Building blocks for synthesised sounds: tones made of harmonics under an
// envelope, and noise hits, mixed into a waveform. Everything mixed in wraps:
// what would sound past the waveform's end sounds from its start instead, so
// a looping sound's last notes ring on into its beginning and the loop has no
// seam. Pan positions go from -1 (left) through 0 (centre) to 1 (right) and
// spread a stereo sound's level with equal power; any other channel count
// gets the full level on every channel.
#pragma once

#include "cRandom.h"
#include "cWaveform.h"

#include <vector>

namespace assetgen::synth
{
    // How a voice sounds.
    struct sTimbre
    {
        // The strength of each harmonic: the fundamental first, then twice its
        // frequency, three times... Harmonics at or above half the sample rate are left out.
        std::vector<double> harmonics;
        // Seconds from silence to full level.
        double attack = 0.005;
        // Seconds in which a note falls to 1/e of its level while it sounds; 0 holds the level.
        double decay = 0.0;
        // How much faster, per second, each harmonic fades than the one below
        // it: a plucked string loses its brightness first.
        double damping = 0.0;
        // Seconds from the end of the note to silence.
        double release = 0.05;
    };

    struct sNote
    {
        double start = 0.0;     // seconds from the waveform's start
        double length = 0.0;    // seconds held, before the release
        double frequency = 0.0; // of the fundamental, in Hz
        double level = 1.0;     // the fundamental's strength at full level
        double pan = 0.0;
    };

    // A short burst of bright noise: a brush on a snare, a shaker, a click.
    struct sNoiseHit
    {
        double start = 0.0;  // seconds from the waveform's start
        double decay = 0.01; // seconds in which it falls to 1/e
        double length = 0.05; // seconds to silence
        double level = 1.0;
        double pan = 0.0;
    };

    // The equal-tempered frequency of a MIDI note number (69 is A at 440 Hz).
    double noteFrequency(int _midiNote);

    void addNote(cWaveform& _sound, const sTimbre& _timbre, const sNote& _note);
    // The noise comes from _random, which moves on.
    void addNoiseHit(cWaveform& _sound, const sNoiseHit& _hit, cRandom& _random);

    // Scales the sound so that its loudest sample is _peak; silence stays silent.
    void normalise(cWaveform& _sound, float _peak);
}
