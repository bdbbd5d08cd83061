// The sprite batcher without a window: vertex buffer sizing, batch splitting,
// the vertices written for a quad and the copies the batcher keeps.
#include "ui/uiSpriteBatchBuilder.h"
#include "ui/uiSpriteManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tez;

namespace
{
    // Offers no render operations and an identity transform. Batching needs nothing from a mesh
    // but its address in the record, so nothing here has to draw.
    class cFakeMesh : public iRenderable
    {
    public:
        void getRenderOperation(size_t, Ogre::RenderOperation&) override {}
        size_t getNumRenderOperations() override { return 0; }
        Ogre::Matrix4 getWorldTransform() override { return Ogre::Matrix4::IDENTITY; }
    };

    class cFakeEffect : public iSelfRenderable
    {
    public:
        void render() override {}
    };

    // Shared by all records of their kind. Two 'm' records therefore point to the same mesh, which
    // makes "mm" a strict case: even an equal mesh must not join two batches.
    cFakeMesh gMesh;
    cFakeEffect gEffect;

    // A record by letter: 'a'/'b' texture 1/2 with flags 0; 'A' texture 1 with
    // flags 0x800; 'm' a mesh; 'e' a self-drawn effect; '0' no texture.
    sSpriteElement recordFor(char _kind)
    {
        sSpriteElement sprite;
        switch (_kind)
        {
        case 'a': sprite.texture = 1; break;
        case 'b': sprite.texture = 2; break;
        case 'A': sprite.texture = 1; sprite.flags = RF_ADDITIVE; break;
        case 'm': sprite.texture = 1; sprite.renderable = &gMesh; break;
        case 'e': sprite.selfRenderable = &gEffect; break;
        default: break;
        }
        return sprite;
    }

    // Each batch as "<first vertex>+<count>", special batches marked "*".
    std::string describe(const tSpriteBatchVector& _batches)
    {
        // Batches are separated by a space with none in front, so no batches at all gives an empty
        // string.
        std::string text;
        for (const sSpriteBatch& batch : _batches)
            text += (text.empty() ? "" : " ") + std::to_string(batch.firstVertex) + "+" +
                    std::to_string(batch.vertexCount) + (batch.isSpecial() ? "*" : "");
        return text;
    }

    // The batcher's view of _sprites: where they are.
    tSpriteRecordVector recordsOf(const tSpriteElementVector& _sprites)
    {
        // Holds addresses into _sprites, so that vector must stay alive and must not grow while
        // the records are in use.
        tSpriteRecordVector records;
        for (const sSpriteElement& sprite : _sprites)
            records.push_back(&sprite);
        return records;
    }

    std::string batchesFor(const std::string& _kinds)
    {
        // The sprites are all added before recordsOf takes their addresses, because push_back may
        // move the elements.
        tSpriteElementVector sprites;
        for (char kind : _kinds)
            sprites.push_back(recordFor(kind));
        // build writes through a bare pointer and cannot check the room, so the buffer is sized by
        // neededVertices beforehand.
        std::vector<sSpriteVertex> vertices(cSpriteBatchBuilder::neededVertices(sprites.size()));
        tSpriteBatchVector batches;
        cSpriteBatchBuilder builder;
        builder.build(recordsOf(sprites), sVertexPlacement(), vertices.data(), batches);
        return describe(batches);
    }
}

TEST(SpriteBatchBuilder, VertexBufferHoldsFourPerRecordAndAtLeast120)
{
    // The result is the larger of 120 and four per record: 30 records need exactly 120, 31 need
    // 124. Indices come at six for four vertices, so 120 / 4 * 6 = 180.
    EXPECT_EQ(120u, cSpriteBatchBuilder::neededVertices(0));
    EXPECT_EQ(120u, cSpriteBatchBuilder::neededVertices(30));
    EXPECT_EQ(124u, cSpriteBatchBuilder::neededVertices(31));
    EXPECT_EQ(200000u, cSpriteBatchBuilder::neededVertices(50000));
    EXPECT_EQ(180u, cSpriteBatchBuilder::neededIndices(120));
    EXPECT_EQ(300000u, cSpriteBatchBuilder::neededIndices(200000));
}

