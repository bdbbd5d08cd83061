// The OGRE graphics device on the rendering library's software buffers: the
// quad index pattern, one vertex declaration per buffer, the blend table and
// the guards on draws and writes that would leave their buffers.
#include "pyroException.h"
#include "scene/particles/pyroGraphicsDeviceOgre.h"
#include "scene/particles/pyroVertexBufferOgre.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <gtest/gtest.h>

namespace tez::test
{
    using namespace PyroParticles;
    using namespace PyroParticles::PyroGraphics;

    namespace
    {
        // The two OGRE managers are shared by the whole suite, while each test gets a device of
        // its own.
        class PyroDevice : public ::testing::Test
        {
        protected:
            static void SetUpTestSuite()
            {
                // The log manager comes first because OGRE's other classes write to the default
                // log. The flags make this log the default, keep it out of the debugger output and
                // suppress its file.
                msLog = new Ogre::LogManager();
                msLog->createLog("pyroDevice.log", true, false, true);
                msBuffers = new Ogre::DefaultHardwareBufferManager();
            }
            static void TearDownTestSuite()
            {
                // Taken down in the reverse order, so the log is still there while the buffer
                // manager goes.
                delete msBuffers;
                delete msLog;
            }

            // Room for 512 quads, which the index counts and draw limits below follow from. It is
            // constructed per test, after SetUpTestSuite, so the buffer manager already exists
            // when the device needs its buffers.
            CGraphicsDevice_Ogre mDevice{nullptr, 512};

            static Ogre::LogManager* msLog;
            static Ogre::DefaultHardwareBufferManager* msBuffers;
        };

        Ogre::LogManager* PyroDevice::msLog = nullptr;
        Ogre::DefaultHardwareBufferManager* PyroDevice::msBuffers = nullptr;
    }

    TEST_F(PyroDevice, theQuadIndexBufferHoldsTwoTrianglesPerQuad)
    {
        const Ogre::HardwareIndexBufferSharedPtr& buffer = mDevice.getQuadIndexBuffer().getBuffer();
        // 512 quads of two triangles take 512 * 6 = 3072 indices. They address 512 * 4 = 2048
        // vertices, so the highest index is 2047 and 16 bits are enough.
        ASSERT_EQ(3072u, buffer->getNumIndexes());
        EXPECT_EQ(Ogre::HardwareIndexBuffer::IT_16BIT, buffer->getType());
        const auto* index = static_cast<const uint16_t*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
        // Copied while the buffer is locked, since the pointer must not be used after unlock.
        const std::vector<uint16_t> first(index, index + 6);
        // The last quad is number 511: its indices start at 511 * 6 = 3066 and its vertices at 511
        // * 4 = 2044, which is the first quad's pattern moved up by 2044.
        const std::vector<uint16_t> last(index + 3066, index + 3072);
        buffer->unlock();
        EXPECT_EQ((std::vector<uint16_t>{0, 2, 3, 0, 1, 2}), first);
        EXPECT_EQ((std::vector<uint16_t>{2044, 2046, 2047, 2044, 2045, 2046}), last);
    }

    TEST_F(PyroDevice, everyVertexBufferHasADeclarationOfItsOwn)
    {
        std::unique_ptr<IVertexBuffer2> first, second, withNormals;
        // 0 means success. The assertions end the test on a failure, because the buffers are
        // dereferenced below.
        ASSERT_EQ(0, mDevice.createVertexBuffer(first, 2048, LAYOUT_PARTICLE));
        ASSERT_EQ(0, mDevice.createVertexBuffer(second, 2048, LAYOUT_PARTICLE));
        ASSERT_EQ(0, mDevice.createVertexBuffer(withNormals, 4, LAYOUT_PARTICLE | LAYOUT_NORMAL));
        // The texture coordinates start at byte 16 and take the last 8 of the 24 bytes. A normal
        // adds three floats, 12 bytes, which gives 36.
        EXPECT_EQ(24u, static_cast<CVertexBuffer_Ogre&>(*first).getVertexSize());
        EXPECT_EQ(24u, static_cast<CVertexBuffer_Ogre&>(*second).getVertexSize()) << "the second buffer is 24 bytes too";
        EXPECT_EQ(36u, static_cast<CVertexBuffer_Ogre&>(*withNormals).getVertexSize());
        // Were the declaration shared, elements added for one buffer would change the vertex size
        // of the other.
        EXPECT_NE(static_cast<CVertexBuffer_Ogre&>(*first).getVertexData()->vertexDeclaration,
                  static_cast<CVertexBuffer_Ogre&>(*second).getVertexData()->vertexDeclaration);

        const Ogre::VertexDeclaration* declaration = static_cast<CVertexBuffer_Ogre&>(*first).getVertexData()->vertexDeclaration;
        // Must hold before the elements are read by index.
        ASSERT_EQ(3u, declaration->getElementCount());
        EXPECT_EQ(Ogre::VES_POSITION, declaration->getElement(0)->getSemantic());
        EXPECT_EQ(Ogre::VES_DIFFUSE, declaration->getElement(1)->getSemantic());
        EXPECT_EQ(Ogre::VET_UBYTE4_NORM, declaration->getElement(1)->getType());
        EXPECT_EQ(12u, declaration->getElement(1)->getOffset());
        EXPECT_EQ(16u, declaration->getElement(2)->getOffset());
    }

