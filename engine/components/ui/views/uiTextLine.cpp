/*
 * Lays out a string on a single line as one textured quad per visible glyph, cut from the font's
 * texture. Changes to the text, font, alignment or multiplier set mChanged, and makeSprites() does
 * the layout. It measures the width as it goes, then shifts the finished quads to suit the
 * alignment. getWidth() and getHeight() bring the layout up to date before they answer.
 * measureAppended() predicts what one more character would add without laying anything out.
 */
#include "uiTextLine.h"

#include "resources/tezResourceManager.h"
#include "uiTextUtils.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>
#include <typeinfo>

namespace tez
{
    namespace
    {
        typedef Ogre::Font::CodePoint CodePoint;

        const CodePoint LINE_FEED = 10;
        const CodePoint CARRIAGE_RETURN = 13;
        const CodePoint REPLACEMENT_CHARACTER = 0xFFFD;
        const CodePoint QUESTION_MARK = '?';
        // A blank's width when neither the layout nor the font gives one.
        const Float DEFAULT_SPACE_WIDTH = 10;

        // Space, no-break space and tab take up room but get no sprite; all three have the same
        // width, so a tab does not jump to a column.
        Bool isBlankGlyph(CodePoint _c)
        {
            return _c == 32 || _c == 160 || _c == 9;
        }

        Bool isLineBreak(CodePoint _c)
        {
            return _c == LINE_FEED || _c == CARRIAGE_RETURN;
        }

        Bool isAsciiAlnum(UTFString::code_point _c)
        {
            return (_c >= '0' && _c <= '9') || (_c >= 'A' && _c <= 'Z') || (_c >= 'a' && _c <= 'z');
        }

        String codePointName(CodePoint _c)
        {
            // The buffer holds the longest result: "U+", eight hexadecimal digits and the
            // terminating zero make 11 characters. Short codes are padded to four digits, so 'A'
            // becomes U+0041.
            char text[16];
            std::snprintf(text, sizeof(text), "U+%04X", unsigned(_c));
            return text;
        }

        // Logs a character a font lacks, once per font and character.
        void reportMissingGlyph(const String& _font, CodePoint _c, const char* _drawnAs)
        {
            // The set lives as long as the program, since a text is laid out again and again and
            // would otherwise log the same character at each rebuild.
            static std::set<std::pair<String, CodePoint>> reported;
            if (!reported.insert(std::make_pair(_font, _c)).second)
                return;
            log::error("font '" + _font + "' has no glyph for " + codePointName(_c) + "; drawn as " + _drawnAs);
        }

        // The texture of the font's material (first technique, pass and unit),
        // through the resource manager; null when the font has no material.
        Ogre::ResourcePtr fontTexture(const Ogre::Font& _font)
        {
            // Each level is tested before its first element is taken, because a material may have
            // no technique, a technique no pass and a pass no texture unit.
            const Ogre::MaterialPtr& material = _font.getMaterial();
            if (!material || material->getNumTechniques() == 0)
                return Ogre::ResourcePtr();
            const Ogre::Technique* technique = material->getTechnique(0);
            if (technique->getNumPasses() == 0)
                return Ogre::ResourcePtr();
            const Ogre::Pass* pass = technique->getPass(0);
            if (pass->getNumTextureUnitStates() == 0)
                return Ogre::ResourcePtr();
            return iResourceManager::getInstance()->getTexture(pass->getTextureUnitState(0)->getTextureName());
        }
    }

    cTextLine::cTextLine(cView* _parent)
    try : cControl(_parent)
    {
        // setString() stores its text only when isMultiSprite() holds, so the mode is set before
        // any text can arrive.
        forceMultiSprites();
    }
    catch (...)
    {
        rethrowTraced("cTextLine::cTextLine(cView* _parent)");
    }

    cTextLine::cTextLine(const cTextLine& _other)
    try : cControl(_other),
          mFontName(_other.mFontName),
          mSpaceWidth(_other.mSpaceWidth),
          mMultiplier(_other.mMultiplier),
          mWidth(_other.mWidth),
          mHeight(_other.mHeight),
          mIntersymbol(_other.mIntersymbol),
          mAlign(_other.mAlign),
          mLocalized(_other.mLocalized),
          mFont(_other.mFont)
    {
        // mLocalized is already copied at this point, and setString() reads it to decide whether
        // to translate. The qualified name fixes which version runs, as the derived part of the
        // object does not exist yet.
        cTextLine::setString(_other.mString);
    }
    catch (...)
    {
        rethrowTraced("cTextLine::cTextLine(const cTextLine& _other)");
    }

