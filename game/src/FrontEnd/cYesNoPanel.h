// A small reusable question: a text, a Yes and a No button and an optional
// close button that acts as No. Each button calls the callback its creator
// set (none: nothing happens); the panel never hides or deletes itself, its
// callbacks hand it to tez::discard. Several may exist at once; each is a
// root view made hidden and disabled.
//
// Layout (file named by the creator): the union's attributes and lists,
// "YesButton", "NoButton", "Text" (each optional) and "CloseButton"
// (optional; the close button exists only with it).
#pragma once

#include "Base/cUnion.h"

namespace tez
{
    class cAnimButton;
    class cMultilineText;
    class cTextAnimButton;
}

class cYesNoPanel : public cUnion
{
public:
    // A callback taking the panel.
    typedef void (*fOnAnswer)(tez::cView* _panel);

    // A hidden root panel with its buttons and text, loaded from _layout (an
    // "XmlFile" of the game data).
    cYesNoPanel(cWidgetKit& _kit, const tez::String& _layout);

    // The union's attributes, the buttons and the text from their elements,
    // and the close button from "CloseButton" when the layout has one.
    void loadXML(tez::iXml* _xml) override;

    // The button callbacks: the yes (no) callback of the button's panel,
    // when set, with the panel.
    static void onYesButton(tez::cView* _sender);
    static void onNoButton(tez::cView* _sender);

    void setOnYes(fOnAnswer _callback) { mOnYes = _callback; }
    void setOnNo(fOnAnswer _callback) { mOnNo = _callback; }

    tez::cTextAnimButton* getYesButton() const { return mYesButton; }
    tez::cTextAnimButton* getNoButton() const { return mNoButton; }
    // Null when the layout has none.
    tez::cAnimButton* getCloseButton() const { return mCloseButton; }
    tez::cMultilineText* getText() const { return mText; }

protected:
    ~cYesNoPanel() override;

private:
    tez::cTextAnimButton* mYesButton;
    tez::cTextAnimButton* mNoButton;
    tez::cAnimButton* mCloseButton = nullptr;
    fOnAnswer mOnYes = nullptr;
    fOnAnswer mOnNo = nullptr;
    tez::cMultilineText* mText;
};
