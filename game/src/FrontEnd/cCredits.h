// The credits: a composite picture from "mainmenu/credits.xml" (its pictures
// and texts) with one OK button ("OkButton"). OK, Enter or Escape closes it
// and brings the main menu back; every other key is swallowed while it is
// enabled. The main menu opens it (cMainMenu::onCredits).
#pragma once

#include "Base/cUnion.h"
#include "utils/tezSingleton.h"

#include <OISKeyboard.h>

namespace tez
{
    class cTextAnimButton;
}

class cCredits : public cUnion, public tez::cSingleton<cCredits>
{
public:
    static const char* const LAYOUT;

    // Under _module, with its OK button, loaded from LAYOUT. A second one
    // raises "Object already exist.".
    cCredits(tez::cView* _module, cWidgetKit& _kit);

    // The union's attributes and lists, then the OK button from "OkButton".
    void loadXML(tez::iXml* _xml) override;
    // The union's events, then the key handler bound (unbound).
    void enabled() override;
    void disabled() override;
    // At the end of a hide: the main menu enabled, the shadow hidden.
    void endTransform(tez::Bool _shown) override;

    // OK: the credits hide animated, the main menu shows animated (enabled
    // at its end), the shadow goes.
    // Shows the credits over _menu, which comes back when they close.
    void open(cUnion& _menu);
    static void onOk(tez::cView* _sender);
    // Enter or Escape: as OK; every key is consumed.
    static tez::Bool onKeyPress(tez::cView* _owner, const OIS::KeyEvent& _event);

    tez::cTextAnimButton* getOkButton() const { return mOkButton; }

protected:
    ~cCredits() override;

private:
    tez::cTextAnimButton* mOkButton;
    // The menu the credits were opened from; null before the first opening.
    cUnion* mMenu = nullptr;
};
