// The game's generated sounds: the café's background music, a loop of four
// bars of soft jazz (electric piano chords, a plucked bass, a gentle melody and
// brushes), and the short click of the interface. Both are made from fixed
// notes and a fixed seed: every build writes the same files.
#pragma once

#include "cGeneratorRegistry.h"
#include "cWaveform.h"

namespace assetgen
{
    const uint32_t kSoundSampleRate = 22050;
    // The loop: four bars of four beats at 90 beats a minute.
    const int kThemeBeats = 16;
    const double kThemeBeatsPerMinute = 90.0;
    const uint32_t kThemeChannels = 2;
    // Vorbis quality of the music: small files, still clean at this rate.
    const float kThemeQuality = 0.2f;

    const char* const kCafeThemeFile = "music/cafe_theme.ogg";
    const char* const kClickFile = "sounds/click.wav";

    // The whole loop, stereo; its last frame leads straight into its first.
    cWaveform composeCafeTheme();
    // A 60 ms mono tick, silent at both ends.
    cWaveform synthesiseClick();

    // Adds the theme (Ogg Vorbis) and the click (16-bit WAVE) to the sounds pack.
    void registerMusicGenerators(cGeneratorRegistry& _registry);
}
