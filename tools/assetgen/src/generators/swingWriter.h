// A piece of music written note by note in a light swing, as the café's
// soft jazz is: an off-beat eighth falls two thirds into its beat, and every
// note and brush comes a little louder or softer than written (8 percent at
// most), from a fixed seed so that every build writes the same piece.
#pragma once

#include "cRandom.h"
#include "cWaveform.h"
#include "synth.h"

#include <cstdint>

namespace assetgen
{
    class cSwingWriter
    {
    public:
        // _seconds of silence in _channels channels, at _beatsPerMinute.
        cSwingWriter(uint32_t _channels, double _beatsPerMinute, double _seconds, uint32_t _seed);

        // The time in seconds of beat _beat (an off-beat eighth swung).
        double beatTime(double _beat) const;
        double getBeatSeconds() const { return mBeat; }

        // A note of _timbre from beat _beat for _beats beats, panned by _pan.
        void play(const synth::sTimbre& _timbre, double _beat, double _beats, int _pitch, double _level, double _pan);
        // A brush stroke at beat _beat: noise decaying in _decay seconds,
        // _length seconds long.
        void brush(double _beat, double _decay, double _length, double _level, double _pan);

        cRandom& random() { return mRandom; }
        // The piece normalised to _peak.
        cWaveform finish(float _peak);

    private:
        double humanised(double _level);

        double mBeat;
        cWaveform mSound;
        cRandom mRandom;
    };
}
