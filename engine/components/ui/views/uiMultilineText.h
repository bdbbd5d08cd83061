// A paragraph: a text of several lines, one text line per newline-separated
// segment and, with wrapping on, further lines wherever a segment is wider
// than the paragraph's width. The lines are copies of a prototype text line
// that carries the font, scale, colour and alignment read from the layout;
// they are stacked "Interlinear" units apart and the block is aligned
// vertically around the position. The paragraph draws nothing itself: its
// lines are child views that draw themselves.
//
// The lines are rebuilt from scratch (the old ones discarded) at the end of
// loading, on setString with the immediate flag, and otherwise in process
// while the changed flag is set, that is only while the paragraph is enabled.
#pragma once

#include "uiTextLine.h"
#include <vector>

namespace tez
{
    class cMultilineText : public cControl
    {
    public:
        typedef std::vector<cTextLine*> tLines;

        // Vertical placement of the block ("VerticalAlign").
        enum eVerticalAlign : UInt
        {
            VA_CENTRE = 0,      // the block centred on the position
            VA_TOP = 1,         // the first line half an interline below the top of the box
            VA_BOTTOM = 2,      // the last line half an interline above the bottom of the box
            VA_FIRST_LINE = 3   // (and any other value) the first line on the position
        };

        // No lines; interline 40, localized, first line on the position, no
        // wrapping, wrap style 0; the prototype line is a child of the paragraph.
        explicit cMultilineText(cView* _parent);
        // The clone of a prototype paragraph: its settings and a copy of its
        // prototype line, but an empty text and no lines.
        cMultilineText(const cMultilineText& _other);

        // The view's step, then a rebuild when the changed flag is set.
        void process() override;
        // The view's attributes; every control and text-line attribute goes to
        // the prototype (the paragraph takes its position). The text is the
        // content of a child "Text", else the attribute "String". Then "Size"
        // (wrap width, box height), "Localized", "Interlinear", "WrapText"
        // (absent: unchanged), "VerticalAlign" (absent: 3), "WrapStyle"
        // (absent: 0). Rebuilds the lines.
        void loadXML(iXml* _xml) override;
        // The paragraph never joins the draw set: straight to the view's events.
        void showed() override;
        void hid() override;
        // The control's alpha, and the same on every current line.
        void setAlpha(const Float& _alpha) override;

        // The paragraph's render type and, at once, every current line's.
        virtual void setTextRenderType(UInt _renderType);
        // The paragraph's text; after a rebuild of a localized paragraph, the
        // translation.
        virtual const UTFString& getString() const;
        // A differing text is stored; the lines are rebuilt at once with
        // _immediate, else at the next process.
        virtual void setString(const UTFString& _string, Bool _immediate);
        // Plain accessors: the setters take effect at the next rebuild.
        virtual Bool getLocalized() const;
        virtual void setLocalized(Bool _localized);
        virtual Bool getWrapText() const;
        virtual void setWrapText(Bool _wrap);
        virtual UInt getWrapStyle() const;
        virtual void setWrapStyle(UInt _style);
        virtual UInt getVerticalAlign() const;
        virtual void setVerticalAlign(UInt _align);
        // Discards the lines and builds them anew from the text.
        virtual void makeLines();

        // Sets the changed flag: the lines are rebuilt at the next process.
        void changed();
        // The prototype line's multiplier; existing lines follow at the next rebuild.
        Float getTextMultiplier() const;
        void setTextMultiplier(Float _multiplier);
        Float getTextInterlinear() const;
        // Also rebuilds at the next process.
        void setTextInterlinear(Float _interlinear);
        // Given to the lines of later rebuilds.
        void setTextColor(Float _r, Float _g, Float _b, Float _a);
        // x: the widest current line; y: the first line's height plus one
        // interline per further line; (0, 0) without lines.
        cVector2 getTextSize();

        const tLines& getLines() const { return mLines; }
        cTextLine* getPrototype() const { return mPrototype; }

    protected:
        ~cMultilineText() override;

        // A copy of the prototype under the paragraph, shown and enabled, on
        // line _k below the aligned position, appended to the lines.
        cTextLine* newLine(UInt _k);
        // Breaks _segment, shown by _line, into lines no wider than the
        // paragraph's width; _k counts the lines made. Every line keeps at
        // least one character, so the wrap always ends.
        void wrapLine(const UTFString& _segment, UInt& _k, cTextLine* _line);

        tLines mLines;
        cTextLine* mPrototype = nullptr;
        UTFString mString;
        Float mInterlinear = 40;
        Bool mLocalized = true;
        UInt mVerticalAlign = VA_FIRST_LINE;
        // The colour new lines get; the control's own colour is separate.
        Color mTextColor = Color::White;
        Bool mWrapText = false;
        UInt mWrapStyle = 0;

    private:
        // Style 0: breaks at spaces only, never inside a word.
        void wrapAtSpaces(const UTFString& _segment, UInt& _k, cTextLine* _line);
        // Other styles: breaks at spaces, or cuts a word that does not fit.
        void wrapCuttingWords(const UTFString& _segment, UInt& _k, cTextLine* _line);
        // The head of _text, shown by _line, that a halving search finds to fit.
        size_t cutHead(const UTFString& _text, cTextLine* _line);
        // The line shows _text; true when it fits the paragraph's width.
        Bool fits(cTextLine* _line, const UTFString& _text);
        // The offset that places the block of _count lines vertically.
        Float verticalOffset(size_t _count) const;
        // Line _k for one segment (the last one takes the paragraph's render
        // type), wrapped when wrapping is on.
        void makeSegmentLine(const UTFString& _segment, UInt& _k, Bool _last);
    };
}
