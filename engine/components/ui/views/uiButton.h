// A button with one texture per state: the layout's "Picture" when normal,
// "TexturePressed", "TextureHover" and "TextureDisabled" in the other states,
// each falling back to the normal picture. All textures share the picture's
// texture rectangle.
#pragma once

#include "uiButtonPrototype.h"

namespace tez
{
    class cButton : public cButtonPrototype
    {
    public:
        explicit cButton(cView* _parent);
        // The prototype's copy sharing the four textures.
        cButton(const cButton& _other);

        // The prototype's attributes; the loaded picture becomes the normal
        // texture, then "TexturePressed", "TextureHover" and "TextureDisabled"
        // (empty or absent: the normal texture); the current state's texture
        // is shown.
        void loadXML(iXml* _xml) override;
        // Puts the state's texture into the picture (a value outside the four
        // states changes nothing); the sprite is rebuilt only when the
        // texture changed.
        void setStatePicture(eButtonState _state) override;

    protected:
        ~cButton() override = default;

        Ogre::ResourcePtr mTexture;
        Ogre::ResourcePtr mTexturePressed;
        Ogre::ResourcePtr mTextureHover;
        Ogre::ResourcePtr mTextureDisabled;

    private:
        // The texture of that name, or the normal texture for an empty name.
        Ogre::ResourcePtr textureOrNormal(const String& _name) const;
    };
}
