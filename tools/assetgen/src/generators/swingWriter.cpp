/*
 * Builds one piece of music by adding notes and noise strokes to a single waveform: times given in
 * beats become seconds through beatTime, and levels are varied by humanised. The varied levels and
 * the brush noise draw on the same generator, so adding, dropping or reordering calls changes what
 * follows. Scaling to the peak comes last, over the whole sum.
 */
#include "generators/swingWriter.h"

#include "generators/musicGenerator.h"

#include <cmath>

namespace assetgen
{
    namespace
    {
        // Where an off-beat eighth falls inside its beat.
        const double kSwing = 2.0 / 3.0;
        // How much louder or softer a note may come than written, as a fraction.
        const double kHumanise = 0.08;
    }

    cSwingWriter::cSwingWriter(uint32_t _channels, double _beatsPerMinute, double _seconds, uint32_t _seed)
        : mBeat(60.0 / _beatsPerMinute),
          mSound(_channels, kSoundSampleRate, size_t(std::llround(_seconds * kSoundSampleRate))),
          mRandom(_seed)
    {
    }

    double cSwingWriter::beatTime(double _beat) const
    {
        // Only a part of exactly 0.5 is moved: at 120 beats a minute beat 1.5 falls at (1 + 2/3) *
        // 0.5 = 0.833 s, while 1.25 stays at 0.625 s.
        const double whole = std::floor(_beat);
        const double part = _beat - whole;
        return (whole + (part == 0.5 ? kSwing : part)) * mBeat;
    }

    void cSwingWriter::play(const synth::sTimbre& _timbre, double _beat, double _beats, int _pitch, double _level,
                            double _pan)
    {
        synth::sNote note;
        note.start = beatTime(_beat);
        // Start and end are both swung, so half a beat from beat 1 lasts two thirds of a beat, and
        // from beat 1.5 one third.
        note.length = beatTime(_beat + _beats) - note.start;
        note.frequency = synth::noteFrequency(_pitch);
        note.level = humanised(_level);
        note.pan = _pan;
        synth::addNote(mSound, _timbre, note);
    }

    void cSwingWriter::brush(double _beat, double _decay, double _length, double _level, double _pan)
    {
        synth::sNoiseHit hit;
        hit.start = beatTime(_beat);
        hit.decay = _decay;
        hit.length = _length;
        hit.level = humanised(_level);
        hit.pan = _pan;
        synth::addNoiseHit(mSound, hit, mRandom);
    }

    cWaveform cSwingWriter::finish(float _peak)
    {
        synth::normalise(mSound, _peak);
        return mSound;
    }

    double cSwingWriter::humanised(double _level)
    {
        return _level * (1.0 + kHumanise * mRandom.signedUnit());
    }
}
