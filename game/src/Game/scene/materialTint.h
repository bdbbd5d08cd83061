// What café objects do with the first texture unit (texture unit 0 of pass 0
// of technique 0) of their private materials: the hover tint shows its
// texture modulated twice by a manual colour, or the plain texture again; a
// fade scales the texture's alpha.
#pragma once

#include <OgreColourValue.h>
#include <OgreMaterial.h>

namespace Ogre
{
    class TextureUnitState;
}

// Texture unit 0 of pass 0 of technique 0 of _material, or null when it has none.
Ogre::TextureUnitState* firstTextureUnit(const Ogre::MaterialPtr& _material);
// The first texture unit shows texture × _colour × 2; nothing without one.
void tintTexture(const Ogre::MaterialPtr& _material, const Ogre::ColourValue& _colour);
// The first texture unit shows its texture modulated by the current colour;
// nothing without one.
void clearTint(const Ogre::MaterialPtr& _material);
// The first texture unit's alpha is the texture's times _alpha; nothing
// without one.
void fadeTexture(const Ogre::MaterialPtr& _material, float _alpha);
