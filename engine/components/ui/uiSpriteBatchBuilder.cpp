/*
 * Walks the records once, in draw order, writing plain quads one after another and closing a batch
 * whenever the next record cannot share its draw call. Records are never reordered, since later
 * sprites cover earlier ones. The vertex and index counts come from the same per-sprite constants,
 * so a buffer sized by neededVertices and an index list sized by neededIndices fit what build and
 * writeIndices write.
 */
#include "uiSpriteBatchBuilder.h"

#include <algorithm>

namespace tez
{
    namespace
    {
        // The two triangles of a quad: top-right, bottom-left, top-left and
        // top-right, bottom-right, bottom-left.
        const uint32_t QUAD_CORNERS[cSpriteBatchBuilder::INDICES_PER_SPRITE] = {1, 3, 0, 1, 2, 3};

        // The test for a special current batch keeps a plain sprite from joining the mesh before
        // it, even with equal texture and flags.
        Bool startsNewBatch(const sSpriteBatch& _current, const sSpriteElement& _sprite)
        {
            return _sprite.isSpecial() || _current.isSpecial() || _sprite.flags != _current.flags ||
                   _sprite.texture != _current.texture;
        }

        // A special batch has no vertices, so its successor starts at the same vertex: two plain
        // sprites, a mesh and a plain sprite give first vertices 0, 8, 8 and counts 8, 0, 4.
        sSpriteBatch batchAfter(const sSpriteBatch& _previous)
        {
            sSpriteBatch next;
            next.firstVertex = _previous.firstVertex + _previous.vertexCount;
            return next;
        }
    }

    UInt sSpriteBatch::indexCount() const
    {
        return vertexCount / cSpriteBatchBuilder::VERTICES_PER_SPRITE * cSpriteBatchBuilder::INDICES_PER_SPRITE;
    }

    UInt cSpriteBatchBuilder::neededVertices(size_t _sprites)
    {
        // 10 records need 40 vertices but get 120; 31 records get 124.
        return std::max(UInt(_sprites) * VERTICES_PER_SPRITE, MIN_VERTICES);
    }

    UInt cSpriteBatchBuilder::neededIndices(size_t _vertices)
    {
        return UInt(_vertices) / VERTICES_PER_SPRITE * INDICES_PER_SPRITE;
    }

    void cSpriteBatchBuilder::writeIndices(size_t _vertices, uint32_t* _indices)
    {
        const uint32_t quads = uint32_t(_vertices / VERTICES_PER_SPRITE);
        for (uint32_t quad = 0; quad < quads; ++quad)
            for (uint32_t corner : QUAD_CORNERS)
                *_indices++ = quad * VERTICES_PER_SPRITE + corner;
    }

    void cSpriteBatchBuilder::build(const tSpriteRecordVector& _sprites, const sVertexPlacement& _placement,
                                    sSpriteVertex* _vertices, tSpriteBatchVector& _batches)
    {
        _batches.clear();
        if (_sprites.empty())
            return;
        mDebugColour = Color(0, 0, 0, 1);
        stepDebugColour();

        sSpriteBatch current;
        for (size_t i = 0; i < _sprites.size(); ++i)
        {
            const sSpriteElement& sprite = *_sprites[i];
            // The first record never closes a batch, because nothing has been gathered yet; the
            // assignments below give the batch its state.
            if (i > 0 && startsNewBatch(current, sprite))
            {
                _batches.push_back(current);
                current = batchAfter(current);
                stepDebugColour();
            }
            current.flags = sprite.flags;
            current.texture = sprite.texture;
            current.renderable = sprite.renderable;
            current.selfRenderable = sprite.selfRenderable;
            if (sprite.isSpecial())
                continue;
            writeQuad(sprite, _placement, _vertices + current.firstVertex + current.vertexCount);
            current.vertexCount += VERTICES_PER_SPRITE;
        }
        // The last batch is still open when the loop ends.
        _batches.push_back(current);
    }

    void cSpriteBatchBuilder::writeQuad(const sSpriteElement& _sprite, const sVertexPlacement& _placement,
                                        sSpriteVertex* _out) const
    {
        // Each corner's colour packed once; most sprites have one colour.
        uint32_t colours[4];
        const Color& first = mDebugColours ? mDebugColour : _sprite.corners[0].colour;
        colours[0] = first.getAsBYTE();
        for (int corner = 1; corner < 4; ++corner)
        {
            const Color& colour = mDebugColours ? mDebugColour : _sprite.corners[corner].colour;
            // Comparing with the first corner saves packing the same colour again.
            colours[corner] = colour == first ? colours[0] : colour.getAsBYTE();
        }
        for (int corner = 0; corner < 4; ++corner)
        {
            const sSpriteCorner& source = _sprite.corners[corner];
            sSpriteVertex& vertex = *_out++;
            vertex.x = (source.position.x + _placement.texelOffsetX) * _placement.scale;
            vertex.y = (source.position.y + _placement.texelOffsetY) * _placement.scale;
            vertex.z = -1;
            vertex.colour = colours[corner];
            vertex.u = source.uv.x;
            vertex.v = source.uv.y;
        }
    }

    Bool cSpriteBatchBuilder::toggleDebugColours()
    {
        mDebugColours = !mDebugColours;
        return mDebugColours;
    }

    // Counts in steps of 0.25 with red as the fastest digit: the first batch gets red 0.25, the
    // fourth red 1, the fifth red 0 and green 0.25. With five values per channel the colours
    // repeat after 125 batches.
    void cSpriteBatchBuilder::stepDebugColour()
    {
        mDebugColour.r += 0.25f;
        if (mDebugColour.r <= 1)
            return;
        mDebugColour.r = 0;
        mDebugColour.g += 0.25f;
        if (mDebugColour.g <= 1)
            return;
        mDebugColour.g = 0;
        mDebugColour.b += 0.25f;
        if (mDebugColour.b > 1)
            mDebugColour.b = 0;
    }
}
