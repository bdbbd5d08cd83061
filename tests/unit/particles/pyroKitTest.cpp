// The particle kit without a render system: the library's buffer, files and
// their textures, emitters' simulation by the meanings of pyroMeanings.h, and
// drawing in runs that fit the device.
#include "pyroException.h"
#include "pyroFakeDevice.h"
#include "scene/particles/pyroFile.h"
#include "scene/particles/pyroLibrary.h"
#include "pyroMeanings.h"
#include "scene/particles/pyroParticleEmitter.h"
#include "pyroSamples.h"
#include "pyroWriter.h"

#include <gtest/gtest.h>

namespace tez::test
{
    using namespace PyroParticles;

    namespace
    {
        // Each test gets a fresh fixture, so the device's records and texture counts start from
        // nothing. SetUp() has already made the library's vertex buffer by the time a test's body
        // runs.
        class PyroKit : public ::testing::Test
        {
        protected:
            void SetUp() override { mLibrary.init(mDevice); }

            // Takes the data the long way, through the writer's bytes and the library's reader, so
            // later changes to _data do not reach the file. The input is gone on return, and the
            // file must not depend on it. Textures come from the separate createDeviceObjects()
            // step.
            std::unique_ptr<cPyroFile> load(const sPyroFileData& _data)
            {
                const std::vector<uint8_t> bytes = cPyroWriter::write(_data);
                cMemoryFileIO input(bytes);
                std::unique_ptr<cPyroFile> file = mLibrary.loadFile(input);
                file->createDeviceObjects();
                return file;
            }

            // One layer: still particles of life _life, _rate per second, _burst at once.
            static sPyroFileData still(float _rate, float _burst, float _life)
            {
                sPyroFileData data = smallFile();
                sLayer& layer = data.emitters[0].layers[0];
                layer.curves[L_RATE] = cCurve(_rate);
                layer.curves[L_BURST] = cCurve(_burst);
                layer.curves[L_LIFE] = cCurve(_life);
                layer.curves[L_SIZE] = cCurve(10);
                return data;
            }

            // The cast is unchecked: _instance must hold a cPyroParticleEmitter.
            static cPyroParticleEmitter& emitter(std::unique_ptr<IPyroEmitterInstance>& _instance)
            {
                return static_cast<cPyroParticleEmitter&>(*_instance);
            }

            // Steps of 0.05 s from _from for _seconds, emitting at (0, 0).
            static void run(IPyroEmitterInstance& _instance, float _from, float _seconds)
            {
                // The small margin keeps rounding in t from adding a step: 0.05 s makes one step
                // and 0.4 s makes eight.
                for (float t = _from; t < _from + _seconds - 1e-4f; t += 0.05f)
                {
                    // Moving comes first, so a particle is not moved by the move() of the step
                    // that emits it.
                    _instance.move(t, 0.05f);
                    _instance.emit(t, 0.05f, 0, 0, -1, true);
                }
            }

            cFakeDevice mDevice;
            cFakeDecoder mDecoder;
            // Declared last and so destroyed first, while the device and decoder it works with
            // still exist.
            cPyroLibrary mLibrary{mDecoder};
        };
    }

    TEST_F(PyroKit, theLibraryMakesOneParticleBufferAndReportsAFailedOne)
    {
        EXPECT_EQ(512u, mLibrary.getMaxQuads());
        // Comparing the whole vector checks the number of buffers as well as the layout.
        EXPECT_EQ(std::vector<uint32_t>{0x10009}, mDevice.mBufferLayouts);
        mLibrary.done();
        EXPECT_FALSE(mLibrary.isInitialised());

        cFakeDevice failing;
        // Must be set before init(), which is where the buffer is asked for.
        failing.mFailBuffers = true;
        cPyroLibrary other(mDecoder);
        try
        {
            other.init(failing);
            FAIL() << "no error";
        }
        catch (const CPyroException& _error)
        {
            EXPECT_STREQ("Can't create particles vertex buffer", _error.what());
        }
    }

