#include "generators/bandMusicGenerator.h"

#include "cRandom.h"
#include "generators/swingWriter.h"
#include "generators/musicGenerator.h"
#include "oggVorbisEncoder.h"
#include "synth.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace assetgen
{
    namespace
    {
        const double kBeat = 60.0 / kBandBeatsPerMinute;
        const int kBeatsPerBar = 4;
        const float kPeak = 0.7f;

        // A chord: its root for the bass and four close-voiced tones.
        struct sChord
        {
            int root;
            int tones[4];
        };

        // Four bars of changes per tune, played twice.
        const std::array<std::array<sChord, 4>, kBandTunes> kChanges = {{
            // Fmaj7 Dm7 Gm7 C9
            {{{41, {53, 57, 60, 64}}, {38, {53, 57, 60, 62}}, {43, {53, 55, 58, 62}}, {36, {52, 55, 58, 62}}}},
            // Bbmaj7 Eb9 Am7 D7
            {{{46, {53, 57, 58, 62}}, {39, {53, 55, 58, 61}}, {45, {55, 57, 60, 64}}, {38, {54, 57, 60, 62}}}},
            // Dm7 G7 Cmaj7 A7
            {{{38, {53, 57, 60, 62}}, {43, {53, 55, 59, 62}}, {36, {52, 55, 59, 62}}, {45, {52, 55, 57, 61}}}},
            // Ebmaj7 Cm7 Fm7 Bb7
            {{{39, {55, 58, 62, 63}}, {36, {55, 58, 60, 63}}, {41, {56, 60, 63, 65}}, {34, {56, 58, 62, 65}}}},
        }};

        // Rhythms of a melody bar: note starts in beats and lengths.
        struct sRhythm
        {
            int count;
            double beats[5];
            double lengths[5];
        };
        const sRhythm kRhythms[] = {
            {4, {0.0, 1.0, 1.5, 2.0}, {1.0, 0.5, 0.5, 2.0}},
            {3, {0.0, 1.5, 2.0}, {1.5, 0.5, 2.0}},
            {5, {0.0, 0.5, 1.0, 2.0, 3.0}, {0.5, 0.5, 1.0, 1.0, 1.0}},
            {4, {0.5, 1.0, 2.0, 2.5}, {0.5, 1.0, 0.5, 1.5}},
        };

        // A nylon-string guitar: a bright pluck that soon softens.
        const synth::sTimbre kGuitar = {{1.0, 0.6, 0.3, 0.15, 0.08, 0.04}, 0.003, 0.7, 3.5, 0.15};
        // A plucked upright bass.
        const synth::sTimbre kBass = {{1.0, 0.5, 0.2, 0.08}, 0.006, 0.6, 4.0, 0.12};
        // A breathy alto saxophone: strong odd and even partials, held.
        const synth::sTimbre kSax = {{1.0, 0.7, 0.55, 0.35, 0.25, 0.12, 0.06}, 0.035, 2.5, 0.6, 0.12};
        // A soft sung "ooh": almost a pure tone, slow to rise.
        const synth::sTimbre kVoice = {{1.0, 0.25, 0.08, 0.03}, 0.07, 3.0, 0.2, 0.2};

        // The chord of a bar: the changes twice, the last bar back home.
        const sChord& chordOf(int _tune, int _bar)
        {
            const auto& changes = kChanges[size_t(_tune - 1)];
            return _bar == kBandBars - 1 ? changes[0] : changes[size_t(_bar % 4)];
        }

        // The guitar comps the chord on one and on the off-beat before three;
        // the last bar strums it once and lets it ring into the tail.
        void comp(cSwingWriter& _writer, const sChord& _chord, double _first, bool _last, double _level)
        {
            if (_last)
            {
                for (int k = 0; k < 4; ++k)
                    _writer.play(kGuitar, _first + 0.04 * k, 4.0 + kBandTail / kBeat - 0.5, _chord.tones[k],
                                 _level, -0.3);
                return;
            }
            for (double beat : {0.0, 1.5})
                for (int pitch : _chord.tones)
                    _writer.play(kGuitar, _first + beat, 1.2, pitch, _level, -0.3);
        }

        // The bass on one and three; walking, it steps through the chord on
        // every beat.
        void bass(cSwingWriter& _writer, const sChord& _chord, double _first, bool _last, bool _walking)
        {
            _writer.play(kBass, _first, _last ? 4.0 : _walking ? 0.9 : 1.6, _chord.root, 0.55, 0.0);
            if (_last)
                return;
            if (!_walking)
            {
                _writer.play(kBass, _first + 2.0, 1.6, _chord.root + 7, 0.45, 0.0);
                return;
            }
            const int steps[] = {_chord.tones[1] - 12, _chord.root + 7, _chord.tones[3] - 12};
            for (int beat = 1; beat < kBeatsPerBar; ++beat)
                _writer.play(kBass, _first + beat, 0.9, steps[beat - 1], 0.45, 0.0);
        }

        // One bar of the tune: chord tones an octave up on a rhythm drawn for
        // the bar, stepping mostly to a near tone; the last bar lands on the
        // root, held.
        void tuneBar(cSwingWriter& _writer, const synth::sTimbre& _timbre, const sChord& _chord, double _first,
                     bool _last, int _octave, double _level, double _pan, int& _previous)
        {
            if (_last)
            {
                _writer.play(_timbre, _first, 3.0, _chord.tones[0] + _octave, _level, _pan);
                return;
            }
            const sRhythm& rhythm = kRhythms[_writer.random().next() % 4];
            for (int k = 0; k < rhythm.count; ++k)
            {
                int best = _chord.tones[0] + _octave;
                int bestDistance = 99;
                const int wanted = _previous + int(_writer.random().next() % 5) - 2;
                for (int tone : _chord.tones)
                {
                    const int pitch = tone + _octave;
                    const int distance = std::abs(pitch - wanted);
                    if (distance < bestDistance)
                    {
                        best = pitch;
                        bestDistance = distance;
                    }
                }
                _previous = best;
                _writer.play(_timbre, _first + rhythm.beats[k], rhythm.lengths[k] * 0.95, best, _level, _pan);
            }
        }
    }

    std::string bandMelodyFile(eBandLevel _level, int _tune)
    {
        static const char* const levels[] = {"solo", "duo", "trio", "trading", "full"};
        return std::string("music/band_") + levels[_level] + "_" + std::to_string(_tune) + ".ogg";
    }

    cWaveform composeBandMelody(eBandLevel _level, int _tune)
    {
        if (_tune < 1 || _tune > kBandTunes)
            throw std::invalid_argument("no band tune " + std::to_string(_tune));
        // The same tune in every arrangement: the seed is the tune's.
        const double seconds = kBandBars * kBeatsPerBar * kBeat + kBandTail;
        cSwingWriter writer(2, kBandBeatsPerMinute, seconds, 0x00ba0d00u + uint32_t(_tune));
        cSwingWriter counter(2, kBandBeatsPerMinute, seconds, 0x00ba0e00u + uint32_t(_tune));
        int tune = 72;
        int line = 62;
        for (int bar = 0; bar < kBandBars; ++bar)
        {
            const sChord& chord = chordOf(_tune, bar);
            const double first = double(bar * kBeatsPerBar);
            const bool last = bar == kBandBars - 1;
            comp(writer, chord, first, last, _level == BAND_SOLO ? 0.2 : 0.14);
            if (_level != BAND_SOLO)
                bass(writer, chord, first, last, _level == BAND_FULL);
            if (_level >= BAND_TRIO && !last)
                for (int beat = 0; beat < kBeatsPerBar; ++beat)
                    writer.brush(first + beat, 0.07, 0.22, beat % 2 == 1 ? 0.05 : 0.03, 0.35);
            switch (_level)
            {
            case BAND_SOLO:
                tuneBar(writer, kGuitar, chord, first, last, 12, 0.38, 0.2, tune);
                break;
            case BAND_DUO:
                tuneBar(writer, kSax, chord, first, last, 12, 0.3, 0.25, tune);
                break;
            case BAND_TRIO:
                tuneBar(writer, kVoice, chord, first, last, 12, 0.34, 0.1, tune);
                // The saxophone answers low, on every other bar.
                if (bar % 2 == 1 || last)
                    tuneBar(counter, kSax, chord, first, last, 0, 0.16, 0.4, line);
                break;
            case BAND_TRADING:
                // The singer takes the even bars, the saxophone the odd ones;
                // both hold the last note.
                if (bar % 2 == 0 || last)
                    tuneBar(writer, kVoice, chord, first, last, 12, 0.34, 0.1, tune);
                if (bar % 2 == 1 || last)
                    tuneBar(writer, kSax, chord, first, last, last ? 0 : 12, 0.3, 0.3, tune);
                break;
            case BAND_FULL:
                tuneBar(writer, kVoice, chord, first, last, 12, 0.34, 0.1, tune);
                tuneBar(counter, kSax, chord, first, last, 0, 0.18, 0.4, line);
                break;
            }
        }
        cWaveform band = writer.finish(kPeak);
        if (_level == BAND_TRIO || _level == BAND_FULL)
        {
            const cWaveform low = counter.finish(kPeak);
            for (uint32_t channel = 0; channel < band.channels(); ++channel)
                for (size_t frame = 0; frame < band.frames(); ++frame)
                    band.addToSample(channel, frame, 0.35f * low.sample(channel, frame));
            synth::normalise(band, kPeak);
        }
        return band;
    }

    void registerBandMusicGenerators(cGeneratorRegistry& _registry)
    {
        for (eBandLevel level : {BAND_SOLO, BAND_DUO, BAND_TRIO, BAND_TRADING, BAND_FULL})
            for (int tune = 1; tune <= kBandTunes; ++tune)
                _registry.add({"sounds", bandMelodyFile(level, tune),
                               [level, tune] { return encodeOggVorbis(composeBandMelody(level, tune), kThemeQuality); }});
    }
}
