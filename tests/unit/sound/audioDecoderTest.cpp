// The WAV and Ogg Vorbis decoders of the sound layer.
#include "sound/tezVorbisDecoder.h"
#include "sound/tezWavDecoder.h"
#include "tezTestLog.h"
#include "tezTestSound.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>

using namespace tez;
using namespace tez::test;

namespace
{
    // Drains the decoder from its current position until a read returns 0 and gives the total in
    // bytes. It never rewinds, so a caller that wants a second full pass has to seek first.
    size_t readAll(iAudioDecoder& _decoder)
    {
        // 1001 is no multiple of a 2-byte or 4-byte frame. The frame check in the loop therefore
        // holds only when read hands out whole frames, say 1000 bytes, instead of filling the
        // buffer to the brim.
        std::vector<char> buffer(1001);
        size_t total = 0;
        while (size_t count = _decoder.read(buffer.data(), buffer.size()))
        {
            EXPECT_EQ(0u, count % _decoder.getFormat().getFrameBytes());
            total += count;
        }
        return total;
    }

    std::string readFile(const std::string& _path)
    {
        std::ifstream in(_path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Writes the lowest byte first, as RIFF stores its numbers: 8000 is 0x1F40 and becomes 40 1F
    // 00 00. It overwrites in place and does not grow the string, so the four bytes at the offset
    // must exist already.
    void setLittleEndian32(std::string& _bytes, size_t _offset, uint32_t _value)
    {
        for (int i = 0; i < 4; ++i)
            _bytes[_offset + i] = char((_value >> (8 * i)) & 0xFF);
    }

    // Turns the outcome of a decoder's construction into a string that a test can compare. An
    // exception that is not a std::runtime_error passes through and fails the test.
    std::string decodeError(const std::function<void()>& _make)
    {
        try
        {
            _make();
        }
        catch (const std::runtime_error& e)
        {
            return e.what();
        }
        return "no error";
    }
}

TEST(AudioDecoder, WavLayouts)
{
    struct sRow
    {
        int mChannels, mRate, mBits;
        ALenum mAlFormat;
    };
    const sRow rows[] = {{1, 22050, 16, AL_FORMAT_MONO16},
                         {2, 11025, 8, AL_FORMAT_STEREO8},
                         {2, 44100, 16, AL_FORMAT_STEREO16},
                         {1, 8000, 8, AL_FORMAT_MONO8}};
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(::testing::Message() << row.mChannels << " ch " << row.mBits << " bit");
        cWavDecoder decoder(testWavBytes(0.5f, row.mChannels, row.mRate, row.mBits));
        const sAudioFormat& format = decoder.getFormat();
        EXPECT_EQ(UInt(row.mChannels), format.mChannels);
        EXPECT_EQ(UInt(row.mRate), format.mRate);
        EXPECT_EQ(UInt(row.mBits), format.mBits);
        EXPECT_EQ(row.mAlFormat, format.getAlFormat());
        EXPECT_NEAR(0.5f, decoder.getLength(), 1e-3);
        // Half a second in whole frames. 22050 Hz mono 16-bit gives 11025 frames, or 22050 bytes;
        // at 11025 Hz the half frame is cut off, leaving 5512.
        size_t whole = size_t(row.mRate / 2) * format.getFrameBytes();
        EXPECT_EQ(whole, readAll(decoder));
        decoder.seek(0.25f);
        // The seek has to round down to a whole frame as well: 0.25 s at 22050 Hz is 5512.5
        // frames, so 5512 are skipped and 22050 - 11024 = 11026 bytes remain.
        EXPECT_EQ(whole - size_t(row.mRate / 4) * format.getFrameBytes(), readAll(decoder));
        // A time before the start counts as the start, and a time past the end leaves nothing to
        // read.
        decoder.seek(-3.0f);
        EXPECT_EQ(whole, readAll(decoder));
        decoder.seek(99.0f);
        EXPECT_EQ(0u, readAll(decoder));
    }
}

TEST(AudioDecoder, WavDataCutShortPlaysWhatIsThere)
{
    std::string bytes = testWavBytes(0.5f, 1, 8000, 16);
    setLittleEndian32(bytes, 40, 1u << 30);   // the data chunk claims far more than the file holds
    bytes.resize(44 + 1001);                  // 500 frames and half a frame
    cWavDecoder decoder(bytes);
    // The half frame is dropped, and the length follows from the bytes present (500 / 8000 =
    // 0.0625 s), not from the size the chunk claims.
    EXPECT_EQ(1000u, readAll(decoder));
    EXPECT_NEAR(500.0f / 8000.0f, decoder.getLength(), 1e-6);
}

TEST(AudioDecoder, WavWithExtensibleHeaderAndExtraChunks)
{
    // Dropping the 44 header bytes leaves the bare samples: 800 frames of 4 bytes, 3200 in all.
    std::string pcm = testWavBytes(0.1f, 2, 8000, 16).substr(44);
    // The RIFF size is the four characters "0000", not a real length, and the file must decode all
    // the same.
    std::string bytes = "RIFF0000WAVE";
    // The explicit length keeps the zero bytes, at which a plain literal would end. The chunk
    // claims 3 bytes but takes up 4, so a reader that skips just 3 looks for the next chunk one
    // byte too early.
    bytes += std::string("LIST\x03\0\0\0abc\0", 12);   // an odd-sized chunk with its pad byte
    bytes += std::string("fmt \x28\0\0\0", 8);
    std::string format(40, '\0');
    format[0] = char(0xFE), format[1] = char(0xFF);   // extensible
    format[2] = 2;                                      // channels
    setLittleEndian32(format, 4, 8000);
    setLittleEndian32(format, 8, 8000 * 4);
    format[12] = 4;
    format[14] = 16;
    format[24] = 1;                                     // sub-format: PCM
    bytes += format + "data0000" + pcm;
    // The size field is the four bytes right before the samples. It can be filled in only now,
    // when its place in the string is known.
    setLittleEndian32(bytes, bytes.size() - pcm.size() - 4, uint32_t(pcm.size()));
    cWavDecoder decoder(bytes);
    EXPECT_EQ(2u, decoder.getFormat().mChannels);
    EXPECT_EQ(pcm.size(), readAll(decoder));
}

TEST(AudioDecoder, DamagedWavFilesAreRefusedWithAReason)
{
    std::string good = testWavBytes(0.1f);
    // 36 bytes are the 12 of the RIFF header and the 24 of the format chunk, so the file ends just
    // before its data chunk.
    std::string noData = good.substr(0, 36);
    std::string wide = good;
    wide[34] = 24;   // 24-bit samples
    std::string compressed = good;
    compressed[20] = 2;   // ADPCM
    EXPECT_EQ("not a RIFF WAVE file", decodeError([] { cWavDecoder("RIFF"); }));
    EXPECT_EQ("not a RIFF WAVE file", decodeError([] { cWavDecoder("OggS and more bytes"); }));
    EXPECT_EQ("no data chunk", decodeError([&] { cWavDecoder decoder(noData); }));
    EXPECT_EQ("no format chunk of 8 or 16 bit PCM, mono or stereo", decodeError([&] { cWavDecoder decoder(wide); }));
    EXPECT_EQ("no format chunk of 8 or 16 bit PCM, mono or stereo",
              decodeError([&] { cWavDecoder decoder(compressed); }));
}

TEST(AudioDecoder, VorbisDecodesEveryFrameAndSeeks)
{
    cTempDir folder;
    writeTestOgg(folder.path() + "/tone.ogg", 1.0f, 2, 22050);
    cVorbisDecoder decoder(readFile(folder.path() + "/tone.ogg"));
    EXPECT_EQ(2u, decoder.getFormat().mChannels);
    EXPECT_EQ(16u, decoder.getFormat().mBits);
    EXPECT_EQ(22050u, decoder.getFormat().mRate);
    EXPECT_NEAR(1.0f, decoder.getLength(), 1e-3);
    EXPECT_EQ(22050u * 4u, readAll(decoder));
    decoder.seek(0.5f);
    // Half of the 22050 frames, at 4 bytes each, is 44100 bytes. The tolerance of 8 bytes lets the
    // seek land up to two frames off.
    EXPECT_NEAR(22050 * 2, readAll(decoder), 8);
    decoder.seek(0.0f);
    EXPECT_EQ(22050u * 4u, readAll(decoder));
}

TEST(AudioDecoder, DamagedVorbisFilesAreRefusedWithAReason)
{
    cTempDir folder;
    writeTestOgg(folder.path() + "/tone.ogg", 0.5f, 1, 22050);
    std::string good = readFile(folder.path() + "/tone.ogg");
    EXPECT_EQ("not an Ogg Vorbis file", decodeError([] { cVorbisDecoder decoder("RIFF....WAVE"); }));
    // The exact reason is left open here; what counts is that the constructor throws.
    EXPECT_NE("no error", decodeError([&] { cVorbisDecoder decoder(good.substr(0, 120)); }));
    std::string badHeader = good;
    // The XOR flips four bits, so the byte is sure to change whatever it held.
    badHeader[40] = char(badHeader[40] ^ 0x55);   // inside the identification header packet
    EXPECT_NE("no error", decodeError([&] { cVorbisDecoder decoder(badHeader); }));
    // The counter-check: the untouched file decodes, so the refusals above come from the damage.
    EXPECT_EQ("no error", decodeError([&] { cVorbisDecoder decoder(good); }));
}