    TEST_F(PyroKit, filesDropUnusedShapesMakeATexturePerFrameAndLeaveBlankFramesBare)
    {
        sPyroFileData data = smallFile();
        sShape unused = data.shapes[0];
        unused.id = 9;
        // Put in front, the unused shape pushes the used one to index 1. Once it is dropped the
        // used shape is back at 0, and the layer's link has to come out as 0 too.
        data.shapes.insert(data.shapes.begin(), unused);
        // A frame with a size but no image bytes is a blank one: nothing is decoded and no texture
        // is made for it.
        data.shapes[1].frames.push_back({{}, 16, 16});
        std::unique_ptr<cPyroFile> file = load(data);
        ASSERT_EQ(1u, file->getData().shapes.size());
        EXPECT_EQ(0, file->getData().emitters[0].layers[0].shape) << "the layer's link follows its shape";
        EXPECT_EQ(1, mDecoder.mDecoded) << "one frame has an image, one is blank";
        EXPECT_EQ(1, mDevice.mTexturesAlive);
        // Frees the textures while the file itself lives on.
        file->destroyDeviceObjects();
        EXPECT_EQ(0, mDevice.mTexturesAlive);
    }

    TEST_F(PyroKit, instancesAreMadeByEmitterName)
    {
        std::unique_ptr<cPyroFile> file = load(smallFile());
        EXPECT_EQ("Main", file->getEmitterName(0));
        EXPECT_NE(nullptr, file->createEmitterInstance("Main"));
        try
        {
            file->createEmitterInstance("Other");
            FAIL() << "no error";
        }
        catch (const CPyroException& _error)
        {
            EXPECT_STREQ("Unable to find Pyro emitter 'Other'", _error.what());
        }
    }

    TEST_F(PyroKit, emittersBurstAtTheirStartEmitAtTheirRateAndParticlesDieOfAge)
    {
        std::unique_ptr<cPyroFile> file = load(still(100, 7, 0.5f));
        std::unique_ptr<IPyroEmitterInstance> instance = file->createEmitterInstance("Main");
        run(*instance, 0, 0.05f);
        EXPECT_EQ(7u + 5u, emitter(instance).getParticleCount()) << "the burst and 100/s for 0.05 s";
        run(*instance, 0.05f, 0.4f);
        // Eight more steps of 5 particles make 45. The time is still under the 0.5 s of life, so
        // nothing has died yet.
        EXPECT_EQ(7u + 45u, emitter(instance).getParticleCount());
        run(*instance, 0.45f, 1.0f);
        // By now the burst is long dead. The margin of 6 allows for one step's 5 births falling on
        // either side of the age limit.
        EXPECT_NEAR(50.0, double(emitter(instance).getParticleCount()), 6.0) << "0.5 s of life at 100/s";
        instance->reset();
        EXPECT_EQ(0u, emitter(instance).getParticleCount());
        // Starting at 5 s shows that the burst belongs to the first step after a reset and not to
        // time 0.
        run(*instance, 5, 0.05f);
        EXPECT_EQ(12u, emitter(instance).getParticleCount()) << "after a reset the emitter bursts again";
    }

    TEST_F(PyroKit, aHugeBurstOrRateFillsTheLayerUpToItsLimitAndNoFurther)
    {
        // 1e30 is beyond any integer type, so the count has to be limited before it is converted.
        // The last pair has numbers that do fit, with burst and rate at work together.
        for (const auto& [rate, burst] : {std::pair{0.0f, 1e30f}, std::pair{1e30f, 0.0f}, std::pair{3e7f, 3e7f}})
        {
            // A life of 10 s outlasts the 0.1 s run, so no death can lower the count.
            std::unique_ptr<cPyroFile> file = load(still(rate, burst, 10));
            std::unique_ptr<IPyroEmitterInstance> instance = file->createEmitterInstance("Main");
            run(*instance, 0, 0.1f);
            EXPECT_EQ(cPyroParticleEmitter::MAX_LAYER_PARTICLES, emitter(instance).getParticleCount())
                << "rate " << rate << ", burst " << burst;
        }
    }

