// Gives every renderable of the selection pass a flat colour of its own. The
// selection viewport draws with a material scheme that no material defines,
// so the material manager asks this listener for a technique for each
// renderable it draws: the renderable gets the next pick colour, on a clone
// of the plain-colour material "PlainColor", and the colour is remembered
// with the renderable's pick record, so the colour read back under the mouse
// names the actor.
//
// Colours: the first renderable of a render gets the colour number 10, the
// next 20 and so on (red, green and blue as the high, middle and low byte of
// that number), always opaque; black, the background, is never given out.
#pragma once

#include "utils/tezTypes.h"
#include <OgreMaterial.h>
#include <OgreMaterialManager.h>
#include <OgreTexture.h>
#include <cstdint>
#include <map>
#include <vector>

namespace tez
{
    struct sPickInfo;

    class cMaterialSwitcher : public Ogre::MaterialManager::Listener
    {
    public:
        static constexpr const char* BASE_MATERIAL = "PlainColor";
        static constexpr const char* RESOURCE_GROUP = "General";
        // Clones made when the switcher starts.
        static constexpr UInt INITIAL_CLONES = 10;
        // How far the colour number moves on for every renderable.
        static constexpr uint32_t COLOUR_STEP = 10;

        // Colour (0, 0, 0, 1), no clones.
        cMaterialSwitcher();
        ~cMaterialSwitcher() override;

        // Makes (or finds) "PlainColor" in the group "General": one pass,
        // unlit, depth-tested, opaque; then INITIAL_CLONES clones of it.
        void initialize();
        // One more clone: "PlainColor_" + the number of clones so far.
        void addClone();
        // Colour (0, 0, 0, 1), no colour given out: before every render.
        void reset();
        // The technique for one renderable of the selection pass: null for a
        // renderable that carries no pick record (drawn as it is); else the
        // next clone, in the next colour, which now maps to its record (and
        // the record keeps the colour). A textured renderable keeps its
        // texture's shape: its opaque texels take the pick colour.
        Ogre::Technique* handleSchemeNotFound(unsigned short _schemeIndex, const Ogre::String& _schemeName,
                                              Ogre::Material* _originalMaterial, unsigned short _lodIndex,
                                              const Ogre::Renderable* _renderable) override;
        // The record given _colour in this render, or null.
        sPickInfo* lookup(const Color& _colour) const;
        // Lets go of "PlainColor" and takes every clone out of the material
        // manager, so a new switcher can make them again.
        void release();

        UInt getCloneCount() const { return UInt(mClones.size()); }

        // The colour's channels as 8-bit values (rounded), packed as blue,
        // green, red and alpha from the high byte down: the colour map's key.
        static uint32_t packColour(const Color& _colour);

    private:
        // The colour after _colour: its 24-bit number plus COLOUR_STEP, opaque.
        static Color nextColour(const Color& _colour);
        // The texture of the first unit of the first pass of _material, if any.
        static Ogre::TexturePtr textureOf(Ogre::Material* _material);
        // A 1 x 1 opaque white texture, for renderables without a texture of their own.
        Ogre::TexturePtr whiteTexture();

        Color mColour;
        std::vector<Ogre::MaterialPtr> mClones;
        Ogre::MaterialPtr mBaseMaterial;
        std::map<uint32_t, sPickInfo*> mColourMap;
        Ogre::TexturePtr mWhite;
    };
}