    cTextLine::~cTextLine() = default;

    void cTextLine::forceMultiSprites()
    {
        if (mMultiSprites)
            return;
        mMultiSprites = true;
        mChanged = true;
    }

    void cTextLine::process()
    {
        try
        {
            cControl::process();
        }
        catch (...)
        {
            rethrowTraced("void cTextLine::process()");
        }
    }

    Bool cTextLine::hasProcessWork() const
    {
        // typeid gives the dynamic type, so a plain text line reports no work, while a derived
        // class such as the text input, which advances its caret in process(), reports some
        // without overriding this method.
        return typeid(*this) != typeid(cTextLine);
    }

    void cTextLine::loadXML(iXml* _xml)
    {
        try
        {
            cControl::loadXML(_xml);
            UTFString text = cXml::decodeUtf8(_xml->getAttribute("String"));
            const String font = _xml->getAttribute("Font");
            fromString(mSpaceWidth, _xml->getAttribute("SpaceWidth"));
            fromString(mMultiplier, _xml->getAttribute("Multiplier"));
            fromString(mLocalized, _xml->getAttribute("Localized"));
            fromString(mIntersymbol, _xml->getAttribute("Intersymbol"));
            text = expandLineBreaks(text);
            // An absent "Font" keeps the font the line already has.
            if (!font.empty())
                setFont(font);
            // Unlike the attributes above, an absent "Align" does not keep the old value: the
            // local starts at 0, so the line becomes centred.
            UInt align = 0;
            fromString(align, _xml->getAttribute("Align"));
            mAlign = align;
            forceMultiSprites();
            // The text comes after "Localized" has been read, since that flag decides whether
            // setString() translates it.
            setString(text);
            if (isOwnVisible())
                show();
        }
        catch (...)
        {
            rethrowTraced("void cTextLine::loadXML(iXML* xml_doc)");
        }
    }

    void cTextLine::disabled()
    {
        try
        {
            if (mChanged)
                makeTransform();
            cControl::disabled();
        }
        catch (...)
        {
            rethrowTraced("void cTextLine::disabled()");
        }
    }

    void cTextLine::setDeep(const Float& _deep)
    {
        try
        {
            cControl::setDeep(_deep);
        }
        catch (...)
        {
            rethrowTraced("void cControl::setDeep(const Float& v)");
        }
    }

    void cTextLine::setAlpha(const Float& _alpha)
    {
        try
        {
            cControl::setAlpha(_alpha);
        }
        catch (...)
        {
            rethrowTraced("void cTextLine::setAlpha(const Float& v)");
        }
    }

    void cTextLine::setString(const UTFString& _string)
    {
        try
        {
            // The comparison uses the translated text, because that is what mString holds; setting
            // the same key twice therefore causes no second layout.
            const UTFString text = mLocalized ? localizeText(_string) : _string;
            if (text == mString)
                return;
            if (isMultiSprite())
                mString = text;
            mChanged = true;
        }
        catch (...)
        {
            rethrowTraced("void cTextLine::setString(const UTFString& _str)");
        }
    }

    void cTextLine::setFont(const String& _name)
    {
        try
        {
            if (_name == mFontName)
                return;
            // The name is stored before the load is tried. After a failure, further calls with the
            // same name return above, so the error is logged once and the font is tried again only
            // after another name was set.
            mFontName = _name;
            mChanged = true;
            try
            {
                mFont = Ogre::static_pointer_cast<Ogre::Font>(iResourceManager::getInstance()->getFont(_name));
            }
            catch (const Ogre::Exception& _error)
            {
                // A null font is a valid state: makeSprites() then yields no sprites and
                // measureAppended() refuses each character.
                mFont.reset();
                log::error("font '" + _name + "' cannot be loaded: " + _error.getDescription());
                return;
            }
            // Glyph rectangles are coordinates in this texture, so the picture has to change along
            // with the font. A font without a texture leaves the current picture in place.
            const Ogre::ResourcePtr texture = fontTexture(*mFont);
            if (texture && texture != mPicture)
                mPicture = texture;
        }
        catch (...)
        {
            rethrowTraced("void cTextLine::setFont(const String& _fontName)");
        }
    }

