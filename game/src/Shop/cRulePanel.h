// A small panel that tells the player why the device shop refused a
// purchase: a text and a picture from its layout, an OK button and, for
// some rules, a help button that leads to the shop box lifting the refusal.
// The purchase disables the shop and shows the panel animated; OK or Escape
// hide it animated, and at the end of any animated hide the shop takes
// input again. Every key is taken while the panel is enabled, so nothing
// behind it sees one.
//
// Layout: the panel's attributes, then "OkButton" and, with a help button,
// "HelpBtn" (a missing element leaves its button as made).
#pragma once

#include "Base/cGamePanel.h"

#include <OISKeyboard.h>

namespace tez
{
    class cTextAnimButton;
}

class cRulePanel : public cGamePanel
{
public:
    // The panel's attributes, then the buttons' elements.
    void loadXML(tez::iXml* _xml) override;
    // The panel's events, then the key handler is bound (unbound).
    void enabled() override;
    void disabled() override;
    // The panel's show; the HUD behind it (whose Escape opens the game
    // menu) takes no input until the panel has gone.
    void showAnimated(tez::Bool _enableAfter) override;
    // The end of the panel's show or hide; after a hide the shop, and the
    // HUD when the panel took it, take input again.
    void endTransform(tez::Bool _shown) override;
    // Hides the panel at once; the HUD the panel took is given back.
    void close() override;

    // OK: the panel hides animated.
    static void onOkButton(tez::cView* _sender);
    // Escape hides the panel animated; every key counts as handled.
    static tez::Bool onKeyPressed(tez::cView* _owner, const OIS::KeyEvent& _event);

    tez::cTextAnimButton* getOkButton() const { return mOkButton; }
    // Null for a rule without help.
    tez::cTextAnimButton* getHelpButton() const { return mHelpButton; }

protected:
    // A hidden top-level panel under _parent with its OK button and, with
    // _help, its help button calling _onHelp. The derived panel reads its
    // layout once its own children are made (cUnion::loadLayout).
    cRulePanel(tez::cView* _parent, cWidgetKit& _kit, tez::Bool _help, void (*_onHelp)(tez::cView*));
    ~cRulePanel() override;

    // The help buttons' common work: the panel hides animated and the shop
    // points at _box.
    static void helpTowards(tez::cView* _sender, const tez::String& _box);

private:
    // The HUD takes input again when this panel took it.
    void giveHudBack();

    tez::cTextAnimButton* mOkButton;
    tez::cTextAnimButton* mHelpButton = nullptr;
    tez::Bool mTookHud = false;
};