    TEST_F(PyroKit, particlesFlyTheirDirectionAndFallWithGravity)
    {
        sPyroFileData data = still(0, 1, 10);
        sLayer& layer = data.emitters[0].layers[0];
        layer.curves[L_SPEED] = cCurve(100);
        layer.curves[L_DIRECTION] = cCurve(90);    // to the right
        std::unique_ptr<cPyroFile> file = load(data);
        std::unique_ptr<IPyroEmitterInstance> instance = file->createEmitterInstance("Main");
        run(*instance, 0, 1.0f);
        instance->render();
        ASSERT_EQ(1u, mDevice.mDraws.size());
        const auto& quad = mDevice.mDraws[0].vertices;
        // Corners 0 and 2 lie opposite each other, so their midpoint is the particle's centre.
        const float centreX = (quad[0].x + quad[2].x) / 2, centreY = (quad[0].y + quad[2].y) / 2;
        // The particle is born in the first of 20 steps, after that step's move, and so may have
        // flown only 19 of them: 95 units. The margin covers one step of 5.
        EXPECT_NEAR(100, centreX, 5.1) << "a second at 100 units per second";
        EXPECT_NEAR(0, centreY, 0.01);

        // The reference still points into data, which is loaded again as a second file; the first
        // file is not affected.
        layer.curves[L_DIRECTION] = cCurve(0);
        layer.curves[L_SPEED] = cCurve(0);
        layer.curves[L_GRAVITY] = cCurve(100);
        std::unique_ptr<cPyroFile> falling = load(data);
        std::unique_ptr<IPyroEmitterInstance> stone = falling->createEmitterInstance("Main");
        // Draws pile up in the device, so the first file's must go before at(0) can mean the
        // stone's.
        mDevice.mDraws.clear();
        run(*stone, 0, 1.0f);
        stone->render();
        const auto& fallen = mDevice.mDraws.at(0).vertices;
        // 100 * 1^2 / 2 = 50. With 19 steps, 0.95 s, it would be about 45, which the margin of 6
        // lets through.
        EXPECT_NEAR(50, (fallen[0].y + fallen[2].y) / 2, 6) << "y down: g t^2 / 2";
    }

    TEST_F(PyroKit, scaleAndOffsetPlaceTheDrawnParticles)
    {
        std::unique_ptr<cPyroFile> file = load(still(0, 1, 10));
        std::unique_ptr<IPyroEmitterInstance> instance = file->createEmitterInstance("Main");
        instance->move(0, 0.05f);
        instance->emit(0, 0.05f, 100, 50, -1, true);
        instance->setScale(2);
        instance->setOffset(-100, -50, 0);
        instance->render();
        const auto& quad = mDevice.mDraws.at(0).vertices;
        // The scale applies to the position but not to the offset: 100 * 2 - 100 = 100, and 50 * 2
        // - 50 = 50 below. Scaling after the offset would give 0.
        EXPECT_FLOAT_EQ(100, (quad[0].x + quad[2].x) / 2) << "grown about the emission point";
        EXPECT_FLOAT_EQ(50, (quad[0].y + quad[2].y) / 2);
        EXPECT_FLOAT_EQ(20, quad[1].x - quad[0].x) << "size 10 twice as large";
        // The depth given to emit() comes through unscaled.
        EXPECT_FLOAT_EQ(-1, quad[0].z);
    }

