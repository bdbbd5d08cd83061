// The base of every game dialog and window: a composite picture whose show and
// hide fade it and make it hop up and back down by "MaxHeight" units, and
// which joins the HUD's set of open panels while it is shown, so the HUD can
// close or re-modalise every open panel at once.
//
// The panel rests where its layout puts it: during a transform its position is
// (rest x, rest y - MaxHeight * sin(k * pi)), so a move made while it is shown
// lasts only until the next transform.
#pragma once

#include "cUnion.h"

#include <OISKeyboard.h>

namespace tez
{
    class cButtonPrototype;
}

class cGamePanel : public cUnion
{
public:
    // Rest (0, 0), MaxHeight 10, counts as open; the open panels are those
    // of _kit's panel host.
    cGamePanel(tez::cView* _parent, cWidgetKit& _kit);

    // The union's attributes, then "MaxHeight"; the loaded position becomes
    // the rest position.
    void loadXML(tez::iXml* _xml) override;
    // The picture's events, then joining (leaving) the HUD's open panels; in
    // menu mode the set is left alone.
    void showed() override;
    void hid() override;
    // The union's show, then joining the HUD's open panels.
    void showAnimated(tez::Bool _enableAfter) override;
    // The union's events; a panel that closes on Escape takes the key while
    // it is enabled.
    void enabled() override;
    void disabled() override;
    // The fade and the hop.
    void transform(tez::Float _k) override;

    // Hides the panel at once. Dialogs override it with their cancel action.
    virtual void close();
    // Called by the HUD on every open panel once the in-game menu has closed;
    // modal panels switch the HUD and the scene off behind them again.
    virtual void onModal();

    const tez::cVector2& getRestPosition() const { return mRestPosition; }
    tez::Float getMaxHeight() const { return mMaxHeight; }
    tez::Bool countsAsOpen() const { return mCountsAsOpen; }

protected:
    // Leaves the HUD's set of open panels.
    ~cGamePanel() override;

    // Where the show and hide hop return to, for panels that move between
    // openings.
    void setRestPosition(const tez::cVector2& _position) { mRestPosition = _position; }
    // Derived panels that must never count among the open ones clear it.
    void setCountsAsOpen(tez::Bool _counts) { mCountsAsOpen = _counts; }
    // A window with a back, close or OK button of its own closes on Escape
    // as that button's click does, while the panel and the button are
    // enabled; every key is then reported handled.
    void closeOnEscape(tez::cButtonPrototype* _button) { mEscapeButton = _button; }

private:
    void registerOpen();
    static tez::Bool onKeyPressed(tez::cView* _owner, const OIS::KeyEvent& _event);
    void bindEscape(tez::Bool _bound);

    tez::cVector2 mRestPosition;
    tez::Float mMaxHeight = 10;
    tez::Bool mCountsAsOpen = true;
    tez::cButtonPrototype* mEscapeButton = nullptr;
};