    Float cTextLine::getWidth()
    {
        try
        {
            // mWidth is written by the layout, so a pending change has to be worked in first. The
            // text input relies on this when it checks a new character against its maximum width.
            makeTransform();
            return mWidth;
        }
        catch (...)
        {
            rethrowTraced("Float cTextLine::getWidth()");
        }
    }

    Float cTextLine::getHeight()
    {
        try
        {
            makeTransform();
            return mHeight;
        }
        catch (...)
        {
            rethrowTraced("Float cTextLine::getHeight()");
        }
    }

    Float cTextLine::getSpaceWidth() const
    {
        // A negative value means that no width was given, while 0 is a valid width. Next comes the
        // font's own space glyph, for example 0.03125 of a texture 256 wide, which gives 8, and
        // last the fixed default.
        if (mSpaceWidth >= 0)
            return mSpaceWidth;
        const Ogre::Font::UVRect* space = mFont ? findGlyph(*mFont, ' ') : nullptr;
        return space ? (space->right - space->left) * getImageSize().x : DEFAULT_SPACE_WIDTH;
    }

    Float cTextLine::getMultiplier() const
    {
        return mMultiplier;
    }

    void cTextLine::setMultiplier(const Float& _multiplier)
    {
        if (_multiplier == mMultiplier)
            return;
        mMultiplier = _multiplier;
        mChanged = true;
    }

    UInt cTextLine::getAlign() const
    {
        return mAlign;
    }

    void cTextLine::setAlign(const UInt& _align)
    {
        if (_align == mAlign)
            return;
        mAlign = _align;
        mChanged = true;
    }

    Bool cTextLine::getLocalized() const
    {
        return mLocalized;
    }

    void cTextLine::setLocalized(const Bool& _localized)
    {
        // Stores the flag without marking the line changed; setString() and makeSprites() read it
        // the next time they run.
        mLocalized = _localized;
    }

    // Looks for the character itself, then U+FFFD, then a question mark; null tells the caller to
    // leave a blank. mFont must be set, which makeSprites() checks before its loop.
    const Ogre::Font::UVRect* cTextLine::glyphFor(CodePoint _codePoint) const
    {
        if (const Ogre::Font::UVRect* own = findGlyph(*mFont, _codePoint))
            return own;
        if (const Ogre::Font::UVRect* replacement = findGlyph(*mFont, REPLACEMENT_CHARACTER))
        {
            reportMissingGlyph(mFontName, _codePoint, "U+FFFD");
            return replacement;
        }
        if (const Ogre::Font::UVRect* question = findGlyph(*mFont, QUESTION_MARK))
        {
            reportMissingGlyph(mFontName, _codePoint, "'?'");
            return question;
        }
        reportMissingGlyph(mFontName, _codePoint, "a blank");
        return nullptr;
    }

    // Computes the amount by which makeSprites() would widen mWidth for this character. There is
    // no substitute glyph here: a character the font lacks returns false with _advance untouched,
    // so the text input can ignore it instead of adding a replacement sign.
    Bool cTextLine::measureAppended(CodePoint _codePoint, Float& _advance) const
    {
        if (!mFont)
            return false;
        if (isLineBreak(_codePoint))
        {
            // Line breaks are skipped in the layout, so they succeed with no width.
            _advance = 0;
            return true;
        }
        if (isBlankGlyph(_codePoint))
        {
            _advance = mMultiplier * getSpaceWidth() * mIntersymbol;
            return true;
        }
        const Ogre::Font::UVRect* glyph = findGlyph(*mFont, _codePoint);
        if (!glyph)
            return false;
        // A glyph 8 wide with multiplier 2 and intersymbol factor 1.5 advances by 24.
        _advance = mMultiplier * (glyph->right - glyph->left) * getImageSize().x * mIntersymbol;
        return true;
    }

