// Numbers of a ".pyro" file that the playback computes with: the reader
// refuses those that are not finite or out of their range, and curves, colour
// tracks and shape frames stay finite and within their keys at any time.
#include "pyroException.h"
#include "pyroMeanings.h"
#include "pyroReader.h"
#include "pyroSamples.h"
#include "pyroWriter.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>

namespace tez::test
{
    using namespace PyroParticles;

    namespace
    {
        // NaN compares false with any number, so a check of the form "below the least or above the
        // most" lets it through.
        const float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
        const float INFINITE = std::numeric_limits<float>::infinity();
        // Finite, so std::isfinite() accepts it, yet LARGEST times LARGEST overflows a float.
        const float LARGEST = std::numeric_limits<float>::max();

        // The reader's error for smallFile() changed by _change; empty when it reads.
        std::string readError(const std::function<void(sPyroFileData&)>& _change)
        {
            // smallFile() sets no colour keys and no curve keys. The track and the curve added
            // here give the changes a last key to alter, so both must be in place before _change
            // runs.
            sPyroFileData file = smallFile();
            file.emitters[0].layers[0].colour = cColourTrack({{0, {1, 1, 1, 1}}, {1, {0, 0, 0, 0}}}, 2, false);
            file.emitters[0].layers[0].curves[L_SIZE] = curve({{0, 1}, {1, 2}});
            _change(file);
            // Written outside the try block: an exception from the writer leaves readError() and
            // fails the test instead of passing for a refusal by the reader.
            const std::vector<uint8_t> bytes = cPyroWriter::write(file);
            try
            {
                cMemoryFileIO input(bytes);
                cPyroReader(input).read();
                return "";
            }
            catch (const CPyroException& _error)
            {
                return _error.what();
            }
        }

        sShape& shapeOf(sPyroFileData& _file) { return _file.shapes[0]; }
        // The second key, which readError() puts at time 1 with value 2. With fewer than two keys
        // the index would run past the end.
        sCurveKey& curveKey(sPyroFileData& _file) { return _file.emitters[0].layers[0].curves[L_SIZE].keys()[1]; }
        cColourTrack& track(sPyroFileData& _file) { return _file.emitters[0].layers[0].colour; }

        // Copies the keys, alters the last one and builds a new track with the same repeat and
        // flag. The track needs at least one key, since back() on an empty vector is undefined.
        cColourTrack withKeyTime(const cColourTrack& _track, float _time)
        {
            std::vector<sColourKey> keys = _track.getKeys();
            keys.back().time = _time;
            return cColourTrack(keys, _track.getRepeat(), _track.getFlag());
        }

        // Alters red alone, so a refusal of the resulting track comes from that single channel of
        // the last key.
        cColourTrack withChannel(const cColourTrack& _track, float _red)
        {
            std::vector<sColourKey> keys = _track.getKeys();
            keys.back().colour.r = _red;
            return cColourTrack(keys, _track.getRepeat(), _track.getFlag());
        }

        // Takes any count, including 0 and 0xFFFFFFFF, and leaves the keys as they are.
        cColourTrack withRepeat(const cColourTrack& _track, uint32_t _repeat)
        {
            return cColourTrack(_track.getKeys(), _repeat, _track.getFlag());
        }

        bool finiteColour(const sColour& _colour)
        {
            return std::isfinite(_colour.r) && std::isfinite(_colour.g) && std::isfinite(_colour.b) &&
                   std::isfinite(_colour.a);
        }

        // Covers times that are not finite, finite ones far beyond the keys, and ordinary ones
        // before, between, on and after the keys of the curves and tracks tested below.
        const float ANY_TIMES[] = {NOT_A_NUMBER, INFINITE, -INFINITE, LARGEST, -LARGEST, 1e30f, -1e30f,
                                   -0.75f,       -0.25f,   0,         0.5f,    1,        2};
    }

