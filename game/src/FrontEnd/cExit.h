// The question before the program ends: Yes and No, and a face that looks
// unhappy while the pointer is on Yes, happy while it is on No and neutral
// otherwise (a button held down keeps its face). Whoever opens it sets both
// callbacks first (both default to hidePanel); Escape acts as No, and every
// key is consumed while it is enabled. While it shows or hides, the current
// module is disabled.
//
// Layout "common/exit.xml": the panel's attributes and the children
// "YesButton", "NoButton", "NeutralPic", "BadPic" and "GoodPic", each
// optional.
#pragma once

#include "Base/cGamePanel.h"
#include "utils/tezSingleton.h"

#include <OISKeyboard.h>

namespace tez
{
    class cPicture;
    class cTextAnimButton;
}

class cExit : public cGamePanel, public tez::cSingleton<cExit>
{
public:
    // A callback taking the panel.
    typedef void (*fOnAnswer)(cExit* _panel);

    static const char* const LAYOUT;

    // A hidden panel under _module with its buttons and faces, LAYOUT read,
    // the button callbacks set. A second one raises "Object already exist.".
    cExit(tez::cView* _module, cWidgetKit& _kit);

    // The panel's attributes, then the buttons and faces.
    void loadXML(tez::iXml* _xml) override;
    // The panel's event; the neutral face shows.
    void showed() override;
    // The panel's events, then the key handler bound (unbound).
    void enabled() override;
    void disabled() override;
    // The current module is disabled from the start of a transform...
    void startTransform(tez::Bool _show) override;
    // ... until its end.
    void endTransform(tez::Bool _shown) override;

    void setOnYes(fOnAnswer _callback) { mOnYes = _callback; }
    void setOnNo(fOnAnswer _callback) { mOnNo = _callback; }

    // The buttons: the yes (no) callback with the panel.
    static void onYesButton(tez::cView* _sender);
    static void onNoButton(tez::cView* _sender);
    // The faces follow the pointer.
    static void onYesHover(tez::cView* _sender);
    static void onNoHover(tez::cView* _sender);
    static void onButtonUnhover(tez::cView* _sender);
    // Escape: the no callback; every key is consumed.
    static tez::Bool onKeyPress(tez::cView* _owner, const OIS::KeyEvent& _event);
    // The default answer: the panel hides animated.
    static void hidePanel(cExit* _panel);

    tez::cTextAnimButton* getYesButton() const { return mYesButton; }
    tez::cTextAnimButton* getNoButton() const { return mNoButton; }
    tez::cPicture* getBadFace() const { return mBadFace; }
    tez::cPicture* getNeutralFace() const { return mNeutralFace; }
    tez::cPicture* getGoodFace() const { return mGoodFace; }

protected:
    ~cExit() override;

private:
    // Shows _face only of the three.
    void showFace(tez::cPicture* _face);

    fOnAnswer mOnYes = &cExit::hidePanel;
    fOnAnswer mOnNo = &cExit::hidePanel;
    tez::cTextAnimButton* mYesButton;
    tez::cTextAnimButton* mNoButton;
    tez::cPicture* mBadFace;
    tez::cPicture* mNeutralFace;
    tez::cPicture* mGoodFace;
};