    void cTextLine::makeSprites(tSpriteElementVector& _sprites, UInt, Float _alpha)
    {
        try
        {
            // The list is emptied before the font is tested, so a line that has lost its font does
            // not keep its old glyphs.
            _sprites.clear();
            _sprites.reserve(mString.size());
            if (!mFont)
                return;
            mWidth = 0;
            Float pen = 0;
            const cVector2 textureSize = getImageSize();
            const UTFString text = mLocalized ? localizeText(mString) : mString;
            const Float spaceWidth = getSpaceWidth();
            cVector2 anchor;
            getAlignedPosition(anchor);

            // Texture, flags and colour are the same for the whole line, so they are set once; the
            // loop only changes the quad and pushes a copy.
            sSpriteElement glyph;
            glyph.texture = getPictureHandle();
            glyph.flags = mRenderType;
            Color colour = mColor;
            // The three factors multiply: a root transparency of 0.5, an opaque colour and an
            // _alpha of 0.5 give 0.25.
            colour.a = getRootTransparency() * mColor.a * _alpha;
            for (sSpriteCorner& corner : glyph.corners)
                corner.colour = colour;

            // The step is one or two UTF-16 units, so a surrogate pair is read as one character
            // and gets one glyph.
            for (size_t i = 0; i < text.size(); i += codePointUnits(text, i))
            {
                const CodePoint c = text.getChar(i);
                if (isLineBreak(c))
                    continue;
                const Ogre::Font::UVRect* rect = isBlankGlyph(c) ? nullptr : glyphFor(c);
                if (!rect)
                {
                    pen += spaceWidth;
                    mWidth += mMultiplier * spaceWidth * mIntersymbol;
                    continue;
                }
                const Float du = rect->right - rect->left;
                const Float dv = rect->bottom - rect->top;
                const Float advance = du * textureSize.x * mIntersymbol;
                const Float w = du * textureSize.x * mMultiplier;
                const Float h = dv * textureSize.y * mMultiplier;
                // Half the advance is added before the quad and half after it, which centres the
                // glyph in its advance. The pen is unscaled and gets the multiplier when the
                // centre is computed. With a glyph 10 wide, intersymbol 1.2 and multiplier 2, the
                // advance is 12: the first centre lies 12 right of the anchor, the second 36, each
                // quad is 20 wide, and mWidth grows by 24 per glyph.
                pen += advance / 2;
                const cVector2 centre(pen * mMultiplier + anchor.x, anchor.y);
                glyph.setQuad(centre, cVector2(w, h), cVector2(rect->left, rect->top),
                              cVector2(rect->right, rect->bottom));
                _sprites.push_back(glyph);
                pen += advance / 2;
                mWidth += mMultiplier * advance;
                mHeight = std::max(mHeight, std::fabs(h));
            }

            // The quads were placed from the anchor rightwards; the shift has to wait until here
            // because it depends on the full width.
            const Float shift = alignShift();
            if (shift != 0)
            {
                for (sSpriteElement& sprite : _sprites)
                    for (sSpriteCorner& corner : sprite.corners)
                        corner.position.x += shift;
            }
        }
        catch (...)
        {
            rethrowTraced("cTextLine::makeSprites");
        }
    }

    Float cTextLine::alignShift() const
    {
        // For a width of 40, alignment 0 moves the line by -20 and centres it on the anchor, 2
        // moves it by -40 so that it ends there, and other values let it start there. The text
        // input's placeCaret() works from the same cases, so the two must change together.
        switch (mAlign)
        {
        case 0: return -mWidth / 2;
        case 2: return -mWidth;
        default: return 0;
        }
    }

    // Reverses the order of the characters but keeps runs of ASCII letters and digits readable:
    // "ab 12!" becomes "!12 ab". The result is a static buffer that the next call overwrites, so a
    // caller that needs it longer must copy it. Passing that buffer back in as _text would empty
    // the input before it is read.
    const UTFString& cTextLine::rotateString(const UTFString& _text)
    {
        try
        {
            static UTFString rotated;
            rotated.clear();
            rotated.reserve(_text.size());
            size_t end = _text.size();
            while (end > 0)
            {
                // Each round takes one piece off the end: a whole run of ASCII letters and digits,
                // a surrogate pair, or a single unit. Splitting a pair would leave two invalid
                // halves in the wrong order.
                size_t start = end - 1;
                if (isAsciiAlnum(_text.at(start)))
                {
                    while (start > 0 && isAsciiAlnum(_text.at(start - 1)))
                        --start;
                }
                else if (start > 0 && codePointUnits(_text, start - 1) == 2)
                    --start;
                // The piece is appended in its own order; only the pieces change places. The next
                // one ends where this one began, so the loop stops at the start of the text, and
                // an empty text gives an empty result.
                rotated.append(_text.substr(start, end - start));
                end = start;
            }
            return rotated;
        }
        catch (...)
        {
            rethrowTraced("cTextLine::rotateString");
        }
    }
}