    TEST(PyroNumbers, numbersThatAreNotFiniteOrOutOfRangeAreRefusedAtLoad)
    {
        struct sCase
        {
            const char* name;
            std::function<void(sPyroFileData&)> change;
            bool refused;
        };
        // The limits themselves must be accepted. With a most of 1000 frames per second, as the
        // message at the end of this test shows, 1000 reads and 2000 is refused.
        const float maxRate = cPyroReader::MAX_FRAME_RATE;
        const float maxTime = cPyroReader::MAX_KEY_TIME;
        const uint32_t maxRepeat = cPyroReader::MAX_COLOUR_REPEAT;
        // Each case changes one number of an otherwise readable file, so the outcome depends on
        // that number. Setting the second curve key to -maxTime also puts it before the first key
        // at time 0, and the file is still expected to read: the order of the keys is no ground
        // for refusal.
        const sCase cases[] = {
            {"frame rate nan", [](sPyroFileData& _f) { shapeOf(_f).frameRate = NOT_A_NUMBER; }, true},
            {"frame rate inf", [](sPyroFileData& _f) { shapeOf(_f).frameRate = INFINITE; }, true},
            {"frame rate huge", [](sPyroFileData& _f) { shapeOf(_f).frameRate = 1e30f; }, true},
            {"frame rate negative", [](sPyroFileData& _f) { shapeOf(_f).frameRate = -1; }, true},
            {"frame rate above the most", [=](sPyroFileData& _f) { shapeOf(_f).frameRate = maxRate * 2; }, true},
            {"frame rate the most", [=](sPyroFileData& _f) { shapeOf(_f).frameRate = maxRate; }, false},
            {"frame rate 0", [](sPyroFileData& _f) { shapeOf(_f).frameRate = 0; }, false},
            {"curve key time nan", [](sPyroFileData& _f) { curveKey(_f).time = NOT_A_NUMBER; }, true},
            {"curve key time -inf", [](sPyroFileData& _f) { curveKey(_f).time = -INFINITE; }, true},
            {"curve key time huge", [](sPyroFileData& _f) { curveKey(_f).time = 1e30f; }, true},
            {"curve key time the most", [=](sPyroFileData& _f) { curveKey(_f).time = maxTime; }, false},
            {"curve key time the least", [=](sPyroFileData& _f) { curveKey(_f).time = -maxTime; }, false},
            {"curve key value nan", [](sPyroFileData& _f) { curveKey(_f).value = NOT_A_NUMBER; }, true},
            {"curve key value inf", [](sPyroFileData& _f) { curveKey(_f).value = INFINITE; }, true},
            {"colour key time nan", [](sPyroFileData& _f) { track(_f) = withKeyTime(track(_f), NOT_A_NUMBER); },
             true},
            {"colour key time huge", [](sPyroFileData& _f) { track(_f) = withKeyTime(track(_f), -1e30f); }, true},
            {"colour channel nan", [](sPyroFileData& _f) { track(_f) = withChannel(track(_f), NOT_A_NUMBER); }, true},
            {"colour channel above 1", [](sPyroFileData& _f) { track(_f) = withChannel(track(_f), 300); }, true},
            {"colour channel below 0", [](sPyroFileData& _f) { track(_f) = withChannel(track(_f), -1); }, true},
            {"colour repeat huge", [](sPyroFileData& _f) { track(_f) = withRepeat(track(_f), 0xFFFFFFFF); }, true},
            {"colour repeat the most", [=](sPyroFileData& _f) { track(_f) = withRepeat(track(_f), maxRepeat); },
             false},
            {"colour repeat 0", [](sPyroFileData& _f) { track(_f) = withRepeat(track(_f), 0); }, false},
        };
        for (const sCase& each : cases)
        {
            // Every case starts from a new file, so no change carries over to the next one.
            const std::string error = readError(each.change);
            // The message has to start with this text, hence position 0. An empty error, meaning
            // that the file was read, gives npos and fails the check too.
            if (each.refused)
                EXPECT_EQ(0u, error.find("Invalid or corrupted .pyro file (")) << each.name << ": " << error;
            else
                EXPECT_EQ("", error) << each.name;
        }
        // Pins the whole message once: which number was wrong, its value and the range allowed.
        EXPECT_EQ("Invalid or corrupted .pyro file (shape frame rate nan lies outside 0.000000 to 1000.000000)",
                  readError([](sPyroFileData& _f) { shapeOf(_f).frameRate = NOT_A_NUMBER; }));
    }

