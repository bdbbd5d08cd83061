// The ".pyro" reader and writer: round trips of every field and version, the
// reader's error texts, hostile counts and sizes, curves and frame selection.
#include "pyroException.h"
#include "pyroReader.h"
#include "pyroSamples.h"
#include "pyroWriter.h"

#include <gtest/gtest.h>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

// The largest single allocation since the last reset: a hostile count must not
// make the reader allocate for it.
namespace
{
    std::atomic<size_t> gLargestAllocation{0};
}

// The replacements pair malloc with free themselves; the compiler's
// new/delete pairing check does not see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(size_t _size)
{
    size_t largest = gLargestAllocation.load();
    // A failed exchange reloads largest, so the loop ends either when this size is stored or when
    // another thread has recorded one at least as big.
    while (_size > largest && !gLargestAllocation.compare_exchange_weak(largest, _size))
    {
    }
    // malloc(0) may return null, which would look like exhausted memory, so an empty request takes
    // one byte.
    if (void* memory = std::malloc(_size ? _size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* _memory) noexcept
{
    std::free(_memory);
}

// The compiler may call this form where it knows the size; free() needs only the pointer.
void operator delete(void* _memory, size_t) noexcept
{
    std::free(_memory);
}

#pragma GCC diagnostic pop

namespace tez::test
{
    using namespace PyroParticles;

    namespace
    {
        sPyroFileData readBytes(const std::vector<uint8_t>& _bytes)
        {
            cMemoryFileIO input(_bytes);
            return cPyroReader(input).read();
        }

        // The reader's error text for _bytes; empty when it reads them.
        std::string readError(const std::vector<uint8_t>& _bytes)
        {
            try
            {
                readBytes(_bytes);
                return "";
            }
            catch (const CPyroException& _error)
            {
                return _error.what();
            }
        }

        // Overwrites four bytes, lowest first. There is no bounds check: _at + 4 must not exceed
        // the size of _bytes.
        void putU32(std::vector<uint8_t>& _bytes, size_t _at, uint32_t _value)
        {
            for (int i = 0; i < 4; ++i)
                _bytes[_at + i] = uint8_t(_value >> (8 * i));
        }

        void appendU32(std::vector<uint8_t>& _bytes, uint32_t _value)
        {
            // Grown first, because putU32() only writes over bytes that exist.
            _bytes.resize(_bytes.size() + 4);
            putU32(_bytes, _bytes.size() - 4, _value);
        }

        // "PYRO", a version and four empty resource lists.
        std::vector<uint8_t> header(uint32_t _version = PYRO_VERSION_NEWEST)
        {
            std::vector<uint8_t> bytes;
            appendU32(bytes, PYRO_FILE_ID);
            appendU32(bytes, _version);
            // The header is 24 bytes: the id at 0, the version at 4 and the counts at 8, 12, 16
            // and 20. Tests below patch it by these offsets.
            for (int i = 0; i < 4; ++i)
                appendU32(bytes, 0);
            return bytes;
        }

        // The trailing space belongs to the text: details in brackets follow it, and an error
        // without details ends with it.
        const char* const CORRUPTED = "Invalid or corrupted .pyro file ";
    }

    TEST(PyroFormat, everyFieldOfEveryVersionSurvivesARoundTrip)
    {
        for (uint32_t version : {PYRO_VERSION_OLDEST, PYRO_VERSION_E14, PYRO_VERSION_L17, PYRO_VERSION_L27,
                                 PYRO_VERSION_NEWEST})
        {
            SCOPED_TRACE(version);
            const sPyroFileData written = fullFile(version);
            const std::vector<uint8_t> bytes = cPyroWriter::write(written);
            const sPyroFileData read = readBytes(bytes);
            EXPECT_TRUE(read == written);
            // These two comparisons print their values on failure, where the one above can only
            // say that something differs.
            EXPECT_EQ(written.shapes[0].name, read.shapes[0].name);
            EXPECT_EQ(written.emitters[0].layers[0].emitters.size(), read.emitters[0].layers[0].emitters.size());
            // Also catches a stored field that operator== might pass over: read back wrongly, it
            // would be written differently.
            EXPECT_EQ(bytes, cPyroWriter::write(read)) << "writing what was read gives the same bytes";
        }
    }

    TEST(PyroFormat, linksResolveByIdAndAnUnknownIdGivesNoLink)
    {
        const sPyroFileData file = readBytes(cPyroWriter::write(fullFile(PYRO_VERSION_NEWEST)));
        // The expected 0 is an index into the target's list, not an id; NO_LINK marks an id that
        // no record in the list carries.
        EXPECT_EQ(0, file.resources.materials[0].first.bitmap);
        EXPECT_EQ(NO_LINK, file.resources.materials[0].second.bitmap);
        EXPECT_EQ(0, file.resources.objects[0].material);
        EXPECT_EQ(0, file.resources.references[0].object);
        EXPECT_EQ(0, file.emitters[0].layers[0].shape);
        EXPECT_EQ(0, file.emitters[0].layers[0].meshes[0].reference);
        EXPECT_EQ(NO_LINK, file.emitters[0].layers[0].meshes[1].reference);
        EXPECT_TRUE(file.shapes[1].isLinked());
        EXPECT_EQ("outside", file.shapes[1].linkedName);
    }

    TEST(PyroFormat, olderVersionsDeriveTheFieldsTheyDoNotStore)
    {
        sPyroFileData file = smallFile();
        // The oldest version has no place for the later fields, so what is set below must come
        // back through the reader's derivation.
        file.version = PYRO_VERSION_OLDEST;
        file.emitters[0].curves[12] = curve({{0, 1}, {1, 2}});
        file.emitters[0].valueA = 77;
        sLayer& layer = file.emitters[0].layers[0];
        layer.curves[1] = curve({{0, 3}});
        layer.curves[8] = curve({{0, 4}});
        layer.curves[12] = curve({{0, 5}});
        const sPyroFileData read = readBytes(cPyroWriter::write(file));

        const sEmitter& emitter = read.emitters[0];
        // Curve 12 was written with the values 1 and 2. It comes back doubled, as 2 and 4, and
        // curve 13 gets the same keys.
        for (size_t curveIndex : {12, 13})
        {
            ASSERT_EQ(2u, emitter.curves[curveIndex].getKeys().size());
            EXPECT_EQ(2.0f, emitter.curves[curveIndex].getKeys()[0].value);
            EXPECT_EQ(4.0f, emitter.curves[curveIndex].getKeys()[1].value);
        }
        EXPECT_EQ(77u, emitter.valueB);
        const sLayer& readLayer = emitter.layers[0];
        // Layer curves 16, 17 and 18 take over curves 1, 8 and 12, hence the values 3, 4 and 5 set
        // above.
        EXPECT_EQ(3.0f, readLayer.curves[16].evaluate(0));
        EXPECT_EQ(4.0f, readLayer.curves[17].evaluate(0));
        EXPECT_EQ(5.0f, readLayer.curves[18].evaluate(0));
        // Curve 26 has no source to copy. It gets one default key, which is not the same as being
        // left without keys.
        ASSERT_EQ(1u, readLayer.curves[26].getKeys().size());
        EXPECT_TRUE(readLayer.curves[26].getKeys()[0] == sCurveKey());
        EXPECT_FALSE(readLayer.curves[26].isSmooth());
    }

    TEST(PyroFormat, identificationAndVersionErrorsUseTheKitsTexts)
    {
        struct sCase
        {
            uint32_t id, version;
            const char* error;
        };
        // Both ends of the accepted range are tried, then one step beyond each, then a wrong id
        // with a good version.
        const sCase cases[] = {
            {PYRO_FILE_ID, 0x28000, ""},
            {PYRO_FILE_ID, 0x24000, ""},
            {PYRO_FILE_ID, 0x28001, "File was saved using new Pyro editor. Please, make sure your are using SDK "
                                    "from the same distribution."},
            {PYRO_FILE_ID, 0x23FFF, "File was saved using old Pyro editor. Please, update this .pyro file."},
            {0x4F525951, 0x28000, "Invalid .pyro file ID"},
        };
        for (const sCase& each : cases)
        {
            sPyroFileData file = smallFile();
            // The writer is given the nearest supported version, so 0x28001 is written as the
            // newest and 0x23FFF as the oldest. The body is then well formed, and only the header
            // patched below can cause the error.
            file.version = std::min<uint32_t>(std::max<uint32_t>(each.version, PYRO_VERSION_OLDEST),
                                              PYRO_VERSION_NEWEST);
            std::vector<uint8_t> bytes = cPyroWriter::write(file);
            putU32(bytes, 0, each.id);
            putU32(bytes, 4, each.version);
            EXPECT_EQ(each.error, readError(bytes)) << std::hex << each.version;
        }
    }

    TEST(PyroFormat, bytesAfterTheLastFieldAreRejected)
    {
        std::vector<uint8_t> bytes = cPyroWriter::write(smallFile());
        // One spare zero is enough, since the reader must stand exactly at the end after the last
        // field.
        bytes.push_back(0);
        EXPECT_EQ(CORRUPTED, readError(bytes));
    }

    TEST(PyroFormat, everyTruncationFailsWithAnErrorAndAShortReadNamesItsBytes)
    {
        const std::vector<uint8_t> whole = cPyroWriter::write(fullFile(PYRO_VERSION_NEWEST));
        // Starts with an empty file and stops one byte short of the whole, which would read
        // without error.
        for (size_t size = 0; size < whole.size(); ++size)
        {
            const std::vector<uint8_t> cut(whole.begin(), whole.begin() + size);
            EXPECT_NE("", readError(cut)) << "cut to " << size << " bytes";
        }
        // The last field is a u32 of which two bytes are left.
        const std::vector<uint8_t> cut(whole.begin(), whole.end() - 2);
        // Texts are compared letter for letter, so the kit's wording has to stay as it is,
        // "readed" included.
        EXPECT_EQ("Archive serialization error: Cannot read 4 bytes, 2 readed", readError(cut));
    }

    TEST(PyroFormat, aHugeCountFailsBeforeAnythingIsAllocatedForIt)
    {
        // 40 bytes: header, no shapes, one emitter whose first curve claims 2^32 - 1 keys.
        std::vector<uint8_t> bytes = header();
        appendU32(bytes, 0);
        appendU32(bytes, 1);
        appendU32(bytes, 0xFFFFFFFF);
        appendU32(bytes, 0);
        ASSERT_EQ(40u, bytes.size());
        // Reset only after the input is built, so that the vector's own growth is not counted
        // against the reader.
        gLargestAllocation = 0;
        const std::string error = readError(bytes);
        // Position 0 means the text begins with the prefix. The details are left open, since here
        // the emitter may be refused before its key count is.
        EXPECT_EQ(0u, error.find(CORRUPTED)) << error;
        EXPECT_LT(gLargestAllocation.load(), 4096u) << "the reader allocated for the hostile count";

        // Padded so that the emitter could fit, the key count itself is refused.
        bytes.resize(bytes.size() + 400);
        gLargestAllocation = 0;
        const std::string keys = readError(bytes);
        EXPECT_EQ(std::string(CORRUPTED) + "(4294967295 curve keys cannot fit in the 404 bytes left)", keys);
        EXPECT_LT(gLargestAllocation.load(), 4096u) << "the reader allocated for the hostile count";
    }

    TEST(PyroFormat, hostileSizesAndRecordsAreRejected)
    {
        struct sCase
        {
            const char* name;
            std::vector<uint8_t> bytes;
            std::string error;
        };
        std::vector<sCase> cases;

        // A mesh bitmap whose image claims 4 GB.
        std::vector<uint8_t> bitmap = header();
        // The first list now claims one record. Cutting the header to 12 bytes drops the other
        // three counts, so that the record follows its count directly.
        putU32(bitmap, 8, 1);
        bitmap.resize(12);
        appendU32(bitmap, 5);
        bitmap.push_back(0);    // empty name
        // 0xFFFFFFF0 is 4294967280. Nothing follows it, so the read gets 0 bytes.
        appendU32(bitmap, 0xFFFFFFF0);
        cases.push_back({"image size", bitmap, "Archive serialization error: Cannot read 4294967280 bytes, 0 readed"});

        // A name whose u32 length runs past the end.
        std::vector<uint8_t> name = header();
        appendU32(name, 1);
        // 255 announces a 16-bit length, and 0xFFFF in that place announces a 32-bit one. The
        // length 0x7FFFFFFF is 2147483647, with 20 bytes behind it.
        name.insert(name.end(), {0xFF, 0xFF, 0xFF});
        appendU32(name, 0x7FFFFFFF);
        name.resize(name.size() + 20);
        cases.push_back({"string length", name, "Archive serialization error: Cannot read 2147483647 bytes, 20 readed"});

        // A mesh object of another kind, and one with 129 texture channels.
        sPyroFileData meshFile = smallFile();
        sMeshObject object;
        object.name = "m";
        meshFile.resources.objects.push_back(object);
        std::vector<uint8_t> kind = cPyroWriter::write(meshFile);
        // With one object and no records before it, its kind stands at offset 20, right after the
        // counts at 8, 12 and 16.
        putU32(kind, 20, 2);
        cases.push_back({"mesh kind", kind, std::string(CORRUPTED) + "(mesh object of kind 2)"});
        // One more than the reader allows. The writer does not enforce the reader's limits, so it
        // can produce this file and the nested one below.
        meshFile.resources.objects[0].channels.resize(129);
        cases.push_back({"channels", cPyroWriter::write(meshFile),
                         std::string(CORRUPTED) + "(129 texture channels, at most 128)"});

        // Emitters nested deeper than the reader follows.
        sPyroFileData deep = smallFile();
        sEmitter nested = deep.emitters[0];
        // Each pass puts the emitter built so far inside a layer of a fresh one. After MAX_NESTING
        // + 1 passes the innermost lies one level deeper than the reader follows.
        for (int i = 0; i < cPyroReader::MAX_NESTING + 1; ++i)
        {
            sEmitter outer = deep.emitters[0];
            outer.layers[0].emitters.push_back(nested);
            nested = outer;
        }
        deep.emitters[0] = nested;
        cases.push_back({"nesting", cPyroWriter::write(deep),
                         std::string(CORRUPTED) + "(emitters nested deeper than 16 levels)"});

        for (const sCase& each : cases)
            EXPECT_EQ(each.error, readError(each.bytes)) << each.name;
    }

    TEST(PyroFormat, stringLengthsUseTheShortestForm)
    {
        struct sCase
        {
            size_t length;
            std::vector<uint8_t> prefix;
        };
        // Up to 254 the length is a single byte. From 255 on, a 255 is followed by 16 bits, low
        // byte first: 300 is 0x012C, so 2C 01. 0xFFFE already takes the 32-bit form, behind 255
        // and 0xFFFF.
        const sCase cases[] = {
            {254, {254}},
            {255, {255, 255, 0}},
            {300, {255, 0x2C, 0x01}},
            {0xFFFE, {255, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0}},
        };
        for (const sCase& each : cases)
        {
            sPyroFileData file = smallFile();
            file.emitters[0].name = std::string(each.length, 'n');
            const std::vector<uint8_t> withName = cPyroWriter::write(file);
            file.emitters[0].name.clear();
            const std::vector<uint8_t> without = cPyroWriter::write(file);
            // The name sits where the two files first differ.
            size_t at = 0;
            // Needs no bounds check: an empty name has the length byte 0 and the long ones start
            // with 254 or 255, so the files differ there at the latest.
            while (withName[at] == without[at])
                ++at;
            const std::vector<uint8_t> prefix(withName.begin() + at, withName.begin() + at + each.prefix.size());
            EXPECT_EQ(each.prefix, prefix) << each.length;
            EXPECT_EQ(each.length, readBytes(withName).emitters[0].name.size());
        }
    }

    TEST(PyroFormat, curvesAreLinearOrSmoothBetweenKeys)
    {
        struct sCase
        {
            float t;
            bool smooth;
            float value;
        };
        // Smooth curves ease by 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10.
        // At 0.5 both kinds give 5. Times outside the keys take the nearest end's value.
        const sCase cases[] = {
            {0.5f, false, 5}, {0.5f, true, 5}, {0.25f, false, 2.5f}, {0.25f, true, 1.5625f},
            {-1, false, 0},   {2, true, 10},
        };
        for (const sCase& each : cases)
            EXPECT_FLOAT_EQ(each.value, curve({{0, 0}, {1, 10}}, each.smooth).evaluate(each.t))
                << each.t << (each.smooth ? " smooth" : "");
        // A curve without keys is 0 at any time, and one with a single key has that key's value
        // even before its time.
        EXPECT_EQ(0.0f, cCurve().evaluate(3));
        EXPECT_EQ(7.0f, curve({{2, 7}}).evaluate(-5));
        // Keys at one time make a jump, not a division by zero.
        EXPECT_EQ(5.0f, curve({{0, 0}, {1, 1}, {1, 5}, {2, 9}}).evaluate(1));
        // Here time 1 is already the first key's, so the first value wins; in the line above, the
        // last key at the shared time did.
        EXPECT_EQ(3.0f, curve({{1, 3}, {1, 6}, {1, 9}}).evaluate(1));
    }

    TEST(PyroFormat, colourTracksInterpolateAndRepeat)
    {
        const cColourTrack track({{0, {0, 0, 0, 0}}, {1, {1, 0.5f, 0, 1}}}, 1, false);
        const sColour half = track.evaluate(0.5f);
        EXPECT_FLOAT_EQ(0.5f, half.r);
        EXPECT_FLOAT_EQ(0.25f, half.g);
        EXPECT_FLOAT_EQ(0.5f, half.a);
        // Repeated twice: x = 0.25 folds to 0.5.
        const cColourTrack twice({{0, {0, 0, 0, 0}}, {1, {1, 1, 1, 1}}}, 2, false);
        EXPECT_FLOAT_EQ(0.5f, twice.evaluate(0.25f).r);
        // A repeated track whose keys share one time stays finite.
        const cColourTrack flat({{1, {0.2f, 0.2f, 0.2f, 1}}, {1, {0.8f, 0.8f, 0.8f, 1}}}, 3, false);
        EXPECT_FLOAT_EQ(0.2f, flat.evaluate(0.5f).r);
        EXPECT_FLOAT_EQ(0.8f, flat.evaluate(2).r);
        EXPECT_TRUE(cColourTrack().evaluate(0.5f) == sColour());
    }

    TEST(PyroFormat, shapeFramesPlayForwardPingPongReversedAndStopAfterTheirLoops)
    {
        sShape shape;
        shape.frames.resize(4);
        // At one frame per second the time passed to frameAt() equals the number of frames played.
        shape.frameRate = 1;
        std::vector<uint32_t> seen;
        shape.pingPong = true;
        for (int t = 0; t < 8; ++t)
            seen.push_back(shape.frameAt(float(t), 0));
        // Four frames make a cycle of six, 0 1 2 3 2 1: the end frames are not shown twice.
        EXPECT_EQ((std::vector<uint32_t>{0, 1, 2, 3, 2, 1, 0, 1}), seen);

        shape.pingPong = false;
        // Without ping-pong, frame 5 of 4 wraps round to 1.
        EXPECT_EQ(1u, shape.frameAt(5, 0));
        EXPECT_EQ(3u, shape.frameAt(1, 2)) << "from start frame 2";
        EXPECT_EQ(3u, shape.frameAt(0, 99)) << "the start frame is clamped to the last";
        shape.loops = 1;
        EXPECT_EQ(0u, shape.frameAt(5, 0)) << "after its one loop the shape rests on frame 0";
        shape.loops = 0;
        shape.reverse = true;
        // Reversing mirrors the index: frame 1 of 4 becomes 3 - 1 = 2.
        EXPECT_EQ(2u, shape.frameAt(1, 0));
        shape.frameRate = 0;
        EXPECT_EQ(1u, shape.frameAt(9, 2)) << "no frame rate: the start frame, mirrored";

        sShape empty;
        empty.frameRate = 5;
        EXPECT_EQ(0u, empty.frameAt(3, 4)) << "a shape without frames";
    }

    TEST(PyroFormat, memoryInputSeeksFromStartCurrentAndEnd)
    {
        const std::vector<uint8_t> bytes(10);
        cMemoryFileIO input(bytes);
        // The order matters, as the third seek starts where the second ended. An offset from the
        // end counts backwards, 10 - 3 = 7, and one from the current place forwards, 7 + 2 = 9.
        EXPECT_EQ(10u, input.seek(0, IPyroFileIO::SEEK_FROM_END));
        EXPECT_EQ(7u, input.seek(3, IPyroFileIO::SEEK_FROM_END));
        EXPECT_EQ(9u, input.seek(2, IPyroFileIO::SEEK_FROM_CURRENT));
        EXPECT_EQ(4u, input.seek(4, IPyroFileIO::SEEK_FROM_START));
        EXPECT_EQ(0u, input.seek(4, 7)) << "an unknown origin";
        // The input is for reading only: a write reports 0 bytes written.
        EXPECT_EQ(0u, input.write(bytes.data(), 3));
    }
}