    TEST_F(PyroKit, longRunsAreSplitToTheDevicesQuadsAndBlendingFollowsTheLayerFlags)
    {
        struct sCase
        {
            bool additive, sourceAlpha;
            std::pair<int, int> blend;
        };
        // The first number of a pair follows sourceAlpha, 4 with it and 1 without; the second
        // follows additive, 1 with it and 5 without.
        const sCase cases[] = {
            {true, true, {4, 1}}, {false, true, {4, 5}}, {true, false, {1, 1}}, {false, false, {1, 5}}};
        for (const sCase& each : cases)
        {
            sPyroFileData data = still(0, 1200, 10);
            data.emitters[0].layers[0].additive = each.additive;
            data.emitters[0].layers[0].sourceAlpha = each.sourceAlpha;
            std::unique_ptr<cPyroFile> file = load(data);
            std::unique_ptr<IPyroEmitterInstance> instance = file->createEmitterInstance("Main");
            run(*instance, 0, 0.05f);
            // The cases share one device, so the records of the case before are cleared to make
            // the counts below exact.
            mDevice.mDraws.clear();
            mDevice.mWrites.clear();
            mDevice.mBlends.clear();
            instance->render();
            ASSERT_EQ(1u, mDevice.mWrites.size()) << "the run is uploaded at once";
            // A quad is four vertices of 24 bytes, 96 in all.
            EXPECT_EQ(1200u * 96, mDevice.mWrites[0].size);
            // 1200 = 512 + 512 + 176, since the device takes at most 512 quads a draw.
            ASSERT_EQ(3u, mDevice.mDraws.size());
            EXPECT_EQ(512u, mDevice.mDraws[0].quads);
            EXPECT_EQ(512u, mDevice.mDraws[1].quads);
            EXPECT_EQ(176u, mDevice.mDraws[2].quads);
            EXPECT_EQ(mDevice.mDraws[0].firstQuad + 512, mDevice.mDraws[1].firstQuad);
            EXPECT_EQ(mDevice.mDraws[1].firstQuad + 512, mDevice.mDraws[2].firstQuad);
            const std::vector<std::pair<int, int>> blends{each.blend};
            // One entry only: the blend is set once for the run, not again for each of its three
            // draws.
            EXPECT_EQ(blends, mDevice.mBlends);
        }
    }

    TEST_F(PyroKit, runsFollowOneAnotherInTheBufferWhichIsDiscardedWhenFullAndEachFrame)
    {
        // Each quad's x is its run's number and its y its place in the run.
        int number = 0;
        auto drawRun = [&](uint32_t _quads) {
            ++number;
            PyroGraphics::sParticleVertex* staging = mLibrary.getStaging();
            // Integer division gives the four corners of a quad the same y, the quad's place in
            // its run.
            for (uint32_t v = 0; v < _quads * 4; ++v)
                staging[v] = {float(number), float(v / 4), 0, 0, 0, 0};
            mLibrary.drawStaged(_quads);
        };
        drawRun(100);
        drawRun(600);
        ASSERT_EQ(2u, mDevice.mWrites.size());
        EXPECT_EQ(0u, mDevice.mWrites[0].offset);
        EXPECT_TRUE(mDevice.mWrites[0].discard);
        EXPECT_EQ(100u * 96, mDevice.mWrites[1].offset) << "behind the first run";
        EXPECT_FALSE(mDevice.mWrites[1].discard) << "the first run's draw may still read the buffer";
        ASSERT_EQ(3u, mDevice.mDraws.size()) << "100; then 512 and 88";
        // The second run starts at quad 100 and its rest at 100 + 512 = 612. That rest begins with
        // the run's own quad 512, hence the last place.
        const uint32_t firsts[] = {0, 100, 612}, quads[] = {100, 512, 88};
        const float runs[] = {1, 2, 2}, places[] = {0, 0, 512};
        for (size_t d = 0; d < 3; ++d)
        {
            const cFakeDevice::sDraw& draw = mDevice.mDraws[d];
            EXPECT_EQ(firsts[d], draw.firstQuad) << d;
            EXPECT_EQ(quads[d], draw.quads) << d;
            EXPECT_EQ(runs[d], draw.vertices.front().x) << "draw " << d << " reads its own run";
            EXPECT_EQ(runs[d], draw.vertices.back().x) << d;
            EXPECT_EQ(places[d], draw.vertices.front().y) << "draw " << d << " starts where its piece does";
        }

        // Whole runs until one no longer fits: that one starts the buffer afresh.
        uint32_t used = 700;
        // Ends when a full run would pass the end of the buffer, so the drawRun() after the loop
        // is the first that has to start over.
        while (used + cPyroLibrary::RUN_QUADS <= cPyroLibrary::BUFFER_QUADS)
        {
            drawRun(cPyroLibrary::RUN_QUADS);
            EXPECT_EQ(used * 96, mDevice.mWrites.back().offset);
            EXPECT_FALSE(mDevice.mWrites.back().discard);
            used += cPyroLibrary::RUN_QUADS;
        }
        drawRun(cPyroLibrary::RUN_QUADS);
        EXPECT_EQ(0u, mDevice.mWrites.back().offset) << "the buffer is full";
        EXPECT_TRUE(mDevice.mWrites.back().discard);
        // The last vertex carries the newest run's number, so the draw read the fresh data and not
        // what lay there before.
        EXPECT_EQ(float(number), mDevice.mDraws.back().vertices.back().x);

        // This short run fits and does not discard, so the discard after beginFrame() can only
        // come from the new frame.
        drawRun(10);
        EXPECT_FALSE(mDevice.mWrites.back().discard);
        mLibrary.beginFrame();
        drawRun(10);
        EXPECT_EQ(0u, mDevice.mWrites.back().offset) << "a new frame";
        EXPECT_TRUE(mDevice.mWrites.back().discard);

        // Exactly RUN_QUADS was accepted above; one more must be refused.
        EXPECT_THROW(mLibrary.drawStaged(cPyroLibrary::RUN_QUADS + 1), CPyroException) << "longer than the staging memory";
    }