    TEST_F(PyroDevice, writesAndDrawsThatWouldLeaveTheirBuffersAreRefused)
    {
        std::unique_ptr<IVertexBuffer2> buffer;
        ASSERT_EQ(0, mDevice.createVertexBuffer(buffer, 2048, LAYOUT_PARTICLE));
        // One vertex more than the buffer holds, as the source for the write that is too long.
        std::vector<sParticleVertex> vertices(2049);
        EXPECT_EQ(0, buffer->write(vertices.data(), 0, 2048 * 24, true));
        EXPECT_EQ(-1, buffer->write(vertices.data(), 0, 2049 * 24, true)) << "one vertex too many";
        // Offset and size are in bytes: vertices 2000 to 2047 end exactly at the buffer's end, and
        // starting one vertex later would need vertex 2048.
        EXPECT_EQ(0, buffer->write(vertices.data(), 2000 * 24, 48 * 24, false)) << "up to the end";
        EXPECT_EQ(-1, buffer->write(vertices.data(), 2001 * 24, 48 * 24, false)) << "one vertex past the end";
        // In 32 bits 0xFFFFFFF0 + 48 wraps to 32, so a check of the sum alone would take this
        // write for one inside the buffer.
        EXPECT_EQ(-1, buffer->write(vertices.data(), 0xFFFFFFF0u, 48, false)) << "an offset that wraps around";
        EXPECT_EQ(0, mDevice.drawQuads(*buffer, 0, 0)) << "no quads: no draw";
        EXPECT_EQ(-1, mDevice.drawQuads(*buffer, 0, 513)) << "more quads than the index buffer holds";
        // The arguments are the first quad and the number of quads: 508 + 4 = 512 quads use all
        // 2048 vertices, while 509 + 4 = 513 would pass the end.
        EXPECT_EQ(0, mDevice.drawQuads(*buffer, 508, 4)) << "the buffer's last quads";
        EXPECT_EQ(-1, mDevice.drawQuads(*buffer, 509, 4)) << "one quad past the buffer";
    }

    TEST_F(PyroDevice, blendCodesMapToSceneBlendFactors)
    {
        // For an unknown code, factor is the value that the variable held before the call.
        struct sCase
        {
            int code;
            bool known;
            Ogre::SceneBlendFactor factor;
        };
        const sCase cases[] = {
            {0, true, Ogre::SBF_ZERO},
            {1, true, Ogre::SBF_ONE},
            {2, true, Ogre::SBF_DEST_COLOUR},
            {3, true, Ogre::SBF_ONE_MINUS_DEST_COLOUR},
            {4, true, Ogre::SBF_SOURCE_ALPHA},
            {5, true, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA},
            {6, true, Ogre::SBF_DEST_ALPHA},
            {7, true, Ogre::SBF_ONE_MINUS_DEST_ALPHA},
            {8, true, Ogre::SBF_ZERO},
            {9, false, Ogre::SBF_ONE},
            {-1, false, Ogre::SBF_ONE},
        };
        for (const sCase& each : cases)
        {
            // Set before each call, so the rows for 9 and -1 show that an unknown code returns
            // false and leaves the caller's factor alone.
            Ogre::SceneBlendFactor factor = Ogre::SBF_ONE;
            EXPECT_EQ(each.known, CGraphicsDevice_Ogre::blendFactor(each.code, factor)) << each.code;
            EXPECT_EQ(each.factor, factor) << each.code;
        }
        EXPECT_EQ(0, mDevice.setBlendFunction(9, 1)) << "an unknown code sets nothing and is no failure";
    }

    TEST_F(PyroDevice, coloursArePackedRedFirst)
    {
        const uint32_t packed = mDevice.convertColour(sColour{1, 0.5f, 0, 0.25f});
        // Read byte by byte, so the order in memory is checked, not the numeric value.
        const auto* bytes = reinterpret_cast<const uint8_t*>(&packed);
        EXPECT_EQ(255, bytes[0]);
        // 0.5 * 255 = 127.5 and 0.25 * 255 = 63.75, so the tolerance of 1 accepts rounding either
        // way.
        EXPECT_NEAR(128, bytes[1], 1);
        EXPECT_EQ(0, bytes[2]);
        EXPECT_NEAR(64, bytes[3], 1);
    }
}
