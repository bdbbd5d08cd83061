// The melodies of the café's band, in the soft jazz of the café's music:
// four tunes, each in an arrangement for every level of the band (the
// guitarist alone; with the saxophonist; with the singer too; the whole band
// trained further, first trading the tune, then playing it fullest). A
// melody is eight bars with a short ringing tail, played once. Made from
// fixed notes and fixed seeds: every build writes the same files.
#pragma once

#include "cGeneratorRegistry.h"
#include "cWaveform.h"

#include <string>

namespace assetgen
{
    // The band's levels, as the musician's melody groups count them.
    enum eBandLevel
    {
        BAND_SOLO = 0,
        BAND_DUO = 1,
        BAND_TRIO = 2,
        // The singer and the saxophonist trade the tune bar by bar.
        BAND_TRADING = 3,
        // The singer leads, the saxophone answers every bar, the bass walks.
        BAND_FULL = 4
    };
    const int kBandTunes = 4;
    const int kBandBars = 8;
    const double kBandBeatsPerMinute = 100.0;
    // Seconds after the last bar in which the final chord rings out.
    const double kBandTail = 2.0;

    // "music/band_<solo|duo|trio|trading|full>_<1..4>.ogg".
    std::string bandMelodyFile(eBandLevel _level, int _tune);
    // Tune 1 to kBandTunes, stereo at the game's sound rate.
    cWaveform composeBandMelody(eBandLevel _level, int _tune);

    // Adds every melody (Ogg Vorbis) to the sounds pack.
    void registerBandMusicGenerators(cGeneratorRegistry& _registry);
}
