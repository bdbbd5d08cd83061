/*
 * Turns one string into a column of child text lines. loadXML and setString store the string, and
 * makeLines does the work: it discards the old lines, translates the text if asked, splits it at
 * line breaks, wraps segments that are too wide and then shifts the block vertically. New lines
 * copy the prototype, so its font and scale must be set before a rebuild. The line index travels
 * by reference through makeSegmentLine and the wrap methods, so each new line lands below the
 * last.
 */
#include "uiMultilineText.h"

#include "ui/uiScavenger.h"
#include "uiTextUtils.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"
#include <algorithm>

namespace tez
{
    namespace
    {
        const UTFString::code_point LINE_BREAK_UNIT = 10;
    }

    cMultilineText::cMultilineText(cView* _parent)
    try : cControl(_parent)
    {
        mPrototype = new cTextLine(this);
        mTextColor = mPrototype->getColor();
    }
    catch (...)
    {
        rethrowTraced("cMultilineText::cMultilineText(cView* _parent)");
    }

    cMultilineText::cMultilineText(const cMultilineText& _other)
    try : cControl(_other),
          mInterlinear(_other.mInterlinear),
          mLocalized(_other.mLocalized),
          mVerticalAlign(_other.mVerticalAlign),
          mWrapText(_other.mWrapText),
          mWrapStyle(_other.mWrapStyle)
    {
        // The initialisers leave out mLines and mString: the source's lines are its own children,
        // and sharing the pointers would have two paragraphs discarding the same views. The
        // prototype is duplicated and reparented instead.
        mPrototype = new cTextLine(*_other.mPrototype);
        mPrototype->setParent(this);
        mTextColor = mPrototype->getColor();
    }
    catch (...)
    {
        rethrowTraced("cMultilineText::cMultilineText(const cMultilineText& _other)");
    }

    // The lines and the prototype are children: the view tree deletes them.
    cMultilineText::~cMultilineText() = default;

    void cMultilineText::process()
    {
        try
        {
            cControl::process();
            if (mChanged)
                makeLines();
        }
        catch (...)
        {
            rethrowTraced("void cMultilineText::process()");
        }
    }

    void cMultilineText::loadXML(iXml* _xml)
    {
        try
        {
            cView::loadXML(_xml);
            mPrototype->loadXML(_xml);
            // Assigned, not moved to: moving would carry the children along.
            mPosition = mPrototype->getPosition();
            // The prototype has just read the same element, so it may hold the paragraph's own
            // text. Its localization is turned off because its copies receive text that makeLines
            // has already translated.
            mPrototype->setString(UTFString());
            mPrototype->hide();
            mPrototype->setLocalized(false);

            iXml* textElement = nullptr;
            if (_xml->getChild("Text", textElement))
                mString = textElement->getValue();
            else
                mString = cXml::decodeUtf8(_xml->getAttribute("String"));

            fromString(mSize, _xml->getAttribute("Size"));
            fromString(mLocalized, _xml->getAttribute("Localized"));
            fromString(mInterlinear, _xml->getAttribute("Interlinear"));
            fromString(mWrapText, _xml->getAttribute("WrapText"));
            UInt verticalAlign = VA_FIRST_LINE;
            fromString(verticalAlign, _xml->getAttribute("VerticalAlign"));
            mVerticalAlign = verticalAlign;
            UInt wrapStyle = 0;
            fromString(wrapStyle, _xml->getAttribute("WrapStyle"));
            mWrapStyle = wrapStyle;
            // Must precede makeLines, since newLine paints every line with mTextColor and not with
            // the prototype's colour.
            mTextColor = mPrototype->getColor();
            makeLines();
        }
        catch (...)
        {
            rethrowTraced("void cMultilineText::loadXML(iXml* xml_doc)");
        }
    }

    void cMultilineText::showed()
    {
        cView::showed();
    }

    void cMultilineText::hid()
    {
        cView::hid();
    }

    void cMultilineText::setAlpha(const Float& _alpha)
    {
        try
        {
            cControl::setAlpha(_alpha);
            for (cTextLine* line : mLines)
                line->setAlpha(_alpha);
        }
        catch (...)
        {
            rethrowTraced("void cMultilineText::setAlpha(const Float& v)");
        }
    }

    void cMultilineText::setTextRenderType(UInt _renderType)
    {
        setRenderType(_renderType);
        for (cTextLine* line : mLines)
            line->setRenderType(_renderType);
    }

    const UTFString& cMultilineText::getString() const
    {
        return mString;
    }

    void cMultilineText::setString(const UTFString& _string, Bool _immediate)
    {
        try
        {
            // An equal text returns before any rebuild, even with _immediate. After a localized
            // rebuild mString holds the translation, so passing the original key again counts as a
            // new text whenever the two differ.
            if (_string == mString)
                return;
            mString = _string;
            if (_immediate)
                makeLines();
            else
                changed();
        }
        catch (...)
        {
            rethrowTraced("void cMultilineText::setString(const UTFString& _str, Bool _immediately)");
        }
    }

