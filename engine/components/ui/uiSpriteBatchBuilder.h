// Turns a frame's sprite records into vertices and batches: consecutive plain
// records with equal texture and flags share one batch (one draw call); a
// special record is a batch of its own. A quad is four vertices; one index
// list, the same for every frame, makes its two triangles.
#pragma once

#include "uiSpriteElement.h"
#include <vector>

namespace tez
{
    // One run of records drawn with one call, or one special record.
    struct sSpriteBatch
    {
        uint64_t texture = 0;
        UInt firstVertex = 0;       // index into the vertex buffer
        UInt vertexCount = 0;       // 0 for a special batch
        UInt flags = 0;
        iRenderable* renderable = nullptr;
        iSelfRenderable* selfRenderable = nullptr;

        Bool isSpecial() const { return renderable || selfRenderable; }
        // Indices that draw the batch's quads, counted from its first vertex.
        UInt indexCount() const;
    };

    typedef std::vector<sSpriteBatch> tSpriteBatchVector;

    // The vertex buffer's layout: 24 bytes, position, packed colour, texture
    // coordinates. The colour's bytes are red, green, blue, alpha in memory
    // (VET_UBYTE4_NORM).
    struct sSpriteVertex
    {
        float x, y, z;
        uint32_t colour;
        float u, v;
    };
    static_assert(sizeof(sSpriteVertex) == 24, "the vertex declaration expects 24 bytes");

    // How vertex positions are placed: position = (UI position + texel offset) * scale.
    struct sVertexPlacement
    {
        Float texelOffsetX = 0;
        Float texelOffsetY = 0;
        Float scale = 1;
    };

    class cSpriteBatchBuilder
    {
    public:
        static constexpr UInt VERTICES_PER_SPRITE = 4;
        static constexpr UInt INDICES_PER_SPRITE = 6;
        // The vertex buffer never holds fewer vertices.
        static constexpr UInt MIN_VERTICES = 120;

        // Vertices a buffer needs for _sprites records (special ones included).
        static UInt neededVertices(size_t _sprites);
        // Indices that draw every quad of a buffer of _vertices vertices.
        static UInt neededIndices(size_t _vertices);
        // Writes neededIndices(_vertices) indices: for quad q, 4 q plus the
        // corners 1, 3, 0 and 1, 2, 3 (two triangles: top-right, bottom-left,
        // top-left and top-right, bottom-right, bottom-left). Every batch
        // draws with the start of the list, its vertices counted from its
        // first one.
        static void writeIndices(size_t _vertices, uint32_t* _indices);

        // Fills _batches (emptied first) and, for the plain records, four
        // vertices each from _vertices on, in corner order 0 to 3; _vertices
        // must hold neededVertices(_sprites.size()). With debug colours on,
        // every batch gets a flat colour of its own in place of the corner
        // colours.
        void build(const tSpriteRecordVector& _sprites, const sVertexPlacement& _placement,
                   sSpriteVertex* _vertices, tSpriteBatchVector& _batches);

        // Inverts the debug colouring and returns the new state.
        Bool toggleDebugColours();
        Bool hasDebugColours() const { return mDebugColours; }

    private:
        void stepDebugColour();
        void writeQuad(const sSpriteElement& _sprite, const sVertexPlacement& _placement,
                       sSpriteVertex* _out) const;

        Bool mDebugColours = false;
        Color mDebugColour;
    };
}
