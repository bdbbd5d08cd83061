// Shared pieces of the text control tests: a fixed-width bitmap font made in
// memory (every glyph 10 x 20 texels on a 160 x 320 texture, the character
// with code c in cell c of a 16 x 16 grid, U+FFFD in cell 1), a resource
// manager that hands out those fonts and their texture, a string table, and
// a fixture that installs them for each test.
#pragma once

#include "tezTestResources.h"
#include "tezTestUi.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezStringManager.h"
#include <OgreFont.h>
#include <OISKeyboard.h>
#include <map>
#include <set>

namespace tez::test
{
    const Float kGlyphWidth = 10;
    const Float kGlyphHeight = 20;

    // The texture rectangle of the glyph cell of _codePoint (cell 1 for U+FFFD).
    Ogre::Font::UVRect glyphCell(Ogre::Font::CodePoint _codePoint);

    // A font with glyphs for "_", the printable ASCII and Latin-1 characters
    // except those in _missing, and, when _replacement, for U+FFFD. Its
    // material draws _texture.
    Ogre::FontPtr makeFixedFont(const String& _name, const Ogre::ResourcePtr& _texture, Bool _replacement,
                                const std::set<Ogre::Font::CodePoint>& _missing = {});

    // Fonts and textures by name.
    class cTextResources : public cFakeResourceManager
    {
    public:
        void addFont(const Ogre::FontPtr& _font) { mFonts[_font->getName()] = _font; }
        void addTexture(const String& _name, const Ogre::ResourcePtr& _texture) { mTextures[_name] = _texture; }

        // An unknown name raises the resource system's file-not-found error.
        Ogre::ResourcePtr getTexture(const String& _name) override;
        Ogre::ResourcePtr getFont(const String& _name) override;

    private:
        std::map<String, Ogre::ResourcePtr> mFonts;
        std::map<String, Ogre::ResourcePtr> mTextures;
    };

    // A translation table.
    class cFakeStrings : public iStringManager
    {
    public:
        void add(const UTFString& _key, const UTFString& _translation) { mStrings[_key] = _translation; }
        const UTFString& getString(const UTFString& _key) const override;

    private:
        std::map<UTFString, UTFString> mStrings;
    };

    // Fonts "fixed" (with U+FFFD, without "é") and "bare" (without U+FFFD,
    // "?" and "é"), both drawing a 160 x 320 texture.
    class cTextTest : public cUITest
    {
    protected:
        cTextTest();

        // A text line under a shown, enabled root, loaded from the attributes
        // (without the element's brackets), e.g. "Font='fixed' String='AB'".
        cTextLine* loadLine(const std::string& _attributes);
        // Left edge of the first glyph and right edge of the last one.
        static std::pair<Float, Float> span(const tSpriteElementVector& _sprites);
        // A key press as the input service reports it.
        static OIS::KeyEvent key(OIS::KeyCode _key, unsigned int _text);

        cTextResources mResources;
        cFakeStrings mStrings;
        Ogre::ResourcePtr mTexture;
        cView* mRoot = nullptr;
    };
}
