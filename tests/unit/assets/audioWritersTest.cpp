// The WAVE and Ogg Vorbis writers, read back through the game's decoders.
#include "cWaveform.h"
#include "decodedSound.h"
#include "oggVorbisEncoder.h"
#include "wavEncoder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using assetgen::cWaveform;
using assetgen::tBytes;

namespace
{
    const double kPi = 3.14159265358979323846;

    std::string text(const tBytes& _bytes)
    {
        return std::string(_bytes.begin(), _bytes.end());
    }

    // Starts at the highest byte and shifts the value so far up by eight bits for each lower one,
    // so the bytes 0x11 0x2B give 0x2B11, which is 11025. The width may be at most 4, and the
    // caller makes sure that the bytes lie within the file.
    uint32_t littleEndian(const tBytes& _bytes, size_t _at, int _width)
    {
        uint32_t value = 0;
        for (int i = _width - 1; i >= 0; --i)
            value = value << 8 | _bytes[_at + size_t(i)];
        return value;
    }

    // A different tone on each channel, so swapped channels show.
    cWaveform twoTones(size_t _frames, uint32_t _rate = 22050)
    {
        // Both tones start at zero and peak at 0.5 and 0.4, below full scale, so clamping never
        // changes their shape.
        cWaveform sound(2, _rate, _frames);
        for (size_t frame = 0; frame < _frames; ++frame)
        {
            const double time = double(frame) / _rate;
            sound.setSample(0, frame, float(0.5 * std::sin(2 * kPi * 440.0 * time)));
            sound.setSample(1, frame, float(0.4 * std::sin(2 * kPi * 660.0 * time)));
        }
        return sound;
    }

    // How alike two signals are: 1 for the same shape, about 0 for unrelated ones.
    double correlation(const std::vector<float>& _a, const std::vector<float>& _b)
    {
        // Dividing by the energy of both signals cancels their loudness, so only the shape counts.
        // The second signal must be at least as long as the first, and neither may be silent, or
        // the result is 0/0.
        double ab = 0, aa = 0, bb = 0;
        for (size_t i = 0; i < _a.size(); ++i)
        {
            ab += double(_a[i]) * _b[i];
            aa += double(_a[i]) * _a[i];
            bb += double(_b[i]) * _b[i];
        }
        return ab / std::sqrt(aa * bb);
    }

    std::vector<float> channel(const cWaveform& _sound, uint32_t _channel)
    {
        std::vector<float> samples;
        for (size_t frame = 0; frame < _sound.frames(); ++frame)
            samples.push_back(_sound.sample(_channel, frame));
        return samples;
    }

    std::vector<float> channel(const tez::test::sDecodedSound& _sound, uint32_t _channel)
    {
        std::vector<float> samples;
        for (size_t frame = 0; frame < _sound.frames(); ++frame)
            samples.push_back(_sound.at(_channel, frame));
        return samples;
    }

    struct sOggPage
    {
        uint8_t flags;
        // Signed, since Ogg stores -1 on a page where no packet ends.
        int64_t granule;
        uint32_t serial;
        uint32_t sequence;
    };

    // The pages of an Ogg stream, read from their headers; fails the test on
    // a page that does not start where the previous one ended.
    std::vector<sOggPage> oggPages(const tBytes& _file)
    {
        std::vector<sOggPage> pages;
        size_t at = 0;
        while (at < _file.size())
        {
            // The fixed part of a page header is 27 bytes, so its presence is checked before any
            // field is read. Without a valid header there is no length to find the next page by,
            // hence the break.
            if (at + 27 > _file.size() || text(tBytes(_file.begin() + long(at), _file.begin() + long(at) + 4)) != "OggS")
            {
                ADD_FAILURE() << "no page header at byte " << at << ", after page " << pages.size();
                break;
            }
            sOggPage page;
            page.flags = _file[at + 5];
            // A 64-bit field, put together from its low and high 32-bit halves.
            page.granule = int64_t(littleEndian(_file, at + 6, 4)) | int64_t(littleEndian(_file, at + 10, 4)) << 32;
            page.serial = littleEndian(_file, at + 14, 4);
            page.sequence = littleEndian(_file, at + 18, 4);
            // One length byte per segment follows the fixed header, and their sum is the size of
            // the body. Three segments of 255, 255 and 10 bytes make a page of 27 + 3 + 520 = 550
            // bytes.
            const size_t segments = _file[at + 26];
            size_t body = 0;
            for (size_t i = 0; i < segments; ++i)
                body += _file[at + 27 + i];
            pages.push_back(page);
            at += 27 + segments + body;
        }
        return pages;
    }
}

