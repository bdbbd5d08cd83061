/*
 * Serialises a waveform into one in-memory WAVE file. Each chunk is built whole in its own buffer,
 * because the RIFF header in front of them states their combined size.
 */
#include "wavEncoder.h"

#include <algorithm>
#include <cmath>

namespace assetgen
{
    namespace
    {
        const uint16_t kFormatPcm = 1;
        const uint16_t kBitsPerSample = 16;
        // Counts the bytes of the six fields after the size itself: 2 + 2 + 4 + 4 + 2 + 2.
        const uint32_t kFormatChunkSize = 16;

        tBytes formatChunk(const cWaveform& _sound)
        {
            // One sample for every channel: stereo gives 2 * 16 / 8 = 4 bytes.
            const uint16_t frameBytes = static_cast<uint16_t>(_sound.channels() * kBitsPerSample / 8);
            cByteWriter chunk;
            chunk.putText("fmt ");
            chunk.putU32le(kFormatChunkSize);
            chunk.putU16le(kFormatPcm);
            chunk.putU16le(static_cast<uint16_t>(_sound.channels()));
            chunk.putU32le(_sound.sampleRate());
            chunk.putU32le(_sound.sampleRate() * frameBytes);
            chunk.putU16le(frameBytes);
            chunk.putU16le(kBitsPerSample);
            return chunk.release();
        }

        tBytes dataChunk(const cWaveform& _sound)
        {
            cByteWriter chunk;
            chunk.putText("data");
            // Must equal what the loop below writes; two-byte samples keep it even, so RIFF needs
            // no padding byte.
            chunk.putU32le(static_cast<uint32_t>(_sound.frames() * _sound.channels() * kBitsPerSample / 8));
            for (size_t frame = 0; frame < _sound.frames(); ++frame)
                for (uint32_t channel = 0; channel < _sound.channels(); ++channel)
                    chunk.putU16le(static_cast<uint16_t>(toPcm16(_sound.sample(channel, frame))));
            return chunk.release();
        }
    }

    int16_t toPcm16(float _value)
    {
        // Clamping first keeps the product within int16_t; -1 gives -32767, so -32768 never
        // occurs.
        return static_cast<int16_t>(std::lround(std::clamp(_value, -1.f, 1.f) * 32767.f));
    }

    tBytes encodeWav(const cWaveform& _sound)
    {
        const tBytes format = formatChunk(_sound);
        const tBytes data = dataChunk(_sound);
        cByteWriter file;
        file.putText("RIFF");
        // The 4 is the "WAVE" tag; "RIFF" and this size field are not counted.
        file.putU32le(static_cast<uint32_t>(4 + format.size() + data.size()));
        file.putText("WAVE");
        file.putBytes(format);
        file.putBytes(data);
        return file.release();
    }
}