    Bool cMultilineText::getLocalized() const { return mLocalized; }
    void cMultilineText::setLocalized(Bool _localized) { mLocalized = _localized; }
    Bool cMultilineText::getWrapText() const { return mWrapText; }
    void cMultilineText::setWrapText(Bool _wrap) { mWrapText = _wrap; }
    UInt cMultilineText::getWrapStyle() const { return mWrapStyle; }
    void cMultilineText::setWrapStyle(UInt _style) { mWrapStyle = _style; }
    UInt cMultilineText::getVerticalAlign() const { return mVerticalAlign; }
    void cMultilineText::setVerticalAlign(UInt _align) { mVerticalAlign = _align; }

    void cMultilineText::changed()
    {
        try
        {
            mChanged = true;
        }
        catch (...)
        {
            rethrowTraced("void cMultilineText::changed()");
        }
    }

    Float cMultilineText::getTextMultiplier() const
    {
        try
        {
            return mPrototype->getMultiplier();
        }
        catch (...)
        {
            rethrowTraced("cMultilineText::getTextMultiplier");
        }
    }

    void cMultilineText::setTextMultiplier(Float _multiplier)
    {
        try
        {
            mPrototype->setMultiplier(_multiplier);
        }
        catch (...)
        {
            rethrowTraced("cMultilineText::setTextMultiplier");
        }
    }

    Float cMultilineText::getTextInterlinear() const
    {
        return mInterlinear;
    }

    void cMultilineText::setTextInterlinear(Float _interlinear)
    {
        try
        {
            mInterlinear = _interlinear;
            changed();
        }
        catch (...)
        {
            rethrowTraced("cMultilineText::setTextInterlinear");
        }
    }

    void cMultilineText::setTextColor(Float _r, Float _g, Float _b, Float _a)
    {
        mTextColor = Color(_r, _g, _b, _a);
    }

    // Measures the lines as they stand, without a change still waiting for process. Three lines, a
    // first height of 30 and an interline of 40 give 30 + 2 * 40 = 110. The empty test also keeps
    // size() - 1 from wrapping around.
    cVector2 cMultilineText::getTextSize()
    {
        if (mLines.empty())
            return cVector2();
        Float widest = 0;
        for (cTextLine* line : mLines)
            widest = std::max(widest, line->getWidth());
        return cVector2(widest, mLines.front()->getHeight() + mInterlinear * Float(mLines.size() - 1));
    }

    cTextLine* cMultilineText::newLine(UInt _k)
    {
        try
        {
            cVector2 anchor;
            getAlignedPosition(anchor);
            cTextLine* line = new cTextLine(*mPrototype);
            line->setParent(this);
            line->setPosition(anchor.x, anchor.y + mInterlinear * Float(_k));
            line->show();
            line->enable();
            line->setColor(mTextColor);
            line->setAlpha(getAlpha());
            mLines.push_back(line);
            return line;
        }
        catch (...)
        {
            rethrowTraced("cTextLine* cMultilineText::newLine(UInt k)");
        }
    }

    void cMultilineText::makeLines()
    {
        try
        {
            for (cTextLine* line : mLines)
                discard(line);
            mLines.clear();
            // Copies take their size from the prototype, so it must be current before the first
            // newLine.
            mPrototype->setSize(mSize);
            if (mLocalized)
                mString = localizeText(mString);
            const UTFString text = expandLineBreaks(mString);

            UInt k = 0;
            size_t start = 0;
            for (size_t i = 0; i < text.size(); ++i)
            {
                if (text.at(i) != LINE_BREAK_UNIT)
                    continue;
                makeSegmentLine(text.substr(start, i - start), k, false);
                ++k;
                start = i + 1;
            }
            if (start < text.size())
                makeSegmentLine(text.substr(start), k, true);

            const Float offset = verticalOffset(mLines.size());
            if (offset != 0)
            {
                for (cTextLine* line : mLines)
                {
                    line->move(cVector2(0, offset));
                    line->setRenderType(getRenderType());
                }
            }
            // Cleared last, so a pending rebuild that throws stays pending for the next process.
            mChanged = false;
        }
        catch (...)
        {
            rethrowTraced("void cMultilineText::makeLines()");
        }
    }

    void cMultilineText::makeSegmentLine(const UTFString& _segment, UInt& _k, Bool _last)
    {
        cTextLine* line = newLine(_k);
        if (_last)
            line->setRenderType(getRenderType());
        line->setString(_segment);
        if (mWrapText)
            wrapLine(_segment, _k, line);
    }

