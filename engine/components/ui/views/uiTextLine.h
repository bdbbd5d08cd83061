// A single line of text in a bitmap font: one glyph quad per visible
// character, laid out left to right on one line through the control's
// position, scaled by "Multiplier", spread by "Intersymbol" and aligned
// horizontally around the position ("Align": 0 centre, 1 left edge at the
// position, 2 right edge at the position, anything else like 1).
//
// The font is a font resource of the rendering library (a texture with one
// rectangle per code point); its texture becomes the control's picture. When
// the line is localized its texts are looked up in the string manager before
// they are stored and once more when they are laid out.
//
// Layout is lazy: setters only set the changed flag, and the glyph sprites are
// rebuilt before they are next needed (drawing, getWidth, getHeight, disabling).
// A character the font lacks never stops the game: it is drawn as the font's
// replacement character (U+FFFD, else "?"), or as a blank when the font has
// neither, and each such character is logged once.
#pragma once

#include "uiControl.h"
#include <OgreFont.h>

namespace tez
{
    class cTextLine : public cControl
    {
    public:
        // The font's blank width, multiplier 1, intersymbol 1, centred,
        // localized, no font; always drawn as glyph sprites.
        explicit cTextLine(cView* _parent);
        // The clone of a prototype: the control part and the text settings and
        // font, then the source's text through setString (so a localized
        // clone looks its already translated text up once more).
        cTextLine(const cTextLine& _other);

        // The control's step.
        void process() override;
        // A class derived from a text line may work in its own process: only
        // a plain text line says it has nothing to do.
        Bool hasProcessWork() const override;
        // The control's attributes, then "String" (UTF-8; the two characters
        // backslash + "n" become a newline), "Font", "SpaceWidth",
        // "Multiplier", "Localized", "Intersymbol" (absent: unchanged) and
        // "Align" (absent: 0). Glyph sprites are forced on whatever
        // "MultiSprites" says. A visible line is shown again.
        void loadXML(iXml* _xml) override;
        // Rebuilds a changed line first, then stops processing.
        void disabled() override;
        void setDeep(const Float& _deep) override;
        void setAlpha(const Float& _alpha) override;
        // Lays the glyphs out into _sprites (_frame is not used); every corner
        // alpha is multiplied by _alpha. Without a font the list stays empty and
        // the width and height keep their values.
        void makeSprites(tSpriteElementVector& _sprites, UInt _frame, Float _alpha) override;

        // The text to show: translated first when localized; an equal result
        // changes nothing, another one is stored and sets the changed flag.
        virtual void setString(const UTFString& _string);
        // The laid-out width: glyph and blank advances, scaled by the
        // multiplier and the intersymbol factor. Rebuilds a changed line first.
        virtual Float getWidth();
        // The tallest glyph quad laid out since the line was made (it never
        // shrinks). Rebuilds a changed line first.
        virtual Float getHeight();
        virtual Float getMultiplier() const;
        // Stores a differing value and sets the changed flag.
        virtual void setMultiplier(const Float& _multiplier);
        virtual UInt getAlign() const;
        // Stores a differing value and sets the changed flag.
        virtual void setAlign(const UInt& _align);
        virtual Bool getLocalized() const;
        // Stores only: the next setString and the next rebuild follow it.
        virtual void setLocalized(const Bool& _localized);

        // Loads the font of that name through the resource manager and takes
        // its texture as the picture (the texture rectangle is kept). The same
        // name again does nothing.
        void setFont(const String& _name);
        const String& getFontName() const { return mFontName; }
        // Null until a font is set.
        const Ogre::FontPtr& getFont() const { return mFont; }
        // The stored text (the translation, for a localized line).
        const UTFString& getString() const { return mString; }
        // The pen advance of a blank (space, no-break space, tab), unscaled:
        // the layout's "SpaceWidth" when it sets one, else the width of the
        // font's space glyph, else 10.
        Float getSpaceWidth() const;
        Float getIntersymbol() const { return mIntersymbol; }

        // How much the laid-out width grows when _codePoint is appended: the
        // scaled blank or glyph advance; 0 for a line break. False, with
        // _advance untouched, when the font is missing or lacks the character.
        Bool measureAppended(Ogre::Font::CodePoint _codePoint, Float& _advance) const;

        // _text in reverse character order, every run of ASCII letters and
        // digits keeping its own order (visual order of right-to-left text
        // with embedded Latin words and numbers). The result lives in one
        // static string that each call overwrites.
        static const UTFString& rotateString(const UTFString& _text);

    protected:
        ~cTextLine() override;

        // The glyph rectangle (texture coordinates) that draws _codePoint: its
        // own, or the font's replacement character; null when there is none.
        // Each missing character is logged once.
        const Ogre::Font::UVRect* glyphFor(Ogre::Font::CodePoint _codePoint) const;

        UTFString mString;
        String mFontName;
        // Negative until the layout sets a width: the font's is used.
        Float mSpaceWidth = -1;
        Float mMultiplier = 1;
        Float mWidth = 0;
        Float mHeight = 0;
        Float mIntersymbol = 1;
        UInt mAlign = 0;
        Bool mLocalized = true;
        Ogre::FontPtr mFont;

    private:
        // Switches glyph sprites on; sets the changed flag when they were off.
        void forceMultiSprites();
        // The shift of every glyph for the alignment.
        Float alignShift() const;
    };
}