TEST(SpriteBatchBuilder, SplitsOnTextureFlagsAndSpecialRecords)
{
    // A special record takes no vertices: in "ama" the mesh batch is 4+0 and the next quad still
    // starts at 4. A record without a texture does take its four, and in "0a0" it is split from
    // its neighbour like any other change of texture.
    struct
    {
        const char* records;
        const char* batches;
    } const cases[] = {
        {"", ""},
        {"a", "0+4"},
        {"aaaa", "0+16"},                       // one texture, one flag set: one batch
        {"aA", "0+4 4+4"},                      // same texture, other flags
        {"aab", "0+8 8+4"},                     // other texture
        {"ama", "0+4 4+0* 4+4"},                // a special record between equal ones: three batches
        {"mm", "0+0* 0+0*"},                    // special records never share
        {"eae", "0+0* 0+4 4+0*"},
        {"0a0", "0+4 4+4 8+4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.batches, batchesFor(c.records)) << c.records;
}

TEST(SpriteBatchBuilder, IndexListTurnsEachQuadsFourCornersIntoTwoTrianglesWithPackedColours)
{
    // Two quads of one batch, the second 200 units to the right of the first.
    tSpriteElementVector sprites(2);
    const cVector2 positions[4] = {{10, 20}, {110, 20}, {110, 70}, {10, 70}};
    const cVector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (size_t q = 0; q < sprites.size(); ++q)
    {
        for (int i = 0; i < 4; ++i)
        {
            // The second quad spans x from 210 to 310, clear of the first one's 10 to 110, so an
            // index into the wrong quad gives a wrong position.
            sprites[q].corners[i].position = cVector2(positions[i].x + 200 * Float(q), positions[i].y);
            sprites[q].corners[i].uv = uvs[i];
            // Red differs from corner to corner (0.2, 0.4, 0.6, 0.8), so swapped corners also show
            // up in the colours.
            sprites[q].corners[i].colour = Color(0.2f * Float(i + 1), 0, 1, 0.5f);
        }
        sprites[q].texture = 9;
        sprites[q].flags = RF_MIRROR;
    }

    sVertexPlacement placement;
    // The offset is added before scaling: x = 10 becomes (10 - 0.5) * 2 = 19. The other order
    // would give 19.5.
    placement.texelOffsetX = -0.5f;
    placement.texelOffsetY = -0.5f;
    placement.scale = 2;
    const UInt vertexCount = cSpriteBatchBuilder::neededVertices(sprites.size());
    std::vector<sSpriteVertex> vertices(vertexCount);
    std::vector<uint32_t> indices(cSpriteBatchBuilder::neededIndices(vertexCount));
    // Indices are written for the whole buffer, here 120 vertices although the two quads use 8.
    // They do not depend on the sprites, only on the vertex count.
    cSpriteBatchBuilder::writeIndices(vertexCount, indices.data());
    tSpriteBatchVector batches;
    cSpriteBatchBuilder builder;
    builder.build(recordsOf(sprites), placement, vertices.data(), batches);

    ASSERT_EQ(1u, batches.size());
    EXPECT_EQ(9u, batches[0].texture);
    EXPECT_EQ(UInt(RF_MIRROR), batches[0].flags);
    // Eight vertices in the batch make two quads of six indices.
    ASSERT_EQ(12u, batches[0].indexCount());
    // Top-right, bottom-left, top-left and top-right, bottom-right, bottom-left.
    const int order[6] = {1, 3, 0, 1, 2, 3};
    for (size_t k = 0; k < batches[0].indexCount(); ++k)
    {
        // k / 6 is the quad and k % 6 the place in its two triangles. For k = 7 that is quad 1,
        // order[1] = 3, its bottom-left corner.
        const sSpriteCorner& corner = sprites[k / 6].corners[order[k % 6]];
        ASSERT_LT(indices[k], vertexCount);
        const sSpriteVertex& vertex = vertices[indices[k]];
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ((corner.position.x - 0.5f) * 2, vertex.x);
        EXPECT_FLOAT_EQ((corner.position.y - 0.5f) * 2, vertex.y);
        EXPECT_FLOAT_EQ(-1, vertex.z);
        EXPECT_FLOAT_EQ(corner.uv.x, vertex.u);
        EXPECT_FLOAT_EQ(corner.uv.y, vertex.v);
        // Bytes in memory: red, green, blue, alpha.
        const auto* bytes = reinterpret_cast<const uint8_t*>(&vertex.colour);
        EXPECT_EQ(uint8_t(corner.colour.r * 255 + 0.5f), bytes[0]);
        EXPECT_EQ(0, bytes[1]);
        EXPECT_EQ(255, bytes[2]);
        // Alpha 0.5 * 255 = 127.5 loses its fraction and becomes 127.
        EXPECT_EQ(uint8_t(127), bytes[3]);
    }
    // The highest index is the last vertex of the buffer, 119 here, not the last one in use.
    EXPECT_EQ(vertexCount - 1, *std::max_element(indices.begin(), indices.end()))
        << "the list reaches every quad of the buffer";
}

TEST(SpriteBatchBuilder, DebugColoursGiveEachBatchAFlatColourOfItsOwn)
{
    tSpriteElementVector sprites = {recordFor('a'), recordFor('a'), recordFor('b')};
    std::vector<sSpriteVertex> vertices(cSpriteBatchBuilder::neededVertices(sprites.size()));
    tSpriteBatchVector batches;
    cSpriteBatchBuilder builder;
    EXPECT_TRUE(builder.toggleDebugColours());
    builder.build(recordsOf(sprites), sVertexPlacement(), vertices.data(), batches);

    // The two 'a' records form the first batch with vertices 0 to 7; 'b' has another texture and
    // starts the second batch at vertex 8.
    const uint32_t first = vertices[0].colour;
    for (int v = 1; v < 8; ++v)
        EXPECT_EQ(first, vertices[v].colour) << "one colour through the first batch";
    // The flat colour comes from the batch, not the corners: red 0.25 for the first and 0.5 for
    // the second.
    EXPECT_EQ(Color(0.25f, 0, 0, 1).getAsBYTE(), first);
    EXPECT_EQ(Color(0.5f, 0, 0, 1).getAsBYTE(), vertices[8].colour);

    EXPECT_FALSE(builder.toggleDebugColours());
    // Colours are written into the vertices during build, so the switch takes effect only when the
    // quads are built again.
    builder.build(recordsOf(sprites), sVertexPlacement(), vertices.data(), batches);
    EXPECT_EQ(Color::White.getAsBYTE(), vertices[0].colour) << "off again: corner colours";
}

TEST(SpriteManager, ReadsTheRecordsWhereTheirOwnersKeepThem)
{
    cSpriteManager sprites;
    sSpriteElement record = recordFor('a');
    sprites.addSprite(&record);
    // Changed after the record was added. The manager holds just the address and so sees 77, which
    // means the owner must keep the record alive and in place while it is listed.
    record.texture = 77;
    ASSERT_EQ(1u, sprites.getSprites().size());
    EXPECT_EQ(&record, sprites.getSprites()[0]) << "no copy is made";
    EXPECT_EQ(77u, sprites.getSprites()[0]->texture);

    sprites.clearSprites();
    EXPECT_TRUE(sprites.getSprites().empty());
}

TEST(SpriteManager, ForgetsPendingRecordsOfADestroyedMeshOrEffect)
{
    cSpriteManager sprites;
    auto mesh = std::make_unique<cFakeMesh>();
    auto effect = std::make_unique<cFakeEffect>();
    sSpriteElement meshRecord;
    meshRecord.renderable = mesh.get();
    sSpriteElement effectRecord;
    effectRecord.selfRenderable = effect.get();
    const sSpriteElement plainA = recordFor('a');
    const sSpriteElement plainB = recordFor('b');
    sprites.addSprite(&plainA);
    sprites.addSprite(&meshRecord);
    sprites.addSprite(&effectRecord);
    sprites.addSprite(&plainB);

    // The fakes have no destructor code of their own, so it is the destruction of their base
    // classes that removes the records. Otherwise the list would keep records pointing at a dead
    // mesh or effect.
    mesh.reset();
    effect.reset();
    ASSERT_EQ(2u, sprites.getSprites().size());
    // The plain records around the removed ones stay, in their old order: texture 1, then texture
    // 2.
    EXPECT_EQ(1u, sprites.getSprites()[0]->texture);
    EXPECT_EQ(2u, sprites.getSprites()[1]->texture);
}
