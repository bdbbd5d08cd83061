// One UI sprite: a quad with four coloured, textured corners, or a special
// record that draws a mesh or an object of its own. Controls fill these records;
// the sprite batcher reads them where the controls keep them.
#pragma once

#include "utils/tezTypes.h"
#include "utils/tezVector2.h"
#include <vector>

namespace tez
{
    class iRenderable;
    class iSelfRenderable;

    // The "RenderType" bits a control carries; the batcher reads them per batch.
    enum eRenderFlag : UInt
    {
        RF_DEST_COLOUR = 0x01,      // blending destination colour, source alpha
        RF_OPAQUE = 0x02,           // blending one, zero; no alpha test
        RF_STENCIL_WRITE = 0x04,    // writes 1 into the stencil where the texel is not transparent
        RF_STENCIL_TEST = 0x08,     // draws only where the stencil holds 1
        RF_DEFAULT = 0x20,          // a control's default; no effect on drawing
        RF_DEST_COLOUR_ALT = 0x40,  // same as RF_DEST_COLOUR
        RF_ANISOTROPIC = 0x80,      // anisotropic filtering, no mipmaps
        RF_ALPHA_REF_HIGH = 0x100,  // stencil passes use an alpha threshold of 160 (else 0)
        RF_MIRROR = 0x200,          // mirrored texture addressing (else clamp)
        RF_ALPHA_REF_HIGH_ALT = 0x400,  // same as RF_ALPHA_REF_HIGH
        RF_ADDITIVE = 0x800,        // blending source alpha, one
        RF_MULTIPLY = 0x1000        // blending zero, source colour
    };

    // One corner of a quad.
    struct sSpriteCorner
    {
        cVector2 position;          // UI coordinates
        cVector2 uv;                // texture coordinates
        Color colour = Color::White;
    };

    struct sSpriteElement
    {
        // For an unflipped quad: top-left, top-right, bottom-right, bottom-left.
        sSpriteCorner corners[4];
        // The rendering library's resource handle of the texture; 0 for none.
        uint64_t texture = 0;
        // eRenderFlag bits.
        UInt flags = 0;
        // Set on a special record: a mesh drawn with its own render operations,
        // or an object that draws itself. A special record has no vertices and
        // forms a batch of its own.
        iRenderable* renderable = nullptr;
        iSelfRenderable* selfRenderable = nullptr;

        Bool isSpecial() const { return renderable || selfRenderable; }

        // An upright quad of _size around _centre showing the texture rectangle
        // from _uvTopLeft to _uvBottomRight.
        void setQuad(const cVector2& _centre, const cVector2& _size, const cVector2& _uvTopLeft,
                     const cVector2& _uvBottomRight)
        {
            const cVector2 half(_size.x / 2, _size.y / 2);
            corners[0].position = cVector2(_centre.x - half.x, _centre.y - half.y);
            corners[1].position = cVector2(_centre.x + half.x, _centre.y - half.y);
            corners[2].position = cVector2(_centre.x + half.x, _centre.y + half.y);
            corners[3].position = cVector2(_centre.x - half.x, _centre.y + half.y);
            corners[0].uv = _uvTopLeft;
            corners[1].uv = cVector2(_uvBottomRight.x, _uvTopLeft.y);
            corners[2].uv = _uvBottomRight;
            corners[3].uv = cVector2(_uvTopLeft.x, _uvBottomRight.y);
        }
    };

    typedef std::vector<sSpriteElement> tSpriteElementVector;
    // Records as the batcher takes them: where their owners keep them.
    typedef std::vector<const sSpriteElement*> tSpriteRecordVector;
}