    // The shift for lines stacked from the anchor down. With 3 lines, an interline of 40 and a
    // height of 200, centre gives 20 - 60 = -40, placing them at -40, 0 and 40; top gives -100 +
    // 20 = -80; bottom gives 100 - 120 + 20 = 0, so the last line, at 80, is 20 above the edge.
    Float cMultilineText::verticalOffset(size_t _count) const
    {
        const Float n = Float(_count);
        switch (mVerticalAlign)
        {
        case VA_CENTRE: return mInterlinear / 2 - n * mInterlinear / 2;
        case VA_TOP: return -mSize.y / 2 + mInterlinear / 2;
        case VA_BOTTOM: return mSize.y / 2 - n * mInterlinear + mInterlinear / 2;
        default: return 0;
        }
    }

    // Measuring changes the line: it is left showing _text whether or not that fits. The wrap
    // methods rely on this, since after a success the line already shows its final head. A width
    // equal to the paragraph's counts as fitting.
    Bool cMultilineText::fits(cTextLine* _line, const UTFString& _text)
    {
        _line->setString(_text);
        return _line->getWidth() <= mSize.x;
    }

    void cMultilineText::wrapLine(const UTFString& _segment, UInt& _k, cTextLine* _line)
    {
        try
        {
            if (mWrapStyle == 0)
                wrapAtSpaces(_segment, _k, _line);
            else
                wrapCuttingWords(_segment, _k, _line);
        }
        catch (...)
        {
            rethrowTraced("void cMultilineText::wrapLine(const UTFString& c)");
        }
    }

    // Tries the spaces from the right until the text before one fits, then goes on with the text
    // after it. If no head fits, the first word overflows on its own line: with room for three
    // equal characters, "aaaa bb" gives "aaaa" and "bb". Each pass drops at least the space it
    // broke at, so the loop ends.
    void cMultilineText::wrapAtSpaces(const UTFString& _segment, UInt& _k, cTextLine* _line)
    {
        UTFString rest;
        UTFString s = _segment;
        _line->setString(s);
        while (_line->getWidth() > mSize.x)
        {
            for (size_t n = lastSpaceAtOrBefore(s, s.size()); n != UTFString::npos; n = lastSpaceAtOrBefore(s, n - 1))
            {
                // This must return before the loop step, where n - 1 would wrap around.
                if (n == 0)
                {
                    newLine(++_k)->setString(rest);
                    return;
                }
                rest = s.substr(n + 1);
                if (fits(_line, s.substr(0, n)))
                    break;
            }
            if (rest.empty())
                return;
            _line = newLine(++_k);
            s = rest;
            _line->setString(s);
            // Without this a last word that is too wide would find its own text still in rest and
            // be put on new lines without end.
            rest.clear();
        }
    }

    // With room for four equal characters, "abcdef gh" has no fitting head at its space, so
    // cutHead yields "abcd". The remainder "ef gh" then breaks at its space into "ef" and "gh".
    void cMultilineText::wrapCuttingWords(const UTFString& _segment, UInt& _k, cTextLine* _line)
    {
        UTFString s = _segment;
        _line->setString(s);
        while (_line->getWidth() > mSize.x)
        {
            size_t head = s.size();
            for (size_t n = lastSpaceAtOrBefore(s, s.size()); n != UTFString::npos;
                 n = n == 0 ? UTFString::npos : lastSpaceAtOrBefore(s, n - 1))
            {
                head = n;
                if (fits(_line, s.substr(0, n)))
                    break;
            }
            // The line still shows the last head tried, so a width too large here means that no
            // space gave a fitting one.
            if (_line->getWidth() > mSize.x)
                head = cutHead(s, _line);
            // A width below one character leaves the head empty and the rest
            // as it was, which would wrap for ever: such a line keeps one
            // character instead.
            if (head == 0)
            {
                head = codePointUnits(s, 0);
                _line->setString(s.substr(0, head));
            }
            const UTFString rest = s.substr(head);
            if (rest.empty())
                return;
            _line = newLine(++_k);
            s = trimBlanks(rest);
            _line->setString(s);
        }
    }

    // With nine units and room for four equal ones, the lengths tried are 0, 4, 6, 5 and 4: two
    // steps up, then back by one until the head fits with no step left. On return the line already
    // shows the returned head, because the last call to fits used that length.
    size_t cMultilineText::cutHead(const UTFString& _text, cTextLine* _line)
    {
        // Halves the step towards a head that fits; this stops at a head that
        // fits, though not always the longest one.
        Int step = Int(_text.size() / 2);
        Int cut = 0;
        while (true)
        {
            if (fits(_line, _text.substr(0, size_t(cut))))
            {
                if (step < 1)
                    return size_t(cut);
                cut += step;
                step /= 2;
            }
            else
            {
                // Nothing fits, not even an empty head.
                if (cut == 0)
                    return 0;
                // A spent step is raised to one, so each failure still shortens the head; the
                // clamp below keeps cut valid for the conversion to size_t.
                step = std::max(step, 1);
                cut = std::max(0, cut - step);
                step /= 2;
            }
        }
    }
}