    TEST_F(PyroKit, colourAndOpacityFollowTheParticlesLife)
    {
        sPyroFileData data = still(0, 1, 1);
        sLayer& layer = data.emitters[0].layers[0];
        // Alpha stays 1 along the colour track, so the fall in alpha comes from the opacity curve
        // alone.
        layer.colour = cColourTrack({{0, {1, 1, 1, 1}}, {1, {0, 0, 0, 1}}}, 1, false);
        layer.curves[L_OPACITY_OVER_LIFE] = curve({{0, 1}, {1, 0}});
        std::unique_ptr<cPyroFile> file = load(data);
        std::unique_ptr<IPyroEmitterInstance> instance = file->createEmitterInstance("Main");
        // Steps of no length give birth to the particle at age 0; the one move of 0.5 s then takes
        // it to exactly half of its 1 s life.
        instance->move(0, 0.0f);
        instance->emit(0, 0.0f, 0, 0, -1, true);
        instance->move(0, 0.5f);
        instance->render();
        const uint32_t colour = mDevice.mDraws.at(0).vertices[0].colour;
        // Red is the low byte and alpha the top one, as convertColour() packs them; 0.5 * 255
        // truncates to 127.
        EXPECT_NEAR(127, double(colour & 0xFF), 1) << "red halfway through life";
        EXPECT_NEAR(127, double(colour >> 24), 1) << "alpha halfway through life";
    }

    TEST_F(PyroKit, anInstanceOutlivingItsTexturesDrawsNothing)
    {
        std::unique_ptr<cPyroFile> file = load(still(0, 3, 10));
        std::unique_ptr<IPyroEmitterInstance> instance = file->createEmitterInstance("Main");
        run(*instance, 0, 0.05f);
        // Destroys the file and its textures while the instance still has three live particles.
        // render() must notice this and not bind a texture that is gone.
        file.reset();
        instance->render();
        EXPECT_TRUE(mDevice.mDraws.empty());
    }
}

namespace tez::test
{
    TEST(PyroBitmapDecoder, aFileThatCannotBeReadWholeIsAnError)
    {
        // A file that claims ten bytes but yields four.
        class cShortFile : public PyroParticles::cMemoryFileIO
        {
        public:
            explicit cShortFile(const std::vector<uint8_t>& _bytes) : cMemoryFileIO(_bytes) {}
            size_t read(void* _buffer, size_t _count) override
            {
                // Only read() is cut short; the size still comes from the base class, so the file
                // goes on claiming ten bytes.
                return cMemoryFileIO::read(_buffer, std::min<size_t>(_count, 4));
            }
        };
        const std::vector<uint8_t> bytes(10, 7);
        cFakeDecoder decoder;
        PyroParticles::sDecodedBitmap bitmap;
        cShortFile shortFile(bytes);
        try
        {
            decoder.decode(shortFile, bitmap);
            FAIL() << "no error";
        }
        catch (const std::string& _error)
        {
            EXPECT_EQ("Error to read pyro image file", _error);
        }
        PyroParticles::cMemoryFileIO whole(bytes);
        decoder.decode(whole, bitmap);
        // Only the whole file got as far as the decoding itself; the short one failed before it.
        EXPECT_EQ(1, decoder.mDecoded);
    }
}
