// The café theme and the interface click: their format, their loop, their level.
#include "decodedSound.h"
#include "generators/musicGenerator.h"
#include "oggVorbisEncoder.h"
#include "wavEncoder.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using assetgen::cWaveform;

namespace
{
    // Every difference between neighbouring samples of a channel, smallest first.
    std::vector<float> sortedSteps(const cWaveform& _sound, uint32_t _channel)
    {
        // Steps are taken only inside the sound, n - 1 for n frames. The jump from the last frame
        // back to the first is not among them, which lets the loop test measure it against them.
        std::vector<float> steps;
        for (size_t frame = 1; frame < _sound.frames(); ++frame)
            steps.push_back(std::fabs(_sound.sample(_channel, frame) - _sound.sample(_channel, frame - 1)));
        std::sort(steps.begin(), steps.end());
        return steps;
    }

    double rms(const cWaveform& _sound, uint32_t _channel, size_t _from, size_t _to)
    {
        // Summed in double, as a beat has thousands of small squares. The range excludes _to and
        // must not be empty, because its length is the divisor.
        double sum = 0.0;
        for (size_t frame = _from; frame < _to; ++frame)
            sum += double(_sound.sample(_channel, frame)) * _sound.sample(_channel, frame);
        return std::sqrt(sum / double(_to - _from));
    }

    // The theme is composed once for the suite and shared by its tests, which only read it. It is
    // released after the last of them.
    class CafeThemeTest : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite() { msTheme = std::make_unique<cWaveform>(assetgen::composeCafeTheme()); }
        static void TearDownTestSuite() { msTheme.reset(); }

        static inline std::unique_ptr<cWaveform> msTheme;
    };
}

TEST_F(CafeThemeTest, IsFourBarsOfStereoAtTheGameRate)
{
    EXPECT_EQ(msTheme->channels(), 2u);
    EXPECT_EQ(msTheme->sampleRate(), 22050u);
    // 16 beats of 2/3 s.
    EXPECT_EQ(msTheme->frames(), 235200u);
    EXPECT_NEAR(msTheme->peak(), 0.7f, 1e-6f);
}

TEST_F(CafeThemeTest, IsTheSameOnEveryBuild)
{
    const cWaveform again = assetgen::composeCafeTheme();
    // Compared without a tolerance: any randomness or leftover state in the composing would show
    // as a differing sample.
    for (size_t frame = 0; frame < again.frames(); ++frame)
        for (uint32_t channel = 0; channel < 2; ++channel)
            ASSERT_EQ(again.sample(channel, frame), msTheme->sample(channel, frame)) << frame;
}

TEST_F(CafeThemeTest, LoopsWithoutASeam)
{
    for (uint32_t channel = 0; channel < 2; ++channel)
    {
        SCOPED_TRACE("channel " + std::to_string(channel));
        const std::vector<float> steps = sortedSteps(*msTheme, channel);
        const float seam = std::fabs(msTheme->sample(channel, 0) - msTheme->sample(channel, msTheme->frames() - 1));
        // The seam may be no larger than the 99th percentile of the ordinary steps, so it is
        // judged by the music's own movement. With 235199 steps the limit is the one at index
        // 232847.
        EXPECT_LE(seam, steps[steps.size() * 99 / 100]) << "the jump from the end back to the start";
        // The notes of the last bar ring on into the first frames.
        EXPECT_GT(std::fabs(msTheme->sample(channel, 0)), 0.01f);
    }
}

TEST_F(CafeThemeTest, PlaysOnEveryBeatAndUsesBothSides)
{
    // 235200 / 16 = 14700 frames, a whole number, so the sixteen windows cover the theme without a
    // remainder.
    const size_t beat = msTheme->frames() / 16;
    for (size_t i = 0; i < 16; ++i)
        for (uint32_t channel = 0; channel < 2; ++channel)
            EXPECT_GT(rms(*msTheme, channel, i * beat, (i + 1) * beat), 0.03) << "beat " << i << " channel " << channel;
    size_t differing = 0;
    // Each comparison adds 0 or 1, which counts the frames where left and right clearly differ;
    // more than 58800 are needed.
    for (size_t frame = 0; frame < msTheme->frames(); ++frame)
        differing += std::fabs(msTheme->sample(0, frame) - msTheme->sample(1, frame)) > 0.01f;
    EXPECT_GT(differing, msTheme->frames() / 4) << "the voices are spread over the stereo field";
}

TEST_F(CafeThemeTest, EncodesSmallAndDecodesToTheWholeLoop)
{
    const assetgen::tBytes file = assetgen::encodeOggVorbis(*msTheme, assetgen::kThemeQuality);
    // As plain 16-bit stereo the theme would take 235200 * 2 * 2 = 940800 bytes.
    EXPECT_LT(file.size(), 100u * 1024u);
    const tez::test::sDecodedSound decoded = tez::test::decodeOggVorbis(std::string(file.begin(), file.end()));
    EXPECT_EQ(decoded.channels, 2u);
    EXPECT_EQ(decoded.rate, 22050u);
    // The loop below indexes both sounds by the same frame, so the lengths must agree first.
    // Padding added by the codec would also put a gap in the loop.
    ASSERT_EQ(decoded.frames(), msTheme->frames());
    double error = 0.0;
    for (size_t frame = 0; frame < decoded.frames(); ++frame)
        for (uint32_t channel = 0; channel < 2; ++channel)
            error += std::pow(decoded.at(channel, frame) - msTheme->sample(channel, frame), 2);
    // Vorbis is lossy, so the samples are compared by their root mean square error over both
    // channels and not one by one.
    EXPECT_LT(std::sqrt(error / double(decoded.samples.size())), 0.03) << "the encoder keeps the music";
}

TEST(Click, IsAShortMonoTickSilentAtBothEnds)
{
    const cWaveform click = assetgen::synthesiseClick();
    EXPECT_EQ(click.channels(), 1u);
    EXPECT_EQ(click.sampleRate(), 22050u);
    // 60 ms at 22050 frames a second.
    EXPECT_EQ(click.frames(), 1323u);
    EXPECT_NEAR(click.peak(), 0.6f, 1e-6f);
    EXPECT_EQ(click.sample(0, 0), 0.f);
    // 0.03 * 22050 is 661.5, rounded up to 662 so that the first frame checked lies past the 30
    // ms.
    for (size_t frame = size_t(std::ceil(0.03 * 22050)); frame < click.frames(); ++frame)
        ASSERT_EQ(click.sample(0, frame), 0.f) << "over in 30 ms, frame " << frame;

    const assetgen::tBytes file = assetgen::encodeWav(click);
    const tez::test::sDecodedSound decoded = tez::test::decodeWav(std::string(file.begin(), file.end()));
    ASSERT_EQ(decoded.frames(), click.frames());
    // WAV stores the 16-bit values as they are, so the decoded samples must match the conversion
    // exactly. With one channel the frame number is also the sample's index.
    for (size_t frame = 0; frame < click.frames(); ++frame)
        ASSERT_EQ(decoded.samples[frame], assetgen::toPcm16(click.sample(0, frame))) << frame;
}
