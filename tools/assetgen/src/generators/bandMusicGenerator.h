// The melodies of the café's band, in the soft jazz of the café's music:
// four tunes, each in three arrangements for the band's three sizes (the
// guitarist alone; with the saxophonist; with the singer too). A melody is
// eight bars with a short ringing tail, played once. Made from fixed notes
// and fixed seeds: every build writes the same files.
#pragma once

#include "cGeneratorRegistry.h"
#include "cWaveform.h"

#include <string>

namespace assetgen
{
    // The band's sizes, as the musician's melody groups count them.
    enum eBandSize
    {
        BAND_SOLO = 0,
        BAND_DUO = 1,
        BAND_TRIO = 2
    };
    const int kBandTunes = 4;
    const int kBandBars = 8;
    const double kBandBeatsPerMinute = 100.0;
    // Seconds after the last bar in which the final chord rings out.
    const double kBandTail = 2.0;

    // "music/band_<solo|duo|trio>_<1..4>.ogg".
    std::string bandMelodyFile(eBandSize _size, int _tune);
    // Tune 1 to kBandTunes, stereo at the game's sound rate.
    cWaveform composeBandMelody(eBandSize _size, int _tune);

    // Adds every melody (Ogg Vorbis) to the sounds pack.
    void registerBandMusicGenerators(cGeneratorRegistry& _registry);
}
