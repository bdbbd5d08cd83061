// A ready-made question panel: a text, a Yes and a No button and an optional
// close button. The owner sets the two callbacks and shows the panel; the
// player's answer hides it, and when the hide has ended the matching callback
// runs and the HUD and the scene are given back.
//
// Each question is answered once: the callback and the hand-back run at the
// end of the first hide after a show (or after an answer), never again for a
// repeated hide. Every show starts with the answer "no", so a panel hidden by
// its owner (a timeout, the HUD) declines.
#pragma once

#include "cGamePanel.h"

namespace tez
{
    class cAnimButton;
    class cMultilineText;
    class cTextAnimButton;
}

class cGamePanelYesNo : public cGamePanel
{
public:
    // An answer callback, taking the panel.
    typedef void (*fOnAnswer)(cGamePanelYesNo* _panel);

    // A root panel with its Yes and No buttons and text, loaded from the
    // layout file _layout ("XmlFile" of the game data); the interface it
    // gives back is _kit's panel host's.
    cGamePanelYesNo(cWidgetKit& _kit, const tez::String& _layout);

    // The panel's attributes; the required children "YesButton" and
    // "NoButton" and the optional "Text" (a panel may write its question in
    // its sub-texts) into the controls; "TextMask" (a mask without "{0}" is
    // logged as a warning); a "CloseButton" child makes the close button.
    void loadXML(tez::iXml* _xml) override;
    // A new question: the answer goes back to "no", then the panel's show.
    void showAnimated(tez::Bool _enableAfter) override;
    // At the end of the first hide after a question or an answer: the on-yes
    // callback after Yes, else the on-no callback (when set), then the HUD's
    // interface and scene back on.
    void endTransform(tez::Bool _shown) override;

    // The text mask with its first "{0}" replaced by _value (the translated
    // mask, when localized). A mask without "{0}" is shown as it is.
    void setTextValue(tez::Int _value);

    // Button callbacks; the panel is the sender's owner. Yes answers yes, No
    // and the close button answer no; then the panel hides.
    static void onYesButton(tez::cView* _sender);
    static void onNoButton(tez::cView* _sender);

    fOnAnswer onYes = nullptr;
    fOnAnswer onNo = nullptr;

    tez::Bool getAnswer() const { return mAnswer; }
    tez::cTextAnimButton* getYesButton() const { return mYesButton; }
    tez::cTextAnimButton* getNoButton() const { return mNoButton; }
    // Null when the layout has none.
    tez::cAnimButton* getCloseButton() const { return mCloseButton; }
    tez::cMultilineText* getText() const { return mText; }
    const tez::UTFString& getTextMask() const { return mTextMask; }

protected:
    ~cGamePanelYesNo() override;

private:
    void answer(tez::Bool _yes);

    tez::cTextAnimButton* mYesButton;
    tez::cTextAnimButton* mNoButton;
    tez::cAnimButton* mCloseButton = nullptr;
    tez::cMultilineText* mText;
    tez::UTFString mTextMask;
    tez::Bool mAnswer = false;
    // A question waits for its callback.
    tez::Bool mPending = false;
};
