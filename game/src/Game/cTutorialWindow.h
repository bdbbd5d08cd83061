// The message window of one tutorial tip: a game panel with the tip's text in
// its paragraph tagged "desc" and, for the tips the player reads and
// dismisses, an OK button. Closing it in any way (OK, the end of a hide,
// close) tells its owner, the tutorial, which ends the tip as done.
//
// Layout (the tip's Xml): the panel's attributes, "WindowSize" and
// "ArrowOffset" (two numbers each: how far the window stands beyond the
// tutorial arrow), and the optional child "Ok" (a text button).
#pragma once

#include "Base/cGamePanel.h"

namespace tez
{
    class cTextAnimButton;
}

class cCafeVisit;

class cTutorialWindow : public cGamePanel
{
public:
    // An empty panel under _parent (the tutorial) in _visit; WindowSize
    // (100, 100), ArrowOffset (120, 60). It never counts among the HUD's open
    // panels.
    cTutorialWindow(tez::cView* _parent, cWidgetKit& _kit, cCafeVisit& _visit);

    // The panel's attributes, then the OK button from "Ok" (when there is
    // one), "WindowSize" and "ArrowOffset".
    void loadXML(tez::iXml* _xml) override;
    // Told that the window has closed; null: nobody.
    typedef void (*fOnClosed)(cTutorialWindow* _window);
    void setOnClosed(fOnClosed _callback) { mOnClosed = _callback; }

    // The end of a hide tells that the window has closed.
    void endTransform(tez::Bool _shown) override;
    // Hides the window at once; it has closed.
    void close() override;

    // The OK button's click: the button goes dead, the window hides and has
    // closed, and the visit's global shadow goes away.
    static void onOk(tez::cView* _sender);

    tez::cTextAnimButton* getOkButton() const { return mOkButton; }
    const tez::cVector2& getWindowSize() const { return mWindowSize; }
    const tez::cVector2& getArrowOffset() const { return mArrowOffset; }

protected:
    ~cTutorialWindow() override;

private:
    void closed();

    cCafeVisit& mVisit;
    fOnClosed mOnClosed = nullptr;
    tez::cTextAnimButton* mOkButton = nullptr;
    tez::cVector2 mWindowSize{100, 100};
    tez::cVector2 mArrowOffset{120, 60};
};
