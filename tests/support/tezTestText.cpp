/*
 * Builds fonts of fixed-size glyphs on one texture without a renderer, so tests can work out text
 * positions by hand. Each glyph's place on the texture follows from its code point, and the
 * fixture registers two such fonts that differ in the glyphs they lack. Lines are then loaded from
 * XML attributes under a shared root view and measured through their sprites.
 */
#include "tezTestText.h"

#include <OgreLodStrategyManager.h>
#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

namespace tez::test
{
    namespace
    {
        const Float kTextureWidth = 160;
        const Float kTextureHeight = 320;
        const Ogre::Font::CodePoint kReplacement = 0xFFFD;

        Ogre::MaterialPtr fontMaterial(const String& _name, const Ogre::ResourcePtr& _texture)
        {
            static Ogre::ResourceHandle handle = 5000;
            // The managers a material needs, made once for the whole run
            // (no renderer is involved) and left to the end of the process.
            static const bool managers = [] {
                new Ogre::LodStrategyManager();
                new Ogre::ResourceGroupManager();
                new Ogre::MaterialManager();
                return true;
            }();
            (void)managers;
            // Made directly with no creator, so the material manager does not list it; the font's
            // pointer keeps it alive.
            Ogre::MaterialPtr material = std::make_shared<Ogre::Material>(nullptr, _name + "Material", ++handle, "test");
            material->createTechnique()->createPass()->createTextureUnitState()->setTexture(
                Ogre::static_pointer_cast<Ogre::Texture>(_texture));
            return material;
        }
    }

    Ogre::Font::UVRect glyphCell(Ogre::Font::CodePoint _codePoint)
    {
        // Cells run sixteen to a row: 'A' is 65, which gives column 1 of row 4. The replacement
        // character lies far outside the texture, so it borrows cell 1, which no other glyph of
        // these fonts uses.
        const UInt cell = _codePoint == kReplacement ? 1 : _codePoint;
        const Float left = Float(cell % 16) * kGlyphWidth / kTextureWidth;
        const Float top = Float(cell / 16) * kGlyphHeight / kTextureHeight;
        return Ogre::Font::UVRect(left, top, left + kGlyphWidth / kTextureWidth, top + kGlyphHeight / kTextureHeight);
    }

    Ogre::FontPtr makeFixedFont(const String& _name, const Ogre::ResourcePtr& _texture, Bool _replacement,
                                const std::set<Ogre::Font::CodePoint>& _missing)
    {
        static Ogre::ResourceHandle handle = 4000;
        Ogre::FontPtr font = std::make_shared<Ogre::Font>(nullptr, _name, ++handle, "test");
        font->setType(Ogre::FT_IMAGE);
        font->setSource(_texture->getName());
        std::vector<Ogre::Font::CodePoint> codePoints;
        // The two ranges cover the visible Latin-1 characters. The space (32), the no-break space
        // (160) and the control codes get no glyph.
        for (Ogre::Font::CodePoint c = 33; c <= 126; ++c)
            codePoints.push_back(c);
        for (Ogre::Font::CodePoint c = 161; c <= 255; ++c)
            codePoints.push_back(c);
        if (_replacement)
            codePoints.push_back(kReplacement);
        for (Ogre::Font::CodePoint c : codePoints)
        {
            if (_missing.count(c))
                continue;
            const Ogre::Font::UVRect rect = glyphCell(c);
            // The last argument is the texture's width over its height, 0.5 here. The font needs
            // it to turn a ratio of texture coordinates into the glyph's true shape.
            font->setGlyphTexCoords(c, rect.left, rect.top, rect.right, rect.bottom, kTextureWidth / kTextureHeight);
        }
        font->_setMaterial(fontMaterial(_name, _texture));
        return font;
    }

    Ogre::ResourcePtr cTextResources::getTexture(const String& _name)
    {
        return find(mTextures, _name, "getTexture");
    }

    Ogre::ResourcePtr cTextResources::getFont(const String& _name)
    {
        return find(mFonts, _name, "getFont");
    }

    // An unknown key is returned as its own text. The result then refers to the caller's key, so
    // it must not outlive that key.
    const UTFString& cFakeStrings::getString(const UTFString& _key) const
    {
        auto it = mStrings.find(_key);
        return it == mStrings.end() ? _key : it->second;
    }

    cTextTest::cTextTest()
    {
        mTexture = makeTexture(UInt(kTextureWidth), UInt(kTextureHeight), UInt(kTextureWidth), UInt(kTextureHeight));
        mResources.addTexture(mTexture->getName(), mTexture);
        // Both fonts lack 0xE9, so that character shows what happens to a missing glyph. "fixed"
        // still has the replacement character, while "bare" has neither that nor '?'.
        mResources.addFont(makeFixedFont("fixed", mTexture, true, {0xE9}));
        mResources.addFont(makeFixedFont("bare", mTexture, false, {'?', 0xE9}));
        mRoot = new cView(nullptr);
        mRoot->show();
        mRoot->enable();
    }

    cTextLine* cTextTest::loadLine(const std::string& _attributes)
    {
        cTextLine* line = new cTextLine(mRoot);
        // The parsed layout lives until the end of this statement, which covers the whole
        // loadXML() call.
        line->loadXML(layout("<Line " + _attributes + "/>").get());
        return line;
    }

    // Gives the x of corner 0 of the first sprite and of corner 1 of the last, so it spans the
    // text only if the sprites come in order from left to right. With no sprites both are 0.
    std::pair<Float, Float> cTextTest::span(const tSpriteElementVector& _sprites)
    {
        if (_sprites.empty())
            return std::make_pair(0.0f, 0.0f);
        return std::make_pair(_sprites.front().corners[0].position.x, _sprites.back().corners[1].position.x);
    }

    OIS::KeyEvent cTextTest::key(OIS::KeyCode _key, unsigned int _text)
    {
        return OIS::KeyEvent(nullptr, _key, _text);
    }
}
