// A café object that stands on the floor: furniture, a decoration, and the
// base of every device. Its footprint is the café actor's.
//
// Decoration XML, read after the café actor's: "Texture" and "TextureMask"
// (texture names), "ColorScheme" (Bool) and the three scheme colours
// "RColor", "GColor", "BColor" (colour text as the engine reads it). Absent
// attributes keep the defaults: no textures, no scheme, three white colours.
// The decoration keeps them with the object and hands them on to its copies.
#pragma once

#include "Game/scene/cGameActor.h"

#include <OgreNameGenerator.h>

class cGameDecor : public cGameActor
{
public:
    static constexpr tez::UInt TYPE_DECOR = 33;

    explicit cGameDecor(const tez::String& _name, cCafeVisit& _visit);
    // The actor part and every decoration attribute; the copy's texture names
    // go on from the prototype's prefix and counter.
    cGameDecor(const cGameDecor& _other);

    tez::UInt getType() const override;
    // The café actor's XML, then the decoration attributes.
    void loadXML(tez::iXml* _xml) override;

    tez::Bool hasColorScheme() const { return mColorScheme; }
    const tez::String& getTexture() const { return mTexture; }
    const tez::String& getTextureMask() const { return mTextureMask; }
    const tez::Color& getRColor() const { return mRColor; }
    const tez::Color& getGColor() const { return mGColor; }
    const tez::Color& getBColor() const { return mBColor; }
    // Names "tex1", "tex2", ... for the decoration's textures.
    Ogre::NameGenerator& getTextureNames() { return mTextureNames; }

protected:
    ~cGameDecor() override;

private:
    tez::Bool mColorScheme = false;
    tez::String mTexture;
    tez::String mTextureMask;
    tez::Color mRColor = tez::Color::White;
    tez::Color mGColor = tez::Color::White;
    tez::Color mBColor = tez::Color::White;
    Ogre::NameGenerator mTextureNames{"tex"};
};
