/*
 * Changes in place how the first texture unit of a material's first pass blends, and does nothing
 * when there is no such unit. Tint and fade set separate colour and alpha operations, so clearTint
 * leaves a fade as it is.
 */
#include "materialTint.h"

#include <OgrePass.h>
#include <OgreTechnique.h>

Ogre::TextureUnitState* firstTextureUnit(const Ogre::MaterialPtr& _material)
{
    Ogre::Technique* technique = _material && _material->getNumTechniques() > 0 ? _material->getTechnique(0) : nullptr;
    Ogre::Pass* pass = technique && technique->getNumPasses() > 0 ? technique->getPass(0) : nullptr;
    return pass && pass->getNumTextureUnitStates() > 0 ? pass->getTextureUnitState(0) : nullptr;
}

void tintTexture(const Ogre::MaterialPtr& _material, const Ogre::ColourValue& _colour)
{
    // The product is doubled: texture 0.6 with colour 0.5 stays 0.6, with 0.25 it drops to 0.3.
    if (Ogre::TextureUnitState* unit = firstTextureUnit(_material))
        unit->setColourOperationEx(Ogre::LBX_MODULATE_X2, Ogre::LBS_TEXTURE, Ogre::LBS_MANUAL,
                                   Ogre::ColourValue::White, _colour);
}

void clearTint(const Ogre::MaterialPtr& _material)
{
    // Multiplies by the incoming colour, such as lighting, again.
    if (Ogre::TextureUnitState* unit = firstTextureUnit(_material))
        unit->setColourOperationEx(Ogre::LBX_MODULATE, Ogre::LBS_TEXTURE, Ogre::LBS_CURRENT,
                                   Ogre::ColourValue::White, Ogre::ColourValue::White);
}

void fadeTexture(const Ogre::MaterialPtr& _material, float _alpha)
{
    // Texture alpha 0.8 with _alpha 0.5 gives 0.4.
    if (Ogre::TextureUnitState* unit = firstTextureUnit(_material))
        unit->setAlphaOperation(Ogre::LBX_MODULATE, Ogre::LBS_MANUAL, Ogre::LBS_TEXTURE, _alpha, 1.0f, 0.0f);
}
