#include "generators/musicGenerator.h"

#include "cRandom.h"
#include "generators/swingWriter.h"
#include "oggVorbisEncoder.h"
#include "synth.h"
#include "wavEncoder.h"

#include <cmath>

namespace assetgen
{
    namespace
    {
        const double kBeat = 60.0 / kThemeBeatsPerMinute;
        const int kBeatsPerBar = 4;
        const uint32_t kThemeSeed = 0x00cafe01;
        const float kThemePeak = 0.7f;

        // One bar of the progression: the bass on beats 1 and 3, and the chord
        // the piano plays, close voiced so that the hands barely move.
        struct sBar
        {
            int bass[2];
            int chord[4];
        };

        // Fmaj7, Dm7, Gm7, C9, back to Fmaj7.
        const sBar kBars[] = {
            {{41, 48}, {53, 57, 60, 64}},
            {{38, 45}, {53, 57, 60, 62}},
            {{43, 50}, {53, 55, 58, 62}},
            {{36, 43}, {52, 55, 58, 62}},
        };

        // A note of the tune: when (in beats from the start), how long, which.
        struct sTuneNote
        {
            double beat;
            double beats;
            int pitch;
        };

        const sTuneNote kTune[] = {
            {0.0, 1.0, 72},  {1.0, 0.5, 69},  {1.5, 0.5, 72},  {2.0, 1.5, 76},  {3.5, 0.5, 74},
            {4.0, 1.0, 72},  {5.0, 1.0, 69},  {6.0, 0.5, 65},  {6.5, 1.5, 69},
            {8.0, 1.0, 70},  {9.0, 0.5, 74},  {9.5, 1.0, 77},  {10.5, 0.5, 74}, {11.0, 1.0, 72},
            {12.0, 0.5, 70}, {12.5, 0.5, 69}, {13.0, 1.0, 67}, {14.0, 1.0, 64}, {15.0, 1.0, 67},
        };

        // A mellow electric piano: bright at the strike, soon round.
        const synth::sTimbre kPiano = {{1.0, 0.45, 0.12, 0.06, 0.03}, 0.004, 0.9, 3.0, 0.25};
        // A plucked upright bass.
        const synth::sTimbre kBass = {{1.0, 0.5, 0.2, 0.08}, 0.006, 0.6, 4.0, 0.12};
        // A vibraphone: the bar's fourth and tenth partials over a pure fundamental.
        const synth::sTimbre kVibraphone = {{1.0, 0.0, 0.0, 0.3, 0.0, 0.0, 0.0, 0.0, 0.0, 0.05},
                                            0.003, 1.2, 1.5, 0.3};

        const double kPianoLevel = 0.16;
        const double kPianoPan = -0.3;
        const double kBassLevel = 0.55;
        const double kTuneLevel = 0.35;
        const double kTunePan = 0.2;
        // The tune's echo, from the other side.
        const double kEchoBeats = 0.75;
        const double kEchoLevel = 0.3;
        const double kEchoPan = -0.5;
        const double kBrushLevel = 0.06;
        const double kBrushPan = 0.35;

        // Seconds from the start of a position in beats, the off-beat eighth swung.
        void playBar(cSwingWriter& _writer, const sBar& _bar, double _firstBeat)
        {
            _writer.play(kBass, _firstBeat, 1.6, _bar.bass[0], kBassLevel, 0.0);
            _writer.play(kBass, _firstBeat + 2.0, 1.6, _bar.bass[1], kBassLevel * 0.85, 0.0);
            // The piano comps on the first beat and pushes the second chord to
            // the off-beat before the third.
            for (const auto& [beat, beats] : {std::pair{0.0, 1.0}, std::pair{1.5, 1.5}})
                for (int pitch : _bar.chord)
                    _writer.play(kPiano, _firstBeat + beat, beats, pitch, kPianoLevel, kPianoPan);
        }

        // A swish on every beat, heavier on two and four, and the swung
        // off-beat tap before the second and fourth beat.
        void brushBar(cSwingWriter& _writer, double _firstBeat)
        {
            for (int beat = 0; beat < kBeatsPerBar; ++beat)
            {
                const bool backbeat = beat % 2 == 1;
                _writer.brush(_firstBeat + beat, backbeat ? 0.06 : 0.08, 0.25,
                              kBrushLevel * (backbeat ? 0.8 : 0.5), kBrushPan);
                if (!backbeat)
                    _writer.brush(_firstBeat + beat + 0.5, 0.03, 0.08, kBrushLevel * 0.4, kBrushPan);
            }
        }
    }

    cWaveform composeCafeTheme()
    {
        cSwingWriter writer(kThemeChannels, kThemeBeatsPerMinute, kThemeBeats * kBeat, kThemeSeed);
        int bar = 0;
        for (const sBar& chords : kBars)
        {
            const double firstBeat = double(bar++ * kBeatsPerBar);
            playBar(writer, chords, firstBeat);
            brushBar(writer, firstBeat);
        }
        for (const sTuneNote& note : kTune)
        {
            writer.play(kVibraphone, note.beat, note.beats, note.pitch, kTuneLevel, kTunePan);
            writer.play(kVibraphone, note.beat + kEchoBeats, note.beats, note.pitch, kTuneLevel * kEchoLevel,
                        kEchoPan);
        }
        return writer.finish(kThemePeak);
    }

    cWaveform synthesiseClick()
    {
        const double seconds = 0.06;
        cWaveform click(1, kSoundSampleRate, size_t(std::llround(seconds * kSoundSampleRate)));
        const synth::sTimbre tick = {{1.0, 0.4, 0.2}, 0.0005, 0.006, 40.0, 0.01};
        synth::sNote note;
        note.length = 0.02;
        note.frequency = 1760.0;
        synth::addNote(click, tick, note);
        synth::sNoiseHit snap;
        snap.decay = 0.002;
        snap.length = 0.01;
        snap.level = 0.5;
        cRandom random(kThemeSeed);
        synth::addNoiseHit(click, snap, random);
        synth::normalise(click, 0.6f);
        return click;
    }

    void registerMusicGenerators(cGeneratorRegistry& _registry)
    {
        _registry.add({"sounds", kCafeThemeFile,
                       [] { return encodeOggVorbis(composeCafeTheme(), kThemeQuality); }});
        _registry.add({"sounds", kClickFile, [] { return encodeWav(synthesiseClick()); }});
    }
}
