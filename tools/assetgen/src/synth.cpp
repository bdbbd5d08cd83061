/*
 * Adds notes and noise hits to a waveform that may already hold sound. Each sound is computed
 * frame by frame as a raw signal times an envelope of attack, decay and release, then spread over
 * the channels and added in place. Positions past the end wrap round to the start, so the tail of
 * a late note is heard at the beginning of a loop. The sums are not limited while mixing;
 * normalising scales the result once everything is in.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen::synth
{
    namespace
    {
        const double kPi = 3.14159265358979323846;

        // Stereo gains lie on a quarter circle, so their squares add up to 1 and the power stays
        // the same wherever the sound sits: pan -1 gives (1, 0), pan 0 about (0.707, 0.707). Other
        // channel counts ignore the pan.
        std::vector<double> channelGains(const cWaveform& _sound, double _pan)
        {
            if (_sound.channels() != 2)
                return std::vector<double>(_sound.channels(), 1.0);
            const double angle = (std::clamp(_pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
            return {std::cos(angle), std::sin(angle)};
        }

        // 1 until _length, then a smooth fall to exactly 0 over _release.
        double fadeOut(double _time, double _length, double _release)
        {
            if (_time <= _length)
                return 1.0;
            // A release of 0 is caught here, before the division below.
            if (_release <= 0.0 || _time >= _length + _release)
                return 0.0;
            // The squared cosine starts and ends with a level slope; halfway through the release
            // it is 0.5.
            const double rest = std::cos(kPi / 2.0 * (_time - _length) / _release);
            return rest * rest;
        }

        double fadeIn(double _time, double _attack)
        {
            return _attack > 0.0 && _time < _attack ? _time / _attack : 1.0;
        }

        // The level drops to about 37 % after _decay seconds and again by that factor after each
        // further one. A decay of 0 or less holds it steady.
        double fall(double _time, double _decay)
        {
            return _decay > 0.0 ? std::exp(-_time / _decay) : 1.0;
        }

        // Mixes _value, spread by _gains, into the frame _offset frames after
        // _first, wrapping at the end.
        void mix(cWaveform& _sound, size_t _first, size_t _offset, const std::vector<double>& _gains,
                 double _value)
        {
            // In a sound of 1000 frames, _first 990 and _offset 15 land on frame 5. The remainder
            // needs at least one frame, which is why the callers return early for an empty sound.
            const size_t frame = (_first + _offset) % _sound.frames();
            for (uint32_t channel = 0; channel < _sound.channels(); ++channel)
                _sound.addToSample(channel, frame, float(_value * _gains[channel]));
        }

        size_t firstFrame(const cWaveform& _sound, double _start)
        {
            // _start must not be negative, as the result is unsigned.
            return size_t(std::llround(_start * _sound.sampleRate()));
        }

        size_t frameCount(const cWaveform& _sound, double _seconds)
        {
            // Rounded up so that a part of a frame at the end still gets its sample.
            return size_t(std::ceil(_seconds * _sound.sampleRate()));
        }

        double toneAt(const sTimbre& _timbre, double _frequency, double _time, double _nyquist)
        {
            double value = 0.0;
            for (size_t i = 0; i < _timbre.harmonics.size(); ++i)
            {
                const double frequency = _frequency * double(i + 1);
                // Harmonics at or above half the sample rate would fold back as false tones. They
                // only get higher, so the loop can stop: at 48000 Hz a 10000 Hz note keeps 10000
                // and 20000 and ends at 30000.
                if (frequency >= _nyquist)
                    break;
                // Damping grows with the harmonic's index, so the fundamental is not damped and
                // the tone gets duller as it rings.
                value += _timbre.harmonics[i] * std::exp(-_time * _timbre.damping * double(i)) *
                         std::sin(2.0 * kPi * frequency * _time);
            }
            return value;
        }
    }

    double noteFrequency(int _midiNote)
    {
        // Twelve steps double the frequency: note 69 gives 440 Hz, note 81 gives 880 Hz.
        return 440.0 * std::pow(2.0, (_midiNote - 69) / 12.0);
    }

    void addNote(cWaveform& _sound, const sTimbre& _timbre, const sNote& _note)
    {
        if (_sound.frames() == 0)
            return;
        const std::vector<double> gains = channelGains(_sound, _note.pan);
        const size_t first = firstFrame(_sound, _note.start);
        // The release comes after the note's length, so the note sounds longer than _note.length
        // says.
        const size_t count = frameCount(_sound, _note.length + _timbre.release);
        const double nyquist = _sound.sampleRate() / 2.0;
        for (size_t offset = 0; offset < count; ++offset)
        {
            const double time = double(offset) / _sound.sampleRate();
            const double envelope = fadeIn(time, _timbre.attack) * fall(time, _timbre.decay) *
                                    fadeOut(time, _note.length, _timbre.release);
            const double tone = toneAt(_timbre, _note.frequency, time, nyquist);
            mix(_sound, first, offset, gains, _note.level * envelope * tone);
        }
    }

    void addNoiseHit(cWaveform& _sound, const sNoiseHit& _hit, cRandom& _random)
    {
        if (_sound.frames() == 0)
            return;
        const std::vector<double> gains = channelGains(_sound, _hit.pan);
        const size_t first = firstFrame(_sound, _hit.start);
        const size_t count = frameCount(_sound, _hit.length);
        // A millisecond of rise keeps the start from jumping.
        const double attack = 0.001;
        double previous = 0.0;
        for (size_t offset = 0; offset < count; ++offset)
        {
            const double time = double(offset) / _sound.sampleRate();
            // The difference of two white-noise samples: noise without its low end.
            const double white = _random.signedUnit();
            const double bright = (white - previous) / 2.0;
            previous = white;
            // The fade lies inside the hit's length, unlike a note's release: a hit of 0.2 s
            // starts fading at 0.14 s and is silent at 0.2 s.
            const double envelope = fadeIn(time, attack) * fall(time, _hit.decay) *
                                    fadeOut(time, _hit.length * 0.7, _hit.length * 0.3);
            mix(_sound, first, offset, gains, _hit.level * envelope * bright);
        }
    }

    void normalise(cWaveform& _sound, float _peak)
    {
        const float peak = _sound.peak();
        // A silent sound is left alone, as there is no peak to divide by. A peak of 0.5 with a
        // target of 0.9 scales everything by 1.8.
        if (peak > 0.f)
            _sound.scale(_peak / peak);
    }
}