    TEST(PyroNumbers, curvesAndColourTracksStayWithinTheirKeysAtAnyTime)
    {
        // The keys rise from 2 to 8, so a smooth curve that overshoots between them would leave
        // the range checked below.
        const cCurve smooth = curve({{-1, 2}, {0, 4}, {1, 8}}, true);
        // Repeated over a span that starts below 0: x below 0 folds from the first key.
        const cColourTrack track({{-1, {0, 0, 0, 0}}, {1, {1, 1, 1, 1}}}, 2, false);
        // The largest repeat a uint32_t holds, which the reader would refuse. Built directly, it
        // shows that evaluate() copes without relying on the reader's limit.
        const cColourTrack most({{0, {0, 0, 0, 0}}, {1, {1, 1, 1, 1}}}, 0xFFFFFFFF, false);
        for (const float t : ANY_TIMES)
        {
            const float value = smooth.evaluate(t);
            // A NaN result fails as well, because both comparisons with it are false.
            EXPECT_TRUE(value >= 2 && value <= 8) << t << ": " << value;
            for (const cColourTrack* each : {&track, &most})
            {
                const sColour colour = each->evaluate(t);
                // Red is held to 0 to 1, the values of the two keys; the other channels only have
                // to be finite.
                EXPECT_TRUE(finiteColour(colour) && colour.r >= 0 && colour.r <= 1) << t << ": " << colour.r;
            }
        }
        EXPECT_EQ(2.0f, smooth.evaluate(NOT_A_NUMBER)) << "a time that is no number takes the first key";
        // Red rises from 0 at -1 to 1 at 1, so at -0.5 it is a quarter of the way: (-0.5 + 1) / 2
        // = 0.25.
        EXPECT_FLOAT_EQ(0.25f, track.evaluate(-0.75f).r) << "-0.75 repeated twice folds to -0.5";
    }

    TEST(PyroNumbers, shapeFramesStayInRangeForAnyTimeAndFrameRate)
    {
        sShape shape;
        // Five empty frames are enough, since the test reads frame numbers and no images.
        shape.frames.resize(5);
        struct sCase
        {
            float rate;
            float time;
            uint32_t frame;
        };
        // Powers of 2 modulo 5 repeat every four steps, so 2^53 leaves the same rest as 2^1, which
        // is 2, and (2 + 2) % 5 = 4. A double holds every whole number up to 2^53 exactly.
        const sCase cases[] = {
            // No frame rate or time above 0: the start frame (2).
            {NOT_A_NUMBER, 1, 2}, {-1, 1, 2}, {1, NOT_A_NUMBER, 2}, {1, -INFINITE, 2},
            // Beyond 2^53 steps the shape counts 2^53 of them: (2 + 2^53) % 5 = 4.
            {INFINITE, 1, 4}, {1, INFINITE, 4}, {LARGEST, LARGEST, 4}, {1000, 1e30f, 4},
        };
        for (const bool pingPong : {false, true})
            for (const sCase& each : cases)
            {
                shape.pingPong = pingPong;
                shape.frameRate = each.rate;
                const uint32_t frame = shape.frameAt(each.time, 2);
                EXPECT_LT(frame, 5u) << each.rate << " x " << each.time;
                // The expected frames are worked out for plain looping. Ping-pong visits the
                // frames in another order, so there only the range is checked.
                if (!pingPong)
                {
                    EXPECT_EQ(each.frame, frame) << each.rate << " x " << each.time;
                }
            }
    }
}