TEST(WavEncoder, PcmSamplesAreClampedAndRounded)
{
    // Full scale is 32767 on both sides, so -1 gives -32767 and not -32768. Halves round away from
    // zero: 0.5 * 32767 = 16383.5 becomes 16384, and -0.5 becomes -16384.
    const std::pair<float, int16_t> cases[] = {
        {0.f, 0},         {1.f, 32767},      {-1.f, -32767},   {0.5f, 16384},
        {-0.5f, -16384},  {1.5f, 32767},     {-7.f, -32767},   {1.f / 32767.f, 1},
        {0.4f / 32767.f, 0}, {0.6f / 32767.f, 1}, {std::numeric_limits<float>::infinity(), 32767},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(assetgen::toPcm16(value), expected) << value;
}

TEST(WavEncoder, WritesAPlainPcmHeaderAndEveryFrame)
{
    cWaveform sound(2, 11025, 3);
    // The 2.0 lies out of range on purpose, to show that the encoder clamps too.
    const float values[3][2] = {{0.f, 1.f}, {-1.f, 0.25f}, {2.f, -0.5f}};
    for (size_t frame = 0; frame < 3; ++frame)
        for (uint32_t channel = 0; channel < 2; ++channel)
            sound.setSample(channel, frame, values[frame][channel]);

    const tBytes file = assetgen::encodeWav(sound);

    // 44 bytes of header and 3 frames of 2 channels with 2 bytes each, 56 in all. It must hold
    // before the fixed offsets below are read.
    ASSERT_EQ(file.size(), 44u + 3 * 4);
    EXPECT_EQ(text(tBytes(file.begin(), file.begin() + 4)), "RIFF");
    // The RIFF size leaves out the tag and the size field itself: 56 - 8 = 48.
    EXPECT_EQ(littleEndian(file, 4, 4), file.size() - 8);
    EXPECT_EQ(text(tBytes(file.begin() + 8, file.begin() + 16)), "WAVEfmt ");
    EXPECT_EQ(littleEndian(file, 16, 4), 16u);    // format chunk size
    EXPECT_EQ(littleEndian(file, 20, 2), 1u);     // PCM
    EXPECT_EQ(littleEndian(file, 22, 2), 2u);     // channels
    EXPECT_EQ(littleEndian(file, 24, 4), 11025u); // frames a second
    EXPECT_EQ(littleEndian(file, 28, 4), 11025u * 4); // bytes a second
    EXPECT_EQ(littleEndian(file, 32, 2), 4u);     // bytes a frame
    EXPECT_EQ(littleEndian(file, 34, 2), 16u);    // bits
    EXPECT_EQ(text(tBytes(file.begin() + 36, file.begin() + 40)), "data");
    EXPECT_EQ(littleEndian(file, 40, 4), 12u);

    const tez::test::sDecodedSound decoded = tez::test::decodeWav(text(file));
    EXPECT_EQ(decoded.channels, 2u);
    EXPECT_EQ(decoded.rate, 11025u);
    EXPECT_EQ(decoded.bits, 16u);
    // The samples are interleaved frame by frame, first channel first. 0.25 * 32767 = 8191.75
    // rounds to 8192, and 2.0 ends at 32767.
    EXPECT_EQ(decoded.samples, (std::vector<int16_t>{0, 32767, -32767, 8192, 32767, -16384}));
}

TEST(OggVorbisEncoder, DecodesToTheSameSoundOfExactlyItsLength)
{
    // Lengths around the encoder's block and hand-over sizes, and a single frame.
    for (size_t frames : {size_t(1), size_t(1000), size_t(1024), size_t(1025), size_t(33082)})
    {
        SCOPED_TRACE(std::to_string(frames) + " frames");
        const cWaveform sound = twoTones(frames);
        const tez::test::sDecodedSound decoded =
            tez::test::decodeOggVorbis(text(assetgen::encodeOggVorbis(sound, 0.2f)));
        EXPECT_EQ(decoded.channels, 2u);
        EXPECT_EQ(decoded.rate, 22050u);
        EXPECT_EQ(decoded.frames(), frames);
        // The single frame is sin(0) on both channels, pure silence, for which a correlation has
        // no value. Signals of different length cannot be compared sample by sample either.
        if (frames < 1000 || decoded.frames() != frames)
            continue;
        // Lossy, but the same tones on the same sides.
        EXPECT_GT(correlation(channel(sound, 0), channel(decoded, 0)), 0.97);
        EXPECT_GT(correlation(channel(sound, 1), channel(decoded, 1)), 0.97);
        // Even the 1000 frames hold about 20 periods of 440 Hz and 30 of 660 Hz, enough for the
        // two tones to cancel out to nearly 0. Swapped or mixed channels would push this up.
        EXPECT_LT(std::fabs(correlation(channel(sound, 0), channel(decoded, 1))), 0.2);
    }
}

TEST(OggVorbisEncoder, MonoAtAnotherRate)
{
    // A quarter of a second, 11025 frames or 75 periods of 300 Hz, with a channel count and rate
    // other than those of twoTones.
    cWaveform sound(1, 44100, 44100 / 4);
    for (size_t frame = 0; frame < sound.frames(); ++frame)
        sound.setSample(0, frame, float(0.6 * std::sin(2 * kPi * 300.0 * double(frame) / 44100)));
    const tez::test::sDecodedSound decoded =
        tez::test::decodeOggVorbis(text(assetgen::encodeOggVorbis(sound, 0.5f)));
    EXPECT_EQ(decoded.channels, 1u);
    EXPECT_EQ(decoded.rate, 44100u);
    // Must hold before correlation, which walks both channels by the length of the first.
    ASSERT_EQ(decoded.frames(), sound.frames());
    EXPECT_GT(correlation(channel(sound, 0), channel(decoded, 0)), 0.98);
}

TEST(OggVorbisEncoder, OneStreamFromFirstToLastPage)
{
    const cWaveform sound = twoTones(30000);
    // The last argument is the stream's serial number, which has to come back on each page.
    const std::vector<sOggPage> pages = oggPages(assetgen::encodeOggVorbis(sound, 0.2f, 77));
    // The identification header alone on the first page, the other two
    // headers on the second, the sound from the third on.
    ASSERT_GE(pages.size(), 3u);
    for (size_t i = 0; i < pages.size(); ++i)
    {
        EXPECT_EQ(pages[i].serial, 77u) << "page " << i;
        EXPECT_EQ(pages[i].sequence, i);
        EXPECT_EQ(pages[i].flags & 0x02, i == 0 ? 0x02 : 0) << "begin of stream, page " << i;
        EXPECT_EQ(pages[i].flags & 0x04, i + 1 == pages.size() ? 0x04 : 0) << "end of stream, page " << i;
    }
    // The header pages carry no sound, so their position stays at 0.
    EXPECT_EQ(pages[0].granule, 0);
    EXPECT_EQ(pages[1].granule, 0);
    EXPECT_GT(pages[2].granule, 0);
    // The last position is the exact number of frames; a decoder uses it to cut off what the final
    // block holds beyond the end.
    EXPECT_EQ(pages.back().granule, 30000);
}

TEST(OggVorbisEncoder, TheSameSoundGivesTheSameBytes)
{
    const cWaveform sound = twoTones(20000);
    const tBytes first = assetgen::encodeOggVorbis(sound, 0.2f);
    EXPECT_EQ(first, assetgen::encodeOggVorbis(sound, 0.2f));
    // The serial number is part of each page header, so another one changes the bytes although the
    // sound is the same.
    EXPECT_NE(first, assetgen::encodeOggVorbis(sound, 0.2f, 2));
    EXPECT_LT(first.size(), assetgen::encodeOggVorbis(sound, 0.9f).size()) << "quality buys bytes";
}

TEST(OggVorbisEncoder, RefusesWhatItCannotEncode)
{
    // A sound that can be encoded, so that below only the quality can be the reason to throw.
    const cWaveform sound = twoTones(100);
    EXPECT_THROW(assetgen::encodeOggVorbis(cWaveform(2, 22050, 0), 0.2f), std::invalid_argument);
    // NaN needs its own case: it compares false with both limits, so a plain "below or above"
    // check would let it through.
    for (float quality : {-0.2f, 1.01f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_THROW(assetgen::encodeOggVorbis(sound, quality), std::invalid_argument) << quality;
}
