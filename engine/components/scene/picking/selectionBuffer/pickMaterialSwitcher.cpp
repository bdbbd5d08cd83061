/*
 * Draws from a pool of clones of one plain material, giving them colours in a running sequence,
 * and keeps the map that leads from a colour back to a pick record. initialize has to run first,
 * because handleSchemeNotFound takes its clones from the pool. A render then goes reset,
 * handleSchemeNotFound for the renderables drawn, and lookup with the colour read back. The size
 * of the colour map doubles as the index of the next free clone, so one entry must be added for
 * each clone used. The map borrows the records and owns none of them.
 */
#include "pickMaterialSwitcher.h"

#include "scene/picking/pickUserValue.h"

#include <OgreImage.h>
#include <OgrePass.h>
#include <OgreRenderable.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>
#include <algorithm>
#include <cmath>

namespace tez
{
    namespace
    {
        const char* const WHITE_TEXTURE = "PlainColorWhite";

        // Rounds instead of truncating, so that a byte survives the trip through a float: 10 / 255
        // * 255 may land just below 10 and would otherwise become 9.
        uint32_t toByte(Float _channel)
        {
            const Float clamped = std::min(1.0f, std::max(0.0f, _channel));
            return uint32_t(std::lround(clamped * 255));
        }
    }

    cMaterialSwitcher::cMaterialSwitcher() : mColour(0, 0, 0, 1)
    {
    }

    cMaterialSwitcher::~cMaterialSwitcher() = default;

    void cMaterialSwitcher::initialize()
    {
        mClones.reserve(INITIAL_CLONES);
        Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
        mBaseMaterial = materials.getByName(BASE_MATERIAL, RESOURCE_GROUP);
        if (!mBaseMaterial)
        {
            mBaseMaterial = materials.create(BASE_MATERIAL, RESOURCE_GROUP);
            Ogre::Pass* pass = mBaseMaterial->getTechnique(0)->getPass(0);
            // Lighting, blending or the scene's fog would shift the drawn colour away from the key
            // stored for it, so the pass rules them out.
            pass->setLightingEnabled(false);
            pass->setDepthCheckEnabled(true);
            pass->setDepthWriteEnabled(true);
            pass->setSceneBlending(Ogre::SBT_REPLACE);
            pass->setFog(true, Ogre::FOG_NONE);
        }
        mBaseMaterial->load();
        for (UInt i = 0; i < INITIAL_CLONES; ++i)
            addClone();
    }

    void cMaterialSwitcher::addClone()
    {
        const String name = mBaseMaterial->getName() + "_" + std::to_string(mClones.size());
        Ogre::MaterialPtr clone = mBaseMaterial->clone(name);
        Ogre::Pass* pass = clone->getTechnique(0)->getPass(0);
        // handleSchemeNotFound writes to unit 0 without checking that it exists.
        if (pass->getNumTextureUnitStates() == 0)
            pass->createTextureUnitState();
        clone->load();
        mClones.push_back(clone);
    }

    void cMaterialSwitcher::reset()
    {
        mColour = Color(0, 0, 0, 1);
        mColourMap.clear();
    }

    Ogre::Technique* cMaterialSwitcher::handleSchemeNotFound(unsigned short, const Ogre::String&,
                                                             Ogre::Material* _originalMaterial, unsigned short,
                                                             const Ogre::Renderable* _renderable)
    {
        if (!_renderable)
            return nullptr;
        sPickInfo* info = pickInfoOf(_renderable->getUserObjectBindings().getUserAny());
        if (!info)
            return nullptr;
        // Clones from earlier renders are used again from index 0, and the pool grows when the
        // colours given out have used it up. This must come before the reference below is taken,
        // since push_back may move the vector's elements.
        if (mColourMap.size() == mClones.size())
            addClone();
        const Ogre::MaterialPtr& clone = mClones[mColourMap.size()];
        mColour = nextColour(mColour);

        Ogre::TexturePtr texture = textureOf(_originalMaterial);
        // White is opaque throughout, so blending by texture alpha gives the pick colour over the
        // whole surface.
        if (!texture)
            texture = whiteTexture();
        Ogre::TextureUnitState* unit = clone->getTechnique(0)->getPass(0)->getTextureUnitState(0);
        unit->setTexture(texture);
        unit->setColourOperationEx(Ogre::LBX_BLEND_TEXTURE_ALPHA, Ogre::LBS_MANUAL, Ogre::LBS_TEXTURE, mColour,
                                   Color::White, 0);

        mColourMap[packColour(mColour)] = info;
        info->mColor = mColour;
        return clone->getTechnique(0);
    }

    sPickInfo* cMaterialSwitcher::lookup(const Color& _colour) const
    {
        // The background reads back as (0, 0, 0, 1), key 0x000000FF, which has no entry and so
        // gives null.
        auto found = mColourMap.find(packColour(_colour));
        return found == mColourMap.end() ? nullptr : found->second;
    }

    void cMaterialSwitcher::release()
    {
        Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
        // The manager holds its own reference under the clone's name; left there, "PlainColor_0"
        // would clash with the first clone of the next switcher.
        for (const Ogre::MaterialPtr& clone : mClones)
            materials.remove(clone);
        mClones.clear();
        if (mBaseMaterial)
            mBaseMaterial->unload();
        mBaseMaterial.reset();
        if (mWhite)
            Ogre::TextureManager::getSingleton().remove(mWhite);
        mWhite.reset();
        mColourMap.clear();
    }

    uint32_t cMaterialSwitcher::packColour(const Color& _colour)
    {
        // The first colour of a render, blue 10 and opaque, packs to 0x0A0000FF.
        return toByte(_colour.b) << 24 | toByte(_colour.g) << 16 | toByte(_colour.r) << 8 | toByte(_colour.a);
    }

    Color cMaterialSwitcher::nextColour(const Color& _colour)
    {
        // Carries run from blue to green to red: blue 250 plus 10 is 260, or 0x104, which gives
        // green 1 and blue 4. The mask drops a carry out of red.
        const uint32_t number =
            ((toByte(_colour.r) << 16 | toByte(_colour.g) << 8 | toByte(_colour.b)) + COLOUR_STEP) & 0xFFFFFF;
        return Color(Float(number >> 16) / 255, Float((number >> 8) & 0xFF) / 255, Float(number & 0xFF) / 255, 1);
    }

    Ogre::TexturePtr cMaterialSwitcher::textureOf(Ogre::Material* _material)
    {
        if (!_material || _material->getNumTechniques() == 0)
            return Ogre::TexturePtr();
        Ogre::Technique* technique = _material->getTechnique(0);
        if (technique->getNumPasses() == 0 || technique->getPass(0)->getNumTextureUnitStates() == 0)
            return Ogre::TexturePtr();
        return technique->getPass(0)->getTextureUnitState(0)->_getTexturePtr();
    }

    Ogre::TexturePtr cMaterialSwitcher::whiteTexture()
    {
        if (mWhite)
            return mWhite;
        Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
        mWhite = textures.getByName(WHITE_TEXTURE, RESOURCE_GROUP);
        if (mWhite)
            return mWhite;
        Ogre::Image white;
        white.create(Ogre::PF_BYTE_RGBA, 1, 1);
        white.setColourAt(Color::White, 0, 0, 0);
        mWhite = textures.loadImage(WHITE_TEXTURE, RESOURCE_GROUP, white);
        return mWhite;
    }
}
