/*
 * Turns the bytes of a sound file into one flat list of 16-bit samples together with its format.
 * Each entry point wraps the bytes in its own decoder and passes it to decodeAll, which reads
 * blocks until a read returns zero.
 */
#include "decodedSound.h"

#include "sound/tezVorbisDecoder.h"
#include "sound/tezWavDecoder.h"

namespace tez::test
{
    namespace
    {
        sDecodedSound decodeAll(iAudioDecoder& _decoder)
        {
            const sAudioFormat& format = _decoder.getFormat();
            sDecodedSound sound;
            sound.channels = format.mChannels;
            sound.rate = format.mRate;
            sound.bits = format.mBits;
            std::vector<char> buffer(4096 * format.getFrameBytes());
            while (size_t count = _decoder.read(buffer.data(), buffer.size()))
            {
                // Unsigned 8-bit samples are centred and widened: 128 becomes 0, 0 becomes -32768,
                // 255 becomes 32512. Other depths are read as little-endian byte pairs: 0x34 0x12
                // gives 0x1234.
                if (format.mBits == 8)
                    for (size_t i = 0; i < count; ++i)
                        sound.samples.push_back(int16_t((uint8_t(buffer[i]) - 128) * 256));
                else
                    for (size_t i = 0; i + 1 < count; i += 2)
                        sound.samples.push_back(int16_t(uint16_t(uint8_t(buffer[i])) |
                                                        uint16_t(uint8_t(buffer[i + 1])) << 8));
            }
            return sound;
        }
    }

    sDecodedSound decodeOggVorbis(const std::string& _bytes)
    {
        cVorbisDecoder decoder(_bytes);
        return decodeAll(decoder);
    }

    sDecodedSound decodeWav(const std::string& _bytes)
    {
        cWavDecoder decoder(_bytes);
        return decodeAll(decoder);
    }
}
